#pragma once

#include "platform/core/EventListener.h"
#include "ui/CMDScreen.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class DelayedCall;
class LoaderQueue;
struct LoaderContent;
} // namespace zarrow::platform

namespace zarrow {

// A screen with its own layout and atlas, loaded on demand: loadAndDisplay shows the loading indicator when asked,
// and 0.2 s later runs a queue named after the screen with what queueScreenAssets appended. The screen builds
// itself in onAssetsLoaded, the only moment its loaded content exists: the queue is released right after.
class JITScreen : public CMDScreen {
public:
    static constexpr double LOAD_DELAY = 0.2;

    ~JITScreen() override;

    virtual void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true);

protected:
    explicit JITScreen(std::string name);

    virtual void onLoadComplete();
    void disposeQueue();
    // A file that cannot be loaded: the indicator goes, the connection notice shows and the screen closes.
    virtual void onLoadErrorImpl(platform::LoaderQueue& queue, const std::string& error);
    virtual void queueScreenAssets(platform::LoaderQueue&) {}
    virtual void onAssetsLoaded() = 0;

    // What the screen's queue loaded under that item name, inside onAssetsLoaded; null otherwise.
    std::shared_ptr<const platform::LoaderContent> loadedContent(const std::string& item) const;
    // The path that names the item, for messages.
    std::string loadedUrl(const std::string& item) const;

private:
    void startLoad();

    std::shared_ptr<platform::LoaderQueue> m_queue;
    bool m_hideLoadingOnComplete = true;
    std::shared_ptr<platform::DelayedCall> m_delayed;
    platform::EventListener m_progressListener, m_completeListener, m_errorListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
