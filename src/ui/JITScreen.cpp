/*
 * Loads a screen's own assets on demand and hands over to the subclass once they are in.
 * loadAndDisplay schedules startLoad, which fills, resolves and starts a queue; its progress goes
 * to the shared loading indicator, and both completion and an error end in disposeQueue. The
 * delayed call and the queue's handlers check a lifetime token first, so one that arrives after
 * the screen's destruction does nothing.
 */
#include "ui/JITScreen.h"

#include "DynamicCache/PathResolver.h"
#include "foundation/Locale.h"
#include "loading/Loader.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Scheduler.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"

#include <iostream>

namespace zarrow {

JITScreen::JITScreen(std::string name) : CMDScreen(std::move(name)) {}

JITScreen::~JITScreen() {
    if (m_delayed) platform::Scheduler::i().remove(m_delayed.get());
    disposeQueue();
}

void JITScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    m_hideLoadingOnComplete = hideLoadingOnComplete;
    if (showLoading) IntermediateLoading::display();
    m_delayed = platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            if (alive) startLoad();
        },
        LOAD_DELAY);
}

void JITScreen::startLoad() {
    m_delayed.reset();
    // A queue left from an earlier load is released first, so the three listener members belong to
    // one queue at a time.
    disposeQueue();
    m_queue = platform::LoaderQueue::make(getName());
    queueScreenAssets(*m_queue);
    // Paths are resolved after the subclass has appended its items and before start, so subclasses
    // can append unresolved ones.
    for (const auto& item : m_queue->items()) item->setUrl(PathResolver::i().getPath(item->url()));
    auto guard = [alive = m_lifetime.token()](auto fn) {
        return platform::EventListener([alive, fn](platform::Event& e) {
            if (alive) fn(static_cast<platform::LoaderQueueEvent&>(e));
        });
    };
    m_progressListener = guard([this](platform::LoaderQueueEvent&) {
        if (m_queue) IntermediateLoading::forceProgress(m_queue->progress());
    });
    m_completeListener = guard([this](platform::LoaderQueueEvent&) { onLoadComplete(); });
    m_errorListener = guard([this](platform::LoaderQueueEvent& e) {
        if (m_queue) onLoadErrorImpl(*m_queue, e.message());
    });
    m_queue->addEventListener(platform::LoaderQueue::PROGRESS, m_progressListener);
    m_queue->addEventListener(platform::LoaderQueue::COMPLETE, m_completeListener);
    m_queue->addEventListener(platform::LoaderQueue::ERROR, m_errorListener);
    m_queue->start();
}

void JITScreen::onLoadComplete() {
    if (m_hideLoadingOnComplete) IntermediateLoading::hide();
    // Must come before disposeQueue, because loadedContent reads from m_queue.
    onAssetsLoaded();
    disposeQueue();
}

void JITScreen::disposeQueue() {
    // Emptying the member first makes a nested call return at once.
    auto queue = std::move(m_queue);
    if (!queue) return;
    queue->removeEventListener(platform::LoaderQueue::PROGRESS, m_progressListener);
    queue->removeEventListener(platform::LoaderQueue::COMPLETE, m_completeListener);
    queue->removeEventListener(platform::LoaderQueue::ERROR, m_errorListener);
    queue->unload();
    queue->dispose();
}

void JITScreen::onLoadErrorImpl(platform::LoaderQueue&, const std::string& error) {
    std::cerr << "zarrow: " << getName() << ": " << error << "\n";
    IntermediateLoading::hide();
    disposeQueue();
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(Locale::i().getString(Loader::CONNECTION_ERROR_KEY, Loader::CONNECTION_ERROR_TEXT));
    popup->display();
    // Closing comes last, when the queue is gone and the notice is up.
    destroyScreen(true);
}

std::shared_ptr<const platform::LoaderContent> JITScreen::loadedContent(const std::string& item) const {
    return m_queue ? m_queue->getContent(item) : nullptr;
}

std::string JITScreen::loadedUrl(const std::string& item) const {
    const platform::LoaderItem* found = m_queue ? m_queue->getItem(item) : nullptr;
    // An item the queue does not know is named by its own item name.
    return found ? found->url() : item;
}

} // namespace zarrow
