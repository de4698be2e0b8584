/*
 * Adds up the enabled keyholes over a list of gates, each true flag counting as 1.
 */
#include "logic/GateSummaryValueObject.h"

namespace zarrow {

int32_t GateSummaryValueObject::keys(const std::vector<GateSummaryValueObject>& gates) {
    int32_t n = 0;
    for (const GateSummaryValueObject& gate : gates)
        for (const Keyhole& keyhole : gate.keyholes()) n += keyhole.enabled;
    return n;
}

} // namespace zarrow
