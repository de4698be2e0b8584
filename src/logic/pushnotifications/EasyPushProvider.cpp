/*
 * Hands the alias to the push extension only once EasyPushService has started its provider client;
 * before that the call does nothing, and neither callback is run in any case.
 */
#include "logic/pushnotifications/EasyPushProvider.h"

#include "logic/pushnotifications/EasyPushService.h"
#include "platform/native/PushExtension.h"

namespace zarrow {

void EasyPushProvider::registerDevice(const std::string&, const std::string& alias, std::function<void()>,
                                      std::function<void()>) {
    if (EasyPushService::providerStarted()) platform::PushExtension::i().setAlias(alias);
}

} // namespace zarrow
