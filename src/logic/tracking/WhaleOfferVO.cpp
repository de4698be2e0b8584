/*
 * Reports the bought offer as the platform plus its product id, which is left out while empty.
 */
#include "logic/tracking/WhaleOfferVO.h"

#include "logic/tracking/TrackingValues.h"

namespace zarrow {

platform::ObjectValue WhaleOfferVO::eventParams() const {
    platform::ObjectValue p = TrackingValues::withPlatform();
    if (!m_productID.empty()) p["productID"] = m_productID;
    return p;
}

} // namespace zarrow
