/*
 * Fills the placeholders of content paths with folder names chosen by build platform and the large
 * flag. expandExtended puts in the version first and passes the result to expand, which handles
 * the other two in turn.
 */
#include "util/PlatformUtils.h"

#include "Constants.h"
#include "Platforms.h"
#include "foundation/StringUtil.h"

namespace zarrow {

namespace {

// The device's own answers that the folders depend on.
constexpr bool kIphone = false;

bool wideScreen(const std::string& platform) { return platform == Platforms::ANDROID; }

} // namespace

// The names end in a slash, unlike those of platformFolder. As every Android counts as wide, the
// flag alone decides there: "1024/" when large, "Iphone/" otherwise. With kIphone false, iOS gets
// "1024/" either way; other platforms get an empty string.
std::string PlatformUtils::resolutionFolder(const std::string& platform, bool large) {
    if (platform == Platforms::ANDROID) return large || !wideScreen(platform) ? "1024/" : "Iphone/";
    if (platform == Platforms::IOS) return !large && kIphone ? "Iphone/" : "1024/";
    return "";
}

std::string PlatformUtils::platformFolder(const std::string& platform, bool large) {
    if (platform == Platforms::ANDROID) return large || wideScreen(platform) ? "android_16_9" : "android_4_3";
    if (platform == Platforms::IOS) return !large && kIphone ? "iphone" : "ipad";
    return "web";
}

std::string PlatformUtils::expand(std::string_view path, bool large) {
    std::string expanded(path);
    // On an Android build without the flag, "ui/[HRES]menu" becomes "ui/Iphone/menu"; the path
    // needs no slash of its own after the placeholder.
    if (expanded.find("[HRES]") != std::string::npos) {
        expanded = StringUtil::replaceFirstOccurrence(expanded, "[HRES]", resolutionFolder(Constants::PLATFORM, large));
    }
    if (expanded.find("[PLATFORM]") != std::string::npos) {
        expanded =
            StringUtil::replaceFirstOccurrence(expanded, "[PLATFORM]", platformFolder(Constants::PLATFORM, large));
    }
    return expanded;
}

std::string PlatformUtils::expandExtended(std::string_view path, bool large) {
    return expand(StringUtil::replaceFirstOccurrence(path, "[VERSION]", Constants::VERSION), large);
}

} // namespace zarrow
