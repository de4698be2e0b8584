/*
 * Plays a clip once on the intro layer and then calls a completion callback. The constructor
 * parses the clip and follows the orientation, display() attaches and starts it, and its COMPLETE
 * event leads to onClipComplete(), which disposes the view. A clip that can't be loaded takes the
 * same exit at once, so the caller is always called back unless the view is disposed first.
 */
#include "ui/intro/IntroView.h"

#include "Zarrow.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "ui/Map/MapContent.h"
#include "ui/UILayers.h"
#include "uiparser/FrameSprite.h"

#include <iostream>

namespace zarrow {

IntroView::IntroView(std::function<void()> onComplete) : m_onComplete(std::move(onComplete)) {
    try {
        auto clip = MapContent::parseMapPackClip(SYMBOL);
        m_node = clip.node;
        m_tree = clip.tree;
    } catch (const std::exception& e) {
        // Without its clip the intro hands over at once when shown.
        std::cerr << "zarrow: map intro: " << e.what() << "\n";
    }
    // The tree's first child must be a FrameSprite. With anything else m_clip stays null and
    // display() completes immediately.
    if (m_tree && m_tree->numChildren() > 0) m_clip = std::dynamic_pointer_cast<FrameSprite>(m_tree->getChildAt(0));
    m_rotation = RotationManager::makeListener([this, alive = m_lifetime.token()](bool landscape) {
        if (alive) onRotation(landscape);
    });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_rotation);
        rotation->adviceOrientation(*m_rotation);
    }
}

IntroView::~IntroView() { dispose(); }

void IntroView::display() {
    if (m_disposed) return;
    if (!m_clip) {
        onClipComplete();
        return;
    }
    if (UILayers* layers = UILayers::current()) layers->intro()->addChild(m_tree);
    m_complete = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
        if (alive) onClipComplete();
    });
    m_clip->addEventListener(platform::DisplayEvent::COMPLETE, m_complete);
    m_clip->setLoop(false);
    // Holds the first frame until the delayed play() below, one second later.
    m_clip->gotoAndStop(1);
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            if (alive && m_clip) m_clip->play();
        },
        START_DELAY);
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->adviceOrientation(*m_rotation);
}

void IntroView::onRotation(bool landscape) {
    if (!m_tree) return;
    m_tree->setX(landscape ? 0 : -128);
    m_tree->setY(landscape ? 0 : 128);
}

void IntroView::onClipComplete() {
    if (m_disposed) return;
    // Moved out so that the callback runs at most once. The view must still exist when it returns,
    // because dispose() follows.
    auto done = std::move(m_onComplete);
    if (done) done();
    dispose();
}

void IntroView::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_onComplete = nullptr;
    if (RotationManager* rotation = Zarrow::i().rotationManager(); rotation && m_rotation) {
        rotation->removeListener(m_rotation);
    }
    if (m_clip) {
        m_clip->stop();
        if (m_complete) m_clip->removeEventListener(platform::DisplayEvent::COMPLETE, m_complete);
        m_clip->removeFromParent();
        m_clip->dispose();
    }
    if (m_tree) {
        m_tree->removeFromParent();
        m_tree->dispose();
    }
    // Ends the tokens held by waiting callbacks. m_clip isn't cleared above, so the token is what
    // keeps a delayed play() off a disposed clip.
    m_lifetime.reset();
}

} // namespace zarrow
