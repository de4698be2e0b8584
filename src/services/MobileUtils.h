#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zarrow {

// Facts about the build and the device.
class MobileUtils {
public:
    // The loading screen's horizontal shift on a notched phone in landscape.
    static constexpr int32_t IPHONE_X = -88;

    static std::string getVersionNumber();
    // Reads the device's brand and model once; later calls answer at once.
    static void getAndroidInfo(std::function<void()> onDone);
    static const std::string& brand();
    static const std::string& model();

    static bool isMobile();
    static bool isPlatformAndroid();
    static bool isWideScreen();
    static bool isIpad() { return false; }
    static bool isIphone() { return false; }
    static bool isIphone5() { return false; }
};

} // namespace zarrow
