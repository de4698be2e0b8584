#include "DynamicCache/PathResolver.h"

namespace zarrow {

namespace {

std::unique_ptr<PathResolver>& slot() {
    static std::unique_ptr<PathResolver> s_resolver = std::make_unique<PathResolver>();
    return s_resolver;
}

} // namespace

PathResolver& PathResolver::i() { return *slot(); }

std::unique_ptr<PathResolver> PathResolver::install(std::unique_ptr<PathResolver> resolver) {
    auto previous = std::move(slot());
    slot() = resolver ? std::move(resolver) : std::make_unique<PathResolver>();
    return previous;
}

std::string PathResolver::getPath(const std::string& path) { return uriPrefix + path; }

} // namespace zarrow
