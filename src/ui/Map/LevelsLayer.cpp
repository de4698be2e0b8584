/*
 * Builds the level buttons, gates, logo and zoom-out button from the world map layout and the map
 * pack clip, then keeps them in step with zoom, drag and rotation. The constructor sorts the
 * buttons by level number, which the later lookups rely on, and then asks the logic for the level
 * records. Buttons and photos hang in one container that moves and scales with the map, while the
 * logo and the zoom button stay outside it. Answers that come late check a lifetime token or the
 * disposed flag, both set by disposeTextures().
 */
#include "ui/Map/LevelsLayer.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "progress/AchivementType.h"
#include "progress/Progress.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/Gates/GatesView.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapContent.h"
#include "ui/Map/MapContentError.h"
#include "ui/Map/MapLevel.h"
#include "ui/Map/WorldmapEntries.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameControl.h"
#include "uiparser/FrameSprite.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/URLMonitor.h"

#include <algorithm>

namespace zarrow {

namespace {

// Cleared only by the layer it points to, so disposing an older layer does not wipe out a newer
// one.
LevelsLayer* s_current = nullptr;

// The hooks are static and would outlive the screen whose callbacks they hold, so a reset empties
// them.
const bool s_reset = platform::ResetRegistry::add(
    "LevelsLayer", [] { LevelsLayer::hooks() = {}; }, platform::ResetRegistry::GAME);

const std::string SYMBOL = "simplyLevelBtn";

} // namespace

// A local static is built on first use, so the hooks exist whatever the order in which other
// statics are set up.
LevelsLayer::Hooks& LevelsLayer::hooks() {
    static Hooks hooks;
    return hooks;
}

LevelsLayer* LevelsLayer::current() { return s_current; }

LevelsLayer::LevelsLayer(std::string layerName, Map* map)
    : Layer(std::move(layerName), map), m_container(std::make_shared<platform::Container>()),
      m_levelsContainer(std::make_shared<platform::Container>()),
      m_photosContainer(std::make_shared<platform::Container>()) {
    auto clip = MapContent::parseMapPackClip(SYMBOL);
    m_node = clip.node;
    m_template = clip.tree;
    // Later children draw above earlier ones: the photos cover the buttons, and whatever joins the
    // container after them lies higher still.
    m_container->addChild(m_levelsContainer);
    m_container->addChild(m_photosContainer);
    addChild(m_container);
    // The map starts zoomed out, where the buttons must not take taps; zoomIn() turns this on.
    setTouchable(false);

    const std::string file = "Worldmap.sym";
    // Any other reading fault becomes a MapContentError too, so a caller has one type to catch.
    try {
        m_layout = std::make_shared<platform::ObjectValue>(
            LayoutDescriptor::read(MapContent::bytes(WORLDMAP_SYM, file), file));
    } catch (const MapContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw MapContentError(e.what());
    }
    const WorldmapEntries entries = WorldmapEntries::read(*m_layout, file);
    m_gatesController = std::make_unique<GatesController>(this);
    m_gatesView = std::make_unique<GatesView>(this, *m_layout, *m_container);

    const int32_t available = Zarrow::i().levelsAvailable();
    for (const auto& entry : entries.levels()) {
        // With 51 levels available, entries 1 to 50 become open buttons, 51 is placed as the
        // closed barrier and 52 is skipped.
        if (entry.number > available) continue;
        // A second entry for a level is a fault of the file; the first one places it.
        if (std::any_of(m_levels.begin(), m_levels.end(), [&](const auto& l) { return l->id() == entry.number; })) continue;
        auto level = std::make_shared<MapLevel>(MapLevelVO(entry.number, entry.x, entry.y, entry.number < available));
        m_levels.push_back(level);
        // The barrier lies above the gates.
        if (!level->available()) m_container->addChild(level);
    }
    // Lookups take level n from index n - 1, while the file may list the levels in any order.
    // After a gap, say 1, 2, 4, index 2 holds level 4, which is why onLevelsData() and
    // onFriendsProgress() also compare the id.
    std::stable_sort(m_levels.begin(), m_levels.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    for (auto& level : m_levels) {
        if (!level->available()) continue;
        m_levelsContainer->addChild(level);
        m_photosContainer->addChild(level->containerPhotos());
    }
    // Map creates its helper before its layers, so the scale can already be read here.
    fit(0);

    m_zoomButton = std::dynamic_pointer_cast<FrameButton>(MapContent::part(*m_template, "zoomBtn", SYMBOL));
    if (!m_zoomButton) throw MapContentError("ZRWmap.swfpck: \"simplyLevelBtn\" part \"zoomBtn\" is no button");
    // The button still hangs in the template tree; it is taken out here and joins this layer
    // below, with m_zoomButton holding it in between.
    m_zoomButton->removeFromParent();
    m_zoomListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
        if (alive) onZoomButtonTouch(static_cast<platform::TouchEvent&>(e));
    });
    m_zoomButton->addEventListener(platform::DisplayEvent::TOUCH, m_zoomListener);
    m_zoomButton->setX(LOGO_X);
    // Unseen and untouchable while zoomed out; zoomIn() fades it in and makes it touchable when
    // the move is over.
    m_zoomButton->setAlpha(0);
    m_zoomButton->setTouchable(false);
    addChild(m_zoomButton);

    m_logo = MapContent::part(*m_template, "zarrowLogo", SYMBOL);
    m_logo->removeFromParent();
    if (auto* logo = m_logo->asContainer()) {
        if (auto holder = std::dynamic_pointer_cast<FrameSprite>(ClipParser::getChildByPath(*logo, "countryHolder"))) {
            // A book without a frame of its own leaves the holder on the frame it already shows.
            if (holder->resolveFrame(Zarrow::i().book()) > 0) holder->gotoAndStop(Zarrow::i().book());
        }
    }
    m_logo->setX(LOGO_X);
    m_logo->setAlpha(1);
    m_logo->setTouchable(false);
    addChild(m_logo);

    // Set after the checks that throw: a constructor that throws runs no destructor, and the
    // pointer would be left dangling.
    s_current = this;
    if (LogicFacade* logic = Zarrow::i().playerIO()) {
        logic->getLevelsData(Zarrow::i().book(), [this, alive = m_lifetime.token()](const std::vector<LevelSummaryVO>& levels) {
            if (alive) onLevelsData(levels);
        });
    }
    // Keeps the logo 100 units above the lower edge: with the fallback height of 640 it stands at
    // y 540. The listener holds a bare this without a token, so disposeTextures() has to take it
    // off the manager.
    m_rotationListener = RotationManager::makeListener([this](bool) {
        double height = 640;
        if (auto* engine = platform::DisplayEngine::current(); engine && engine->stage()) height = engine->stage()->stageHeight();
        if (m_logo) m_logo->setY(height - LOGO_BOTTOM);
    });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_rotationListener);
        rotation->adviceOrientation(*m_rotationListener);
    } else {
        (*m_rotationListener)(true);
    }
}

LevelsLayer::~LevelsLayer() { disposeTextures(); }

// Turns a level number into an index and clamps it: with 50 buttons, level 0 gives index 0 and
// level 60 gives 49. The inner max keeps the clamp bounds in order for an empty list, but the 0
// returned then is no valid index, so callers test for empty first.
size_t LevelsLayer::indexOf(int32_t level) const {
    const int32_t last = static_cast<int32_t>(m_levels.size()) - 1;
    return static_cast<size_t>(std::clamp(level - 1, 0, std::max(0, last)));
}

MapLevel* LevelsLayer::getMapLevel(int32_t level) const {
    if (m_levels.empty()) return nullptr;
    return m_levels[indexOf(level)].get();
}

void LevelsLayer::setCurrentLevel(int32_t level) {
    if (MapLevel* button = getMapLevel(level)) button->setCurrent();
}

// For level 5 the loop enables indices 0 to 3, which are levels 1 to 4, and the button of level 5
// itself is then marked as current.
void LevelsLayer::setCurrentLevelUnlockedGate(int32_t level) {
    for (int32_t i = 0; i <= level - 2 && i < static_cast<int32_t>(m_levels.size()); ++i) m_levels[static_cast<size_t>(i)]->forceEnableButton();
    if (MapLevel* button = getMapLevel(level)) button->setCurrentLevelUnlockedGate();
}

// Converts the button's container position into the picture units that zoomIn() takes, which
// multiplies by the same scale again: x 600 at a scale of 2 gives 300. Without a button or a
// helper the result is a default point.
platform::Point LevelsLayer::getLevelPosition(int32_t level) const {
    MapLevel* button = getMapLevel(level);
    const MapHelper* helper = m_map ? m_map->helper() : nullptr;
    if (!button || !helper) return {};
    return {button->x() / helper->platformScaleX(), button->y() / helper->platformScaleY()};
}

platform::Point LevelsLayer::getGatePosition(int32_t gateIndex) const {
    if (!m_gatesView || !m_map) return {};
    return m_gatesView->getGatePosition(gateIndex, *m_map);
}

platform::Point LevelsLayer::getScreenPosition(int32_t level) const {
    // getMapLevel() would clamp 0 or less to the first level, so such numbers are turned away
    // here.
    if (level < 1) return {};
    MapLevel* button = getMapLevel(level);
    if (!button) return {};
    // The container's scale is left out: this is the centre on the stage only while zoomed in.
    return {button->x() + button->width() / 2 + m_container->x(), button->y() + button->height() / 2 + m_container->y()};
}

void LevelsLayer::onLevelsData(const std::vector<LevelSummaryVO>& levels) {
    m_levelsData = levels;
    for (const auto& record : levels) {
        // Records count from 1; those without a placed button are skipped here but still reach the
        // upload hook and the count below.
        if (record.index() < 1 || record.index() > static_cast<int32_t>(m_levels.size())) continue;
        MapLevel* button = m_levels[static_cast<size_t>(record.index() - 1)].get();
        if (button->id() == record.index()) button->updateStars(record.stars());
    }
    if (auto& upload = hooks().uploadPointsLeaderboard) upload(levels);
    Zarrow& zarrow = Zarrow::i();
    zarrow.setCurrentLevel(static_cast<int32_t>(levels.size()));
    Progress* progress = zarrow.playerProgress();
    // The book counts as done one record early: with 50 levels, 49 records are enough, as 49 + 1
    // reaches 50.
    if (!zarrow.displayBooks() && progress &&
        static_cast<int32_t>(levels.size()) + 1 >= progress->getTotalNumberOfLevels()) {
        zarrow.setDisplayBooks(true);
        if (LogicFacade* logic = zarrow.playerIO()) logic->setBookCompleted(zarrow.book());
    }
}

// The completion runs in either case: at once when there is no logic, connection or social
// platform, otherwise after the friends' progress has arrived.
void LevelsLayer::displayFriendsProgress(std::function<void()> completion) {
    LogicFacade* logic = Zarrow::i().playerIO();
    auto platformFacade = logic ? PlatformFacade::of(logic) : nullptr;
    if (!logic || !URLMonitor::i().isConnected() || !platformFacade || !platformFacade->ConnectedToSocialPlatform()) {
        if (completion) completion();
        return;
    }
    m_friendsCompletion = std::move(completion);
    auto alive = m_lifetime.token();
    // The answer may come after the map closed: it keeps the layer, finds it disposed and still completes.
    auto self = std::static_pointer_cast<LevelsLayer>(shared_from_this());
    logic->getFriendsProgress(
        Zarrow::i().book(),
        [alive](const std::vector<FriendVO>& friends) {
            if (!alive) return;
            if (auto& invite = hooks().displayButtonInvite) invite(friends.size());
        },
        [self](const std::vector<FriendSummaryVO>& friends) { self->onFriendsProgress(friends); });
}

void LevelsLayer::onFriendsProgress(const std::vector<FriendSummaryVO>& friends) {
    // Nothing is reported below the goal; from there on the progress is set to the goal itself,
    // not to the larger count.
    if (auto type = AchivementType::fromID(AchivementType::HAVE_20_FRIENDS_ON_GAME)) {
        if (static_cast<int32_t>(friends.size()) >= type->goal())
            AchivementType::setProgressAchievement(AchivementType::HAVE_20_FRIENDS_ON_GAME, type->goal(), false);
    }
    // Only the buttons need a living layer. The achievement, the goal hook and the completion are
    // handled even after disposal, because the caller may be waiting for them.
    if (!m_disposed) {
        const int32_t available = Zarrow::i().levelsAvailable();
        for (int32_t level = 1; level <= available; ++level) {
            std::vector<FriendSummaryVO> group;
            for (const auto& f : friends) {
                if (f.level() == level) group.push_back(f);
            }
            if (group.empty() || level > static_cast<int32_t>(m_levels.size())) continue;
            MapLevel* button = m_levels[static_cast<size_t>(level - 1)].get();
            if (button->id() == level) button->displayFriends(group);
        }
    }
    if (auto& goal = hooks().setGoal) goal("friendsCount", static_cast<int32_t>(friends.size()));
    // The member is emptied before the call, so a completion that starts another request can store
    // a new callback without losing it.
    if (auto completion = std::move(m_friendsCompletion)) {
        m_friendsCompletion = nullptr;
        completion();
    }
}

void LevelsLayer::drag(const platform::Point& position) { m_container->setPosition(position.x, position.y); }

// Shows the whole map: the container is scaled by the inverse of the platform scale, so a scale of
// 2 draws it at 0.5. Running tweens go first, or an unfinished zoom would keep pulling the
// container elsewhere.
void LevelsLayer::fit(double time) {
    const MapHelper* helper = m_map ? m_map->helper() : nullptr;
    if (!helper) return;
    const double sx = 1 / helper->platformScaleX(), sy = 1 / helper->platformScaleY();
    platform::Scheduler::i().removeTweens(m_container.get());
    if (time <= 0) {
        m_container->setPosition(helper->offsetX(), helper->offsetY());
        m_container->setScaleX(sx);
        m_container->setScaleY(sy);
        return;
    }
    platform::Scheduler::i()
        .tween(m_container, time)
        ->moveTo(helper->offsetX(), helper->offsetY())
        .animate(platform::TweenProperty::ScaleX, sx)
        .animate(platform::TweenProperty::ScaleY, sy);
}

// Moves the given picture point to the middle of the stage at container scale 1. With x 300, a
// platform scale of 2 and a stage 760 wide, the container goes to -600 + 380 = -220, which puts
// the point at 380.
void LevelsLayer::zoomIn(int32_t x, int32_t y) {
    const MapHelper* helper = m_map ? m_map->helper() : nullptr;
    if (!helper) return;
    setTouchable(true);
    auto& scheduler = platform::Scheduler::i();
    scheduler.removeTweens(m_container.get());
    scheduler.tween(m_container, Map::ZOOM_TIME)
        ->fadeTo(1)
        .moveTo(-x * helper->platformScaleX() + helper->stageWidth() / 2,
                -y * helper->platformScaleY() + helper->stageHeight() / 2)
        .scaleTo(1)
        .onComplete([this, alive = m_lifetime.token()] {
            // The player may have zoomed out again before the move ended, so the map's state is
            // asked once more.
            if (alive && m_zoomButton && m_map->zoomed()) m_zoomButton->setTouchable(true);
        });
    scheduler.removeTweens(m_zoomButton.get());
    scheduler.tween(m_zoomButton, 0.3)->fadeTo(1).setDelay(1);
    scheduler.removeTweens(m_logo.get());
    scheduler.tween(m_logo, 0.5)->fadeTo(0);
    // The map screen supplies this button and decides whether it is visible; a hidden one is left
    // alone.
    if (m_inviteButton && m_inviteButton->visible()) {
        m_inviteButton->setTouchable(true);
        scheduler.removeTweens(m_inviteButton.get());
        scheduler.tween(m_inviteButton, 0.5)->fadeTo(1).setDelay(1);
    }
    for (auto& level : m_levels) level->zoomIn();
}

void LevelsLayer::zoomOut() {
    // Touches are shut off before the tweens start, so no level can be tapped while the map
    // shrinks.
    setTouchable(false);
    auto& scheduler = platform::Scheduler::i();
    if (m_zoomButton) m_zoomButton->setTouchable(false);
    fit(Map::ZOOM_TIME);
    scheduler.removeTweens(m_zoomButton.get());
    scheduler.tween(m_zoomButton, 0.3)->fadeTo(0).setDelay(0.7);
    scheduler.removeTweens(m_logo.get());
    scheduler.tween(m_logo, 0.5)->fadeTo(1).setDelay(1);
    if (m_inviteButton && m_inviteButton->visible()) {
        m_inviteButton->setTouchable(false);
        scheduler.removeTweens(m_inviteButton.get());
        scheduler.tween(m_inviteButton, 0.5)->fadeTo(0);
    }
    for (auto& level : m_levels) level->zoomOut();
}

// Acts on a release over the button, not on the press, so sliding off cancels it. The call goes to
// the map rather than to this layer, so that all layers zoom out together.
void LevelsLayer::onZoomButtonTouch(const platform::TouchEvent& event) {
    if (!m_zoomButton || !m_zoomButton->touchable()) return;
    const platform::Touch* touch = event.getTouch(m_zoomButton.get(), platform::TouchPhase::Ended);
    if (!touch || FrameControl::outside(*touch, *m_zoomButton)) return;
    if (m_map) m_map->zoomOut();
}

// Tests the sprite against the buttons of the level before and the level after, with both boxes
// measured in the same space. Boxes that merely touch do not collide: 0 to 10 and 10 to 20 stay
// apart because the comparisons are strict.
bool LevelsLayer::checkLevelCollision(const platform::DisplayObject& sprite, int32_t level) const {
    const platform::Rectangle bounds = sprite.getBounds(nullptr);
    for (int32_t neighbour : {level - 1, level + 1}) {
        if (neighbour < 1 || neighbour > static_cast<int32_t>(m_levels.size())) continue;
        MapLevel* other = m_levels[static_cast<size_t>(neighbour - 1)].get();
        if (!other->levelBtn()) continue;
        const platform::Rectangle b = other->levelBtn()->getBounds(nullptr);
        if (bounds.x < b.x + b.width && b.x < bounds.x + bounds.width && bounds.y < b.y + b.height &&
            b.y < bounds.y + bounds.height)
            return true;
    }
    return false;
}

void LevelsLayer::setZoomButton(double x, double y) {
    if (m_zoomButton) m_zoomButton->setPosition(x, y);
}

void LevelsLayer::disposeTextures() {
    if (m_disposed) return;
    m_disposed = true;
    // Ends the tokens first, so callbacks still waiting find the layer gone before its parts are
    // taken down.
    m_lifetime.reset();
    if (s_current == this) s_current = nullptr;
    if (m_rotationListener) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_rotationListener);
    }
    m_rotationListener.reset();
    for (auto& level : m_levels) {
        level->disposeTextures();
        level->removeFromParent(true);
    }
    m_levels.clear();
    // m_friendsCompletion is kept, since an answer still on its way has to run it.
    m_levelsData.clear();
    // Tweens are looked up by the object's address, so this has to happen before the pointers are
    // reset.
    for (const auto& part : std::initializer_list<const void*>{m_container.get(), m_zoomButton.get(), m_logo.get()}) {
        platform::Scheduler::i().removeTweens(part);
    }
    // From here on fit(), zoomIn() and the position getters find no map and return early.
    m_map = nullptr;
    if (m_zoomButton) {
        m_zoomButton->removeEventListener(platform::DisplayEvent::TOUCH, m_zoomListener);
        m_zoomButton->removeFromParent(true);
    }
    m_zoomButton.reset();
    m_inviteButton.reset();
    if (m_gatesView) m_gatesView->dispose();
}

} // namespace zarrow
