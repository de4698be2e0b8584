/*
 * Keeps the running level's colour list and hands out pointers to shared colour objects, by random
 * draw or by name. setRandomColors fills the list, and getNewColor narrows it before
 * getRandomColor picks an entry. The registered reset empties the list, so draws from it give null
 * until colours are set again.
 */
#include "gameplay/core/util/JewelColor.h"
#include "platform/core/ResetRegistry.h"

#include "gameplay/core/util/Random.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace zarrow {

const JewelColor JewelColor::RED(0, "red");
const JewelColor JewelColor::YELLOW(1, "yellow");
const JewelColor JewelColor::CYAN(2, "cyan");
const JewelColor JewelColor::GREEN(3, "green");
const JewelColor JewelColor::VIOLET(4, "violet");
const JewelColor JewelColor::BLUE(5, "blue");
const JewelColor JewelColor::NOCOLOR(6, "nocolor");
const JewelColor JewelColor::PET(7, "pet");

std::vector<const JewelColor*> JewelColor::s_validColors;

namespace {

const JewelColor* const PLAYABLE[] = {&JewelColor::RED,    &JewelColor::YELLOW, &JewelColor::CYAN,
                                      &JewelColor::GREEN,  &JewelColor::VIOLET, &JewelColor::BLUE};

} // namespace

void JewelColor::setRandomColors(const std::vector<std::string>& names) {
    std::vector<const JewelColor*> colors;
    for (std::string name : names) {
        // Lower-casing the loop's own copy lets "Red" match "red" and leaves the caller's names
        // unchanged.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const JewelColor* c : PLAYABLE)
            if (c->m_name == name) colors.push_back(c);
    }
    s_validColors = std::move(colors);
}

const JewelColor* JewelColor::getRandomColor(const std::vector<const JewelColor*>* colors) {
    const std::vector<const JewelColor*>& list = colors ? *colors : s_validColors;
    // Drawn before the empty test, so a call with an empty list uses up one value of the sequence
    // as well.
    const double r = Random::random();
    if (list.empty()) return nullptr;
    // Needs r in [0, 1): with four entries, 0.5 gives index 2 and 0.99 gives index 3.
    return list[static_cast<size_t>(r * static_cast<double>(list.size()))];
}

const JewelColor* JewelColor::getNewColor(std::span<const JewelColor* const> avoid) {
    static std::vector<const JewelColor*> candidates;
    candidates.clear();
    for (const JewelColor* c : s_validColors) {
        if (c == &PET) continue;
        if (std::find(avoid.begin(), avoid.end(), c) != avoid.end()) continue;
        candidates.push_back(c);
    }
    // The pointer is never null, so when no candidate is left the result is null, not a draw from
    // s_validColors.
    return getRandomColor(&candidates);
}

const JewelColor* JewelColor::getFromName(const std::string& name) {
    for (const JewelColor* c : {&RED, &YELLOW, &CYAN, &GREEN, &VIOLET, &BLUE, &NOCOLOR, &PET})
        if (c->m_name == name) return c;
    if (name.find("price") != std::string::npos) {
        // A deque keeps its elements in place as it grows at the end, so pointers returned earlier
        // stay valid.
        static std::deque<JewelColor> made;
        for (const JewelColor& c : made)
            if (c.m_name == name) return &c;
        return &made.emplace_back(0, name);
    }
    throw UnknownColorError("unknown color name: " + name);
}

} // namespace zarrow

namespace {
// The running level sets its colours. Colours made for price names stay: their addresses are handed out.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Valid colours",
    [] {
        zarrow::JewelColor::setRandomColors({});
    });
} // namespace
