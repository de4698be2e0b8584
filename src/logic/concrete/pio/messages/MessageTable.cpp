#include "logic/concrete/pio/messages/MessageTable.h"

#include <algorithm>

namespace zarrow {

const std::vector<RequestRow>& MessageTable::requests() {
    static const std::vector<RequestRow> rows = {
        {"prepareAccount", "", "prepareAccountAck"},
        {"sync", "*", "syncAck"},
        {"getStats", "s", "getStatsAck"},
        {"scheduleLifeNotification", "ii", ""},
        {"scheduleNoPlayedDaysNotifications", "", ""},
        {"log", "s", ""},
    };
    return rows;
}

const RequestRow* MessageTable::find(std::string_view type) {
    const auto& rows = requests();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const RequestRow& row) { return row.type == type; });
    return it == rows.end() ? nullptr : &*it;
}

bool MessageTable::matches(const RequestRow& row, const platform::GameMessage& message) {
    if (message.type() != row.type) return false;
    if (row.fields == "*") return true;
    if (message.size() != row.fields.size()) return false;
    for (size_t k = 0; k < message.size(); ++k) {
        const platform::MessageField& field = message.at(k);
        bool ok = false;
        switch (row.fields[k]) {
        case 's': ok = std::holds_alternative<std::string>(field); break;
        case 'i': ok = std::holds_alternative<int32_t>(field); break;
        case 'b': ok = std::holds_alternative<bool>(field); break;
        // A whole number travels as an int.
        case 'n': ok = std::holds_alternative<double>(field) || std::holds_alternative<int32_t>(field); break;
        default: break;
        }
        if (!ok) return false;
    }
    return true;
}

} // namespace zarrow
