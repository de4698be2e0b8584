#pragma once

#include "platform/backend/GameMessage.h"

#include <string_view>
#include <vector>

namespace zarrow {

// The requests of the service room, one row each: the request type, the kinds of its fields in order ('s' text,
// 'i' int, 'b' Boolean, 'n' number; "*" for a layout with lists, which its own record reads and writes), and the
// reply type ("" when none comes). The worker, the game server and the tests read the layouts from here.
struct RequestRow {
    std::string_view type;
    std::string_view fields;
    std::string_view replyType;
};

class MessageTable {
public:
    static const std::vector<RequestRow>& requests();
    // The row of a request type; null for a type the table does not hold.
    static const RequestRow* find(std::string_view type);
    // The message has the row's fields, kind for kind; rows with lists accept any fields.
    static bool matches(const RequestRow& row, const platform::GameMessage& message);
};

} // namespace zarrow
