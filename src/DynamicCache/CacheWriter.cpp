#include "DynamicCache/CacheWriter.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

namespace {

// Empty until start-up makes the writer of the cache folder.
using Slot = platform::ServiceSlot<CacheWriter>;

} // namespace

CacheWriter* CacheWriter::i() { return Slot::find(); }

std::unique_ptr<CacheWriter> CacheWriter::install(std::unique_ptr<CacheWriter> writer) {
    return Slot::install(std::move(writer));
}

} // namespace zarrow
