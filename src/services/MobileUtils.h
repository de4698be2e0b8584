#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zarrow {

// Facts about the build and the device: which kind of device the game runs on, the app descriptor's version and
// manifest values, and the device's name for analytics and support mail.
class MobileUtils {
public:
    // The offset full-screen layouts apply on phones whose screen is not the 1136 x 640 shape.
    static constexpr int32_t IPHONE_X = -88;
    // The app descriptor in the app directory, written by the build.
    static inline const std::string APP_DESCRIPTOR = "zarrow-app.xml";

    // What the runtime says of the device it runs on.
    struct Runtime {
        std::string manufacturer;
        std::string version;
        std::string os;
        int32_t screenWidth = 0;
        int32_t screenHeight = 0;
    };
    static const Runtime& runtime();
    static void setRuntime(Runtime runtime);

    static bool isMobile();
    static bool isPlatformAndroid();
    static bool isAndroid();
    static bool isIOS();
    static bool isIpad();
    static bool isIpadRetina();
    static bool isIphone();
    static bool isIphone5();
    static bool isWideScreen();

    // The descriptor's version number up to its minor part (1.65.0 gives 1.65); the built-in number when the
    // descriptor cannot be read.
    static std::string getVersionNumber();
    static std::string getAppId();
    // The manifest value of the device's kind, or none. Throws "Unknown device type" on other platforms.
    static std::optional<std::string> getValueFromManifest(const std::string& key);
    // The two readers over a descriptor's text; a damaged one gives none and tells why on stderr.
    static std::optional<std::string> iosManifestValue(const std::string& descriptor, const std::string& key);
    static std::optional<std::string> androidManifestValue(const std::string& descriptor, const std::string& key);

    static std::string browserName();
    static std::string browserVersion();
    static std::string getDeviceName(const std::string& modelId);
    // Reads the device's brand and model; the device text is "unknown" until then.
    static void getAndroidInfo(std::function<void()> onDone);
    static const std::string& deviceText();
};

} // namespace zarrow
