#pragma once

#include <string>
#include <string_view>

namespace zarrow {

// The placeholders of content paths. "[HRES]" and "[PLATFORM]" become the device's resolution and platform
// folders, "[VERSION]" the content version; each is replaced at its first occurrence only.
class PlatformUtils {
public:
    // "[HRES]", then "[PLATFORM]". The large flag asks for the large resolution folder whatever the device.
    static std::string expand(std::string_view path, bool large = false);
    // "[VERSION]", then as expand.
    static std::string expandExtended(std::string_view path, bool large = false);

    // The folders of a build platform (a Platforms name). Every Android device counts as wide screen; a phone build
    // for iOS on this desktop runs on no iPhone.
    static std::string resolutionFolder(const std::string& platform, bool large);
    static std::string platformFolder(const std::string& platform, bool large);
};

} // namespace zarrow
