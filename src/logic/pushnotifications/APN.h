#pragma once

#include "logic/pushnotifications/IPNService.h"

namespace zarrow {

// The phone platform's push service: a subscription to its remote notifications, whose every token is the
// device id.
class APN : public IPNService {
public:
    void init(std::function<void()> onReady) override;
    std::optional<std::string> deviceId() const override { return m_token; }
    void unsubscribe() override;

private:
    std::function<void()> m_onReady;
    std::optional<std::string> m_token;
};

} // namespace zarrow
