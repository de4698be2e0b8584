/*
 * Flies an earned star to its goal container and passes the level's win on to the game view. init
 * must come first, as enable looks up the top bar under the root it stores. makeStarFlyToCog
 * starts a tween, and completeFlight lands the star, plays the container and fires the tutorial
 * score event. One star is in the air at a time.
 */
#include "gameplay/core/View/ScoreMode/ScoreGameModeView.h"

#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/TutorialScoreEvent.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

ScoreGameModeView::~ScoreGameModeView() {
    // The tween's callback holds a raw this, so it must not outlive the view.
    if (m_flyingStar) platform::Scheduler::i().removeTweens(m_flyingStar.get());
    if (m_starTexture) m_starTexture->dispose();
}

void ScoreGameModeView::init(platform::Container& root) {
    m_root = &root;
    m_widget = std::make_unique<ScoreModeWidget>(root);
}

void ScoreGameModeView::enable(int32_t goals) {
    m_cogCount = goals;
    if (m_widget) m_widget->enable(goals);
    m_topBar = LayoutParts::find(m_root, "topBar");
}

void ScoreGameModeView::makeStarFlyToCog(int32_t star) {
    if (star > m_cogCount || !m_widget) return;
    // Lands the earlier star before m_cogIndex changes: if star 2 comes while star 1 flies,
    // completeFlight still credits 1. With these lines reversed, 2 would be credited twice.
    if (m_flyingStar) completeFlight();
    m_cogIndex = star;
    if (static_cast<size_t>(star - 1) >= m_widget->containers().size() || star < 1) return;
    // Made once and reused by later flights; without the image an empty container still flies, so
    // the goal is still credited.
    if (!m_starTexture) {
        const platform::LoaderItem* image = platform::LoaderQueue::findLoaded("StarImage");
        if (image && image->content()->image) m_starTexture = platform::Texture::fromBitmap(*image->content()->image);
    }
    const auto& goal = m_widget->containers()[static_cast<size_t>(star - 1)];
    m_flyingStar = std::make_shared<platform::Container>();
    if (m_starTexture) {
        auto image = std::make_shared<platform::Image>(m_starTexture);
        image->setWidth(goal->width());
        image->setHeight(goal->height());
        m_flyingStar->addChild(image);
    }
    // The star goes into the effects layer, not the top bar, so the bar's offset is added to both
    // ends: a goal at x 40 in a bar at x 100 is flown to 140.
    const double tx = m_topBar ? m_topBar->x() : 0, ty = m_topBar ? m_topBar->y() : 0;
    auto from = LayoutParts::find(m_root, "topBar.star_" + std::to_string(star) + "_container");
    m_flyingStar->setPosition((from ? from->x() : 0) + tx, (from ? from->y() : 0) + ty);
    if (Layers* layers = Layers::current()) layers->uiEffects().addChild(m_flyingStar);
    platform::Scheduler::i()
        .tween(m_flyingStar, FLIGHT, platform::Easing::easeOut)
        ->moveTo(goal->x() + tx, goal->y() + ty)
        .onComplete([this, flying = std::weak_ptr(m_flyingStar)] {
            // Ignores the end of a tween whose star has already landed or been replaced.
            if (flying.lock() == m_flyingStar && m_flyingStar) completeFlight();
        });
}

void ScoreGameModeView::completeFlight() {
    platform::Scheduler::i().removeTweens(m_flyingStar.get());
    m_flyingStar->removeFromParent(true);
    m_flyingStar.reset();
    if (m_widget) m_widget->starObtained(m_cogIndex);
    if (EventHub* hub = EventHub::current()) hub->fireEvent(TutorialScoreEvent(m_cogIndex));
}

void ScoreGameModeView::displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars,
                                            const std::string& condition) {
    GameView* view = GameView::current();
    if (m_widget) {
        m_widget->endGame();
        if (const auto& holder = m_widget->holder(); holder && view) {
            // Gives the holder's centre with the bar's offset: x 50, width 20 and a bar at 100
            // make 160.
            const double tx = m_topBar ? m_topBar->x() : 0, ty = m_topBar ? m_topBar->y() : 0;
            view->informPetLocation(static_cast<int32_t>(holder->x() + holder->width() / 2 + tx),
                                    static_cast<int32_t>(holder->y() + holder->height() / 2 + ty));
        }
    }
    if (view) view->displayWinAnimation(baseScore, comboScore, stars, 0, 100, condition);
}

} // namespace zarrow
