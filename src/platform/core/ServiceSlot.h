#pragma once

#include "platform/core/ResetRegistry.h"

#include <memory>
#include <typeinfo>

namespace zarrow::platform {

// The replaceable static slot of a service: a `Default` (the base class's do-nothing form unless given) made on first
// use, until the entry point or a test installs another. The slot empties itself through the reset registry, so
// every test starts from the default.
//
// A `Default` that cannot simply be constructed (it probes a device, say) provides
// `static std::unique_ptr<Service> makeForSlot()`; one whose slot starts empty is reached through find().
template <class Service, class Default = Service, int Phase = ResetRegistry::SERVICES>
class ServiceSlot {
public:
    static Service& get() {
        auto& s = slot();
        if (!s) s = makeDefault();
        return *s;
    }
    // The installed service, or null when none was installed (the default is not made).
    static Service* find() { return slot().get(); }
    // Installs `service` (nullptr: back to the default on next use); returns the previous one.
    static std::unique_ptr<Service> install(std::unique_ptr<Service> service) {
        auto old = std::move(slot());
        slot() = std::move(service);
        return old;
    }
    static bool installed() { return slot() != nullptr; }

private:
    static std::unique_ptr<Service> makeDefault() {
        if constexpr (requires { Default::makeForSlot(); })
            return Default::makeForSlot();
        else
            return std::make_unique<Default>();
    }
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> s_service;
        static const bool s_registered = ResetRegistry::add(typeid(Service).name(), [] { s_service.reset(); }, Phase);
        (void)s_registered;
        return s_service;
    }
};

} // namespace zarrow::platform
