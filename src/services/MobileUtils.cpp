#include "services/MobileUtils.h"
#include "platform/core/ResetRegistry.h"

#include "Constants.h"
#include "Platforms.h"
#include "platform/device/DeviceInfo.h"

namespace zarrow {

namespace {
struct Info {
    bool read = false;
    std::string brand;
    std::string model;
};
Info& info() {
    static Info i;
    return i;
}
} // namespace

std::string MobileUtils::getVersionNumber() { return std::string(Constants::APP_VERSION_NUMBER); }

void MobileUtils::getAndroidInfo(std::function<void()> onDone) {
    Info& i = info();
    if (!i.read) {
        i.brand = platform::DeviceInfo::brand();
        i.model = platform::DeviceInfo::model();
        i.read = true;
    }
    if (onDone) onDone();
}

const std::string& MobileUtils::brand() { return info().brand; }
const std::string& MobileUtils::model() { return info().model; }

bool MobileUtils::isMobile() { return Constants::PLATFORM == Platforms::IOS || Constants::PLATFORM == Platforms::ANDROID; }
bool MobileUtils::isPlatformAndroid() { return Constants::PLATFORM == Platforms::ANDROID; }
bool MobileUtils::isWideScreen() { return isPlatformAndroid(); }

} // namespace zarrow

namespace {
// Read again on next use.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Device info",
    [] {
        zarrow::info() = zarrow::Info{};
    });
} // namespace
