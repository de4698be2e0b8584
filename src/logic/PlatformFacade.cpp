/*
 * Answers a log-in attempt at once through onError, if one is given.
 */
#include "logic/PlatformFacade.h"

namespace zarrow {

void PlatformFacade::connectToPlatform(Callback, Callback, ErrorCallback onError) {
    if (onError) onError("no social network on this device");
}

} // namespace zarrow
