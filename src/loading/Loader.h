#pragma once

#include "platform/core/EventListener.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

class LoadingScreen;

// Runs one loader queue at a time under the full-screen loading screen: resolves every item's location first,
// pauses the background downloader while the queue runs, turns each layout pack that arrives into a registered
// descriptor plus queued texture images, drives the screen's clock from the queue's progress, and on any error
// shows a message whose closing returns to the map: the connection message, or for a file that was found but is
// damaged, the file and its fault.
class Loader {
public:
    static inline const std::string CONNECTION_ERROR_KEY = "ConnectionError";
    static inline const std::string CONNECTION_ERROR_TEXT =
        "Please connect for a one time download of the requested assets.";
    // Followed by the file and its fault, for a file that was found but could not be used.
    static inline const std::string DAMAGED_FILE_TEXT = "A file of the game is damaged: ";

    explicit Loader(bool visible = true);
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    void load(std::shared_ptr<platform::LoaderQueue> queue, std::function<void()> onComplete, bool autoHide = true);
    void loadWithoutLoadingScreen(std::shared_ptr<platform::LoaderQueue> queue, std::function<void()> onComplete,
                                  bool autoHide = true);
    void display(bool fromLogo = false);
    void partialLoad(double offset = 0, double factor = 1);
    void forceProgress(double fraction);
    void hideScreen();
    // The failure road: the message, then the map. Only this loader's own queue is cancelled.
    void cancelLoad(const std::string& error, const std::shared_ptr<platform::LoaderQueue>& queue = nullptr);

    LoadingScreen* loadingScreen() const { return m_screen.get(); }
    const std::shared_ptr<platform::LoaderQueue>& queue() const { return m_queue; }

private:
    void run(std::shared_ptr<platform::LoaderQueue> queue, std::function<void()> onComplete, bool autoHide,
             bool withPacks);
    void onChildComplete(const std::string& item);
    void onComplete();
    void onError(const std::string& item, const std::string& message);
    // The message popup with `text`, then the map.
    void fail(const std::string& error, const std::string& text);
    void dropQueue();

    bool m_visible;
    std::shared_ptr<LoadingScreen> m_screen;
    std::function<void()> m_onComplete;
    bool m_autoHide = true;
    std::shared_ptr<platform::LoaderQueue> m_queue;
    platform::EventListener m_childListener;
    platform::EventListener m_progressListener;
    platform::EventListener m_completeListener;
    platform::EventListener m_errorListener;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace zarrow
