#include "foundation/AssetsLoader.h"

namespace zarrow {

namespace {

class NoItems : public AssetsLoader {
public:
    std::shared_ptr<const AssetsLoaderContent> content(const std::string&) const override { return nullptr; }
    void dispose(const std::string&, bool) override {}
};

std::unique_ptr<AssetsLoader>& slot() {
    static std::unique_ptr<AssetsLoader> loader = std::make_unique<NoItems>();
    return loader;
}

} // namespace

AssetsLoader& AssetsLoader::i() { return *slot(); }

std::unique_ptr<AssetsLoader> AssetsLoader::install(std::unique_ptr<AssetsLoader> loader) {
    auto previous = std::move(slot());
    slot() = loader ? std::move(loader) : std::make_unique<NoItems>();
    return previous;
}

AssetsLoader::ClassFactory AssetsLoader::getClass(const std::string&, const std::string&) const { return {}; }

} // namespace zarrow
