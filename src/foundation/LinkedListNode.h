#pragma once

#include <stdexcept>

namespace zarrow {

template <typename T>
class LinkedList;

// A node of a LinkedList. While free (in its list's pool) list() is null, next() is null and previous() chains the
// pool. Nodes are made and owned by the LinkedList whose getFreeNode() made them and live as long as that list.
template <typename T>
class LinkedListNode {
public:
    LinkedListNode() = default;
    LinkedListNode(const LinkedListNode&) = delete;
    LinkedListNode& operator=(const LinkedListNode&) = delete;

    LinkedList<T>* list() const { return m_list; }
    void setList(LinkedList<T>* list) { m_list = list; }
    const T& data() const { return m_data; }
    T& data() { return m_data; }
    void setData(T data) { m_data = std::move(data); }
    LinkedListNode* previous() const { return m_previous; }
    void setPrevious(LinkedListNode* node) { m_previous = node; }
    LinkedListNode* next() const { return m_next; }
    void setNext(LinkedListNode* node) { m_next = node; }

    // The next node, or the list's first after the last one.
    LinkedListNode* nextCyclic() const {
        if (!m_list) throw std::logic_error("nextCyclic of a node that belongs to no list");
        return m_next ? m_next : m_list->first();
    }

private:
    friend class LinkedList<T>;
    LinkedList<T>* m_list = nullptr;
    bool m_pooled = false;
    T m_data{};
    LinkedListNode* m_previous = nullptr;
    LinkedListNode* m_next = nullptr;
};

} // namespace zarrow
