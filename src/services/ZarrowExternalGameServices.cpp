#include "services/ZarrowExternalGameServices.h"

#include "services/ServiceSlot.h"

namespace zarrow {

ZarrowExternalGameServices& ZarrowExternalGameServices::instance() { return ServiceSlot<ZarrowExternalGameServices>::get(); }

std::unique_ptr<ZarrowExternalGameServices> ZarrowExternalGameServices::install(
    std::unique_ptr<ZarrowExternalGameServices> s) {
    return ServiceSlot<ZarrowExternalGameServices>::install(std::move(s));
}

} // namespace zarrow
