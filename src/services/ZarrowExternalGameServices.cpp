#include "services/ZarrowExternalGameServices.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

ZarrowExternalGameServices& ZarrowExternalGameServices::instance() { return platform::ServiceSlot<ZarrowExternalGameServices>::get(); }

std::unique_ptr<ZarrowExternalGameServices> ZarrowExternalGameServices::install(
    std::unique_ptr<ZarrowExternalGameServices> s) {
    return platform::ServiceSlot<ZarrowExternalGameServices>::install(std::move(s));
}

} // namespace zarrow
