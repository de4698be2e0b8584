#pragma once

#include <functional>
#include <string>

namespace zarrow {

// A push provider: it learns which user (the alias) a device's notifications belong to.
class IPNProvider {
public:
    virtual ~IPNProvider() = default;
    virtual void registerDevice(const std::string& deviceId, const std::string& alias,
                                std::function<void()> onComplete = nullptr, std::function<void()> onError = nullptr) = 0;
};

} // namespace zarrow
