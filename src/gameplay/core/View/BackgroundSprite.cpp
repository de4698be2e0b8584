/*
 * Shows the loaded country picture behind the board and turns touches on it into camera moves.
 * render() creates the image and its listener, onTouch() acts by touch phase, and dispose() takes
 * both down for good; the destructor calls it too, so an explicit dispose() beforehand does no
 * harm.
 */
#include "gameplay/core/View/BackgroundSprite.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"

namespace zarrow {

BackgroundSprite::~BackgroundSprite() { dispose(); }

void BackgroundSprite::render() {
    // A repeated call keeps the image already shown. When the picture is not loaded, m_image stays
    // null, so a later call can try again.
    if (m_disposed || m_image) return;
    const platform::LoaderItem* item = platform::LoaderQueue::findLoaded("CountryBackground");
    const platform::LoaderContent* content = item ? item->content().get() : nullptr;
    if (!content || !content->image) return;
    m_image = std::make_shared<platform::Image>(platform::Texture::fromBitmap(*content->image, false));
    if (Layers* layers = Layers::current()) {
        layers->background().addChild(m_image);
        // Flattening follows addChild so that the picture is part of what is flattened.
        layers->background().flatten();
    }
    // The listener captures this, so it has to come off the image before the sprite is gone.
    m_listener = platform::EventListener([this](platform::Event& e) { onTouch(e); });
    m_image->addEventListener(platform::DisplayEvent::TOUCH, m_listener);
}

void BackgroundSprite::onTouch(platform::Event& event) {
    auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
    if (!touchEvent || !m_image) return;
    const platform::Touch* touch = touchEvent->getTouch(m_image.get());
    if (!touch) return;
    GameView* view = GameView::current();
    Camera* camera = view ? view->camera() : nullptr;
    switch (touch->phase()) {
    case platform::TouchPhase::Began:
        if (ControllerManager* controller = ControllerManager::currentOrNull())
            controller->userInputProcessor().powerupInputProcessor().deactivatePowerups();
        if (view) {
            view->deactivateHighlightning();
            view->hideBoostersUsageHelpers();
        }
        break;
    case platform::TouchPhase::Moved: {
        const platform::Point now = touch->getLocation(m_image.get());
        const platform::Point before = touch->getPreviousLocation(m_image.get());
        // The step is measured in the image's own coordinates: a touch going from (100, 40) to
        // (112, 35) drags by (12, -5).
        if (camera) camera->drag({now.x - before.x, now.y - before.y});
        break;
    }
    case platform::TouchPhase::Ended:
        if (camera) {
            if (touch->tapCount() > 1)
                camera->reset();
            else
                camera->release();
        }
        break;
    default: break;
    }
}

void BackgroundSprite::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    if (!m_image) return;
    if (m_listener) m_image->removeEventListener(platform::DisplayEvent::TOUCH, m_listener);
    m_listener = {};
    // The texture was made in render() for this image alone, so it is disposed here. The local
    // pointer keeps it reachable after the image has left its parent.
    std::shared_ptr<platform::Texture> texture = m_image->texture();
    m_image->removeFromParent(true);
    if (texture) texture->dispose();
    m_image.reset();
}

} // namespace zarrow
