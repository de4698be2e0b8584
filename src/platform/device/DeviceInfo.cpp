/*
 * Answers from uname() and the environment's locale variables; nothing is kept, so each call asks
 * the system again.
 */
#include "platform/device/DeviceInfo.h"

#include <cstdlib>

#include <sys/utsname.h>

namespace zarrow::platform {

namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
} // namespace

std::string DeviceInfo::brand() {
    utsname name{};
    return uname(&name) == 0 ? std::string(name.sysname) : std::string();
}

std::string DeviceInfo::model() {
    utsname name{};
    return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

std::string DeviceInfo::languageCode() { return languageCodeOf(env("LC_ALL"), env("LC_MESSAGES"), env("LANG")); }

std::string DeviceInfo::languageCodeOf(const std::string& lcAll, const std::string& lcMessages,
                                       const std::string& lang) {
    const std::string& value = !lcAll.empty() ? lcAll : (!lcMessages.empty() ? lcMessages : lang);
    // Without a '.' or '@' the whole value stays. "de_DE@euro" gives "de_DE", and "C.UTF-8" is
    // first cut to "C", so it also ends as "en_US".
    std::string code = value.substr(0, value.find_first_of(".@"));
    if (code.empty() || code == "C" || code == "POSIX") return "en_US";
    return code;
}

} // namespace zarrow::platform
