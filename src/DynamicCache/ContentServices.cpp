#include "DynamicCache/ContentServices.h"

#include "DynamicCache/LevelAssetsQueue.h"

namespace zarrow {

namespace {

std::unique_ptr<ContentServices>& slot() {
    static std::unique_ptr<ContentServices> s_services = std::make_unique<ContentServices>();
    return s_services;
}

} // namespace

ContentServices& ContentServices::i() { return *slot(); }

std::unique_ptr<ContentServices> ContentServices::install(std::unique_ptr<ContentServices> services) {
    auto previous = std::move(slot());
    slot() = services ? std::move(services) : std::make_unique<ContentServices>();
    return previous;
}

std::unique_ptr<LevelAssetsQueue> ContentServices::makeLevelQueue(const LevelVO&, const std::string&,
                                                                 const std::string&) {
    return nullptr;
}

} // namespace zarrow
