#include "services/ZarrowTracker.h"

#include "services/ServiceSlot.h"

namespace zarrow {

ZarrowTracker& ZarrowTracker::instance() { return ServiceSlot<ZarrowTracker>::get(); }

std::unique_ptr<ZarrowTracker> ZarrowTracker::install(std::unique_ptr<ZarrowTracker> tracker) {
    return ServiceSlot<ZarrowTracker>::install(std::move(tracker));
}

} // namespace zarrow
