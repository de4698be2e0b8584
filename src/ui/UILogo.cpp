/*
 * Shows one picture, fades it in and out, then passes control to the book selection or the map.
 * The constructor starts the whole sequence, and finish() is reached even when there is no picture
 * or nowhere to put it. The scheduled callbacks hold a bare this, so the object has to stay alive
 * until dispose() has purged the scheduler.
 */
#include "ui/UILogo.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Time.h"
#include "platform/device/FileSystem.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"

#include <iostream>

namespace zarrow {

UILogo::UILogo(std::vector<std::string> completedBooks) : m_completedBooks(std::move(completedBooks)) {
    const auto path = platform::FileSystem::i().appDirectory() / Constants::PUBLISHER_LOGO_IMAGE;
    try {
        m_picture = std::make_shared<platform::Image>(platform::Texture::fromPngFile(path.string()));
    } catch (const std::exception& e) {
        // Without its picture the logo is skipped, not the game.
        std::cerr << "zarrow: publisher logo: " << e.what() << "\n";
    }
    auto& scheduler = platform::Scheduler::i();
    if (!m_picture || !Zarrow::i().uiHolder()) {
        // Deferred even with no delay, so that finish(), which leads to this object's teardown,
        // doesn't run inside its own constructor.
        scheduler.delayCall([this] { finish(); }, 0);
        return;
    }
    m_picture->setAlpha(0);
    Zarrow::i().uiHolder()->addChild(m_picture);
    m_orientationListener = RotationManager::makeListener([this](bool) { place(); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientationListener);
        rotation->adviceOrientation(*m_orientationListener);
    } else {
        place();
    }
    scheduler.tween(m_picture, FADE_IN)->fadeTo(1).onComplete([this] {
        platform::Scheduler::i().tween(m_picture, FADE_OUT)->fadeTo(0).setDelay(HOLD).onComplete([this] { finish(); });
    });
}

UILogo::~UILogo() = default;

void UILogo::place() {
    if (!m_picture) return;
    // Stands in for the stage size while there is no engine or stage to ask.
    double stageWidth = 1136, stageHeight = 640;
    if (auto* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
        stageWidth = engine->stage()->stageWidth();
        stageHeight = engine->stage()->stageHeight();
    }
    // Only the stage width sets the size: 1136 by 640 gives 908.8 by 227.2 at (113.6, 206.4), and
    // 640 by 1136 gives 512 by 128 at (64, 504).
    const double width = stageWidth * 4 / 5;
    const double height = width * BOX_HEIGHT / BOX_WIDTH;
    m_picture->setWidth(width);
    m_picture->setHeight(height);
    m_picture->setPosition((stageWidth - width) / 2, (stageHeight - height) / 2);
}

void UILogo::finish() {
    if (m_disposed) return;
    Zarrow& z = Zarrow::i();
    // The teardown below disposes this object: keep what is needed.
    const bool anyCompleted = !m_completedBooks.empty();
    if (anyCompleted) {
        z.setDisplayBooks(true);
        z.displayNewBooks(true, true);
    } else {
        z.displayMap(true, Zarrow::INITIAL_BOOK, -1);
    }
}

void UILogo::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    if (m_picture) {
        m_picture->removeFromParent();
        m_picture->dispose();
    }
    if (m_orientationListener) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientationListener);
    }
    // Neither purge names an owner, so they aren't limited to what this logo scheduled.
    platform::Scheduler::i().purge();
    Time::i().purge();
}

} // namespace zarrow
