#include "services/ZarrowExternalGameServices.h"

namespace zarrow {

namespace {
std::unique_ptr<ZarrowExternalGameServices>& slot() {
    static std::unique_ptr<ZarrowExternalGameServices> services;
    return services;
}
} // namespace

ZarrowExternalGameServices& ZarrowExternalGameServices::instance() {
    if (!slot()) slot() = std::make_unique<ZarrowExternalGameServices>();
    return *slot();
}

std::unique_ptr<ZarrowExternalGameServices> ZarrowExternalGameServices::install(
    std::unique_ptr<ZarrowExternalGameServices> s) {
    auto old = std::move(slot());
    slot() = std::move(s);
    return old;
}

} // namespace zarrow
