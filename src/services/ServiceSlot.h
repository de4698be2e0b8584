#pragma once

#include <memory>

namespace zarrow {

// The replaceable static slot of a platform service: the base class's do-nothing default until the entry point
// installs the platform's own.
template <class Service>
class ServiceSlot {
public:
    static Service& get() {
        if (!slot()) slot() = std::make_unique<Service>();
        return *slot();
    }
    static std::unique_ptr<Service> install(std::unique_ptr<Service> service) {
        auto old = std::move(slot());
        slot() = std::move(service);
        return old;
    }

private:
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> service;
        return service;
    }
};

} // namespace zarrow
