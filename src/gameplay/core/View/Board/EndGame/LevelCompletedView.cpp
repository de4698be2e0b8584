/*
 * Shows one picture, centred over the in-level UI, for a set time and then runs a callback. The
 * constructor fetches a picture for each orientation, display() stores the timings and asks the
 * rotation manager which one to use, and the first answer leads to show(). From there the clock is
 * in charge: two tweens fade the picture and a delayed call reaches finish(), which frees pictures
 * and textures before it hands control back. The timings and the callback must be stored before
 * the orientation is asked for, since show() reads them.
 */
#include "gameplay/core/View/Board/EndGame/LevelCompletedView.h"

#include "Zarrow.h"
#include "foundation/Assets.h"
#include "gameplay/core/View/Board/Layers.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Easing.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"

#include <iostream>

namespace zarrow {

namespace {
// A picture the level loader could not load is left out: the banner then shows nothing and still calls back.
std::shared_ptr<platform::Image> imageOf(const std::string& texture, const std::string& item) {
    try {
        // A name already registered is used as it is; the loader is asked only for a new one, and
        // missing loader content gives null.
        if (!Assets::textureIsRegister(texture)) {
            if (!Assets::getLoaderContent(item)) return nullptr;
            Assets::registerTextureFromLoader(texture, item);
        }
        auto t = Assets::getTexture(texture);
        return t ? std::make_shared<platform::Image>(t) : nullptr;
    } catch (const std::exception& e) {
        std::cerr << "zarrow: level complete banner: " << e.what() << "\n";
        return nullptr;
    }
}
} // namespace

LevelCompletedView::LevelCompletedView() {
    // Both pictures are fetched because the orientation is not known until display() asks for it.
    m_textLandscape = imageOf(LANDSCAPE_TEXTURE, "LevelCompleteMessage");
    m_textPortrait = imageOf(PORTRAIT_TEXTURE, "LevelCompleteMessagePortrait");
}

LevelCompletedView::~LevelCompletedView() {
    if (m_orientation)
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
    if (m_shown) m_shown->removeFromParent();
}

void LevelCompletedView::display(double fadeIn, double hold, double fadeOut, std::function<void()> callback) {
    m_fadeIn = fadeIn;
    m_display = hold;
    m_fadeOut = fadeOut;
    m_callback = std::move(callback);
    // The first answer picks the picture; the handle lives on with this object (it is running when it is removed).
    m_orientation = RotationManager::makeListener([this](bool landscape) {
        // The flag is never cleared, so a later turn of the device neither swaps the picture nor
        // restarts the timing.
        if (m_shownOnce) return;
        m_shownOnce = true;
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
        show(landscape);
    });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientation);
        rotation->adviceOrientation(*m_orientation);
    } else {
        (*m_orientation)(true);
    }
}

void LevelCompletedView::show(bool landscape) {
    m_shown = landscape ? m_textLandscape : m_textPortrait;
    auto& scheduler = platform::Scheduler::i();
    const auto alive = m_lifetime.token();
    if (m_shown) {
        double w = 1136, h = 640;
        if (platform::DisplayEngine* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
            w = engine->stage()->stageWidth();
            h = engine->stage()->stageHeight();
        }
        m_shown->setAlpha(0);
        // On the fallback stage of 1136 by 640, a picture of 400 by 100 lands at (368, 270).
        m_shown->setPosition((w - m_shown->width()) / 2, (h - m_shown->height()) / 2);
        if (Layers* layers = Layers::current()) layers->ingameUI().addChild(m_shown);
        scheduler.tween(m_shown, m_fadeIn, platform::Easing::easeIn)->fadeTo(1);
        // With fadeIn 0.5, hold 1 and fadeOut 0.5, this tween starts at 1.5 and ends at 2, the
        // moment the delayed calls below are due.
        scheduler.tween(m_shown, m_fadeOut, platform::Easing::easeIn)->fadeTo(0).setDelay(m_fadeIn + m_display);
        scheduler.delayCall([this, alive] {
            if (alive && m_shown) m_shown->removeFromParent();
        }, m_fadeIn + m_display + m_fadeOut);
    }
    // The end comes by the clock, picture or not.
    scheduler.delayCall([this, alive] {
        if (alive) finish();
    }, m_fadeIn + m_display + m_fadeOut);
}

void LevelCompletedView::finish() {
    if (m_done) return;
    m_done = true;
    // The picture leaves the stage and the references to both images are dropped before the
    // textures under them are disposed.
    if (m_shown) m_shown->removeFromParent();
    m_textLandscape.reset();
    m_textPortrait.reset();
    m_shown.reset();
    Assets::disposeTexture(LANDSCAPE_TEXTURE);
    Assets::disposeTexture(PORTRAIT_TEXTURE);
    // The callback is moved to a local and run last, so it may destroy this banner: no member is
    // touched after it.
    if (auto cb = std::move(m_callback)) cb();
}

} // namespace zarrow
