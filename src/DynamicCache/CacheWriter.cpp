#include "DynamicCache/CacheWriter.h"

namespace zarrow {

namespace {

std::unique_ptr<CacheWriter>& slot() {
    static std::unique_ptr<CacheWriter> s_writer;
    return s_writer;
}

} // namespace

CacheWriter* CacheWriter::i() { return slot().get(); }

std::unique_ptr<CacheWriter> CacheWriter::install(std::unique_ptr<CacheWriter> writer) {
    auto previous = std::move(slot());
    slot() = std::move(writer);
    return previous;
}

} // namespace zarrow
