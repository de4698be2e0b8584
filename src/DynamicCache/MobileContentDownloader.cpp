/*
 * Works as a state machine driven by update(), where one call starts at most one job, either a
 * single file or a whole level, and only while m_state is IDLE. startFile and startLevel set
 * DOWNLOADING; endFile and endLevel, reached from the callbacks of the request or the level queue,
 * shorten their list and return to IDLE so that a later update() can pick the next job. The
 * callbacks carry a token of m_lifetime and leave the object alone once that token has lapsed.
 */
#include "DynamicCache/MobileContentDownloader.h"

#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/ContentServices.h"
#include "progress/Progress.h"
#include "util/URLMonitor.h"

#include <algorithm>
#include <cstdint>

namespace zarrow {

MobileContentDownloader::~MobileContentDownloader() {
    for (const auto& call : m_calls) call->cancel();
    if (m_levelQueue) m_levelQueue->dispose();
}

void MobileContentDownloader::setCurrentLevel(int32_t level) {
    ContentServices& services = ContentServices::i();
    // An order that has run empty does not count as being worked off, so the next call builds a
    // new one even for the same book. That also covers a call made before the progress was ready,
    // which leaves the order empty.
    if (m_hasOrder && !m_order.empty() && m_book == services.book()) return;
    m_book = services.book();
    m_hasOrder = true;
    m_order.clear();
    const Progress* progress = services.playerProgress();
    if (!progress || !progress->ready()) return;
    // Nearest first, alternating above and below, until neither side has a level.
    for (int64_t up = level, down = int64_t{level} - 1;; ++up, --down) {
        // With levels 3 to 7 and a current level of 5, the passes add 5 and 4, then 6 and 3, then
        // 7 alone, and the fourth pass finds neither 8 nor 1 and stops. The counters are 64 bits
        // wide so that stepping past INT32_MAX cannot overflow before the range check.
        bool any = false;
        if (up <= INT32_MAX && progress->hasLevel(static_cast<int32_t>(up))) {
            m_order.push_back(static_cast<int32_t>(up));
            any = true;
        }
        if (down >= 0 && progress->hasLevel(static_cast<int32_t>(down))) {
            m_order.push_back(static_cast<int32_t>(down));
            any = true;
        }
        if (!any) break;
    }
}

void MobileContentDownloader::update() {
    // Both clean-ups stand before the early returns, so ended work is released even while offline
    // or paused.
    m_endedQueue.reset();
    std::erase_if(m_calls, [](const auto& call) { return call->finished(); });
    ContentServices& services = ContentServices::i();
    if (!URLMonitor::i().isConnected() || !services.hasLogicFacade() || !services.connected()) return;
    if (m_state != IDLE) return;
    if (!m_files.empty()) {
        // Single files always go first; one waits while the backend's descriptor has not loaded.
        const CachePathResolver* resolver = CachePathResolver::inSlot();
        if (!resolver) return;
        // Without an address the file stays at the front and is asked for again on the next
        // update, and levels wait behind it.
        const auto url = resolver->getCDNPath(m_files.front());
        if (url) startFile(m_files.front(), *url);
        return;
    }
    const Progress* progress = services.playerProgress();
    if (!progress || !progress->ready() || m_order.empty() || m_levelQueue) return;
    startLevel();
}

void MobileContentDownloader::startFile(const std::string& path, const std::string& url) {
    m_state = DOWNLOADING;
    platform::HttpRequest request;
    request.url = url;
    request.timeoutMs = m_fileTimeoutMs;
    auto alive = m_lifetime.token();
    // The callbacks hold their own copy of the path, because the argument refers to an element of
    // m_files, which endFile erases.
    m_calls.push_back(platform::HttpClient::i().get(
        request,
        [this, alive, path](const platform::HttpResponse& response) {
            if (!alive) return;
            if (CacheWriter* writer = CacheWriter::i()) writer->cacheBinary(path, response.body);
            endFile(path);
        },
        [this, alive, path](const platform::HttpError&) {
            if (alive) endFile(path);
        }));
}

void MobileContentDownloader::endFile(const std::string& path) {
    std::erase(m_files, path);
    // A level queue that started meanwhile keeps its state.
    if (!m_levelQueue) m_state = IDLE;
}

void MobileContentDownloader::startLevel() {
    ContentServices& services = ContentServices::i();
    const int32_t index = m_order.front();
    const auto level = services.playerProgress()->getLevel(index);
    // An index without a level is dropped and the state stays IDLE, so the next update tries the
    // following index. A null queue below leaves the order as it is, and the same index is tried
    // again.
    if (!level) {
        m_order.erase(m_order.begin());
        return;
    }
    const std::string suffix = std::to_string(index);
    auto queue = services.makeLevelQueue(*level, "levelQueue" + suffix, suffix);
    if (!queue) return;
    m_state = DOWNLOADING;
    queue->resolveUrls([](const std::string& url) { return PathResolver::i().getPath(url); });
    m_levelQueue = std::move(queue);
    auto alive = m_lifetime.token();
    m_levelQueue->start(
        [this, alive] {
            if (alive) endLevel(true);
        },
        [this, alive](const std::string&) {
            if (alive) endLevel(false);
        });
}

void MobileContentDownloader::endLevel(bool complete) {
    if (!m_levelQueue) return;
    if (complete) {
        try {
            m_levelQueue->cacheAndDisposeAll();
        } catch (...) {
            // Storing is best effort; the level is fetched again with the next order.
        }
    }
    if (!m_order.empty()) m_order.erase(m_order.begin());
    m_levelQueue->dispose();
    m_endedQueue = std::move(m_levelQueue);
    m_state = IDLE;
}

void MobileContentDownloader::pause() {
    m_state = PAUSED;
    if (m_levelQueue) m_levelQueue->pause();
}

void MobileContentDownloader::restart() {
    if (m_levelQueue) {
        m_state = DOWNLOADING;
        m_levelQueue->resume();
    } else {
        m_state = IDLE;
    }
}

bool MobileContentDownloader::queueFile(const std::string& path) {
    // A path stays in m_files until its request ends, so queuing it again during the download is
    // refused too.
    if (std::find(m_files.begin(), m_files.end(), path) != m_files.end()) return false;
    m_files.push_back(path);
    return true;
}

} // namespace zarrow
