/*
 * Shows the ready-go clip on the HUD layer and starts play when it ends. The files queued by
 * QueueInitializationAssets must be loaded before construction, as the constructor looks them up
 * under the same two keys. update starts the clip, its COMPLETE event calls onComplete, and that
 * fires the timer event, activates the controller and puts off the release to a later call. If no
 * clip could be built, update goes straight to onComplete, so the level still starts.
 */
#include "gameplay/core/View/ReadyGoAnimation.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/TutorialStartTimerEvent.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/PlatformUtils.h"

#include <iostream>

namespace zarrow {

void ReadyGoAnimation::QueueInitializationAssets(platform::LoaderQueue& queue) {
    const std::string base = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/deprecated/";
    queue.append(platform::LoaderKind::Bytes, PlatformUtils::expand(base + "ReadyGo.sym", true), SYM);
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(base + "ReadyGo.png", true), ATLAS);
}

ReadyGoAnimation::ReadyGoAnimation() {
    const platform::LoaderItem* sym = platform::LoaderQueue::findLoaded(SYM);
    const platform::LoaderItem* image = platform::LoaderQueue::findLoaded(ATLAS);
    // With a file absent or not decoded the object stays valid but has no clip, which update
    // allows for.
    if (!sym || !image || !sym->content()->bytes || !image->content()->image) return;
    try {
        m_descriptor = LayoutDescriptor::read(*sym->content()->bytes, sym->url(), LayoutDescriptor::Kind::Symbol);
        m_texture = platform::Texture::fromBitmap(*image->content()->image);
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(),
                                                           "ReadyGo.sym");
        Assets::registerAtlas(ATLAS, m_atlas, true);
        m_tree = ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get());
        platform::Container* group = m_tree ? m_tree->asContainer() : nullptr;
        // The clip is the first child of the parsed tree. If that child is of another type the
        // cast gives null, and the check after the catch frees what was built, just as after an
        // exception.
        if (group && group->numChildren() > 0) m_clip = std::dynamic_pointer_cast<FrameSprite>(group->getChildAt(0));
    } catch (const std::exception& e) {
        std::cerr << "zarrow: ready-go: " << e.what() << "\n";
    }
    if (!m_clip) {
        release();
        return;
    }
    m_clip->stop();
    m_clip->gotoAndStop(1);
    // The clip's own position is kept as the base, so repeated orientation changes don't add their
    // offsets up.
    m_baseX = m_clip->x();
    m_baseY = m_clip->y();
    if (Layers* layers = Layers::current()) layers->hud().addChild(m_clip);
    m_completeListener = m_clip->addEventListener(platform::DisplayEvent::COMPLETE, [this, alive = m_alive](platform::Event&) {
        if (*alive) onComplete();
    });
    m_placement = RotationManager::makeListener([this](bool landscape) { place(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_placement);
        rotation->adviceOrientation(*m_placement);
    } else {
        // Without a rotation manager the clip is laid out once, as landscape.
        place(true);
    }
}

ReadyGoAnimation::~ReadyGoAnimation() {
    *m_alive = false;
    release();
}

void ReadyGoAnimation::place(bool landscape) {
    if (!m_clip) return;
    // Wide screens (every Android device) take these offsets.
    m_clip->setPosition(m_baseX + (landscape ? 50 : -192), m_baseY + (landscape ? -100 : 100));
}

bool ReadyGoAnimation::update() {
    if (!m_clip) {
        onComplete();
        return false;
    }
    m_clip->setLoop(false);
    m_clip->play();
    // False is answered although the clip has only just started: the manager takes the animation
    // off its queue but keeps the object, which the COMPLETE listener still needs.
    return false;
}

void ReadyGoAnimation::onComplete() {
    // Lets the timer event and the controller's activation happen once, even if update is called
    // again without a clip.
    if (m_finished) return;
    m_finished = true;
    if (EventHub* hub = EventHub::current()) hub->fireEvent(TutorialStartTimerEvent());
    if (ControllerManager* controller = ControllerManager::currentOrNull()) controller->activateController();
    // The clip is still stopping its run: it goes on the next frame.
    platform::Scheduler::i().delayCall([this, alive = m_alive] {
        if (*alive) release();
    }, 0);
}

// Can run more than once, from the failed constructor or the delayed call and again from the
// destructor, so each resource is tested and then reset. The order goes from user to used: clip,
// tree, atlas, texture.
void ReadyGoAnimation::release() {
    if (m_placement) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_placement);
        m_placement.reset();
    }
    if (m_clip) {
        m_clip->removeEventListener(platform::DisplayEvent::COMPLETE, m_completeListener);
        m_clip->removeFromParent();
        m_clip->dispose();
        m_clip.reset();
    }
    if (m_tree) {
        m_tree->dispose();
        m_tree.reset();
    }
    if (m_atlas) {
        // The key may by now belong to an atlas registered by another instance; that one must
        // stay, so the entry is disposed of only if it is still this atlas.
        if (Assets::getAtlas(ATLAS) == m_atlas) Assets::disposeAtlas(ATLAS);
        m_atlas->dispose();
        m_atlas.reset();
    }
    if (m_texture) {
        m_texture->dispose();
        m_texture.reset();
    }
    m_descriptor = platform::ObjectValue();
}

} // namespace zarrow
