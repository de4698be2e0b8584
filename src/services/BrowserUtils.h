#pragma once

#include <optional>
#include <string>

namespace zarrow {

// The hosting web page's browser, which only the web build can ask; a device has no page.
class BrowserUtils {
public:
    struct Version {
        std::string appName;
        std::string version;
        std::string userAgent;
    };
    static std::optional<Version> getBrowserVersion() { return std::nullopt; }
    static bool isIE();
    static bool isIE(const std::optional<Version>& browser);
};

} // namespace zarrow
