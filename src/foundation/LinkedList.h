#pragma once

#include "foundation/LinkedListNode.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

namespace zarrow {

// Raised when a reference node does not belong to the list it is used with.
class LinkedListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A doubly linked list that keeps freed nodes in a pool of its own and reuses them, so a list that grows and shrinks
// every frame stops allocating once it has reached its largest size. The pool never shrinks. Freeing a node resets
// its links and membership: a walk that may remove the current node takes next() first, and a node whose list() is
// null has already been removed. Unless recycle() is on, freeing a node also drops its data.
template <typename T>
class LinkedList {
public:
    using Node = LinkedListNode<T>;

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    int32_t count() const { return m_count; }
    Node* first() const { return m_first; }
    Node* last() const { return m_last; }
    bool recycle() const { return m_recycle; }
    void setRecycle(bool recycle) { m_recycle = recycle; }

    Node* addFirst(Node* node) {
        checkInsertable(node);
        if (!m_first) return addOnly(node);
        return addBefore(node, m_first);
    }
    Node* addDataFirst(T data) { return addFirst(withData(std::move(data))); }

    Node* addLast(Node* node) {
        checkInsertable(node);
        if (!m_last) return addOnly(node);
        return addAfter(node, m_last);
    }
    Node* addDataLast(T data) { return addLast(withData(std::move(data))); }

    Node* addBefore(Node* node, Node* beforeThis) {
        if (!isLinkedHere(beforeThis))
            throw LinkedListError("This operation requires that the beforeThis node belong to this linked list");
        checkInsertable(node);
        node->setList(this);
        node->setPrevious(beforeThis->previous());
        node->setNext(beforeThis);
        if (beforeThis->previous()) {
            beforeThis->previous()->setNext(node);
        } else {
            m_first = node;
        }
        beforeThis->setPrevious(node);
        ++m_count;
        return node;
    }
    Node* addDataBefore(T data, Node* beforeThis) {
        if (!isLinkedHere(beforeThis))
            throw LinkedListError("This operation requires that the beforeThis node belong to this linked list");
        return addBefore(withData(std::move(data)), beforeThis);
    }

    Node* addAfter(Node* node, Node* afterThis) {
        if (!isLinkedHere(afterThis))
            throw LinkedListError("This operation requires that the afterThis node belong to this linked list");
        checkInsertable(node);
        node->setList(this);
        node->setNext(afterThis->next());
        node->setPrevious(afterThis);
        if (afterThis->next()) {
            afterThis->next()->setPrevious(node);
        } else {
            m_last = node;
        }
        afterThis->setNext(node);
        ++m_count;
        return node;
    }
    Node* addDataAfter(T data, Node* afterThis) {
        if (!isLinkedHere(afterThis))
            throw LinkedListError("This operation requires that the afterThis node belong to this linked list");
        return addAfter(withData(std::move(data)), afterThis);
    }

    void remove(Node* node) {
        if (!isLinkedHere(node))
            throw LinkedListError("This operation requires that the toRemove node belong to this linked list");
        if (node->previous()) {
            node->previous()->setNext(node->next());
        } else {
            m_first = node->next();
        }
        if (node->next()) {
            node->next()->setPrevious(node->previous());
        } else {
            m_last = node->previous();
        }
        --m_count;
        free(node);
    }

    T removeFirst() {
        if (!m_first) throw std::logic_error("removeFirst of an empty linked list");
        return removeReturningData(m_first);
    }
    T removeLast() {
        if (!m_last) throw std::logic_error("removeLast of an empty linked list");
        return removeReturningData(m_last);
    }

    void clear() {
        Node* node = m_first;
        while (node) {
            Node* next = node->next();
            free(node);
            node = next;
        }
        m_first = m_last = nullptr;
        m_count = 0;
    }

    // The first node from the front whose data equals `data`.
    Node* find(const T& data) const {
        for (Node* node = m_first; node; node = node->next()) {
            if (node->data() == data) return node;
        }
        return nullptr;
    }

    // The most recently freed node, or a new one when the pool is empty; it belongs to this list but is not linked.
    Node* getFreeNode() {
        Node* node = m_pool;
        if (node) {
            m_pool = node->previous();
            node->m_pooled = false;
        } else {
            node = &m_storage.emplace_back();
        }
        node->setList(this);
        node->setPrevious(nullptr);
        node->setNext(nullptr);
        return node;
    }

    // Nodes ever made by this list (linked, pooled or handed out); a measure of allocation.
    int32_t allocatedNodes() const { return static_cast<int32_t>(m_storage.size()); }

private:
    bool isLinkedHere(const Node* node) const {
        return node && node->list() == this && (node->previous() || node->next() || m_first == node);
    }

    // A node still linked into a list, or still in a pool, would corrupt both.
    static void checkInsertable(const Node* node) {
        if (!node) throw std::logic_error("cannot insert a null node into a linked list");
        if (node->m_pooled) throw std::logic_error("cannot insert a freed node; take one with getFreeNode");
        const LinkedList* owner = node->list();
        if (node->previous() || node->next() || (owner && owner->m_first == node))
            throw std::logic_error("cannot insert a node that is already linked into a list");
    }

    Node* withData(T data) {
        Node* node = getFreeNode();
        node->setData(std::move(data));
        return node;
    }

    Node* addOnly(Node* node) {
        node->setList(this);
        node->setPrevious(nullptr);
        node->setNext(nullptr);
        m_first = m_last = node;
        m_count = 1;
        return node;
    }

    T removeReturningData(Node* node) {
        T data = node->data();
        remove(node);
        return data;
    }

    void free(Node* node) {
        if (!m_recycle) node->setData(T{});
        node->setList(nullptr);
        node->setNext(nullptr);
        node->setPrevious(m_pool);
        node->m_pooled = true;
        m_pool = node;
    }

    Node* m_first = nullptr;
    Node* m_last = nullptr;
    Node* m_pool = nullptr;
    int32_t m_count = 0;
    bool m_recycle = false;
    // Deque: growing it keeps the addresses of the nodes already made.
    std::deque<Node> m_storage;
};

} // namespace zarrow
