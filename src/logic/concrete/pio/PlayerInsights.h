#pragma once

#include <string>
#include <vector>

namespace zarrow {

// The player-insight segments every backend log-in carries.
class PlayerInsights {
public:
    // "version:" + VERSION and "platform:" + PLATFORM, lower-cased.
    static std::vector<std::string> getInsights();
};

} // namespace zarrow
