/*
 * Gathers the values that the event records share: level numbers, converted numbers and a record
 * that already carries the platform. Level numbers come from the Zarrow singleton at the time of
 * the call, and both level getters go through absoluteLevel(), so they count alike.
 */
#include "logic/tracking/TrackingValues.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "progress/LevelVO.h"
#include "services/ZarrowTracker.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace zarrow {

int32_t TrackingValues::absoluteLevel(int32_t indexInBook) { return Zarrow::i().bookInitialLevel() + indexInBook; }

std::optional<int32_t> TrackingValues::runningLevel() {
    ZarrowLevel* level = Zarrow::i().zarrowLevel();
    // Outside a level there is no level data to read, so the caller gets nullopt and must test for
    // it.
    if (!level) return std::nullopt;
    return absoluteLevel(level->levelData().index());
}

int32_t TrackingValues::currentAbsoluteLevel() { return absoluteLevel(Zarrow::i().currentLevel()); }

int32_t TrackingValues::whole(double value) {
    // NaN and both infinities become 0, since they have no integer part.
    if (!std::isfinite(value)) return 0;
    const double t = std::trunc(value);
    // Clamping comes before the cast because converting a double beyond the int32 range is
    // undefined behaviour. So 3e9 gives 2147483647, and -2.9 is truncated to -2.
    if (t >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (t <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

int32_t TrackingValues::leadingInteger(const std::string& text) {
    size_t k = 0;
    while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
    bool negative = false;
    // At most one sign is taken; in "--5" the second one is no digit, so the result is 0.
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) negative = text[k++] == '-';
    int64_t value = 0;
    bool any = false;
    for (; k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); ++k) {
        any = true;
        // Capping after each digit keeps the 64-bit product from overflowing however long the text
        // is. "-12abc" goes 1, 12, stops at "a" and returns -12.
        value = std::min<int64_t>(value * 10 + (text[k] - '0'), std::numeric_limits<int32_t>::max());
    }
    if (!any) return 0;
    return static_cast<int32_t>(negative ? -value : value);
}

platform::ObjectValue TrackingValues::withPlatform(const std::string& platformText) {
    platform::ObjectValue record = platform::ObjectValue::object();
    record["platform"] = platformText;
    return record;
}

platform::ObjectValue TrackingValues::withPlatform() { return withPlatform(ZarrowTracker::getTrackingPlatform()); }

platform::ObjectValue TrackingValues::missionParams(int32_t level) {
    platform::ObjectValue p = withPlatform();
    p["missionName"] = "Level " + std::to_string(level);
    p["missionID"] = std::to_string(level);
    p["isTutorial"] = false;
    return p;
}

} // namespace zarrow
