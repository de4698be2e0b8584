/*
 * Small text and number helpers that settle missing, empty or NaN input themselves before doing
 * the work.
 */
#include "foundation/Functions.h"

#include "foundation/StringUtil.h"
#include "platform/object/Xml.h"

#include <cmath>

namespace zarrow {

std::string trim(const std::optional<std::string>& text) {
    if (!text || text->empty()) return {};
    return StringUtil::trim(*text);
}

std::string htmlDecode(std::string_view text) {
    if (text.empty()) return {};
    return platform::Xml::firstNodeValue(text);
}

double clamp(double value, double low, double high) {
    // Comparisons with NaN are false, so without this check a NaN value would come out as high.
    if (std::isnan(value) || std::isnan(low) || std::isnan(high)) return NAN;
    const double upper = value < high ? value : high;
    return low > upper ? low : upper;
}

} // namespace zarrow
