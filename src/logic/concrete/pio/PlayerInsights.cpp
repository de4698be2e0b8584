/*
 * Builds the lower-cased version and platform segments from the program's constants.
 */
#include "logic/concrete/pio/PlayerInsights.h"

#include "Constants.h"

#include <algorithm>
#include <cctype>

namespace zarrow {

namespace {

std::string lower(std::string text) {
    // The unsigned parameter matters: std::tolower is undefined for most negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::vector<std::string> PlayerInsights::getInsights() {
    return {lower("version:" + Constants::VERSION), lower("platform:" + Constants::PLATFORM)};
}

} // namespace zarrow
