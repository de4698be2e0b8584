/*
 * Puts the prize picture on the board and, once the level is over, runs a chain of callbacks that
 * ends with the picture landing at a point the caller supplies. informFlooded must store the
 * callbacks and rearm the flight before performEndAnimation starts the chain. Most continuations
 * carry a token of m_lifetime, which dispose resets first, so a late one does nothing; the clip
 * listener has no token and is removed by hand instead. m_lastTime is both flag and progress
 * value: -1 before a flight, 0 or more once it has begun.
 */
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/EndGame/LevelCompletedView.h"
#include "gameplay/core/View/Board/EndGame/WinObjectsPack.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/LevelFinishedEvent.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/ScoreMode/ScoreModeWidget.h"
#include "gameplay/core/View/PotionsMode/PotionsModeWidget.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "logic/AchivementsVO.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Easing.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "progress/AchivementType.h"
#include "progress/GameMode.h"
#include "uiparser/FrameSprite.h"
#include "uiparser/ClipParser.h"
#include "loading/AtlasPack.h"

namespace zarrow {

namespace {
// Without a level the mode falls back to MAGIC, so magicMode then answers true as well.
std::string levelMode() {
    ZarrowLevel* level = Zarrow::i().zarrowLevel();
    return level ? level->mode() : GameMode::MAGIC;
}
// A part of a layout of the in-level pack, built anew and taken out of it; null when the pack lacks it.
std::shared_ptr<platform::DisplayObject> packPart(const std::string& layout, const std::string& path) {
    GameAtlasPack& pack = GameAtlasPack::i();
    if (!pack.descriptor() || !pack.atlas()) return nullptr;
    auto& symbols = (*pack.descriptor())["pos"];
    auto it = symbols.find(layout);
    if (it == symbols.end() || !it->is_object()) return nullptr;
    // A layout that fails to parse ends as null, the same result as a missing one, so callers have
    // one failure case to handle.
    try {
        platform::ObjectValue node = *it;
        auto tree = ClipParser::parseFromObject(node, pack.atlas().get());
        auto part = LayoutParts::find(tree.get(), path);
        // The parsed tree is local and goes away on return; the part is detached first and lives
        // on through its shared pointer.
        if (part) part->removeFromParent();
        return part;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Stage width and height, with 1136 by 640 as the fallback so that the centring sums still work
// without an engine or stage.
std::pair<double, double> stage() {
    platform::DisplayEngine* engine = platform::DisplayEngine::current();
    if (engine && engine->stage()) return {engine->stage()->stageWidth(), engine->stage()->stageHeight()};
    return {1136, 640};
}
} // namespace

VisualPriceManager::VisualPriceManager() {
    m_animation = LayoutParts::packClip("FinishLevelAnimation");
    // The pack may lack the clip, so every later use checks for null. It stays parked on frame 1
    // until finishLevel plays it.
    if (m_animation) {
        m_animation->setLoop(false);
        m_animation->gotoAndStop(1);
    }
    m_background = packPart("FinishLevelAnimationBackground", "background");
    // Over the board's cells, none of it takes a touch.
    if (m_background) m_background->setTouchable(false);
    if (m_animation) m_animation->setTouchable(false);

    // Exists from here until dispose. The inform methods and the flight use it without a null
    // check, so they must not be called after dispose.
    m_containPrize = std::make_shared<platform::Container>();
    m_containPrize->setTouchable(false);
}

VisualPriceManager::~VisualPriceManager() { dispose(); }

// Defined by exclusion: a mode that is none of these three counts as magic.
bool VisualPriceManager::magicMode() const {
    const std::string mode = levelMode();
    return mode != GameMode::PETS && mode != GameMode::SCORE && mode != GameMode::ELIXIRS;
}

// Starts from an empty container, so a second inform call replaces the pictures instead of
// stacking them. Either picture may be null and is then left out; the prize is added last so that
// it draws over the parchment.
void VisualPriceManager::fillPrize() {
    m_containPrize->removeChildren();
    WinObjectsPack& pack = WinObjectsPack::i();
    m_parchment = pack.getParchment(WinObjectsPack::BIG);
    m_prize = pack.getPrize(WinObjectsPack::BIG);
    if (m_parchment) m_containPrize->addChild(m_parchment);
    if (m_prize) {
        m_prize->setPosition(1, 3);
        m_containPrize->addChild(m_prize);
    }
}

// Column and row name the top left tile of a block three tiles wide and high, and the prize is
// centred on that block. With tile size T, column 2 gives 2T + 1.5T = 3.5T, the middle of tile 3,
// which is the centre of tiles 2 to 4.
void VisualPriceManager::informPriceLocation(int32_t column, int32_t row) {
    const double T = Camera::TILE_WIDTH;
    const double cx = column * T + 1.5 * T, cy = row * T + 1.5 * T;
    fillPrize();
    const double w = m_parchment ? m_parchment->width() : 0, h = m_parchment ? m_parchment->height() : 0;
    // The container is placed by its corner, hence the half sizes. Without a parchment both are 0
    // and the corner itself lands on the centre.
    m_containPrize->setPosition(cx - w / 2, cy - h / 2);
    Layers* layers = Layers::current();
    // The glow under the prize, the finish clip above it.
    if (m_background) {
        // Centred on the prize.
        m_background->setPosition(0, 0);
        const auto b = m_background->getBounds(m_background.get());
        // The bounds are in the glow's own space, and b.x and b.y correct for an origin that is
        // not at its corner. With cx 300, b.x -20 and width 100 the position is 300 + 20 - 50 =
        // 270, so the glow spans 250 to 350.
        m_background->setPosition(cx - b.x - b.width / 2, cy - b.y - b.height / 2);
        if (layers) layers->highlighter().addChild(m_background);
    }
    if (layers) layers->highlighter().addChild(m_containPrize);
    if (m_animation) {
        m_animation->setPosition(cx, cy);
        if (layers) layers->highlighter().addChild(m_animation);
    }
}

// Takes the centre as a point, not a tile, and adds the container to no layer; startPrizeMove does
// that later. Outside magic mode that method converts nothing, so x and y must already fit the
// space of the uiEffects layer.
void VisualPriceManager::informPetLocation(int32_t x, int32_t y) {
    fillPrize();
    const double w = m_parchment ? m_parchment->width() : 0, h = m_parchment ? m_parchment->height() : 0;
    m_containPrize->setPosition(x - w / 2, y - h / 2);
}

// Clearing m_landed and setting m_lastTime to -1 rearms the flight, since startPrizeMove refuses
// to run while m_lastTime is 0 or more. Destination and size are kept as functions and asked only
// when the flight starts, so they can answer for the layout of that moment.
void VisualPriceManager::informFlooded(bool showBanner, std::function<platform::Point()> destination,
                                       std::function<platform::Point()> size, std::function<void()> onMoveStart,
                                       std::function<void(double)> onMoveProgress, bool levelPassed) {
    m_displayLevelComplete = showBanner;
    m_prizeScreenDestinationCallback = std::move(destination);
    m_prizeScreenWidthCallback = std::move(size);
    m_onPrizeMoveStart = std::move(onMoveStart);
    m_onPrizeMoveProgress = std::move(onMoveProgress);
    m_levelPassed = levelPassed;
    m_landed = false;
    m_lastTime = -1;
}

// A lost level goes straight to finishLevel. For a won one the achievement calls come before the
// report, so an entry they add to the pending list is reported in the same round.
void VisualPriceManager::performEndAnimation() {
    if (!m_levelPassed) {
        finishLevel();
        return;
    }
    if (ModelManager* model = GameResolver::modelOrNull())
        if (AchivementsManager* achievements = model->achivementsManager()) {
            if (levelMode() == GameMode::MAGIC) achievements->checkSpecialGemAsFinalMovement();
            achievements->setStarsObtained(model->scoreManager().starsObtained());
            if (ZarrowLevel* level = Zarrow::i().zarrowLevel()) achievements->setLevelCompleted(level->levelData().index());
        }
    reportNewAchievements([this, alive = m_lifetime.token()] {
        if (alive) finishLevel();
    });
}

// Works through the pending list from its back by passing itself on as the continuation: A, B, C
// are reported as C, B, A, and then `then` runs. A missing list counts as empty. Being static it
// holds no lifetime token, so `then` has to guard its own object.
void VisualPriceManager::reportNewAchievements(std::function<void()> then) {
    AchivementsVO* vo = Zarrow::i().achivementsVO().get();
    if (!vo || vo->newachivementsBackup().empty()) {
        if (then) then();
        return;
    }
    // Copied, because pop_back destroys the string that back() refers to. Popping before the
    // update makes the continuation see a shorter list, which is what ends the recursion.
    const std::string id = vo->newachivementsBackup().back();
    vo->newachivementsBackup().pop_back();
    auto entry = AchivementType::fromID(id);
    // An id without a matching entry is still reported, with a goal of 0.
    AchivementType::updatePlayerAchivements(id, entry ? entry->goal() : 0, true,
                                            [then = std::move(then)]() mutable { reportNewAchievements(std::move(then)); });
}

// Announces the end of the level, then picks by mode the stage point handed to the bonus count-up.
// The point stays 0, 0 when its widget, controller or camera is missing.
void VisualPriceManager::finishLevel() {
    GameView* view = GameView::current();
    if (view && view->eventHub()) view->eventHub()->fireEvent(LevelFinishedEvent());
    Zarrow::i().setLevelFinished(true);
    const std::string mode = levelMode();
    const auto [w, h] = stage();
    double px = 0, py = 0;
    Camera* camera = view ? view->camera() : nullptr;
    if (mode == GameMode::PETS) {
        if (ControllerManager* c = ControllerManager::currentOrNull()) {
            px = c->pets().widgetX();
            py = c->pets().widgetY();
        }
    } else if (mode == GameMode::SCORE || mode == GameMode::ELIXIRS) {
        // The widget's point is in the top bar's space; the count-up takes stage points, and an upright window
        // moves the bar.
        const GoalModeWidget* widget = !view                     ? nullptr
                                       : mode == GameMode::SCORE ? static_cast<const GoalModeWidget*>(view->scoreModeView().scoreModeWidget())
                                                                 : view->potionsModeView().potionsModeWidget();
        if (widget) {
            const platform::Point at = widget->stagePoint();
            px = at.x;
            py = at.y;
        }
    } else if (camera) {
        // Board to stage: the camera position is the board point shown mid-stage. A prize at 900
        // with the camera at 700 on a stage 1136 wide gives 900 - 700 + 568 = 768.
        px = m_containPrize->x() - camera->positionX() + w / 2;
        py = m_containPrize->y() - camera->positionY() + h / 2;
    }
    const bool magic = magicMode();
    auto next = [this, alive = m_lifetime.token(), magic] {
        if (!alive) return;
        if (magic && m_animation) {
            m_animation->setLoop(false);
            // Kept in a member so that the same listener can be removed later. It captures a bare
            // `this`, which is why dispose has to take it off the clip.
            m_clipListener = platform::EventListener([this](platform::Event&) { onAnimationComplete(); });
            m_animation->addEventListener(platform::DisplayEvent::COMPLETE, m_clipListener);
            // The scheduler drives the clip from here on; the end of the flight or dispose takes
            // it off again.
            platform::Scheduler::i().add(m_animation);
            m_animation->play();
            if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("ObjectFree");
        } else {
            // Other modes, and a magic level whose clip is missing, skip the clip so that the
            // chain still goes on.
            onAnimationComplete();
        }
    };
    // Without a view there is no count-up to call back, so the next step is started directly.
    if (view) view->displayBonusScore(w / 2, h / 2, px, py, next);
    else next();
    // The target is a board point, unlike px and py, which were worked out from the camera's
    // position before this move.
    if (magic && camera) camera->setTarget({m_containPrize->x(), m_containPrize->y()});
}

// Reached from the clip's COMPLETE event or directly from finishLevel. The listener comes off
// first, so another COMPLETE cannot start the next step twice.
void VisualPriceManager::onAnimationComplete() {
    if (m_animation && m_clipListener) {
        m_animation->removeEventListener(platform::DisplayEvent::COMPLETE, m_clipListener);
        m_clipListener = {};
    }
    if (!m_displayLevelComplete) {
        startPrizeMove();
        return;
    }
    // The member keeps the banner alive until dispose; the flight waits for the banner's callback.
    m_banner = std::make_unique<LevelCompletedView>();
    m_banner->display(0.3, 2, 0.3, [this, alive = m_lifetime.token()] {
        if (alive) startPrizeMove();
    });
}

// Returns if a flight has already begun, since a second run would apply the camera offset to a
// position that is already converted.
void VisualPriceManager::startPrizeMove() {
    if (m_lastTime >= 0) return;
    GameView* view = GameView::current();
    Camera* camera = view ? view->camera() : nullptr;
    // In magic mode the container lies in board space and is about to change layers, so its
    // position is turned into stage space to keep it at the same spot on screen. With the camera
    // now on a prize at 900 the result is 900 - 900 + 568 = 568.
    if (magicMode() && camera) {
        const auto [w, h] = stage();
        m_containPrize->setPosition(m_containPrize->x() - camera->positionX() + w / 2,
                                    m_containPrize->y() - camera->positionY() + h / 2);
    }
    m_containPrize->removeFromParent();
    if (Layers* layers = Layers::current()) layers->uiEffects().addChild(m_containPrize);
    // Called before the destination and size are asked for, so the start callback can still change
    // what they return.
    if (m_onPrizeMoveStart) m_onPrizeMoveStart();
    const platform::Point to = m_prizeScreenDestinationCallback ? m_prizeScreenDestinationCallback() : platform::Point{};
    const platform::Point size = m_prizeScreenWidthCallback ? m_prizeScreenWidthCallback() : platform::Point{};
    m_lastTime = 0;
    auto& tween = *platform::Scheduler::i().tween(m_containPrize, FLIGHT, platform::Easing::easeOut);
    tween.moveTo(to.x, to.y);
    // An empty container has no size to scale from, and a target of 0 would shrink the prize away,
    // so in these cases only the position is animated.
    if (m_containPrize->numChildren() > 0 && size.x > 0 && size.y > 0)
        tween.animate(platform::TweenProperty::Width, size.x).animate(platform::TweenProperty::Height, size.y);
    const auto alive = m_lifetime.token();
    // Progress counts updates, not time: it reports 0, 0.0416, 0.0832 and so on. The 25th update
    // reports 0.9984 and leaves 1.04, after which nothing more is sent until completion.
    tween.onUpdate([this, alive] {
        if (!alive || m_lastTime > 1) return;
        if (m_onPrizeMoveProgress) m_onPrizeMoveProgress(m_lastTime);
        m_lastTime += PROGRESS_STEP;
    });
    tween.onComplete([this, alive] {
        if (!alive) return;
        m_containPrize->removeFromParent();
        if (m_animation) {
            platform::Scheduler::i().remove(m_animation.get());
            m_animation->stop();
            m_animation->removeFromParent();
        }
        // Set before the last callback, so landed() already reads true inside it. The final 1 is
        // sent here because the steps above do not hit it exactly.
        m_landed = true;
        if (m_onPrizeMoveProgress) m_onPrizeMoveProgress(1);
    });
}

// May run twice, as the destructor calls it again: each member is checked and then cleared. The
// token is reset first, so continuations still held elsewhere turn into no-ops and the object
// cannot be used for another level.
void VisualPriceManager::dispose() {
    m_lifetime.reset();
    if (m_animation) {
        if (m_clipListener) m_animation->removeEventListener(platform::DisplayEvent::COMPLETE, m_clipListener);
        m_clipListener = {};
        platform::Scheduler::i().remove(m_animation.get());
        m_animation->stop();
        m_animation->removeFromParent();
        m_animation->dispose();
        m_animation.reset();
    }
    if (m_containPrize) {
        // Cancels a flight still under way before the container is let go.
        platform::Scheduler::i().removeTweens(m_containPrize.get());
        // The pictures belong to the win objects pack.
        m_containPrize->removeChildren();
        m_containPrize->removeFromParent();
        m_containPrize.reset();
    }
    if (m_background) {
        m_background->removeFromParent();
        m_background.reset();
    }
    m_banner.reset();
}

} // namespace zarrow
