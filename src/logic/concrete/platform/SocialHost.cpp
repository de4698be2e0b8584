/*
 * Supplies a host's fallback answers: network state and logic facade come from LogicServices,
 * while log-in and request confirmation end at once in their failure callbacks.
 */
#include "logic/concrete/platform/SocialHost.h"

#include "Constants.h"
#include "logic/LogicServices.h"

namespace zarrow {

std::shared_ptr<SocialHost> SocialHost::none() {
    // Built on the first call, then shared by all callers.
    static const auto host = std::make_shared<SocialHost>();
    return host;
}

bool SocialHost::isNetworkConnected() const { return LogicServices::i().isNetworkConnected(); }

// A subclass changes the name just by overriding isKindle.
std::string SocialHost::platformName() const { return isKindle() ? "KINDLE" : Constants::PLATFORM; }

LogicFacade* SocialHost::logicFacade() const { return LogicServices::i().playerIO(); }

void SocialHost::developmentLogin(const std::string&, OnLogin, OnLoginError onError) {
    if (onError) onError("no social log-in on this host");
}

void SocialHost::confirmRequest(const std::string&, const std::string&, const std::vector<std::string>&,
                                std::function<void()>, std::function<void()> onCancel) {
    if (onCancel) onCancel();
}

} // namespace zarrow
