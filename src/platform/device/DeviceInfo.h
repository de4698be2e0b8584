#pragma once

#include <string>

namespace zarrow::platform {

// What the device tells about itself.
class DeviceInfo {
public:
    // The device's language code from LC_ALL, LC_MESSAGES or LANG, the first one set: "es_ES.UTF-8" gives "es_ES";
    // "en_US" when none is set or it names no language ("C", "POSIX").
    static std::string languageCode();
    // The same rule for given values (empty for unset); what languageCode() applies to the environment.
    static std::string languageCodeOf(const std::string& lcAll, const std::string& lcMessages,
                                      const std::string& lang);
    // The system's name and the machine's kind, standing for a phone's brand and model ("" when unknown).
    static std::string brand();
    static std::string model();
};

} // namespace zarrow::platform
