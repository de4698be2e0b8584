#include "progress/AchivementServices.h"

namespace zarrow {

namespace {

std::unique_ptr<AchivementServices>& slot() {
    static std::unique_ptr<AchivementServices> services = std::make_unique<AchivementServices>();
    return services;
}

} // namespace

AchivementServices& AchivementServices::i() {
    return *slot();
}

std::unique_ptr<AchivementServices> AchivementServices::install(std::unique_ptr<AchivementServices> services) {
    auto previous = std::move(slot());
    slot() = services ? std::move(services) : std::make_unique<AchivementServices>();
    return previous;
}

} // namespace zarrow
