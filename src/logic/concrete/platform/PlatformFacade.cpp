#include "logic/concrete/platform/PlatformFacade.h"

#include "logic/LogicFacade.h"
#include "platform/device/KeyValueStore.h"

namespace zarrow {

bool PlatformFacade::connectAtInitialization() const {
    try {
        const auto& flag = platform::KeyValueStore::getLocal("Zarrow").get("connectAtInitialization");
        return flag.is_boolean() && flag.get<bool>();
    } catch (const std::exception&) {
        return false;
    }
}

void PlatformFacade::connectToPlatform(Callback, Callback, ErrorCallback onError) {
    if (onError) onError(NOT_AVAILABLE);
}

void PlatformFacade::openGraph(const OGEvent&, Callback, ErrorCallback onError) {
    if (onError) onError(NOT_AVAILABLE);
}

std::shared_ptr<PlatformFacade> PlatformFacade::of(const LogicFacade* facade) {
    static const auto none = std::make_shared<PlatformFacade>();
    std::shared_ptr<PlatformFacade> found;
    try {
        if (facade) found = facade->getPlatformFacade();
    } catch (const std::logic_error&) {
        // A facade without a social platform of its own.
    }
    return found ? found : none;
}

} // namespace zarrow
