#pragma once

#include <memory>

namespace zarrow {

namespace platform {
class AttributionExtension;
}

// A hook the attribution start calls between the tracker's start and its first session; the installed one does
// nothing.
class AdvertisingIdSetter {
public:
    virtual ~AdvertisingIdSetter() = default;

    static AdvertisingIdSetter& instance();
    static std::unique_ptr<AdvertisingIdSetter> install(std::unique_ptr<AdvertisingIdSetter> setter);

    virtual void setAdvertiserId(platform::AttributionExtension& tracker) {}
};

} // namespace zarrow
