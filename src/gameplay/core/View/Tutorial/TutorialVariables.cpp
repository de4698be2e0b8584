/*
 * Looks up tutorial variables and reads decimal numbers from text, with a fallback for what cannot
 * be read.
 */
#include "gameplay/core/View/Tutorial/TutorialVariables.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zarrow {

std::string TutorialVariables::resolve(const std::string& value) const {
    if (value.find('$') == std::string::npos) return value;
    auto it = m_texts.find(value);
    return it == m_texts.end() ? std::string() : it->second;
}

double TutorialVariables::number(const std::string& text, double fallback) {
    if (text.empty()) return fallback;
    char* end = nullptr;
    // strtod does not clear errno on success, so an earlier ERANGE would spoil a good number.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    // Trailing blanks pass, other trailing text does not: "1.5 " gives 1.5, "1.5x" the fallback.
    if (end == text.c_str() || (end && *end) || errno == ERANGE || std::isnan(v)) return fallback;
    return v;
}

} // namespace zarrow
