#include "ui/UILogo.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Time.h"
#include "platform/device/FileSystem.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"

#include <iostream>

namespace zarrow {

namespace {
constexpr double kStageWidth = 1136;
constexpr double kStageHeight = 640;
} // namespace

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
        scheduler.delayCall([this] { finish(); }, 0);
        return;
    }
    m_picture->setPosition((kStageWidth - m_picture->width()) / 2, (kStageHeight - m_picture->height()) / 2);
    m_picture->setAlpha(0);
    Zarrow::i().uiHolder()->addChild(m_picture);
    scheduler.tween(m_picture, FADE_IN)->fadeTo(1).onComplete([this] {
        platform::Scheduler::i().tween(m_picture, FADE_OUT)->fadeTo(0).setDelay(HOLD).onComplete([this] { finish(); });
    });
}

UILogo::~UILogo() = default;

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
        if (auto* parent = m_picture->parent()) parent->removeChild(m_picture.get());
        m_picture->dispose();
    }
    platform::Scheduler::i().purge();
    Time::i().purge();
}

} // namespace zarrow
