#include "platform/display/DisplayChanges.h"

#include "platform/core/ResetRegistry.h"

namespace zarrow::platform {

uint64_t DisplayChanges::s_count = 0;
uint64_t DisplayChanges::s_untimed = 0;
int DisplayChanges::s_timedDepth = 0;
const bool DisplayChanges::s_registered = ResetRegistry::add(
    "DisplayChanges",
    [] {
        s_count = 0;
        s_untimed = 0;
        s_timedDepth = 0;
    },
    ResetRegistry::PLATFORM);

} // namespace zarrow::platform
