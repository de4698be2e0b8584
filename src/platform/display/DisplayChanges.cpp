#include "platform/display/DisplayChanges.h"

#include "platform/core/ResetRegistry.h"

namespace zarrow::platform {

uint64_t DisplayChanges::s_count = 0;
// Never reset: a drawing kept from before a reset must not pass for one made after it.
uint64_t DisplayChanges::s_wholesale = 0;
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
