#pragma once

#include "FacebookImageLoaderEvent.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// Loads one profile picture, trying once more a second after a first failure. A second failure calls the error
// callback, so a caller waiting for the picture can go on without it.
class FacebookImageLoader {
public:
    using Completion = std::function<void(const FacebookImageLoaderEvent& event)>;
    using IndexedCompletion = std::function<void(const FacebookImageLoaderEvent& event, int32_t index)>;
    // Called once the retry has failed too; never after dispose.
    using OnError = std::function<void()>;

    FacebookImageLoader(std::string url, Completion onComplete, OnError onError = nullptr);
    // The index (a slot in the caller's list, say) comes back with the event.
    FacebookImageLoader(std::string url, IndexedCompletion onComplete, OnError onError, int32_t index);
    ~FacebookImageLoader();
    FacebookImageLoader(const FacebookImageLoader&) = delete;
    FacebookImageLoader& operator=(const FacebookImageLoader&) = delete;

    void load();
    void cancel() { dispose(); }
    // Stops the load and drops the picture; a pending retry then does nothing.
    void dispose();

    bool disposed() const { return m_disposed; }
    int32_t index() const { return m_index; }

private:
    void start(bool retryOnFailure);
    void complete(const platform::LoaderItem& item);
    void stopQueue();
    void fail();

    std::string m_url;
    Completion m_onComplete;
    IndexedCompletion m_onIndexedComplete;
    OnError m_onError;
    int32_t m_index = -1;
    bool m_disposed = false;
    std::shared_ptr<platform::LoaderQueue> m_queue;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
