#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zarrow {

// A push service: it obtains the device's push token.
class IPNService {
public:
    virtual ~IPNService() = default;
    // onReady runs once the service knows whether it has a token (at once when it cannot get one).
    virtual void init(std::function<void()> onReady) = 0;
    virtual std::optional<std::string> deviceId() const = 0;
    virtual void unsubscribe() = 0;
};

} // namespace zarrow
