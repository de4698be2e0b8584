#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// Clock texts from seconds: "h:mm:ss"-like fields of at least two digits each.
class TimeFormater {
public:
    static constexpr uint32_t SECONDS = 0;
    static constexpr uint32_t MINUTES = 1;
    static constexpr uint32_t HOURS = 2;

    // Hours (not limited to two digits), minutes and seconds with HOURS; minutes within the hour and seconds with
    // MINUTES; seconds within the minute with SECONDS. Fields not shown are dropped, not carried. Negative or NaN
    // seconds count as 0.
    static std::string formatTime(double seconds, uint32_t fields = HOURS);
};

} // namespace zarrow
