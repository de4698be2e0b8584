/*
 * Keeps the single installed loader in a service slot shared by i() and install(), with NoItems as
 * the slot's fallback type.
 */
#include "foundation/AssetsLoader.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

namespace {

class NoItems : public AssetsLoader {
public:
    std::shared_ptr<const AssetsLoaderContent> content(const std::string&) const override { return nullptr; }
    void dispose(const std::string&, bool) override {}
};

using Slot = platform::ServiceSlot<AssetsLoader, NoItems>;

} // namespace

AssetsLoader& AssetsLoader::i() { return Slot::get(); }

std::unique_ptr<AssetsLoader> AssetsLoader::install(std::unique_ptr<AssetsLoader> loader) {
    return Slot::install(std::move(loader));
}

// The result is an empty std::function, so callers must test it before calling: invoking it throws
// std::bad_function_call.
AssetsLoader::ClassFactory AssetsLoader::getClass(const std::string&, const std::string&) const { return {}; }

} // namespace zarrow
