#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zarrow {

// What every analytics payload reads of the running game: the tracking platform, the absolute number of a level
// and the running level's own number.
class TrackingValues {
public:
    // A level's number across the books: the current book's offset plus its index in its book.
    static int32_t absoluteLevel(int32_t indexInBook);
    // The running level's absolute number, or none outside a level.
    static std::optional<int32_t> runningLevel();
    // The player's current level across the books, as the map last set it.
    static int32_t currentAbsoluteLevel();
    // A number passed in as a whole number of the payload: its integer part.
    static int32_t whole(double value);
    // The leading integer of a text, 0 when it does not begin with one.
    static int32_t leadingInteger(const std::string& text);
    // A record whose first member is "platform".
    static platform::ObjectValue withPlatform(const std::string& platformText);
    static platform::ObjectValue withPlatform();
    // The event parameters of a mission: the platform, its name and id by the level's absolute number, no tutorial.
    static platform::ObjectValue missionParams(int32_t level);
};

} // namespace zarrow
