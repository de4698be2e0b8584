/*
 * Builds the map screen and joins its parts: the map, the HUD over it, and helpers for lives,
 * shop, settings, inbox and star flight. The constructor works in a fixed order, since the layout
 * and the callbacks rely on helpers made earlier. m_statsVO is the shared record: server replies,
 * the lives display and the star widget's reset write it, and the zoom, star and lives steps read
 * it. Taps in the map arrive through the global LevelsLayer hooks installed here. Callbacks that
 * may come late carry a lifetime token, and dispose undoes the registrations once, whether called
 * directly or by the destructor.
 */
#include "ui/Map/MapScreen.h"

#include "BasicController.h"
#include "ScreenBlocker.h"
#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/Locale.h"
#include "foundation/SfxMgr.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "services/PointsLeaderboard.h"
#include "services/TavuAnalytics.h"
#include "ui/GetLivesScreen.h"
#include "ui/ImageUtil.h"
#include "ui/IntermediateLoading.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/LivesDisplay.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapContent.h"
#include "ui/Map/MapHudButtons.h"
#include "ui/Map/MapLevel.h"
#include "ui/Map/MapScreenEvent.h"
#include "ui/Map/MapSettingsPanel.h"
#include "ui/Map/MapShopButtons.h"
#include "ui/Map/MapStarsMover.h"
#include "ui/Map/QuorShotsWidget.h"
#include "ui/Map/UnlockGatesScreen.h"
#include "ui/PregameScreen.h"
#include "ui/UILayers.h"
#include "ui/intro/OnEnterMapScreenPopupHelper.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"
#include "util/PlatformUtils.h"
#include "util/URLMonitor.h"

#include <any>

#include <algorithm>

namespace zarrow {

namespace {
// Null while no UILayers exist; the constructor then builds everything but attaches nothing to a
// layer.
platform::Container* mapLayer() {
    UILayers* layers = UILayers::current();
    return layers ? layers->map().get() : nullptr;
}
// Without an engine the layout falls back to a window of 1136 by 640.
double stageWidth() {
    auto* engine = platform::DisplayEngine::current();
    return engine ? engine->stage()->stageWidth() : 1136;
}
double stageHeight() {
    auto* engine = platform::DisplayEngine::current();
    return engine ? engine->stage()->stageHeight() : 640;
}
// False for any facade other than the offline one, and when there is no facade, as the cast then
// gives null.
bool neverSynchronised() {
    auto* offline = dynamic_cast<OfflineLogicFacade*>(Zarrow::i().playerIO());
    return offline && !offline->onlineData().syncAtLeastOnce();
}
// Lets shopSpecialOffer return a reference when there are no shop buttons.
const std::shared_ptr<platform::DisplayObject> NONE;
} // namespace

// The item names given here are the keys under which the loaded data is found later; dispose
// releases "MapHighlightAtlas" by the same name.
void MapScreen::QueueInitializationAssets(platform::LoaderQueue& queue, const StatsVO*) {
    const std::string folder =
        "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/maps/" + Zarrow::i().book() + "/";
    auto path = [](const std::string& p) { return PlatformUtils::expand(p, true); };
    queue.append(platform::LoaderKind::Bytes, path(folder + "mapStates.sym"), "MapHighlightSYM");
    ImageUtil::getLoader(queue, path(folder + "mapStates"), "MapHighlightAtlas");
    queue.append(platform::LoaderKind::Image, path("content/v" + Constants::VERSION + "/atlas/[PLATFORM]/star.png"),
                 MapStarsMover::STAR_IMAGE);
    for (const auto& [item, file] : Map::getAssets()) queue.append(platform::LoaderKind::Bytes, path(folder + file), item);
    queue.append(platform::LoaderKind::Bytes, path(folder + "Worldmap.sym"), LevelsLayer::WORLDMAP_SYM);
}

MapScreen::MapScreen(const StatsVO& stats) : m_statsVO(stats) {
    auto alive = m_lifetime.token();
    platform::Container* layer = mapLayer();

    // 1. The HUD over the map.
    auto hud = MapContent::parseMapPackClip(HUD_SYMBOL);
    // The parsed records are kept as long as the screen, because the clip goes on drawing from
    // them.
    m_uiNode = hud.node;
    m_ui = std::dynamic_pointer_cast<FrameSprite>(hud.tree);
    // Thrown before the guard below exists: at this point there is neither a map nor a HUD to
    // dispose.
    if (!m_ui) throw std::runtime_error("ZRWmap.swfpck: \"" + HUD_SYMBOL + "\" is no clip");
    // Broken map content throws below: the HUD and the map made so far leave the scheduler and the stage before
    // the records they draw from go.
    struct DisposeOnThrow {
        // A constructor that throws does not get its own destructor run. This local does the work
        // instead, during unwinding and before the members are destroyed.
        MapScreen& screen;
        bool built = false;
        ~DisposeOnThrow() {
            if (built) return;
            if (screen.m_map) screen.m_map->dispose();
            if (screen.m_ui) screen.m_ui->dispose();
        }
    } guard{*this};
    // Filled before the map is made, so that a hook called during its construction is already
    // there.
    installMapHooks();
    m_map = std::make_shared<Map>();
    if (layer) {
        // The map goes in first and the HUD second, so the HUD is drawn over it. Parts added to
        // the layer later lie above both.
        layer->addChild(m_map);
        layer->addChild(m_ui);
    }
    m_ui->setLoop(false);
    // The entry animation is skipped: the HUD stands at its last frame before parts leave it, so that showing the
    // frame does not take them back.
    m_ui->gotoAndStop(m_ui->totalFrames());
    m_hudButtons = std::make_unique<MapHudButtons>(*this, *m_ui);

    // 2-4. Credits, Books! and the invitation stand in the map layer above the HUD.
    m_creditsBtn = m_ui->getChildByName("creditsBtn");
    m_hudButtons->bindCredits(m_creditsBtn);
    if (m_creditsBtn && layer) layer->addChild(m_creditsBtn);

    // A copy of the level template parsed just for its "backBtn" child. The copy is held in a
    // member and disposed with the screen.
    auto simply = MapContent::parseMapPackClip("simplyLevelBtn");
    m_simplyNode = simply.node;
    m_simplyLevelBtn = simply.tree;
    m_backBtn = m_simplyLevelBtn->getChildByName("backBtn");
    if (m_backBtn) {
        if (Constants::IS_MOBILE) {
            m_backBtn->setScaleX(1.5);
            m_backBtn->setScaleY(1.5);
        }
        if (auto* button = dynamic_cast<FrameButton*>(m_backBtn.get())) {
            button->setText(Locale::i().getString("text.books", "Books!"), "back_label.text_efct");
        }
        m_hudButtons->bindBooks(m_backBtn);
        if (layer) layer->addChild(m_backBtn);
        // Stays hidden until checkRotation finds that books are to be shown.
        m_backBtn->setVisible(false);
        m_backBtn->setTouchable(false);
    }

    m_inviteFriendsMapBtn = m_ui->getChildByName("InviteFriendsMapBtn");
    if (m_inviteFriendsMapBtn) {
        if (auto* button = dynamic_cast<FrameButton*>(m_inviteFriendsMapBtn.get())) {
            button->setText(Locale::i().getString("invite.button", "Invite Friends And Get Boosters!!!"),
                            "inviteFriends_label.text_efct");
        }
        m_hudButtons->bindInvite(m_inviteFriendsMapBtn);
        if (layer) layer->addChild(m_inviteFriendsMapBtn);
        // Hidden for now; the displayButtonInvite hook passes the number of friends on to the HUD
        // buttons.
        m_inviteFriendsMapBtn->setVisible(false);
    }
    if (LevelsLayer* levels = m_map->levelsLayer()) levels->setInviteButton(m_inviteFriendsMapBtn);

    // 5. Settings and inbox; the HUD's own entry animation is skipped.
    m_settings = std::make_unique<MapSettingsPanel>(*m_ui);
    m_hudButtons->buildInbox();
    if (layer) {
        layer->addChild(m_settings->blocker());
        if (m_settings->panel()) layer->addChild(m_settings->panel());
    }

    // 6. Lives.
    m_lives = std::make_unique<LivesDisplay>(*m_ui, [this](const StatsVO& s) { m_statsVO = s; });
    m_getLivesBtn.bind(m_lives->getLivesBtn(), [this, alive] {
        if (alive) onGetLives();
    });

    // 7. Star flight and star widget.
    m_starsMover = std::make_unique<MapStarsMover>();
    m_quorShots = std::make_unique<QuorShotsWidget>(*m_ui, [this, alive] {
        if (alive) resetQuorOmbrastWidget();
    });
    m_quorCounter = m_ui->getChildByName("quorCounter");
    if (auto counter = std::dynamic_pointer_cast<FrameSprite>(m_quorCounter)) counter->setLoop(false);
    // Hidden, but still of use: displayStars takes its position and size as the target of the
    // flying stars.
    if (m_quorCounter) m_quorCounter->setVisible(false);

    // 8. Music.
    if (SfxMgr* sfx = SfxMgr::i()) sfx->crossfadeMusic(MAP_MUSIC);

    // 9-11. Profile, shop and offers; the sync animation has no use here.
    m_hudButtons->buildProfile();
    updateNumberNewAchivements();
    m_shopButtons = std::make_unique<MapShopButtons>(*this, *m_ui);
    if (auto sync = m_ui->getChildByName("syncAnimation")) sync->setVisible(false);

    // 12. Orientation, now and on every turn.
    m_rotation = RotationManager::makeListener([this, alive](bool landscape) {
        if (alive) onDeviceRotation(landscape);
    });
    // The first layout runs from here, through the manager or directly as landscape. checkRotation
    // uses m_hudButtons and m_shopButtons without a test, so this step cannot move above their
    // creation.
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_rotation);
        rotation->adviceOrientation(*m_rotation);
    } else {
        onDeviceRotation(true);
    }

    // 13. The HUD entry a second later.
    platform::Scheduler::i().delayCall(
        [this, alive] {
            if (alive) playIntro();
        },
        HUD_ENTRY_DELAY);

    // 14. Item grants and new stats.
    setLocalUpdateItemHandler();
    m_statsListener = platform::EventListener([this, alive](platform::Event& e) {
        if (!alive) return;
        auto* event = dynamic_cast<MapScreenEvent*>(&e);
        // Events of another class or without parameters are ignored.
        if (!event || event->params().empty()) return;
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // foreign payload is skipped.
        if (const auto* s = std::any_cast<StatsVO>(&event->params().front())) onStatsRefreshed(*s);
    });
    BasicController::getInstance().addEventListener(MapScreenEvent::STATS_UPDATED, m_statsListener);

    // 15. Online only: the greeting popups, the photo and the reminders.
    m_onEnterMapScreenPopupHelper = std::make_unique<OnEnterMapScreenPopupHelper>();
    // Tested once, while the screen is built; a connection that comes up later does not bring
    // these steps back.
    if (URLMonitor::i().isConnected()) {
        m_onEnterMapScreenPopupHelper->handleStartMapScreen(*this);
        m_hudButtons->askPhoto();
        if (LogicFacade* facade = Zarrow::i().playerIO()) facade->scheduleNoPlayedNotifications();
    }
    // The last statement on purpose: anything thrown above it makes the guard dispose the map and
    // the HUD.
    guard.built = true;
}

MapScreen::~MapScreen() { dispose(); }

// The hooks are one global set, so installing them replaces those of an earlier screen. Hooks that
// use this screen hold a token; the others capture nothing and need none.
void MapScreen::installMapHooks() {
    auto alive = m_lifetime.token();
    LevelsLayer::Hooks& hooks = LevelsLayer::hooks();
    // onClosed is handed on to the pregame screen; for a level's tap it is the callback that
    // clears the level's m_pregameOpen.
    hooks.openPregame = [](int32_t level, std::function<void()> onClosed) {
        auto pregame = std::make_shared<PregameScreen>(level, std::move(onClosed));
        pregame->loadAndDisplay(false, false);
    };
    hooks.openUnlockGates = [](int32_t gateId) { UnlockGatesScreen::display(gateId); };
    hooks.displayButtonInvite = [this, alive](size_t friends) {
        if (alive && !m_disposed) displayButtonInvite(friends);
    };
    hooks.uploadPointsLeaderboard = [](const std::vector<LevelSummaryVO>& levels) {
        PointsLeaderboard::uploadPointsLeaderboard(levels);
    };
    hooks.setGoal = [](const std::string& goal, int32_t value) {
        // The map reports goals by name; this one is recorded and the others are dropped.
        if (goal != "friendsCount") return;
        // In place: the events already queued with this record count the friends too.
        if (TavuAnalytics::Goals* goals = TavuAnalytics::i().goalsRecord()) goals->friendsCount = value;
    };
}

// Passes the frame's time to the star flight.
void MapScreen::updateWithDelta(double seconds) {
    if (m_disposed) return;
    if (m_starsMover) m_starsMover->update(seconds);
}

// ---- HUD entry ----

void MapScreen::playIntro() {
    // Comes from a delayed call, so the screen may have been disposed in the meantime.
    if (m_disposed || !m_ui) return;
    m_hudComplete = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
        if (alive) completeIntroAnim();
    });
    // Attached before play(), so that a COMPLETE raised at once is not missed.
    m_ui->addEventListener(platform::DisplayEvent::COMPLETE, m_hudComplete);
    m_ui->play();
}

// Runs at the end of the HUD clip. The listener is taken off first, so a later COMPLETE does not
// repeat the steps below.
void MapScreen::completeIntroAnim() {
    if (m_disposed) return;
    if (m_ui && m_hudComplete) m_ui->removeEventListener(platform::DisplayEvent::COMPLETE, m_hudComplete);
    m_hudEntered = true;
    m_lives->onStatsRefreshed(m_statsVO);
    m_lives->resetTimeBase();
    checkRotation();
    m_shopButtons->loadArt();
}

// ---- the map intro's end and the stars ----

void MapScreen::onIntroComplete() {
    if (m_disposed) return;
    // Goes before the reset on the next line, which is meant to find resetting enabled.
    m_quorShots->enableReset();
    resetQuorOmbrastWidget();
    if (m_map) m_map->zoomToLevel(m_statsVO.currentCountry(), m_statsVO.currentLevel());
    // Zero or less means that no level has just been passed, so there are no stars to show.
    if (m_statsVO.lastLevelPassed() > 0) {
        platform::Scheduler::i().delayCall(
            [this, alive = m_lifetime.token()] {
                if (alive) displayStars();
            },
            STARS_DELAY);
    }
}

void MapScreen::displayStars() {
    if (m_disposed || m_starsShown) return;
    // Set before the count is tested: even a call that shows nothing uses up the one showing per
    // screen.
    m_starsShown = true;
    const int32_t count = m_statsVO.lastStarsObtained();
    // A level passed without a star: nothing flies and the widget is not told.
    if (count <= 0) return;
    // With no target or no map nothing can fly, so the widget is told of the stars at once.
    if (!m_quorCounter || !m_map) {
        onEndDisplayStars();
        return;
    }
    const platform::Rectangle target(m_quorCounter->x(), m_quorCounter->y(), m_quorCounter->width(),
                                     m_quorCounter->height());
    // At most three stars fly: a count of 5 sends 3. The widget still gets the full 5 afterwards,
    // as onEndDisplayStars reads the stats again.
    m_starsMover->displayStars(std::min(count, 3), m_map->getScreenPosition(m_statsVO.lastLevelPassed()), target,
                               [this, alive = m_lifetime.token()] {
                                   if (alive) onEndDisplayStars();
                               });
}

void MapScreen::onEndDisplayStars() {
    if (m_disposed) return;
    m_quorShots->onStarArrived(m_statsVO.lastStarsObtained());
}

// A null argument keeps the stats the screen already has.
void MapScreen::resetQuorOmbrastWidget(const StatsVO* stats) {
    if (m_disposed) return;
    if (stats) m_statsVO = *stats;
    // An offline facade that has not synchronised yet starts doing so when there is a connection,
    // and the widget is left as it is. Without a connection it is reset from the local stats.
    if (neverSynchronised() && URLMonitor::i().isConnected()) {
        if (LogicFacade* facade = Zarrow::i().playerIO()) facade->synchronizeData(nullptr, nullptr);
        return;
    }
    m_quorShots->reset(m_statsVO.stars(), m_statsVO.totalStars(), m_statsVO.quorShots(),
                       m_statsVO.lastStarsObtained());
}

// ---- lives ----

void MapScreen::onStatsRefreshed(const StatsVO& stats) {
    // Tells just the lives display; m_statsVO changes through the callback given to it in the
    // constructor.
    if (m_disposed) return;
    m_lives->onStatsRefreshed(stats);
}

void MapScreen::refreshHearts(bool forceOnline) {
    if (m_disposed) return;
    m_lives->refreshHearts(forceOnline);
}

void MapScreen::onGetLives() {
    // Five hearts count as full: with 5 the tap does nothing, with 4 it goes on. The next test
    // keeps the lives screen from opening over the credits or over itself.
    if (m_disposed || m_statsVO.hearts() >= 5) return;
    if (m_hudButtons->creditsDisplaying() || GetLivesScreen::isDisplaying()) return;
    // While the lives screen is open the map does not react to item grants; the closing callback
    // registers the handler again.
    removeLocalUpdateItemHandler();
    GetLivesScreen::display(false, nullptr, [this, alive = m_lifetime.token()] {
        if (alive && !m_disposed) setLocalUpdateItemHandler();
    });
}

void MapScreen::setLocalUpdateItemHandler() {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    // Made once and then reused, because the facade has to be given the same pointer to remove it.
    if (!m_updateItemHandler) {
        m_updateItemHandler = std::make_shared<const std::function<void()>>([this, alive = m_lifetime.token()] {
            if (!alive || m_disposed) return;
            // The reply handler showed the indicator before calling: the map takes touches again at once.
            refreshHearts();
            IntermediateLoading::hide();
        });
    }
    try {
        facade->addUpdateItemSecondaryHandler(m_updateItemHandler);
    } catch (const std::logic_error&) {
        // A facade without server pushes has nothing to register with.
    }
}

// Does nothing when no handler was made. The empty catch matches the one in the registration: a
// facade that refuses to register may refuse this too.
void MapScreen::removeLocalUpdateItemHandler() {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade || !m_updateItemHandler) return;
    try {
        facade->removeUpdateItemSecondaryHandler(m_updateItemHandler);
    } catch (const std::logic_error&) {
    }
}

// ---- stats update ----

void MapScreen::updateStats(LogicOptions options) {
    if (m_disposed) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    // The reply may arrive after the screen is gone, hence the token; onStatsUpdated takes it from
    // there.
    facade->getStats(Zarrow::i().book(), [this, alive = m_lifetime.token()](const StatsVO& stats) {
        if (alive) onStatsUpdated(stats);
    }, options);
}

void MapScreen::onStatsUpdated(const StatsVO& stats) {
    if (m_disposed) return;
    LevelsLayer* levels = m_map ? m_map->levelsLayer() : nullptr;
    // Looked up before m_statsVO is overwritten, as the old current level is known from there
    // alone.
    MapLevel* before = levels ? levels->getMapLevel(m_statsVO.currentLevel()) : nullptr;
    MapLevel* after = levels ? levels->getMapLevel(stats.currentLevel()) : nullptr;
    m_statsVO = stats;
    // Going from level 12 to 13, 13 becomes current and 12 loses the mark. With an unchanged
    // level, or neither found, both pointers are equal and nothing is touched. In each pair
    // setCurrent goes first, because setHoverEffect reads the flag it sets.
    if (before != after) {
        if (after) {
            after->setCurrent(true);
            after->setHoverEffect();
        }
        if (before) {
            before->setCurrent(false);
            before->setHoverEffect();
        }
    }
    if (LogicFacade* facade = Zarrow::i().playerIO(); facade && levels) {
        // The raw levels pointer belongs to the map this screen owns, so the screen's token covers
        // it too.
        facade->getLevelsData(Zarrow::i().book(), [alive = m_lifetime.token(), levels](const std::vector<LevelSummaryVO>& data) {
            if (alive) levels->onLevelsData(data);
        });
    }
    // Hides the loading indicator without waiting for the level data, which may arrive later.
    IntermediateLoading::hide();
}

// ---- small operations ----

void MapScreen::updateNumberNewAchivements() {
    // This and the next four methods pass the call on, and ignore it after disposal or while the
    // constructor has not made the helper yet.
    if (!m_disposed && m_hudButtons) m_hudButtons->updateNumberNewAchivements();
}
void MapScreen::enableSyncBtn(bool visible) {
    if (!m_disposed && m_hudButtons) m_hudButtons->enableSyncBtn(visible);
}
void MapScreen::showMailInbox() {
    if (!m_disposed && m_hudButtons) m_hudButtons->showMailInbox();
}
void MapScreen::openChallenge() {
    if (!m_disposed && m_shopButtons) m_shopButtons->openChallenge();
}
void MapScreen::displayButtonInvite(size_t friends) {
    if (!m_disposed && m_hudButtons) m_hudButtons->displayButtonInvite(friends);
}

const std::vector<LevelSummaryVO>& MapScreen::logicLevels() const {
    // Something lasting to refer to when there is no levels layer, since the method returns a
    // reference.
    static const std::vector<LevelSummaryVO> none;
    LevelsLayer* levels = m_map ? m_map->levelsLayer() : nullptr;
    return levels ? levels->logicLevels() : none;
}
// Null after disposal, even though m_map still holds the object.
Map* MapScreen::map() const { return m_disposed ? nullptr : m_map.get(); }
const std::shared_ptr<platform::DisplayObject>& MapScreen::shopSpecialOffer() const {
    return m_shopButtons ? m_shopButtons->offerBtn() : NONE;
}
const std::shared_ptr<platform::DisplayObject>& MapScreen::inviteFriendsMapBtn() const { return m_inviteFriendsMapBtn; }
const std::shared_ptr<platform::DisplayObject>& MapScreen::backBtn() const { return m_backBtn; }

// ---- layout ----

void MapScreen::onDeviceRotation(bool landscape) {
    if (m_disposed) return;
    // Stored before checkRotation, which reads it to choose the layout.
    m_landscape = landscape;
    if (m_map) m_map->onDeviceRotation(landscape);
    checkRotation();
}

// Places the movable parts from the current stage size and their own sizes, so it can be run again
// at any time. It runs on every turn and once more when the HUD clip has ended.
void MapScreen::checkRotation() {
    if (m_disposed || !m_ui) return;
    const double W = stageWidth(), H = stageHeight();
    const bool books = Zarrow::i().displayBooks();
    // A missing part is skipped here and counts as size 0 in the two helpers below.
    auto place = [](const std::shared_ptr<platform::DisplayObject>& o, double x, double y) {
        if (!o) return;
        o->setX(x);
        o->setY(y);
    };
    auto width = [](const std::shared_ptr<platform::DisplayObject>& o) { return o ? o->width() : 0.0; };
    auto height = [](const std::shared_ptr<platform::DisplayObject>& o) { return o ? o->height() : 0.0; };
    const auto& profile = m_hudButtons->profile();
    const auto& inbox = m_hudButtons->inboxContainer();
    const auto& credits = m_creditsBtn;
    const auto& invite = m_inviteFriendsMapBtn;
    const auto& back = m_backBtn;
    LevelsLayer* levels = m_map ? m_map->levelsLayer() : nullptr;
    // The credits and the books' back button stand on the map's layer, in stage pixels, at the bottom right in
    // either orientation; the zoom button stands over them, clear of both and of the window's edge.
    if (books) {
        // Leaves 5 pixels between the buttons and 5 to the edge. With W 1136, back 100 wide and
        // credits 80 wide, credits runs from 946 to 1026 and back from 1031 to 1131.
        place(credits, W - (width(back) + width(credits) + 10), H - height(credits));
        // Centred on the credits button's height: with credits at y 560 and 80 high, a back button
        // 60 high stands at 570.
        place(back, W - (width(back) + 5), (credits ? credits->y() : 0) + (height(credits) - height(back)) / 2);
    } else {
        place(credits, W - 100, H - 100);
    }
    if (levels && levels->zoomButton()) {
        const double zoom = width(levels->zoomButton());
        const double right = credits ? credits->x() + width(credits) : W - 36;
        // The higher of the two buttons sets the limit; a missing one counts as the bottom edge.
        const double top = std::min(credits ? credits->y() : H, books && back ? back->y() : H);
        // Right edges line up, with 16 pixels between. The width serves as the height too: a 60
        // pixel button with right 1026 and top 560 goes to (966, 484).
        levels->setZoomButton(right - zoom, top - zoom - 16);
    }
    // The connection offer's words: beside its button in landscape, clear of the map's paths under the HUD; under
    // it in the narrow upright band.
    if (auto offer = m_ui->getChildByName("facebookPopup"); offer && offer->asContainer())
        place(offer->asContainer()->getChildByName("connectToVisitText_Label"), m_landscape ? 190 : 0, m_landscape ? 10 : 56);
    if (m_landscape) {
        place(m_ui, 0, 0);
        place(profile, 0, 0);
        place(inbox, 720, 0);
        place(invite, (W - width(invite)) / 2, H - height(invite));
    } else {
        // The HUD's middle band (x 256 to 896) fills the upright window; the inbox joins its top row, right of
        // the lives' timer, leaving the connection offer's words clear.
        place(m_ui, -256, 0);
        // The shift puts the HUD's x 256 at 0 and its 896 at 640 on the stage. Parts inside the
        // HUD keep HUD coordinates, so the inbox's 728 appears at 472.
        place(profile, 256, 128);
        place(inbox, 728, 0);
        place(invite, 345, H - height(invite));
    }
    if (books && back) {
        back->setVisible(true);
        back->setTouchable(true);
    }
    if (m_settings && m_settings->panel()) place(m_settings->panel(), W - 140, -20);
    // The shop buttons start under the profile: one 120 high gives y 120 in landscape and 248
    // upright, where it stands at 128. Without a profile they start at (0, 0).
    m_shopButtons->place(profile ? profile->x() : 0, profile ? profile->y() + profile->height() : 0);
}

// ---- disposal ----

void MapScreen::dispose() {
    if (m_disposed) return;
    // Taken off first, so that an item grant does not reach helpers that are being disposed.
    removeLocalUpdateItemHandler();
    if (m_hudButtons) m_hudButtons->dispose();
    if (m_onEnterMapScreenPopupHelper) m_onEnterMapScreenPopupHelper->dispose();
    if (m_shopButtons) m_shopButtons->dispose();
    if (m_map) {
        m_map->disposeAssets();
        m_map->removeFromParent();
        m_map->dispose();
    }
    if (m_ui) {
        if (m_hudComplete) m_ui->removeEventListener(platform::DisplayEvent::COMPLETE, m_hudComplete);
        m_ui->removeFromParent();
        m_ui->dispose();
    }
    // Released after the map has left the stage and been disposed.
    Assets::disposeAtlas("MapHighlightAtlas");
    m_getLivesBtn.unbind();
    if (m_settings) m_settings->dispose();
    if (m_lives) m_lives->dispose();
    if (m_quorShots) m_quorShots->dispose();
    if (m_starsMover) m_starsMover->dispose();
    // These three were moved to the map layer, so removing the HUD does not take them along.
    for (auto* part : {&m_creditsBtn, &m_backBtn, &m_inviteFriendsMapBtn}) {
        if (*part) (*part)->removeFromParent();
    }
    if (m_simplyLevelBtn) m_simplyLevelBtn->dispose();
    if (RotationManager* rotation = Zarrow::i().rotationManager(); rotation && m_rotation) {
        rotation->removeListener(m_rotation);
    }
    BasicController::getInstance().removeEventListener(MapScreenEvent::STATS_UPDATED, m_statsListener);
    // Empties the global hooks; a level tapped after this finds no openPregame and returns.
    LevelsLayer::hooks() = {};
    // Set at the end, so helpers disposed above can still reach the map through map(). From here
    // on the public methods return early and a second dispose does nothing.
    m_disposed = true;
    m_lifetime.reset();
}

} // namespace zarrow
