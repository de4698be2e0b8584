#pragma once

#include "platform/core/ResetRegistry.h"

#include <memory>
#include <typeinfo>

namespace zarrow::platform {

// The replaceable static slot of a service: a `Default` (the base class's do-nothing form unless given) made on first
// use, until the entry point or a test installs another. The slot empties itself through the reset registry, so
// every test starts from the default.
template <class Service, class Default = Service>
class ServiceSlot {
public:
    static Service& get() {
        auto& s = slot();
        if (!s) s = std::make_unique<Default>();
        return *s;
    }
    // Installs `service` (nullptr: back to the default on next use); returns the previous one.
    static std::unique_ptr<Service> install(std::unique_ptr<Service> service) {
        auto old = std::move(slot());
        slot() = std::move(service);
        return old;
    }
    static bool installed() { return slot() != nullptr; }

private:
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> s_service;
        static const bool s_registered =
            ResetRegistry::add(typeid(Service).name(), [] { s_service.reset(); }, ResetRegistry::SERVICES);
        (void)s_registered;
        return s_service;
    }
};

} // namespace zarrow::platform
