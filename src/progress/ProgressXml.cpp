/*
 * Turns text from the progress file into numbers: real insists on the whole text, leadingInteger
 * takes only the digits at the front, and both integer forms end in toInt32.
 */
#include "progress/ProgressXml.h"

#include "foundation/StringUtil.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace zarrow {

namespace {

// A real number cut to a 32-bit integer the way the runtime converts: fraction dropped, wrapped modulo 2^32,
// 0 for what is not finite.
int32_t toInt32(double value) {
    if (!std::isfinite(value)) return 0;
    // fmod keeps the sign, so a negative remainder is moved up before the unsigned cast: -1
    // becomes 4294967295 and comes back as -1, while 4294967297 becomes 1.
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(wrapped));
}

} // namespace

double ProgressXml::real(std::string_view text) {
    std::string trimmed = StringUtil::trim(text);
    if (trimmed.empty()) return 0;
    char* end = nullptr;
    double value = std::strtod(trimmed.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12px" ends early and gives NaN, not
    // 12.
    if (end != trimmed.c_str() + trimmed.size()) return std::nan("");
    return value;
}

int32_t ProgressXml::number(std::string_view text) {
    return toInt32(real(text));
}

int32_t ProgressXml::leadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == digits) return 0;
    // Going through a real lets a long run of digits wrap: "4294967298" gives 2.
    return toInt32(std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr));
}

std::string ProgressXml::childText(const platform::XmlElement& node, const char* child) {
    return node.childText(child);
}

} // namespace zarrow
