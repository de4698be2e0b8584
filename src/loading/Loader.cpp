/*
 * Takes a queue from resolving its locations to either the completion callback or a message that
 * leads back to the map. run attaches the listeners and starts the queue; progress moves the
 * screen, a finished layout pack appends its textures to the same queue, and completion or an
 * error lets the background downloader go on. Queue errors and outside calls to cancelLoad meet in
 * fail, which also drops the queue. Without autoHide the screen outlives a queue, so several loads
 * can share it.
 */
#include "loading/Loader.h"

#include "Constants.h"
#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/PathResolver.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/Locale.h"
#include "loading/LoadingScreen.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LoaderQueue.h"
#include "platform/object/ObjectValue.h"
#include "ui/MessagePopup.h"
#include "util/PlatformUtils.h"

#include <filesystem>
#include <iostream>

namespace zarrow {

namespace {

// True for a location that names a file on this device that exists (not a download, not a missing file).
bool isPresentFile(const std::string& url) {
    // Downloads and unresolved locations are ruled out first, so that their failure is reported as
    // a matter of the connection.
    if (url.empty() || url == PathResolver::ERROR_PATH || url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0)
        return false;
    const std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    std::error_code ec;
    try {
        const std::filesystem::path file =
            path.front() == '/' ? std::filesystem::path(path)
                                : platform::FileSystem::resolveInside(platform::FileSystem::i().appDirectory(), path);
        return std::filesystem::is_regular_file(file, ec);
    } catch (const platform::PathError&) {
        // A path that cannot be resolved inside the application directory counts as not present.
        return false;
    }
}

} // namespace

Loader::Loader(bool visible) : m_visible(visible) {}

// Only the listeners are taken off. The queue is shared and is not cancelled here, so another
// holder can keep it.
Loader::~Loader() {
    if (m_queue) {
        m_queue->removeEventListener(platform::LoaderQueue::CHILD_COMPLETE, m_childListener);
        m_queue->removeEventListener(platform::LoaderQueue::PROGRESS, m_progressListener);
        m_queue->removeEventListener(platform::LoaderQueue::COMPLETE, m_completeListener);
        m_queue->removeEventListener(platform::LoaderQueue::ERROR, m_errorListener);
    }
}

void Loader::load(std::shared_ptr<platform::LoaderQueue> queue, std::function<void()> onComplete, bool autoHide) {
    run(std::move(queue), std::move(onComplete), autoHide, true);
}

void Loader::loadWithoutLoadingScreen(std::shared_ptr<platform::LoaderQueue> queue, std::function<void()> onComplete,
                                      bool autoHide) {
    run(std::move(queue), std::move(onComplete), autoHide, false);
}

// Without a screen, CHILD_COMPLETE gets no listener, so layout packs are not unpacked in that
// mode. A screen left by display or an earlier load is reused, not replaced.
void Loader::run(std::shared_ptr<platform::LoaderQueue> queue, std::function<void()> onComplete, bool autoHide,
                 bool withScreen) {
    m_queue = std::move(queue);
    m_onComplete = std::move(onComplete);
    m_autoHide = autoHide;
    ContentDownloader::i().pause();
    if (withScreen && !m_screen) m_screen = std::make_shared<LoadingScreen>(m_visible);
    // Only items already in the queue are resolved here; whatever is appended later must bring a
    // resolved location, as onChildComplete does.
    for (const auto& item : m_queue->items()) item->setUrl(PathResolver::i().getPath(item->url()));

    // The weak pointer expires with m_alive when this loader is destroyed, so a late event does
    // not reach a dead object. The cast requires that guard is used for queue events only.
    std::weak_ptr<int> alive = m_alive;
    auto guard = [alive](auto fn) {
        return platform::EventListener([alive, fn](platform::Event& e) {
            if (!alive.expired()) fn(static_cast<platform::LoaderQueueEvent&>(e));
        });
    };
    if (withScreen) {
        // Listeners are kept in members because the same ones must be handed to
        // removeEventListener later.
        m_childListener = guard([this](platform::LoaderQueueEvent& e) { onChildComplete(e.item()); });
        m_queue->addEventListener(platform::LoaderQueue::CHILD_COMPLETE, m_childListener);
    }
    m_progressListener = guard([this](platform::LoaderQueueEvent&) {
        if (m_screen && m_queue) m_screen->setProgress(m_queue->progress());
    });
    m_completeListener = guard([this](platform::LoaderQueueEvent&) { this->onComplete(); });
    m_errorListener = guard([this](platform::LoaderQueueEvent& e) { onError(e.item(), e.message()); });
    m_queue->addEventListener(platform::LoaderQueue::PROGRESS, m_progressListener);
    m_queue->addEventListener(platform::LoaderQueue::COMPLETE, m_completeListener);
    m_queue->addEventListener(platform::LoaderQueue::ERROR, m_errorListener);
    // Starting comes last, so events raised during the start already find their listeners.
    m_queue->start();
}

void Loader::onChildComplete(const std::string& itemName) {
    platform::LoaderItem* item = m_queue ? m_queue->getItem(itemName) : nullptr;
    // A layout pack is known by the SWFPCK mark somewhere after the start of its location; no
    // mark, or one at position 0, leaves the item alone.
    if (!item || item->url().find(Assets::SWFPCK) == std::string::npos || item->url().find(Assets::SWFPCK) == 0) {
        return;
    }
    auto content = item->content();
    if (!content || !content->bytes) return;
    std::shared_ptr<platform::ObjectValue> descriptor;
    try {
        descriptor = std::make_shared<platform::ObjectValue>(platform::decodeObject(*content->bytes));
    } catch (const std::exception& e) {
        // A pack that cannot be decoded is treated like a failed item. The queue is dropped on
        // that road, so item must not be used afterwards.
        onError(itemName, item->url() + ": " + e.what());
        return;
    }
    Assets::registerDescriptor(itemName, descriptor);
    auto atlases = descriptor->find("atlases");
    if (atlases == descriptor->end() || !atlases->is_array()) return;
    auto queue = m_queue;
    // One texture is queued for each entry of "atlases". A pack named "ui" with two entries gives
    // ui_0.png and ui_1.png, under the names uiImg0 and uiImg1.
    for (size_t i = 0; i < atlases->size(); ++i) {
        const std::string path = PlatformUtils::expand("content/v" + Constants::VERSION + "/atlas/[PLATFORM]/" +
                                                       itemName + "_" + std::to_string(i) + ".png");
        queue->append(platform::LoaderKind::Image, PathResolver::i().getPath(path), itemName + "Img" + std::to_string(i));
    }
}

void Loader::onComplete() {
    ContentDownloader::i().restart();
    if (m_autoHide) hideScreen();
    // The callback is copied before the call, because it may start another load, which overwrites
    // m_onComplete while the old one is still running.
    if (auto fn = m_onComplete) fn();
}

void Loader::onError(const std::string& itemName, const std::string& message) {
    ContentDownloader::i().restart();
    const platform::LoaderItem* item = m_queue ? m_queue->getItem(itemName) : nullptr;
    // A file that is there but could not be used is no matter of the connection: the player is told which.
    if (item && isPresentFile(item->url())) {
        fail(message, DAMAGED_FILE_TEXT + message);
    } else {
        // An unknown item, a download or an absent file ends here, with the connection message.
        cancelLoad(message, m_queue);
    }
}

// The queue argument is ignored; fail drops the queue this loader holds. The built-in English text
// stands in while there is no Locale.
void Loader::cancelLoad(const std::string& error, const std::shared_ptr<platform::LoaderQueue>&) {
    fail(error, Locale::hasInstance() ? Locale::i().getString(CONNECTION_ERROR_KEY, CONNECTION_ERROR_TEXT)
                                      : CONNECTION_ERROR_TEXT);
}

void Loader::fail(const std::string& error, const std::string& text) {
    std::cerr << "zarrow: loading failed: " << error << "\n";
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(text);
    std::weak_ptr<int> alive = m_alive;
    // The popup may be closed after this loader is gone: the screen is then left alone, but the
    // map is shown either way.
    popup->setCloseCallback([this, alive] {
        if (!alive.expired()) hideScreen();
        Zarrow::i().displayMap();
    });
    popup->display();
    dropQueue();
}

void Loader::dropQueue() {
    // m_queue is emptied first, so a nested or repeated call returns at once. Listeners come off
    // before cancel, so events it raises do not come back here.
    auto queue = std::move(m_queue);
    if (!queue) return;
    queue->removeEventListener(platform::LoaderQueue::CHILD_COMPLETE, m_childListener);
    queue->removeEventListener(platform::LoaderQueue::PROGRESS, m_progressListener);
    queue->removeEventListener(platform::LoaderQueue::COMPLETE, m_completeListener);
    queue->removeEventListener(platform::LoaderQueue::ERROR, m_errorListener);
    queue->cancel();
    queue->unload();
    queue->dispose();
}

void Loader::display(bool fromLogo) {
    if (!m_screen) m_screen = std::make_shared<LoadingScreen>(m_visible);
    m_screen->display(fromLogo);
}

// Without a screen this does nothing and the range is not remembered, so display or a load with a
// screen must come first.
void Loader::partialLoad(double offset, double factor) {
    if (m_screen) m_screen->partialLoad(offset, factor);
}

void Loader::forceProgress(double fraction) {
    if (m_screen) m_screen->setProgress(fraction);
}

void Loader::hideScreen() {
    // The pointer is moved out before dispose, so a second call does nothing and the next load
    // makes a new screen.
    if (auto screen = std::move(m_screen)) screen->dispose();
}

} // namespace zarrow
