#pragma once

#include "protocol/SyncMessages.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zarrow {

// The state of one gate of a book, as the player's stats list it. Making one changes nothing else: whoever makes
// a book's list sets the player's key total to the keys of that list (keys()), so it counts the list made last.
class GateSummaryValueObject {
public:
    // The types as the server sends them.
    static constexpr int32_t GATE_FREE = sync::Gate::FREE;
    static constexpr int32_t GATE_SMALL = sync::Gate::SMALL;
    static constexpr int32_t GATE_CHEAP = sync::Gate::CHEAP;
    static constexpr int32_t GATE_BIG = sync::Gate::BIG;

    // `visible`: the keyhole belongs to the gate; `enabled`: a key sits in it.
    struct Keyhole {
        bool visible = false;
        bool enabled = false;
        bool operator==(const Keyhole&) const = default;
    };

    GateSummaryValueObject(int32_t id, int32_t type, bool open, bool touchable, int32_t firstLevelAfterGate,
                           std::vector<Keyhole> keyholes)
        : m_id(id), m_type(type), m_open(open), m_touchable(touchable), m_firstLevelAfterGate(firstLevelAfterGate),
          m_keyholes(std::move(keyholes)) {}

    // The enabled keyholes of a list, open gates included.
    static int32_t keys(const std::vector<GateSummaryValueObject>& gates);

    int32_t id() const { return m_id; }
    int32_t type() const { return m_type; }
    bool open() const { return m_open; }
    // The player stands before this gate now.
    bool touchable() const { return m_touchable; }
    int32_t firstLevelAfterGate() const { return m_firstLevelAfterGate; }
    const std::vector<Keyhole>& keyholes() const { return m_keyholes; }

    bool operator==(const GateSummaryValueObject&) const = default;

private:
    int32_t m_id;
    int32_t m_type;
    bool m_open;
    bool m_touchable;
    int32_t m_firstLevelAfterGate;
    std::vector<Keyhole> m_keyholes;
};

} // namespace zarrow
