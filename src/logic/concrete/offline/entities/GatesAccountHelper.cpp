/*
 * Brings a book's gates to the current form and stores them through the account. A record that
 * carries the gates_3_0 mark is left alone; a version 2.0 list is copied entry by entry; otherwise
 * the open gates are worked out from the old number list and the levels won, and four standard
 * gates are built from them.
 */
#include "logic/concrete/offline/entities/GatesAccountHelper.h"

#include "logic/GateSummaryValueObject.h"
#include "logic/LogicServices.h"
#include "logic/RecordValue.h"
#include "logic/concrete/offline/entities/Account.h"
#include "protocol/SyncMessages.h"

#include <algorithm>
#include <vector>

namespace zarrow {

using platform::ObjectValue;

namespace {

// The numbers of the gates opened under the oldest form; none unless the value is a list of numbers only.
std::vector<int32_t> openedNumbers(const ObjectValue& gates) {
    std::vector<int32_t> numbers;
    if (!gates.is_array()) return numbers;
    for (const ObjectValue& number : gates) {
        if (!number.is_number()) return {};
        numbers.push_back(RecordValue::intOf(number));
    }
    return numbers;
}

} // namespace

void GatesAccountHelper::adaptGatesToThisVersion(Account& account, ObjectValue& record, const std::string& book) {
    if (record.contains("gates_3_0")) return;

    if (record.contains("gates_2_0")) {
        // Copied first: storing the book's gates may add to the record and move its values.
        const ObjectValue list = record["gates_2_0"];
        // Set before setGates, so that the save it makes already carries the mark.
        record["gates_3_0"] = "true";
        // The old key open becomes opened; only the four fields named here are carried over.
        ObjectValue gates = ObjectValue::array();
        if (list.is_array())
            for (const ObjectValue& gate : list)
                gates.push_back({{"id", RecordValue::field(gate, "id")},
                                 {"opened", RecordValue::field(gate, "open")},
                                 {"firstLevelAfterGate", RecordValue::field(gate, "firstLevelAfterGate")},
                                 {"keyholes", RecordValue::field(gate, "keyholes")}});
        account.setGates(book, std::move(gates));
        return;
    }

    // Copies the numbers out of the record before getLevels, which may add to it and move its
    // values.
    std::vector<int32_t> opened = openedNumbers(RecordValue::field(record, "gates"));
    const auto won = static_cast<int32_t>(account.getLevels(book).size());
    const auto& levels = sync::Gate::DEFAULT_LEVELS;
    // A gate is open once more levels are won than its threshold: at a threshold of 20, 21 levels
    // open it and 20 do not. Duplicates do no harm, since the list is only searched.
    for (size_t i = 0; i < levels.size(); ++i)
        if (won > levels[i]) opened.push_back(static_cast<int32_t>(i) + 1);
    const auto isOpen = [&](int32_t id) { return std::find(opened.begin(), opened.end(), id) != opened.end(); };

    using Keyhole = GateSummaryValueObject::Keyhole;
    constexpr Keyhole hidden{false, false};
    std::vector<GateSummaryValueObject> gates;
    for (int32_t id = 1; id <= 4; ++id) {
        const bool o = isOpen(id);
        // A visible keyhole is enabled exactly when its gate is open; the four gates show 1, 2, 3
        // and 3 of them.
        const Keyhole key{true, o};
        std::vector<Keyhole> keyholes;
        int32_t type = GateSummaryValueObject::GATE_BIG;
        if (id == 1) {
            type = GateSummaryValueObject::GATE_FREE;
            keyholes = {hidden, key, hidden};
        } else if (id == 2) {
            type = GateSummaryValueObject::GATE_SMALL;
            keyholes = {key, hidden, key};
        } else {
            keyholes = {key, key, key};
        }
        gates.emplace_back(id, type, o, false, levels[size_t(id - 1)], std::move(keyholes));
    }
    LogicServices::i().setTotalKeys(GateSummaryValueObject::keys(gates));
    account.setGatesFormat(book, gates);
}

} // namespace zarrow
