#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// Countdown texts: hh:mm:ss and dd:hh:mm:ss, each field at least two digits; the leading field never wraps.
class TimeDisplayer {
public:
    static std::string displayTime(int32_t seconds);
    static std::string displayWeek(int32_t seconds);
};

} // namespace zarrow
