#include "services/ZarrowTracker.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

ZarrowTracker& ZarrowTracker::instance() { return platform::ServiceSlot<ZarrowTracker>::get(); }

std::unique_ptr<ZarrowTracker> ZarrowTracker::install(std::unique_ptr<ZarrowTracker> tracker) {
    return platform::ServiceSlot<ZarrowTracker>::install(std::move(tracker));
}

} // namespace zarrow
