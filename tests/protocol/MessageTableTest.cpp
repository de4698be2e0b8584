/*
 * Checks the layout strings that describe a message's fields, then the rows that tie requests to
 * their replies. The layout cases pair a string with a message built on the spot and compare the
 * verdict of matchesLayout. The row check walks the request table, follows a row's reply name into
 * findReply, and then pins single rows by name.
 */
#include "protocol/MessageTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace zarrow;
using platform::GameMessage;

TEST(MessageTable, LayoutsMatchFieldForField) {
    struct Case {
        const char* layout;
        GameMessage message;
        bool fits;
    };
    // In these layouts s, i and b take a text, an int and a bool, while n takes an int or a real.
    // Square brackets read a count and then their group that many times; braces repeat theirs
    // without a count until the fields end. For [ii[i]], the fields 1, 3, 90, 2, 1, 2 make one
    // group of 3 and 90 with an inner list of two; without the last field the inner count cannot
    // be met.
    const std::vector<Case> cases = {
        {"", GameMessage("m"), true},
        {"", GameMessage("m").add(1), false},
        {"si", GameMessage("m").add("Vellumar").add(3), true},
        {"si", GameMessage("m").add("Vellumar"), false},
        {"si", GameMessage("m").add(3).add("Vellumar"), false},
        {"n", GameMessage("m").add(7), true},
        {"n", GameMessage("m").addNumber(7.5), true},
        {"i", GameMessage("m").addNumber(7.5), false},
        {"[s]", GameMessage("m").add(0), true},
        {"[s]", GameMessage("m").add(2).add("a").add("b"), true},
        {"[s]", GameMessage("m").add(3).add("a").add("b"), false},
        {"[s]", GameMessage("m").add(-1), false},
        {"[s]", GameMessage("m").add(1).add(4), false},
        {"s[s]", GameMessage("m").add("b").add(1).add("x").add("extra"), false},
        {"[s[sib]][s]", GameMessage("m").add(1).add("r").add(1).add("a").add(2).add(true).add(1).add("n"), true},
        {"[ii[i]]", GameMessage("m").add(1).add(3).add(90).add(2).add(1).add(2), true},
        {"[ii[i]]", GameMessage("m").add(1).add(3).add(90).add(2).add(1), false},
        {"{i}", GameMessage("m"), true},
        {"{i}", GameMessage("m").add(1).add(4), true},
        {"{i}", GameMessage("m").add(1).add("4"), false},
        {"*", GameMessage("m").add(1).add("x").add(true), true},
        {"[si]", GameMessage("m").add(2147483647).add("a").add(1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageTable::matchesLayout(c.layout, c.message), c.fits)
            << c.layout << " with " << c.message.size() << " fields";
    }
}

TEST(MessageTable, EveryRequestAndReplyHasOneRow) {
    std::set<std::string_view> requests;
    size_t answered = 0;
    for (const RequestRow& row : MessageTable::requests()) {
        EXPECT_TRUE(requests.insert(row.type).second) << row.type;
        // Comparing addresses proves that the lookup ends at this very row, not at another one
        // with the same type.
        EXPECT_EQ(MessageTable::find(row.type), &row);
        if (row.replyType.empty()) continue;
        ++answered;
        const ReplyRow* reply = MessageTable::findReply(row.replyType);
        // A fatal check, because the next line dereferences the reply.
        ASSERT_NE(reply, nullptr) << row.replyType;
        EXPECT_EQ(reply->handler, row.handler) << row.type;
    }
    // The worker's operations, the preparation, the synchronisation, the message box, and the payments' price
    // and vault.
    EXPECT_EQ(requests.size(), 60u + 1 + 1 + 4 + 2);
    EXPECT_EQ(answered, requests.size() - 3) << "log and the two notifications have no reply";
    EXPECT_EQ(MessageTable::find("forceItem")->replyType, "updateItemAck");
    EXPECT_EQ(MessageTable::find("forceItem")->fields, "ss") << "the item and the order the vault credited";
    EXPECT_EQ(MessageTable::find("getPrice")->replyFields, "ns") << "the cents and the item they answer for";
    // The reply name has to come from the row: here it is plural although the request is singular,
    // so appending Ack would miss it.
    EXPECT_EQ(MessageTable::find("acceptUnlockGate")->replyType, "acceptUnlockGatesAck");
    EXPECT_EQ(MessageTable::find("requestsPowerups")->replyType, "requestsPowerupsAck");
    ASSERT_NE(MessageTable::findReply("validationError"), nullptr);
    EXPECT_EQ(MessageTable::findReply("validationError")->handler, "ValidationErrorHandler");
    EXPECT_EQ(MessageTable::find("noSuchRequest"), nullptr);
}
