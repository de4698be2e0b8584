#pragma once

#include "platform/backend/GameMessage.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarrow {

// Field layouts of the service room's messages, one letter per field: 's' text, 'i' int, 'b' Boolean, 'n' number
// (a whole number may travel as an int). "[...]" is a list: an int count, then that many runs of the bracketed
// fields. "{...}" repeats the bracketed fields to the end of the message. "*" matches any fields to the end: it
// stands for a list whose count travels apart from it (a gate-key answer, the shop's offers). Each layout is the
// one its message's record writes and reads (protocol/Messages.h).
using Layout = std::string_view;

// Reads a message as its record and writes the record again; throws platform::MessageFormatError for a message
// the record's reader refuses.
using Reread = platform::GameMessage (*)(const platform::GameMessage&);

// One request of the service room: its type and layout, the reply's type and layout ("" when no reply comes) and
// the class that answers it. The worker, the game server and the tests read every layout from here.
struct RequestRow {
    std::string_view type;
    std::string fields;
    std::string_view replyType;
    std::string replyFields;
    std::string_view handler;
    Reread reread = nullptr;
};

// One reply type with its layout and its handler class.
struct ReplyRow {
    std::string_view type;
    std::string fields;
    std::string_view handler;
    Reread reread = nullptr;
};

class MessageTable {
public:
    static const std::vector<RequestRow>& requests();
    // Every reply type once, the ones the server sends unasked included.
    static const std::vector<ReplyRow>& replies();
    // The row of a request type; null for a type the table does not hold.
    static const RequestRow* find(std::string_view type);
    static const ReplyRow* findReply(std::string_view type);
    // The message has the row's fields, kind for kind.
    static bool matches(const RequestRow& row, const platform::GameMessage& message);
    static bool matches(const ReplyRow& row, const platform::GameMessage& message);
    // The fields fit the layout exactly; counts are checked against the fields left.
    static bool matchesLayout(Layout layout, const platform::GameMessage& message);
    // The position of the first field that does not fit the layout (the message's size when fields are missing);
    // std::string_view::npos when all fit.
    static size_t mismatchAt(Layout layout, const platform::GameMessage& message);
};

} // namespace zarrow
