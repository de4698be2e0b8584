/*
 * Splits a count of seconds by whole-number division and joins the zero-padded fields with colons.
 */
#include "TimeDisplayer.h"

namespace zarrow {

namespace {
std::string field(int32_t v) {
    std::string s = std::to_string(v);
    return s.size() == 1 ? "0" + s : s;
}
} // namespace

std::string TimeDisplayer::displayTime(int32_t seconds) {
    const int32_t minutes = seconds / 60;
    return field(minutes / 60) + ":" + field(minutes % 60) + ":" + field(seconds % 60);
}

// 90061 seconds gives 1501 minutes and 25 hours, so "01:01:01:01" here and "25:01:01" from
// displayTime.
std::string TimeDisplayer::displayWeek(int32_t seconds) {
    const int32_t minutes = seconds / 60;
    const int32_t hours = minutes / 60;
    return field(hours / 24) + ":" + field(hours % 24) + ":" + field(minutes % 60) + ":" + field(seconds % 60);
}

} // namespace zarrow
