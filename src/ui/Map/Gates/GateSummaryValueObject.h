#pragma once

#include <cstdint>
#include <vector>

namespace zarrow {

// The state of one gate of a book, as the player's stats list it. Making one adds its enabled keyholes to the
// player's key total; whoever makes a book's list resets that total first, so it counts the list made last.
class GateSummaryValueObject {
public:
    static constexpr int32_t GATE_FREE = 0;
    static constexpr int32_t GATE_SMALL = 1;
    static constexpr int32_t GATE_CHEAP = 2;
    static constexpr int32_t GATE_BIG = 3;

    // `visible`: the keyhole belongs to the gate; `enabled`: a key sits in it.
    struct Keyhole {
        bool visible = false;
        bool enabled = false;
        bool operator==(const Keyhole&) const = default;
    };

    GateSummaryValueObject(int32_t id, int32_t type, bool open, bool touchable, int32_t firstLevelAfterGate,
                           std::vector<Keyhole> keyholes);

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
