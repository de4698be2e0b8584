/*
 * Switches the game between its modes and drives its frame loop from one lazily made object.
 * init() creates the services and layer holders and hooks update() to the native stage, which has
 * to be set by then. A change to the map, the books or a level records the new state, tears the
 * old mode down, shows a new loader and only then builds on it. Each frame advances the shared
 * clock first, and the level, interface and countdowns use the resulting step. Progress loads as a
 * chain of callbacks, one book after another, ending in the same m_onDone slot that load() fills.
 */
#include "Zarrow.h"
#include "platform/core/ResetRegistry.h"

#include "LastLevelManager.h"
#include "DynamicCache/PathResolver.h"
#include "services/ActionsDetails.h"
#include "services/MailManager.h"
#include "services/ZarrowAdsManager.h"

#include <exception>
#include <iostream>
#include <stdexcept>

#include "BasicController.h"
#include "ContextRestoreHelper.h"
#include "DynamicCache/ContentDownloader.h"
#include "LevelLoader.h"
#include "Preloader.h"
#include "ScreenBlocker.h"
#include "SecondEvent.h"
#include "ZarrowLevel.h"
#include "display/RotationManager.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/GameView.h"
#include "foundation/Assets.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "loading/Loader.h"
#include "logic/LogicFacade.h"
#include "logic/PIOPayments.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Scheduler.h"
#include "platform/display/WakeRequests.h"
#include "progress/Progress.h"
#include "ui/BooksUIFacade.h"
#include "ui/Jukebox.h"
#include "ui/MessagePopup.h"
#include "ui/StackScreens.h"
#include "ui/UIFacade.h"
#include "ui/UILogo.h"

namespace zarrow {

namespace {
// Function-local, so the pointer is ready whenever it is first asked for, whatever the order of
// static initialisation.
std::unique_ptr<Zarrow>& slot() {
    static std::unique_ptr<Zarrow> instance;
    return instance;
}

// Takes the member by reference and leaves it null, so a second call on the same holder does
// nothing.
void disposeHolder(std::shared_ptr<platform::Container>& holder) {
    if (!holder) return;
    holder->removeChildren();
    if (auto* parent = holder->parent()) parent->removeChild(holder.get());
    holder->dispose();
    holder.reset();
}
} // namespace

// The order matters: progress is loaded in it, and getAbsoluteLevel() numbers the levels across
// the books in it.
const std::vector<std::string>& Zarrow::BOOKS_AVAILABLE() {
    static const std::vector<std::string> books{BOOK_VELLUMAR, BOOK_PAVINA};
    return books;
}

std::unordered_map<std::string, std::string>& Zarrow::platformVariables() {
    static std::unordered_map<std::string, std::string> variables;
    return variables;
}

Zarrow& Zarrow::i() {
    // The constructor is private, so std::make_unique could not reach it.
    if (!slot()) slot().reset(new Zarrow());
    return *slot();
}

// The central object and what it holds go first: they still use the registries below while they are torn down.
const bool Zarrow::s_resetRegistered = platform::ResetRegistry::add(
    "Zarrow",
    [] {
        resetForTests();
        platformVariables().clear();
    },
    platform::ResetRegistry::GAME);

void Zarrow::resetForTests() {
    // The frame listener captures the raw object pointer, so it has to leave the stage before the
    // object is destroyed; otherwise the next frame would call into freed memory.
    if (slot() && slot()->m_native && slot()->m_frameListener) {
        slot()->m_native->removeEventListener(platform::DisplayEvent::ENTER_FRAME, slot()->m_frameListener);
    }
    slot().reset();
}

Zarrow::Zarrow()
    : m_actionsDetails(std::make_unique<ActionsDetails>([](const std::string& path) {
          // The resolver is looked up at each call, not captured, so constructing the hub does not
          // touch it.
          return PathResolver::i().getPath(path);
      })) {}
// Defined here because the unique_ptr members hold types that the header only forward-declares;
// deleting them needs the full definitions.
Zarrow::~Zarrow() = default;

void Zarrow::setAdsManager(std::shared_ptr<ZarrowAdsManager> ads) {
    if (m_adsManager) throw std::runtime_error("Ads Manager already set");
    m_adsManager = std::move(ads);
}

MailManager& Zarrow::mailManager() {
    if (!m_mailManager) m_mailManager = std::make_unique<MailManager>();
    return *m_mailManager;
}

LastLevelManager& Zarrow::lastLevelManager() {
    if (!m_lastLevelManager) m_lastLevelManager = std::make_unique<LastLevelManager>();
    return *m_lastLevelManager;
}

// Only detaches the loop from the old stage. The new one gets no frames until registerUpdate()
// runs, which initViewHolders() does as its last step.
void Zarrow::setNativeStage(platform::NativeStage* native) {
    if (m_native && m_frameListener) m_native->removeEventListener(platform::DisplayEvent::ENTER_FRAME, m_frameListener);
    m_native = native;
}

// The holders exist before the facade starts, so a callback that fires at once can already display
// something. Without a facade, onReady is not called here.
void Zarrow::init(std::shared_ptr<platform::Container> root, std::shared_ptr<LogicFacade> facade,
                  std::function<void()> onReady) {
    m_jukebox = std::make_unique<Jukebox>();
    m_testerApp = false;
    auto* engine = platform::DisplayEngine::current();
    m_rotationManager = engine ? std::make_unique<RotationManager>(*engine) : std::make_unique<RotationManager>();
    initViewHolders(std::move(root));
    m_playerIO = std::move(facade);
    if (m_playerIO) {
        // An empty onReady becomes a no-op, so the facade is always handed a callable function.
        m_playerIO->init(onReady ? std::move(onReady) : [] {}, [this](const std::string& e) { onError(e); });
    }
}

void Zarrow::initViewHolders(std::shared_ptr<platform::Container> root) {
    m_root = std::move(root);
    disposeHolder(m_uiHolder);
    disposeHolder(m_gameHolder);
    disposeHolder(m_loadingHolder);
    m_loadingHolder = std::make_shared<platform::Container>();
    m_uiHolder = std::make_shared<platform::Container>();
    m_gameHolder = std::make_shared<platform::Container>();
    if (m_root) {
        // Added first, so this opaque black square lies behind the three holders. It belongs to
        // the root and not to a holder, so dispose() leaves it in place when it replaces them.
        m_root->addChild(std::make_shared<ScreenBlocker>(0, 1));
        m_root->addChild(m_gameHolder);
        m_root->addChild(m_uiHolder);
        m_root->addChild(m_loadingHolder);
    }
    ContextRestoreHelper::contextRestoreHelper().init();
    registerUpdate();
}

void Zarrow::registerUpdate() {
    if (!m_native) return;
    // Dropping the earlier registration keeps update() at one run per frame when the holders are
    // set up again.
    if (m_frameListener) m_native->removeEventListener(platform::DisplayEvent::ENTER_FRAME, m_frameListener);
    m_frameListener = platform::EventListener([this](platform::Event&) { update(); });
    m_native->addEventListener(platform::DisplayEvent::ENTER_FRAME, m_frameListener);
}

void Zarrow::load(std::function<void()> onDone) {
    m_onDone = std::move(onDone);
    // Adding the holder again brings the loading layer to the front of the root.
    if (m_root && m_loadingHolder) m_root->addChild(m_loadingHolder);
    SfxMgr::init(0.3, 0.4);
    Preloader::i().hide();
    // Runs a copy, because the callback may start another load that overwrites m_onDone while it
    // is still executing.
    if (auto done = m_onDone) done();
}

// Has to run before the next mode is built: it replaces the holders and purges the scheduler and
// the clock's deferred calls, so anything attached or scheduled earlier would be lost. The root,
// the logic facade, the progress and the countdown values stay.
void Zarrow::dispose() {
    // The level's view first (its HUD with it, once there is one), then its tile views; a failure of the tiles'
    // teardown does not stop the rest.
    if (GameView* view = GameView::current()) view->dispose();
    if (BoardTilesManager* tiles = BoardTilesManager::current()) {
        try {
            tiles->dispose();
        } catch (const std::exception& e) {
            std::cerr << "zarrow: tile views: " << e.what() << "\n";
        }
    }
    for (const char* atlas : {"PatchedPrizeAtlas", "GameUIAtlas", "ExtraModeAtlas"}) {
        if (Assets::atlasIsRegister(atlas)) Assets::disposeAtlas(atlas);
    }
    if (Assets::textureIsRegister("PrizeIngame")) Assets::disposeTexture("PrizeIngame");

    // Moving the pointer out empties the member before the teardown starts, so uiFacade() reads
    // null meanwhile and a nested or repeated dispose() finds nothing to do. The books interface,
    // logo and level below follow the same pattern.
    if (auto facade = std::move(m_uiFacade)) facade->dispose();
    if (auto facade = std::move(m_booksUIFacade)) facade->dispose();
    if (auto logo = std::move(m_logo)) logo->dispose();

    if (auto level = std::move(m_zarrowLevel)) {
        level->dispose();
        if (auto loader = std::move(m_levelLoader)) loader->dispose();
    }
    m_levelLoader.reset();

    for (auto* holder : {&m_uiHolder, &m_gameHolder, &m_loadingHolder}) {
        if (*holder) {
            (*holder)->removeChildren();
            if (auto* parent = (*holder)->parent()) parent->removeChild(holder->get());
            (*holder)->dispose();
        }
    }
    // Fresh, empty layers in the same back-to-front order as initViewHolders(): game, interface,
    // loading. They are made even without a root, so the holder getters do not return null after a
    // teardown.
    m_gameHolder = std::make_shared<platform::Container>();
    m_uiHolder = std::make_shared<platform::Container>();
    m_loadingHolder = std::make_shared<platform::Container>();
    if (m_root) {
        m_root->addChild(m_gameHolder);
        m_root->addChild(m_uiHolder);
        m_root->addChild(m_loadingHolder);
    }

    // Popups live in the holders just torn down; none outlives its mode.
    MessagePopup::disposeAll();
    Assets::unregisterAllFonts();
    Assets::disposeAllTextures();
    // Drops what the old mode still had pending, such as a TimeoutCall waiting for its time-out,
    // so it cannot fire into the new mode.
    platform::Scheduler::i().purge();
    Time::i().purge();
    StackScreens::i().clearStackScreens();
}

// m_loader is set before display() runs, so loader() already returns the new one while the screen
// is being built.
void Zarrow::showLoadingScreen(bool fromLogo) {
    m_loader = std::make_shared<Loader>();
    m_loader->display(fromLogo);
}

// An absent book or an initial level of -1 keeps the current value. The state is set first so that
// m_lastDisplayState names the mode being left: coming from the logo with fromLogo true passes
// true to the loading screen, and from any other mode it passes false.
void Zarrow::displayMap(bool fromLogo, std::optional<std::string> book, int32_t bookInitialLevel) {
    setDisplayState(DISPLAYING_MAP);
    if (book) m_book = *book;
    if (bookInitialLevel != -1) m_bookInitialLevel = bookInitialLevel;
    dispose();
    showLoadingScreen(m_lastDisplayState == DISPLAYING_LOGO && fromLogo);
    // No payments service exists before a backend connection made one.
    if (LogicFacade* facade = playerIO()) {
        try {
            if (auto payments = facade->payments()) payments->onGameRestarted();
        } catch (const std::logic_error&) {
            // A facade without payments.
        }
    }
    m_uiFacade = std::make_shared<UIFacade>();
    m_uiFacade->displayMapUI(*m_loader);
}

void Zarrow::redisplayMap() {
    setDisplayState(DISPLAYING_MAP);
    dispose();
    showLoadingScreen(false);
    m_uiFacade = std::make_shared<UIFacade>();
    m_uiFacade->displayMapUI(*m_loader);
}

void Zarrow::displayNewBooks(bool fromLogo, bool showButtons) {
    setDisplayState(DISPLAYING_NEWBOOKS);
    dispose();
    showLoadingScreen(m_lastDisplayState == DISPLAYING_LOGO && fromLogo);
    m_booksUIFacade = std::make_shared<BooksUIFacade>();
    m_booksUIFacade->displayBooksUI(*m_loader, showButtons);
}

// Unlike the map, the books and the levels, the logo tears nothing down and shows no loader; the
// next dispose() removes it.
void Zarrow::displayLogo(const std::vector<std::string>& completedBooks) {
    setDisplayState(DISPLAYING_LOGO);
    m_logo = std::make_shared<UILogo>(completedBooks);
}

void Zarrow::displayBook() { setDisplayState(DISPLAYING_BOOK); }

// After dispose() there is no current level, so update() skips the level step until
// setZarrowLevel() supplies one.
void Zarrow::playLevel(int32_t levelIndex, std::function<void()> onDisplayed) {
    setDisplayState(DISPLAYING_LEVEL);
    dispose();
    showLoadingScreen(false);
    m_levelLoader = std::make_shared<LevelLoader>(levelIndex, m_loader, m_playingChallenge);
    m_levelLoader->loadAndDisplay(std::move(onDisplayed));
}

void Zarrow::replayLevel() {
    if (!m_zarrowLevel) return;
    // Read before dispose(), which releases the level and its data. The display state is left as
    // it is, so a replay does not change m_lastDisplayState.
    const int32_t index = m_zarrowLevel->levelData().index();
    dispose();
    showLoadingScreen(false);
    m_levelLoader = std::make_shared<LevelLoader>(index, m_loader, m_playingChallenge);
    m_levelLoader->loadAndDisplay(nullptr);
}

void Zarrow::update() {
    // The restart may register the loop again before it returns; only this registration goes.
    const platform::EventListener running = m_frameListener;
    // True means a restart took over, so the rest of this frame is skipped.
    if (ContextRestoreHelper::contextRestoreHelper().update()) {
        if (m_native && running) m_native->removeEventListener(platform::DisplayEvent::ENTER_FRAME, running);
        return;
    }
    // The clock moves before anything reads it, so the level, the interface and both countdowns
    // share one step.
    Time::i().update();
    const double step = Time::i().elapsedTime();
    ContentDownloader::i().update();
    if (m_zarrowLevel && m_zarrowLevel->alive()) m_zarrowLevel->update(step);
    if (m_playerIO) m_playerIO->update();
    if (m_uiFacade) m_uiFacade->update(step);
    countDown(m_timeAvailableOffer, m_offerAccumulator, step, SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER);
    countDown(m_timeChallenge, m_challengeAccumulator, step, SecondEvent::ONE_SECOND_CHALLENGE);
    // Last, because the choice depends on what this frame left behind: a countdown that has just
    // reached 0 no longer asks for frames.
    requestNextFrame();
}

void Zarrow::requestNextFrame() const {
    // The frame clock advances at most Time::MAX_STEP a frame, so what counts on it (the countdowns, the deferred
    // calls) needs frames at least that often to keep pace with real time; a level runs on every frame while its
    // board plays, and at that pace while it waits for the player.
    constexpr double CLOCK_PACE = Time::MAX_STEP * 0.8;
    if (m_zarrowLevel && m_zarrowLevel->alive()) {
        const ControllerManager* controller = m_zarrowLevel->controller();
        // A level without a controller counts as busy and asks for the next frame with no delay.
        // With no level, no countdown and no deferred call, nothing is requested here.
        platform::WakeRequests::within(controller && controller->boardAtRest() ? CLOCK_PACE : 0);
    } else if (m_timeAvailableOffer > 0 || m_timeChallenge > 0 || Time::i().deferredProcesses().size() > 0) {
        platform::WakeRequests::within(CLOCK_PACE);
    }
}

// Takes one off the value each time the summed steps pass one second. With steps of 0.3 the sum
// goes 0.3, 0.6, 0.9, 1.2, so the fourth frame counts and the sum restarts from 0.
void Zarrow::countDown(double& value, double& accumulator, double step, const std::string& type) {
    // Written as a negation so that an unset value, which is not a number, also returns: every
    // comparison with it is false.
    if (!(value > 0)) return;
    accumulator += step;
    if (accumulator > 1) {
        accumulator = 0;
        value -= 1;
        // Sent after the subtraction, so listeners read the new remaining time; the last event
        // arrives with the value at 0.
        SecondEvent event(type);
        BasicController::getInstance().dispatchEvent(event);
    }
}

// Reads the current book first, then onProgressLoaded() goes through the full list. That list is
// kept, so once it is complete a later call reloads only the current book before it finishes.
void Zarrow::loadPlayerProgress(std::function<void()> onDone) {
    m_onDone = std::move(onDone);
    m_playerProgress = std::make_shared<Progress>();
    m_playerProgress->init(m_book, [this] { onProgressLoaded(); }, [this](const std::string& e) { onError(e); });
}

void Zarrow::onProgressLoaded() {
    if (!m_allProgress) m_allProgress = std::make_shared<std::vector<std::shared_ptr<Progress>>>();
    // The list's size doubles as the position in the chain: at 0 the first book is loaded, at 1
    // the second, and at 2 the chain ends.
    if (m_allProgress->size() != BOOKS_AVAILABLE().size()) {
        const std::string& next = BOOKS_AVAILABLE()[m_allProgress->size()];
        auto progress = std::make_shared<Progress>();
        // Added before init(), so the size has already grown when a callback comes back here, even
        // if it does so immediately; otherwise the same book would be requested again.
        m_allProgress->push_back(progress);
        // A book whose progress cannot be read is left out of the others' numbering; the map still opens.
        progress->init(next, [this] { onProgressLoaded(); }, [this, next](const std::string& e) {
            std::cerr << "zarrow: progress of " << next << ": " << e << "\n";
            onError(e);
            onProgressLoaded();
        });
        return;
    }
    if (auto done = m_onDone) done();
}

// Replaces only the current book's progress; the list behind getAbsoluteLevel() keeps its own
// objects, and m_onDone is not used.
void Zarrow::resetProgressFile(std::function<void()> onDone, std::function<void()> onFailure) {
    m_playerProgress = std::make_shared<Progress>();
    m_playerProgress->init(m_book, std::move(onDone), [this, onFailure](const std::string& e) {
        onError(e);
        if (onFailure) onFailure();
    });
}

// Subtracts each book's total until the rest fits. With books of 100 and 50 levels, 100 is level
// 100 of the first, 120 is level 20 of the second, and 151 gives no level. Before the list exists
// there is no level either.
std::optional<LevelVO> Zarrow::getAbsoluteLevel(int32_t n) const {
    if (!m_allProgress) return std::nullopt;
    int32_t r = n;
    for (const auto& progress : *m_allProgress) {
        const int32_t total = progress->getTotalNumberOfLevels();
        if (total >= r) return progress->getLevel(r);
        r -= total;
    }
    return std::nullopt;
}

bool Zarrow::isKindeVersion() const {
    auto& vars = platformVariables();
    // Uses find() because operator[] would insert the missing key; an absent key simply reads as
    // false.
    auto it = vars.find("android.subplatform");
    return it != vars.end() && it->second == "kindle";
}

} // namespace zarrow

