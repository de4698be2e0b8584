/*
 * Keeps the one downloader that the rest of the program reaches through i(), and lets install swap
 * it for another.
 */
#include "DynamicCache/ContentDownloader.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

namespace {

using Slot = platform::ServiceSlot<ContentDownloader>;

} // namespace

ContentDownloader& ContentDownloader::i() { return Slot::get(); }

std::unique_ptr<ContentDownloader> ContentDownloader::install(std::unique_ptr<ContentDownloader> downloader) {
    return Slot::install(std::move(downloader));
}

} // namespace zarrow
