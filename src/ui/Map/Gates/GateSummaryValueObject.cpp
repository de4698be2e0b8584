/*
 * Stores one gate's record and, on construction, raises the key total in LogicServices by its
 * enabled keyholes.
 */
#include "ui/Map/Gates/GateSummaryValueObject.h"

#include "logic/LogicServices.h"

#include <algorithm>

namespace zarrow {

GateSummaryValueObject::GateSummaryValueObject(int32_t id, int32_t type, bool open, bool touchable,
                                               int32_t firstLevelAfterGate, std::vector<Keyhole> keyholes)
    : m_id(id), m_type(type), m_open(open), m_touchable(touchable), m_firstLevelAfterGate(firstLevelAfterGate),
      m_keyholes(std::move(keyholes)) {
    // Only `enabled` counts, not `visible`: a total of 4 and two enabled keyholes give 6. Copying
    // a record adds nothing.
    const auto keys = std::count_if(m_keyholes.begin(), m_keyholes.end(), [](const Keyhole& k) { return k.enabled; });
    LogicServices& services = LogicServices::i();
    services.setTotalKeys(services.totalKeys() + static_cast<int32_t>(keys));
}

} // namespace zarrow
