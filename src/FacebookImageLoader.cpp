#include "FacebookImageLoader.h"

#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"

#include <exception>

namespace zarrow {

namespace {

constexpr double kRetryDelaySeconds = 1;

// Item names are looked up across every live queue, so each load gets its own.
std::string nextItemName() {
    static uint32_t counter = 0;
    return "facebookImage" + std::to_string(++counter);
}

} // namespace

FacebookImageLoader::FacebookImageLoader(std::string url, Completion onComplete, OnError onError)
    : m_url(std::move(url)), m_onComplete(std::move(onComplete)), m_onError(std::move(onError)) {}

FacebookImageLoader::FacebookImageLoader(std::string url, IndexedCompletion onComplete, OnError onError, int32_t index)
    : m_url(std::move(url)), m_onIndexedComplete(std::move(onComplete)), m_onError(std::move(onError)),
      m_index(index) {}

FacebookImageLoader::~FacebookImageLoader() { stopQueue(); }

void FacebookImageLoader::load() { start(true); }

void FacebookImageLoader::dispose() {
    m_disposed = true;
    stopQueue();
}

void FacebookImageLoader::stopQueue() {
    if (!m_queue) return;
    // Moved out first, so the queue is gone from here before it is torn down.
    auto queue = std::move(m_queue);
    queue->unload();
    queue->dispose();
}

void FacebookImageLoader::start(bool retryOnFailure) {
    stopQueue();
    const std::string name = nextItemName();
    m_queue = platform::LoaderQueue::make(name, 1);
    platform::LoaderItem::Options options;
    const auto token = m_lifetime.token();
    options.onComplete = [this, token](platform::LoaderItem& item) {
        if (token) complete(item);
    };
    options.onError = [this, token, retryOnFailure](platform::LoaderItem&, const std::string&) {
        if (!token || m_disposed) return;
        if (!retryOnFailure) {
            // Told from the next frame: the callback may destroy this loader, whose queue is still reporting.
            Time::i().deferredProcesses().addProcess(0, [this, token] {
                if (token && !m_disposed) fail();
            });
            return;
        }
        Time::i().deferredProcesses().addProcess(kRetryDelaySeconds, [this, token] {
            if (token && !m_disposed) start(false);
        });
    };
    m_queue->append(platform::LoaderKind::Image, m_url, name, std::move(options));
    m_queue->start();
}

void FacebookImageLoader::fail() {
    stopQueue();
    if (auto fn = m_onError) {
        try {
            fn();
        } catch (...) {
            // As with a picture handler: the caller's failure stays the caller's.
        }
    }
}

void FacebookImageLoader::complete(const platform::LoaderItem& item) {
    if (m_disposed) {
        stopQueue();
        return;
    }
    if (!item.content() || !item.content()->image) {
        // Loaded but no picture: as a failed load.
        fail();
        return;
    }
    try {
        FacebookImageLoaderEvent::Target target;
        target.rawContent = item.content()->image;
        const FacebookImageLoaderEvent event(platform::LoaderQueue::COMPLETE, std::move(target));
        // The callback may dispose or destroy this loader: nothing here is touched after it.
        if (m_onIndexedComplete) {
            auto fn = m_onIndexedComplete;
            fn(event, m_index);
        } else if (m_onComplete) {
            auto fn = m_onComplete;
            fn(event);
        }
    } catch (...) {
        // A caller's failing picture handler must not break the frame that delivered it.
    }
}

} // namespace zarrow
