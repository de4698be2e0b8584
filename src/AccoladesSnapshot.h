#pragma once

#include <cstdint>

namespace zarrow {

// The player's stocks at one moment: lives, the boosters the store sells and gate keys.
class AccoladesSnapshot {
public:
    // Taken now, from the central object's totals and the booster stock.
    AccoladesSnapshot();

    int32_t lifes() const { return m_lifes; }
    int32_t boostersHammer() const { return m_hammer; }
    int32_t boostersPavina() const { return m_pavina; }
    int32_t boostersMoves() const { return m_moves; }
    // The extra-time booster counts too: a purchase of it alone must be seen as well.
    int32_t boostersTime() const { return m_time; }
    int32_t keys() const { return m_keys; }
    bool equals(const AccoladesSnapshot& other) const;

private:
    int32_t m_lifes, m_hammer, m_pavina, m_moves, m_time, m_keys;
};

} // namespace zarrow
