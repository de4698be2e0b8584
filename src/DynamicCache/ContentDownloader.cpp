#include "DynamicCache/ContentDownloader.h"

namespace zarrow {

namespace {

std::unique_ptr<ContentDownloader>& slot() {
    static std::unique_ptr<ContentDownloader> s_downloader = std::make_unique<ContentDownloader>();
    return s_downloader;
}

} // namespace

ContentDownloader& ContentDownloader::i() { return *slot(); }

std::unique_ptr<ContentDownloader> ContentDownloader::install(std::unique_ptr<ContentDownloader> downloader) {
    auto previous = std::move(slot());
    slot() = downloader ? std::move(downloader) : std::make_unique<ContentDownloader>();
    return previous;
}

} // namespace zarrow
