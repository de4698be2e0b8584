/*
 * Recognises Internet Explorer by its application name and version text; an unknown browser counts
 * as not being it.
 */
#include "services/BrowserUtils.h"

namespace zarrow {

bool BrowserUtils::isIE() { return isIE(getBrowserVersion()); }

bool BrowserUtils::isIE(const std::optional<Version>& browser) {
    return browser && browser->appName.find("Explorer") != std::string::npos &&
           browser->version.find("MSIE") != std::string::npos;
}

} // namespace zarrow
