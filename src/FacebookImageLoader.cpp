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

FacebookImageLoader::FacebookImageLoader(std::string url, Completion onComplete, OnError)
    : m_url(std::move(url)), m_onComplete(std::move(onComplete)) {}

FacebookImageLoader::FacebookImageLoader(std::string url, IndexedCompletion onComplete, OnError, int32_t index)
    : m_url(std::move(url)), m_onIndexedComplete(std::move(onComplete)), m_index(index) {}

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
    if (retryOnFailure) {
        options.onError = [this, token](platform::LoaderItem&, const std::string&) {
            if (!token || m_disposed) return;
            Time::i().deferredProcesses().addProcess(kRetryDelaySeconds, [this, token] {
                if (token && !m_disposed) start(false);
            });
        };
    }
    m_queue->append(platform::LoaderKind::Image, m_url, name, std::move(options));
    m_queue->start();
}

void FacebookImageLoader::complete(const platform::LoaderItem& item) {
    if (m_disposed) {
        stopQueue();
        return;
    }
    try {
        FacebookImageLoaderEvent::Target target;
        if (item.content()) target.rawContent = item.content()->image;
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
