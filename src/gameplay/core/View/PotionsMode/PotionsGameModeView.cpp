/*
 * Places the potions on the board and, when one is reached, fills its bottle in place while a
 * second bottle flies to the goal widget. init has to come before enable, which searches the root
 * for the top bar, and before any flight, which needs the widget. completeFlight passes the new
 * count to the widget and the event hub, either when the fade ends or early, when another flight
 * begins.
 */
#include "gameplay/core/View/PotionsMode/PotionsGameModeView.h"

#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/PiecesAssetManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/TutorialPotionsEvent.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

PotionsGameModeView::~PotionsGameModeView() {
    *m_alive = false;
    // The flying container is shared with its tweens, so they are removed here rather than left to
    // run on without the view.
    if (m_flying) platform::Scheduler::i().removeTweens(m_flying.get());
}

void PotionsGameModeView::init(platform::Container& root) {
    m_root = &root;
    // Restarts the count of flights; potions already placed stay in m_potions.
    m_cogIndex = 0;
    m_widget = std::make_unique<PotionsModeWidget>(root);
}

void PotionsGameModeView::informPotionLocation(int32_t id, int32_t column, int32_t row) {
    PiecesAssetManager* assets = PiecesAssetManager::current();
    // Without assets no potion is stored, and getPotionView later answers null for this id.
    if (!assets) return;
    auto potion = std::make_unique<PotionView>(id, assets->getPotionEmptyAsset(), assets->getPotionFullAsset(),
                                               assets->getPotionAnimationAsset());
    const double t = Camera::TILE_WIDTH;
    auto& empty = potion->potionEmpty();
    if (empty) {
        // Centres the bottle across two tiles, starting at the left edge of the column's cell. A
        // bottle one tile wide gets x = column * t.
        empty->setX(column * t - t / 2 + (2 * t - empty->width()) / 2);
        empty->setY(row * t - t / 2);
        // The full bottle and the clip take the same place now, so the later swap doesn't shift
        // the picture. Only the empty bottle goes on the board yet.
        if (potion->potionFull()) potion->potionFull()->setPosition(empty->x(), empty->y());
        if (potion->potionAnimation()) potion->potionAnimation()->setPosition(empty->x(), empty->y());
        if (Layers* layers = Layers::current()) layers->highlighter().addChild(empty);
    }
    m_potions.push_back(std::move(potion));
}

void PotionsGameModeView::enable(int32_t goals) {
    m_cogCount = goals;
    if (m_widget) m_widget->enable(goals);
    m_topBar = LayoutParts::find(m_root, "topBar");
}

PotionView* PotionsGameModeView::getPotionView(int32_t id) const {
    for (const auto& p : m_potions)
        if (p->id() == id) return p.get();
    return nullptr;
}

void PotionsGameModeView::makePotionFlyToCog(int32_t id) {
    PotionView* origin = getPotionView(id);
    // A flight still under way lands before the index goes up, because completeFlight reports
    // m_cogIndex: the widget hears 1, then 2, and not 2 twice.
    if (m_flying) completeFlight();
    ++m_cogIndex;
    // The index counts from one: with five containers, 1 to 5 pass and 6 returns. The count stays
    // raised on this early return too.
    if (!m_widget || static_cast<size_t>(m_cogIndex - 1) >= m_widget->containers().size() || !origin) return;
    Layers* layers = Layers::current();
    GameView* view = GameView::current();
    auto& empty = origin->potionEmpty();
    m_flying = std::make_shared<platform::Container>();
    if (PiecesAssetManager* assets = PiecesAssetManager::current()) {
        if (auto bottle = assets->getPotionFullAsset()) {
            bottle->setScale(0.7);
            m_flying->addChild(bottle);
        }
    }
    if (empty && view && view->camera()) {
        Camera& camera = *view->camera();
        // Turns a board position into a stage position: a bottle at x 500 with the camera at 400
        // on a stage 1136 wide starts at 500 - 400 + 568 = 668.
        m_flying->setPosition(empty->x() - camera.positionX() + camera.stageWidth() / 2,
                              empty->y() - camera.positionY() + camera.stageHeight() / 2);
    }
    if (layers) layers->uiEffects().addChild(m_flying);
    fill(*origin);
    const auto& holder = m_widget->holder();
    // The holder's position is added to the top bar's, and a missing part counts as zero.
    const double tx = (holder ? holder->x() : 0) + (m_topBar ? m_topBar->x() : 0);
    const double ty = (holder ? holder->y() : 0) + (m_topBar ? m_topBar->y() : 0);
    auto& scheduler = platform::Scheduler::i();
    scheduler.tween(m_flying, FLIGHT, platform::Easing::easeInOut)->animate(platform::TweenProperty::Y, ty);
    scheduler.tween(m_flying, FLIGHT, platform::Easing::easeOutBack)->animate(platform::TweenProperty::X, tx);
    // The delay of 1.7 and the fade of 0.3 end together with FLIGHT, so this completion lands the
    // bottle. The weak pointer neither keeps an old container alive nor lets its callback land a
    // newer flight.
    scheduler.tween(m_flying, 0.3)->fadeTo(0).setDelay(1.7).onComplete([this, alive = m_alive, flying = std::weak_ptr(m_flying)] {
        if (*alive && flying.lock() == m_flying && m_flying) completeFlight();
    });
    // The burst at the bottle stays on its last frame until the next flight.
    if (m_effect) {
        m_effect->stop();
        m_effect->removeFromParent();
        m_effect.reset();
    }
    // Without an empty bottle there is no position for the burst; the flight itself goes on.
    if (!empty) return;
    m_effect = LayoutParts::packClip("MagicPotionEffect");
    if (m_effect) {
        m_effect->setLoop(false);
        m_effect->setPosition(empty->x() + empty->width() / 2, empty->y() + empty->height() / 2);
        if (layers) layers->highlighter().addChild(m_effect);
        m_effect->gotoAndPlay(1);
    }
}

void PotionsGameModeView::fill(PotionView& potion) {
    auto& empty = potion.potionEmpty();
    auto clip = potion.potionAnimation();
    Layers* layers = Layers::current();
    // The bottle's parent serves as the state: once the empty picture has left this layer, a
    // second call for the same potion does nothing.
    if (!empty || !layers || empty->parent() != &layers->highlighter()) return;
    // Read before the removal, so that the replacement is drawn at the same depth.
    const int32_t at = layers->highlighter().getChildIndex(empty.get());
    empty->removeFromParent();
    if (!clip) {
        if (potion.potionFull()) layers->highlighter().addChildAt(potion.potionFull(), at);
        return;
    }
    layers->highlighter().addChildAt(clip, at);
    clip->setLoop(false);
    clip->play();
    platform::Scheduler::i().add(clip);
    // The repeating call must be able to cancel itself, so its own handle is shared with its
    // lambda. That makes a cycle, which the reset at the end breaks.
    auto watch = std::make_shared<std::shared_ptr<platform::DelayedCall>>();
    std::weak_ptr<platform::MovieClip> weakClip = clip;
    std::weak_ptr<platform::Image> weakFull = potion.potionFull();
    *watch = platform::Scheduler::i().repeatCall([watch, weakClip, weakFull] {
        auto c = weakClip.lock();
        // Frames are compared from zero: a clip of 10 frames is done at frame 9. A clip that no
        // longer exists ends the watch as well.
        if (!c || c->currentFrame() >= c->numFrames() - 1) {
            if (c) {
                // Layer and index have to be read before the clip is removed, as the full bottle
                // takes over both.
                platform::Container* layer = c->parent();
                const int32_t index = layer ? layer->getChildIndex(c.get()) : -1;
                platform::Scheduler::i().remove(c.get());
                c->removeFromParent();
                if (auto full = weakFull.lock(); full && layer) layer->addChildAt(full, index);
            }
            (*watch)->cancel();
            watch->reset();
        }
    }, 0);
}

void PotionsGameModeView::completeFlight() {
    // Callers make sure m_flying is set. On an early landing, removing the tweens stops the
    // remaining movement and fade.
    platform::Scheduler::i().removeTweens(m_flying.get());
    m_flying->removeFromParent(true);
    // Cleared before the widget and hub are told, so a listener that starts another flight doesn't
    // land this one a second time.
    m_flying.reset();
    if (m_widget) m_widget->potionsObtained(m_cogIndex);
    if (EventHub* hub = EventHub::current()) hub->fireEvent(TutorialPotionsEvent(m_cogIndex));
}

void PotionsGameModeView::displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left,
                                              int32_t cleared, const std::string& condition) {
    GameView* view = GameView::current();
    if (m_widget) {
        m_widget->endGame();
        if (const auto& holder = m_widget->holder(); holder && view) {
            const double tx = m_topBar ? m_topBar->x() : 0, ty = m_topBar ? m_topBar->y() : 0;
            // The location is the centre of the goal holder, moved by the top bar's offset like
            // the flight's target, and is given before the win animation starts.
            view->informPetLocation(static_cast<int32_t>(holder->x() + holder->width() / 2 + tx),
                                    static_cast<int32_t>(holder->y() + holder->height() / 2 + ty));
        }
    }
    if (view) view->displayWinAnimation(baseScore, comboScore, stars, left, cleared, condition);
}

} // namespace zarrow
