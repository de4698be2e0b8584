/*
 * Cuts a number of seconds into whole hours, minutes and seconds and joins the fields that the
 * caller asks for.
 */
#include "foundation/TimeFormater.h"

#include <cmath>

namespace zarrow {

namespace {
std::string twoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}
} // namespace

std::string TimeFormater::formatTime(double seconds, uint32_t fields) {
    // A countdown that overshoots shows zero rather than a negative clock.
    const double whole = seconds > 0 ? std::floor(seconds) : 0;
    // The bound lies just under the largest int64_t, so the cast stays defined even for an
    // infinite input.
    const auto total = static_cast<int64_t>(std::fmin(whole, 9.2e18));
    const int64_t hours = total / 3600;
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds: "01:02:05" with HOURS, "02:05" with
    // MINUTES.
    const int64_t minutes = (total - hours * 3600) / 60;
    const int64_t rest = total - hours * 3600 - minutes * 60;
    if (fields == HOURS) return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
    if (fields == MINUTES) return twoDigits(minutes) + ":" + twoDigits(rest);
    return twoDigits(rest);
}

} // namespace zarrow
