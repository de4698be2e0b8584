/*
 * Reaches and replaces the native helper through the service slot, handing back what install gets
 * from the slot.
 */
#include "services/ZarrowNativeMisc.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

ZarrowNativeMisc& ZarrowNativeMisc::instance() { return platform::ServiceSlot<ZarrowNativeMisc>::get(); }

std::unique_ptr<ZarrowNativeMisc> ZarrowNativeMisc::install(std::unique_ptr<ZarrowNativeMisc> misc) {
    return platform::ServiceSlot<ZarrowNativeMisc>::install(std::move(misc));
}

} // namespace zarrow
