/*
 * Tests a doubly linked list that keeps removed nodes in a free pool and hands them out again on
 * later inserts. Contents are checked by walking in both directions, and reuse by comparing node
 * addresses and the number of nodes allocated. A node's list() is the ownership mark behind the
 * error checks: it is null while the node is pooled and set again once the node is handed out.
 * Tests may look at a node after removing it because the list still holds its memory.
 */
#include "foundation/LinkedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zarrow::LinkedList;
using zarrow::LinkedListError;

namespace {

using List = LinkedList<std::string>;

std::vector<std::string> walk(const List& list) {
    std::vector<std::string> out;
    for (auto* n = list.first(); n; n = n->next()) out.push_back(n->data());
    return out;
}

// Walks backwards too, so a broken previous link shows.
std::vector<std::string> walkBack(const List& list) {
    std::vector<std::string> out;
    // Inserting at the front turns the backward walk into forward order, so the result can be
    // compared directly with walk().
    for (auto* n = list.last(); n; n = n->previous()) out.insert(out.begin(), n->data());
    return out;
}

} // namespace

TEST(LinkedList, RemoveUnlinksAndFreesTheNodeAndTheNextInsertReusesIt) {
    List list;
    list.addDataLast("a");
    auto* b = list.addDataLast("b");
    list.addDataLast("c");
    list.remove(b);
    EXPECT_EQ(walk(list), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(walkBack(list), walk(list));
    EXPECT_EQ(list.count(), 2);
    // A pooled node forgets its owner, its data and its links, so a pointer kept after remove
    // leads nowhere.
    EXPECT_EQ(b->list(), nullptr);
    EXPECT_EQ(b->data(), "");
    EXPECT_EQ(b->next(), nullptr);

    auto* x = list.addDataFirst("x");
    EXPECT_EQ(x, b);
    EXPECT_EQ(walk(list), (std::vector<std::string>{"x", "a", "c"}));
    // Three nodes were made for a, b and c, and x took over the one b had, so the number stays at
    // 3.
    EXPECT_EQ(list.allocatedNodes(), 3);
}

TEST(LinkedList, InsertsAroundNodesAndMovesTheEnds) {
    List list;
    auto* m = list.addDataFirst("m");
    EXPECT_EQ(list.first(), m);
    EXPECT_EQ(list.last(), m);
    list.addDataBefore("front", m);
    auto* back = list.addDataAfter("back", m);
    // back already follows m, so mid goes between them. Together with front and end this gives
    // front, m, mid, back, end.
    list.addDataAfter("mid", m);
    // A free node is not linked yet. addLast links and returns it, so the data can be set
    // afterwards.
    list.addLast(list.getFreeNode())->setData("end");
    EXPECT_EQ(walk(list), (std::vector<std::string>{"front", "m", "mid", "back", "end"}));
    EXPECT_EQ(walkBack(list), walk(list));
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.first()->previous(), nullptr);
    EXPECT_EQ(list.last()->next(), nullptr);
    EXPECT_EQ(back->next()->data(), "end");

    EXPECT_EQ(list.removeFirst(), "front");
    EXPECT_EQ(list.first(), m);
    EXPECT_EQ(list.removeLast(), "end");
    EXPECT_EQ(list.last(), back);
    EXPECT_EQ(list.count(), 3);
}

TEST(LinkedList, ReferenceNodesOfOtherListsOrRemovedOnesAreRejected) {
    List list;
    List other;
    auto* mine = list.addDataLast("a");
    auto* foreign = other.addDataLast("z");
    // Compares the full text, because the message is what tells the caller which argument was
    // wrong.
    auto expectError = [](auto&& op, const char* message) {
        try {
            op();
            ADD_FAILURE() << "no error for: " << message;
        } catch (const LinkedListError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    expectError([&] { list.addDataBefore("b", foreign); },
                "This operation requires that the beforeThis node belong to this linked list");
    // The caller takes a node out of the pool before this insert is refused, unlike the data
    // inserts, which take none.
    expectError([&] { list.addBefore(list.getFreeNode(), foreign); },
                "This operation requires that the beforeThis node belong to this linked list");
    expectError([&] { list.addDataAfter("b", foreign); },
                "This operation requires that the afterThis node belong to this linked list");
    // Removal clears the node's owner, so removing it a second time is refused just like a node of
    // another list.
    list.remove(mine);
    expectError([&] { list.remove(mine); },
                "This operation requires that the toRemove node belong to this linked list");
    expectError([&] { list.remove(foreign); },
                "This operation requires that the toRemove node belong to this linked list");
    // A failed data insert takes nothing from the pool and leaves both lists whole.
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(walk(other), (std::vector<std::string>{"z"}));
    EXPECT_EQ(list.addDataLast("again"), mine);
}

TEST(LinkedList, MisuseThatWouldCorruptAListIsAProgrammingError) {
    List list;
    auto* a = list.addDataLast("a");
    auto* b = list.addDataLast("b");
    // Linking a node twice would overwrite its neighbours' links, so the call is refused while the
    // node has a place in a list.
    EXPECT_THROW(list.addLast(a), std::logic_error); // still linked
    list.remove(b);
    EXPECT_THROW(list.addFirst(b), std::logic_error); // still in the pool
    // A removed node has no list, so there is no first node to wrap around to.
    EXPECT_THROW(b->nextCyclic(), std::logic_error);
    list.clear();
    EXPECT_THROW(list.removeFirst(), std::logic_error);
    EXPECT_THROW(list.removeLast(), std::logic_error);
    EXPECT_EQ(list.count(), 0);
}

TEST(LinkedList, ClearPoolsEveryNodeAndRefillingAllocatesNothing) {
    List list;
    for (const char* s : {"1", "2", "3", "4", "5"}) list.addDataLast(s);
    auto* oldFirst = list.first();
    list.clear();
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.last(), nullptr);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(oldFirst->list(), nullptr);
    for (const char* s : {"a", "b", "c", "d", "e"}) list.addDataLast(s);
    EXPECT_EQ(list.allocatedNodes(), 5);
    // The last node freed (the old fifth) comes back first.
    EXPECT_EQ(walk(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // The pool works last in, first out. clear frees 1 to 5 in order, so a goes into the node that
    // held 5, and e ends up in the node that held 1.
    EXPECT_EQ(list.last(), oldFirst);
}

// With recycling on, a node comes back with its old data, so whoever takes it has to overwrite
// that data. The owner and links are still reset.
TEST(LinkedList, RecycleKeepsDataUntilTheNodeIsReused) {
    List list;
    list.setRecycle(true);
    auto* n = list.addDataLast("kept");
    list.remove(n);
    EXPECT_EQ(n->data(), "kept");
    auto* again = list.getFreeNode();
    EXPECT_EQ(again, n);
    EXPECT_EQ(again->data(), "kept");
    EXPECT_EQ(again->list(), &list);
    EXPECT_EQ(again->previous(), nullptr);
}

TEST(LinkedList, NextCyclicWrapsAndFindTakesTheNodeNearerTheFront) {
    List list;
    auto* only = list.addDataLast("x");
    // With a single node, the wrap leads back to the node itself.
    EXPECT_EQ(only->nextCyclic(), only);
    auto* second = list.addDataLast("y");
    list.addDataLast("x");
    EXPECT_EQ(list.last()->nextCyclic(), only);
    EXPECT_EQ(only->nextCyclic(), second);
    EXPECT_EQ(list.find("x"), only);
    EXPECT_EQ(list.find("none"), nullptr);
}

TEST(LinkedList, WalkThatRemovesTheCurrentNodeTakesNextFirst) {
    LinkedList<int> list;
    for (int k = 0; k < 6; ++k) list.addDataLast(k);
    for (auto* n = list.first(); n;) {
        // remove clears the links, so next has to be read first. Reading it afterwards would give
        // null right after 0 was removed and leave 1 to 5 in the list.
        auto* next = n->next();
        if (n->data() % 2 == 0) list.remove(n);
        n = next;
    }
    std::vector<int> left;
    for (auto* n = list.first(); n; n = n->next()) left.push_back(n->data());
    EXPECT_EQ(left, (std::vector<int>{1, 3, 5}));
}
