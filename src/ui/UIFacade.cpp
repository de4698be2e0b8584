/*
 * Drives the map mode from the loading screen to the intro as a chain of asynchronous steps joined
 * by two flag gates. displayMapUI() starts the first loads; when their flags are set, a connection
 * test leads to requestPlayerData(), and the last flag of the second group starts the asset queue.
 * Loaded assets are registered step by step on the frame clock, then the start menu or the map
 * with its intro follows. Callbacks that touch the facade carry a lifetime token which dispose()
 * resets, so late replies do nothing. displayMapUI() has to come first because it stores the
 * loader used by the later steps.
 */
#include "ui/UIFacade.h"

#include "Constants.h"
#include "DynamicCache/AssetsCacheManager.h"
#include "DynamicCache/ContentDownloader.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "logic/AchivementsVO.h"
#include "logic/Country.h"
#include "logic/FriendVO.h"
#include "logic/LogicFacade.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Scheduler.h"
#include "progress/AchivementType.h"
#include "services/TavuAnalytics.h"
#include "services/ZarrowTracker.h"
#include "ui/BareScreen.h"
#include "ui/IntermediateLoading.h"
#include "ui/Jukebox.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/MapScreen.h"
#include "ui/MessagePopup.h"
#include "ui/intro/IntroView.h"
#include "ui/ModeFonts.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/PregameModeWidget.h"
#include "ui/UILayers.h"
#include "util/PlatformUtils.h"
#include "util/URLMonitor.h"

#include <algorithm>
#include <ctime>
#include <iostream>

namespace zarrow {

namespace {
// The loader item and texture of the prizes' picture.
const std::string PRIZE_IMAGE = "magicObjectsImg";
// Kept outside the facade so that a new map mode still knows the menu was shown; the registry
// entry below sets it back to false.
bool& preMapMenuShown() {
    static bool shown = false;
    return shown;
}
// The variable exists for its initializer, which registers the reset during static initialization.
const bool registered = platform::ResetRegistry::add("UIFacade", [] { preMapMenuShown() = false; });

std::string toUpper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

bool UIFacade::showPreMapMenu() { return preMapMenuShown(); }
void UIFacade::setShowPreMapMenu(bool shown) { preMapMenuShown() = shown; }

UIFacade::UIFacade() : m_layers(std::make_shared<UILayers>()) {
    if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layers);
}

// dispose() returns at once on a second call, so an explicit call before destruction is fine.
UIFacade::~UIFacade() { dispose(); }

void UIFacade::progress(double value) {
    // The loading screen's progress never goes back.
    if (value <= m_progress || !m_loader) return;
    m_progress = value;
    m_loader->forceProgress(value);
}

void UIFacade::setFlag(Flag flag) {
    if (m_disposed) return;
    m_flags[flag] = true;
    // The enum's order picks the gate: flags up to ACHIEVEMENT_CATALOGUE belong to the first,
    // later ones to the second. A new flag must be placed in the enum accordingly.
    if (flag <= ACHIEVEMENT_CATALOGUE) checkFirstGate();
    else checkSecondGate();
}

void UIFacade::displayMapUI(Loader& loader) {
    m_mapDisplayed = true;
    m_loader = &loader;
    AchivementType::cleanAchivements();
    // Wraps a callback without arguments so that it runs only while the facade is alive.
    auto guard = [alive = m_lifetime.token()](auto fn) {
        return [alive, fn] {
            if (alive) fn();
        };
    };
    Zarrow::i().loadPlayerProgress(guard([this] {
        progress(0.01);
        setFlag(PROGRESS);
    }));
    // The achievement catalogue is requested only after the regions have answered, while the
    // player's progress loads independently of both.
    auto onCountries = guard([this, guard] {
        progress(0.01);
        setFlag(COUNTRIES);
        AchivementType::loadData(guard([this] {
            progress(0.01);
            setFlag(ACHIEVEMENT_CATALOGUE);
        }));
    });
    // An error is logged and then takes the same road as success, so a failed region file cannot
    // hold the first gate shut.
    Country::loadData(onCountries, [onCountries](const std::string& error) {
        std::cerr << "zarrow: regions: " << error << "\n";
        onCountries();
    });
}

void UIFacade::checkFirstGate() {
    if (m_firstGatePassed || !m_flags[PROGRESS] || !m_flags[COUNTRIES] || !m_flags[ACHIEVEMENT_CATALOGUE]) return;
    // Set before the test starts, so a flag set again cannot start a second round of requests.
    m_firstGatePassed = true;
    // The outcome of the test changes nothing: both roads go on alike.
    auto next = [this, alive = m_lifetime.token()] {
        if (alive) requestPlayerData();
    };
    try {
        URLMonitor::i().testConnection(next, next, CONNECTION_TEST_TIMEOUT);
    } catch (const std::exception& e) {
        // A monitor that cannot test counts as a failed test.
        std::cerr << "zarrow: connection test: " << e.what() << "\n";
        next();
    }
}

// Sends the requests side by side; the replies set flags of the second gate. The player's
// achievements are not among them, because onStats() asks for those once the stats are known.
void UIFacade::requestPlayerData() {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    auto alive = m_lifetime.token();
    facade->getSoundData([this, alive](const std::string& music, const std::string& effects) {
        if (!alive) return;
        if (SfxMgr* sfx = SfxMgr::i()) {
            // Any answer other than "on" switches the music or the effects off.
            sfx->enableMusic(music == "on");
            sfx->enableSound(effects == "on");
        }
        setFlag(SOUND);
    });
    facade->getShownTutorials([this, alive](const std::vector<std::string>& shown) {
        if (!alive) return;
        progress(0.01);
        m_shownTutorials = shown;
        // The tutorials already shown keep away from the levels played from this map on.
        TutorialManager::setShownTutorials(shown);
        setFlag(TUTORIALS);
    });
    facade->getPlayerPowerups([this, alive](const PlayerPowerupsVO& powerups) {
        if (!alive) return;
        BoostersStock& stock = BoostersStock::getInstance();
        for (const BoosterType* type : {&BoosterType::HAMMER, &BoosterType::PAVINA_MACHINE, &BoosterType::MOVES_POWERUP,
                                        &BoosterType::TIME_POWERUP}) {
            stock.setStock(*type, powerups.getPowerupCount(type->name()));
        }
        progress(0.05);
        setFlag(POWERUPS);
    });
    LogicOptions online;
    online.forceOnline = true;
    facade->getStats(Zarrow::i().book(), [this, alive](const StatsVO& stats) {
        if (alive) onStats(stats);
    }, online);
    facade->getPlayerMaxScore(Zarrow::i().book(), [this, alive](double score, double level) {
        if (!alive) return;
        m_bestScore = static_cast<int32_t>(score);
        m_bestLevel = static_cast<int32_t>(level);
        setFlag(MAX_SCORE);
    });
    auto social = PlatformFacade::of(facade);
    // Offers and challenges are requested only with both a server connection and a social session.
    // Otherwise their flags are set at once, so the gate does not wait for them.
    if (facade->connected() && social->ConnectedToSocialPlatform()) {
        facade->limitedTimeOffer([this, alive](int32_t seconds, const std::string& icon) {
            if (!alive) return;
            Zarrow::i().setTimeAvailableOffer(seconds);
            Zarrow::i().setIconAvailableOffer(icon);
            setFlag(OFFER);
        });
        facade->getChallengeData([this, alive](bool showWinner, int32_t number, int32_t level, int32_t endTime,
                                               const std::string& icon) {
            if (!alive) return;
            Zarrow& z = Zarrow::i();
            // An end time of -1 means there is no challenge. Otherwise it is a moment in epoch
            // seconds and the remaining time is stored: an end of 1000500 at time 1000000 gives
            // 500.
            if (endTime != -1) {
                z.setTimeChallenge(static_cast<int32_t>(endTime - std::time(nullptr)));
                z.setNumberChallenge(number);
                z.setLevelChallenge(level);
                z.setIconChallenge(icon);
            } else {
                z.setTimeChallenge(-1);
            }
            z.setDisplayWinnerChallenge(showWinner);
            setFlag(CHALLENGE);
        });
        // A reply that never comes would keep the loading screen up for good: after a while it counts as none.
        Time::i().deferredProcesses().addProcess(OFFER_ANSWER_TIMEOUT, [this, alive] {
            if (!alive) return;
            // An answer that comes after the timeout still stores its values and sets its flag
            // again, but m_queueStarted keeps the queue from starting twice.
            if (!m_flags[OFFER]) setFlag(OFFER);
            if (!m_flags[CHALLENGE]) setFlag(CHALLENGE);
        });
    } else {
        setFlag(OFFER);
        setFlag(CHALLENGE);
    }
}

void UIFacade::onStats(const StatsVO& stats) {
    if (m_disposed) return;
    // Stored before anything else, since the achievement check below and checkSecondGate() both
    // read m_statsVO.
    m_statsVO = stats;
    progress(0.1);
    Zarrow& z = Zarrow::i();
    ContentDownloader::i().setCurrentLevel(stats.currentLevel());
    z.setCurrentLevel(stats.currentLevel());
    z.setLevelsAvailable(stats.levelsAvailable());
    TavuAnalytics::i().setGoals({stats.hearts(), stats.stars(), stats.currentLevel(), 0});
    setFlag(STATS);
    // Setting a flag can run further steps within the call, so the state is tested again before
    // going on.
    if (m_disposed) return;
    LogicFacade* facade = z.playerIO();
    if (facade) {
        facade->getPlayerAchivements(z.book(), [this, alive = m_lifetime.token()](std::shared_ptr<AchivementsVO> record) {
            if (!alive) return;
            Zarrow::i().setAchivementsVO(record);
            // Without a record there is nothing to check, yet the call is still needed:
            // reportNextAchievement() is what sets PLAYER_ACHIEVEMENTS.
            if (!record) {
                reportNextAchievement();
                return;
            }
            record->checkAchivementsCompleted(m_statsVO, [this, alive](bool) {
                if (alive) reportNextAchievement();
            });
        });
    }
    if (stats.firstTime()) reportNewPlayer(stats);
}

// With a connection and a social session the report waits for the profile and carries the
// upper-cased gender; otherwise it goes out at once without one. The profile callback captures
// nothing from the facade, so it needs no lifetime token.
void UIFacade::reportNewPlayer(const StatsVO&) {
    LogicFacade* facade = Zarrow::i().playerIO();
    auto social = PlatformFacade::of(facade);
    if (URLMonitor::i().isConnected() && social->ConnectedToSocialPlatform()) {
        social->getMe(false, [](const FriendVO& me) {
            ZarrowTracker::instance().onNewPlayer(toUpper(me.gender));
            ZarrowTracker::instance().onClientDevice();
        });
        return;
    }
    ZarrowTracker::instance().onNewPlayer(std::nullopt);
    ZarrowTracker::instance().onClientDevice();
}

// Works through the newly earned achievements one at a time from the back of the list, each update
// calling this method again when it is done. With the ids A and B it reports B, then A, and the
// third call finds the list empty and sets the flag for the second gate.
void UIFacade::reportNextAchievement() {
    if (m_disposed) return;
    const auto& record = Zarrow::i().achivementsVO();
    if (record && !record->newachivementsBackup().empty()) {
        // Copied, because pop_back() destroys the element it came from.
        const std::string id = record->newachivementsBackup().back();
        record->newachivementsBackup().pop_back();
        // An id missing from the catalogue is reported with a goal of 0.
        auto entry = AchivementType::fromID(id);
        AchivementType::updatePlayerAchivements(id, entry ? entry->goal() : 0, true,
                                                [this, alive = m_lifetime.token()] {
                                                    if (alive) reportNextAchievement();
                                                });
        return;
    }
    setFlag(PLAYER_ACHIEVEMENTS);
    if (m_disposed) return;
    if (Constants::IS_MOBILE) {
        if (LogicFacade* facade = Zarrow::i().playerIO()) facade->synchronizeData(nullptr, nullptr);
    }
}

// Starts the asset queue once the flags from STATS through OFFER are all set. STATS is set only
// after m_statsVO has been filled, so the stats can be dereferenced below.
void UIFacade::checkSecondGate() {
    if (m_queueStarted) return;
    for (int f = STATS; f < FLAG_COUNT; ++f) {
        if (!m_flags[f]) return;
    }
    m_queueStarted = true;
    // Replaces the goals sent by onStats(): the best level, known only after its own reply, takes
    // the place of the current level.
    TavuAnalytics::i().setGoals({m_statsVO->hearts(), m_statsVO->stars(), m_bestLevel, 0});
    m_queue = platform::LoaderQueue::make("mapQueue");
    progress(0.15);
    const std::string version = "content/v" + Constants::VERSION;
    ModeFonts::queue(*m_queue);
    // The item names given here are the keys by which registerStep() finds the loaded XML and
    // picture, so both places must agree.
    m_queue->append(platform::LoaderKind::Xml,
                    PlatformUtils::expand(version + "/progress/winObjects/[HRES]winObjects.xml", true),
                    "magicObjectsXML");
    m_queue->append(platform::LoaderKind::Image,
                    PlatformUtils::expand(version + "/progress/winObjects/[HRES]winObjects.png", true),
                    PRIZE_IMAGE);
    MapAtlasPack::i().queueAssets(*m_queue);
    if (Jukebox* jukebox = Zarrow::i().jukebox()) jukebox->queueMapSounds(*m_queue);
    IntermediateLoading::QueueInitializationAssets(*m_queue);
    MapScreen::QueueInitializationAssets(*m_queue, &*m_statsVO);
    // onPackRegistered() tests the same platform and book conditions before it builds the menu;
    // change them together, or the menu may be built without its assets.
    if (Constants::IS_MOBILE && !Zarrow::i().displayBooks()) PreMapMenuScreen::QueueInitializationAssets(*m_queue);
    m_loader->partialLoad(0.15, 0.85);
    m_loader->load(m_queue, [this, alive = m_lifetime.token()] {
        if (alive) onQueueLoaded();
    }, false);
}

void UIFacade::onQueueLoaded() {
    if (m_disposed) return;
    m_loader->partialLoad(0, 1);
    registerStep(0);
}

// Steps 0 to 2 each schedule the next one after REGISTRATION_STEP, so the map atlas starts about 3
// * 0.25 = 0.75 s after the queue has loaded.
void UIFacade::registerStep(int step) {
    if (m_disposed) return;
    switch (step) {
    case 0:
        // A failure here is logged and the chain goes on, so the map can open without the prizes'
        // pictures.
        try {
            Assets::registerTextureFromLoader(PRIZE_IMAGE, PRIZE_IMAGE, true);
            Assets::registerAtlasFromLoader(PregameModeWidget::PRIZE_ATLAS, PRIZE_IMAGE, "magicObjectsXML", true);
        } catch (const std::exception& e) {
            std::cerr << "zarrow: map prizes: " << e.what() << "\n";
        }
        break;
    case 1:
        ModeFonts::registerLoaded();
        break;
    case 2:
        if (Jukebox* jukebox = Zarrow::i().jukebox()) jukebox->registerMapSounds();
        break;
    default:
        // The atlas reports its end through its own callback, so this branch returns without
        // scheduling another step.
        MapAtlasPack::i().registerAtlas([this, alive = m_lifetime.token()] {
            if (alive) onPackRegistered();
        });
        return;
    }
    Time::i().deferredProcesses().addProcess(REGISTRATION_STEP, [this, step, alive = m_lifetime.token()] {
        if (alive) registerStep(step + 1);
    });
}

void UIFacade::onPackRegistered() {
    if (m_disposed) return;
    AchivementType::getAchivementsFromXML();
    if (!IntermediateLoading::instance()) IntermediateLoading::init();
    progress(1);
    m_loader->forceProgress(1);
    m_loader->hideScreen();
    // On mobile, the first map of a run without the books display goes through the start menu, and
    // its callback builds the map. In the other cases the map is built right away.
    if (Constants::IS_MOBILE && !showPreMapMenu() && !Zarrow::i().displayBooks()) {
        m_preMapMenu = std::make_shared<PreMapMenuScreen>([this, alive = m_lifetime.token()] {
            if (!alive) return;
            setShowPreMapMenu(true);
            // Read before the menu's contents are disposed of in the next step.
            const bool connected = m_preMapMenu && m_preMapMenu->connectTouch();
            // The menu is calling from inside itself: its contents go, its object stays until the mode ends.
            if (m_preMapMenu) m_preMapMenu->disposeContents();
            if (!connected) {
                showMap();
                return;
            }
            // After a connection the stats are requested again and replace the earlier ones,
            // because prepareMap() builds the map from m_statsVO.
            Zarrow::i().playerIO()->getStats(Zarrow::i().book(), [this, alive](const StatsVO& stats) {
                if (!alive || m_disposed) return;
                m_statsVO = stats;
                showMap();
            });
        });
        m_preMapMenu->loadAndDisplay(false, false);
        return;
    }
    prepareMap();
    auto social = PlatformFacade::of(Zarrow::i().playerIO());
    if (social->connectAtInitialization()) {
        auto next = [this, alive = m_lifetime.token()] {
            if (alive) finish();
        };
        // Success, the second callback and an error all lead to finish(), so the intro does not
        // depend on the outcome; m_finished lets only the first call through.
        social->connectToPlatform(next, next, [next](const std::string&) { next(); });
        return;
    }
    finish();
}

void UIFacade::showMap() {
    if (m_disposed) return;
    prepareMap();
    finish();
}

// Builds the map screen and its intro, which stays undisplayed until finish(). If the screen's
// constructor throws, an error popup appears and both pointers stay null, which finish() and
// update() allow for.
void UIFacade::prepareMap() {
    try {
        m_mapScreen = std::make_shared<MapScreen>(*m_statsVO);
    } catch (const std::exception& e) {
        // Broken map content: say which file and what, and stay on a screen that cannot go further.
        std::cerr << "zarrow: map: " << e.what() << "\n";
        if (m_mapScreen) m_mapScreen->dispose();
        m_mapScreen.reset();
        auto popup = std::make_shared<MessagePopup>();
        popup->criticalError(e.what());
        return;
    }
    if (GatesController* gates = GatesController::getInstance()) gates->setStats(*m_statsVO);
    m_intro = std::make_unique<IntroView>([this, alive = m_lifetime.token()] {
        if (alive && m_mapScreen) m_mapScreen->onIntroComplete();
    });
}

void UIFacade::finish() {
    if (m_disposed || m_finished) return;
    m_finished = true;
    // Moving the pointer out leaves m_queue null, so dispose() will not unload the same queue
    // again. By now the registration steps have taken what they need from it.
    if (auto queue = std::move(m_queue)) {
        queue->unload();
        queue->dispose();
    }
    AssetsCacheManager::i().cacheFiles();
    if (m_intro) m_intro->display();
}

void UIFacade::update(double seconds) {
    // Ticks may come while assets are still loading; they do nothing until the map screen exists.
    if (!m_disposed && m_mapScreen) m_mapScreen->updateWithDelta(seconds);
}

void UIFacade::dispose() {
    if (m_disposed) return;
    // The flag and the token go first, so a callback set off by the teardown below finds the
    // facade already closed.
    m_disposed = true;
    m_lifetime.reset();
    if (Zarrow::i().testerApp()) return;
    // Screen and intro are disposed of before the atlases and textures released below. Moving each
    // pointer out first makes mapScreen() and intro() return null even during the teardown.
    if (auto screen = std::move(m_mapScreen)) screen->dispose();
    if (auto intro = std::move(m_intro)) intro->dispose();
    MapAtlasPack::i().dispose();
    // The prizes' atlas is the map's alone: a level decodes the same picture for itself.
    if (Assets::atlasIsRegister(PregameModeWidget::PRIZE_ATLAS)) Assets::disposeAtlas(PregameModeWidget::PRIZE_ATLAS);
    if (Assets::textureIsRegister(PRIZE_IMAGE)) Assets::disposeTexture(PRIZE_IMAGE);
    if (Jukebox* jukebox = Zarrow::i().jukebox()) jukebox->unloadMapSounds();
    if (auto menu = std::move(m_preMapMenu)) menu->disposeContents();
    BareScreen::disposeAll();
    if (auto layers = std::move(m_layers)) {
        layers->disposeAllContent();
        layers->removeFromParent();
    }
    // Still set only when the mode ends between the start of the queue and finish().
    if (auto queue = std::move(m_queue)) {
        queue->unload();
        queue->dispose();
    }
    // The animation scheduler and the frame clock's deferred calls are cleared by the central teardown that
    // called this, after every mode's facade.
}

} // namespace zarrow
