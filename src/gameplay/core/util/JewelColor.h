#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow {

class UnknownColorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece colour. Only the eight constants take part in play, so the engine compares colours by identity
// (pointers); a null colour means "no colour".
class JewelColor {
public:
    static const JewelColor RED;
    static const JewelColor YELLOW;
    static const JewelColor CYAN;
    static const JewelColor GREEN;
    static const JewelColor VIOLET;
    static const JewelColor BLUE;
    static const JewelColor NOCOLOR;
    static const JewelColor PET;

    // The running level's playable colours, in the level's order (a colour listed twice stands twice).
    static const std::vector<const JewelColor*>& validColors() { return s_validColors; }
    // Replaces validColors from colour names, compared without case; names other than the six playable ones are
    // skipped.
    static void setRandomColors(const std::vector<std::string>& names);
    // One entry of the list (validColors when none is given), chosen with one value of the seeded sequence; null for
    // an empty list.
    static const JewelColor* getRandomColor(const std::vector<const JewelColor*>* colors = nullptr);
    // A playable colour that is neither in avoid nor the pet colour; null when none is left. Draws one value.
    static const JewelColor* getNewColor(std::span<const JewelColor* const> avoid);
    // The constant named exactly so; a name holding "price" gives a colour of value 0 with that name (kept for the
    // rest of the run); anything else throws UnknownColorError.
    static const JewelColor* getFromName(const std::string& name);

    int32_t value() const { return m_value; }
    const std::string& name() const { return m_name; }
    bool equals(const JewelColor* other) const { return other && other->m_value == m_value && other->m_name == m_name; }

    JewelColor(int32_t value, std::string name) : m_value(value), m_name(std::move(name)) {}
    JewelColor(const JewelColor&) = delete;
    JewelColor& operator=(const JewelColor&) = delete;

private:
    static std::vector<const JewelColor*> s_validColors;

    int32_t m_value;
    std::string m_name;
};

} // namespace zarrow
