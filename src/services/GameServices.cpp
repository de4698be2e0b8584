/*
 * Connects the content, progress, logic and achievement service interfaces to the running game.
 * installGameServices puts the implementations in place; most of their methods then look up the
 * current state through Zarrow::i() at each call, so they follow a changed facade or screen and
 * handle its absence. Level downloads and the progress text go through loader queues, and the
 * status picture is the main state held here between calls.
 */
#include "services/GameServices.h"

#include "logic/AchivementsVO.h"
#include "progress/ProgressXml.h"
#include "logic/Country.h"
#include "DynamicCache/LevelAssetsCacheHelper.h"
#include "DynamicCache/LevelAssetsQueue.h"
#include "DynamicCache/PathResolver.h"
#include "LevelAssetsResolver.h"
#include "Main.h"
#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "foundation/Locale.h"
#include "platform/device/LoaderQueue.h"
#include "progress/LevelVO.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"
#include "ui/NotificationAchivementScreen.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/MapScreen.h"
#include "ui/UIFacade.h"
#include "logic/StatsVO.h"
#include "util/URLMonitor.h"
#include "services/ZarrowExternalGameServices.h"
#include "services/ZarrowExternalSyncronization.h"
#include "services/ZarrowTracker.h"

#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/PathResolver.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/backend/Backend.h"
#include "platform/device/FileSystem.h"
#include "platform/device/HttpClient.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <iostream>
#include <stdexcept>

namespace zarrow {

namespace {

// A level's files on a loader queue of their own; the background downloader's unit of work.
class CachedLevelQueue : public LevelAssetsQueue {
public:
    // Fills the queue with the level's files but loads nothing yet; resolveUrls can still change
    // the addresses before start is called.
    CachedLevelQueue(const LevelVO& level, const std::string& name, std::string suffix)
        : m_queue(platform::LoaderQueue::make(name)), m_level(level), m_suffix(std::move(suffix)) {
        LevelAssetsCacheHelper::queueLevelAssets(m_level, m_suffix, *m_queue, true);
    }
    ~CachedLevelQueue() override { dispose(); }

    void resolveUrls(const Resolve& resolve) override {
        // Each item's address is replaced by what resolve makes of its present one, so a second
        // call would resolve addresses that are already resolved.
        for (const auto& item : m_queue->items()) item->setUrl(resolve(item->url()));
    }
    void start(std::function<void()> onComplete, std::function<void(const std::string&)> onError) override {
        m_complete = platform::EventListener([onComplete](platform::Event&) {
            if (onComplete) onComplete();
        });
        // The listener holds the queue weakly, since a shared pointer in a listener registered on
        // that same queue could keep both alive.
        m_error = platform::EventListener([onError, q = std::weak_ptr(m_queue)](platform::Event& e) {
            // The first error cancels the rest of the level before onError is told, as a level
            // with a missing file is of no use.
            if (auto queue = q.lock()) queue->cancel();
            if (onError) onError(static_cast<platform::LoaderQueueEvent&>(e).message());
        });
        m_queue->addEventListener(platform::LoaderQueue::COMPLETE, m_complete);
        m_queue->addEventListener(platform::LoaderQueue::ERROR, m_error);
        m_queue->start();
    }
    void pause() override { m_queue->pause(); }
    void resume() override { m_queue->resume(); }
    void cacheAndDisposeAll() override {
        const std::string item = LevelAssetsCacheHelper::LEVEL_BINARY + m_suffix;
        auto content = m_queue->getContent(item);
        // The level's binary is checked before anything is handed to the cache, so a level without
        // its main file is reported by an exception instead of being cached in part.
        if (!content || !content->bytes) throw std::runtime_error(LevelAssetsResolver::getLevelFile(m_level) + ": not loaded");
        LevelAssetsCacheHelper::cahceAndDisposeAllElements(m_level, m_suffix, *m_queue);
    }
    void dispose() override { m_queue->dispose(); }

private:
    std::shared_ptr<platform::LoaderQueue> m_queue;
    LevelVO m_level;
    std::string m_suffix;
    platform::EventListener m_complete;
    platform::EventListener m_error;
};

} // namespace

std::string GameProgressContent::getPath(const std::string& logicalPath) {
    return PathResolver::i().getPath(logicalPath);
}

// Loads one text on a queue of its own and answers through one of the two callbacks. Both item
// callbacks hold the queue, which is what keeps it alive after this method returns.
void GameProgressContent::loadText(const std::string& path, TextCallback onText, TextCallback onError) {
    auto queue = platform::LoaderQueue::make("progressText");
    platform::LoaderItem::Options options;
    // The queue holds itself through its item until the item has answered; then it goes.
    options.onComplete = [queue, onText](platform::LoaderItem& item) {
        const std::shared_ptr<const platform::LoaderContent>& content = item.content();
        // Copied out before the queue is disposed. An item that completes without text gives an
        // empty string to onText, not a call of onError.
        std::string text = content && content->text ? *content->text : std::string();
        // A leading UTF-8 byte order mark is three bytes long and is no part of the text, so it is
        // cut off.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        queue->dispose();
        if (onText) onText(text);
    };
    options.onError = [queue, onError](platform::LoaderItem&, const std::string& message) {
        queue->dispose();
        if (onError) onError(message);
    };
    queue->append(platform::LoaderKind::Text, path, "progress", std::move(options));
    queue->start();
}

bool GameContentServices::hasLogicFacade() const { return Zarrow::i().playerIO() != nullptr; }
bool GameContentServices::connected() const {
    auto* facade = Zarrow::i().playerIO();
    // No facade counts as not connected.
    return facade && facade->connected();
}
std::string GameContentServices::book() const { return Zarrow::i().book(); }
const Progress* GameContentServices::playerProgress() const { return Zarrow::i().playerProgress(); }
std::unique_ptr<LevelAssetsQueue> GameContentServices::makeLevelQueue(const LevelVO& level, const std::string& name,
                                                                      const std::string& suffix) {
    return std::make_unique<CachedLevelQueue>(level, name, suffix);
}

std::string GameLogicServices::book() const { return Zarrow::i().book(); }
LogicFacade* GameLogicServices::playerIO() const { return Zarrow::i().playerIO(); }
int32_t GameLogicServices::totalLifes() const { return Zarrow::i().totalLifes(); }
void GameLogicServices::setTotalLifes(int32_t lives) { Zarrow::i().setTotalLifes(lives); }
std::string GameLogicServices::countryResidence() const { return Zarrow::i().countryResidence(); }
void GameLogicServices::setCountryResidence(const std::string& c) { Zarrow::i().setCountryResidence(c); }
int32_t GameLogicServices::totalKeys() const { return Zarrow::i().totalKeys(); }
void GameLogicServices::setTotalKeys(int32_t keys) { Zarrow::i().setTotalKeys(keys); }
bool GameLogicServices::isMapDisplayed() const {
    // The map state alone is not enough: while a loading screen is up the answer is false.
    return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP && !Zarrow::i().isLoadingScreen();
}
bool GameLogicServices::isNetworkConnected() const { return URLMonitor::i().isConnected(); }

std::shared_ptr<const FileStoreClient> GameContentServices::backendClient() const {
    // The cast gives null both when there is no facade and when it is of another kind. Null is
    // also returned without a worker or a client, so the caller must be ready to go without a file
    // store.
    auto* facade = dynamic_cast<OfflineLogicFacade*>(Zarrow::i().playerIO());
    if (!facade || !facade->onlineData().worker()) return nullptr;
    auto client = facade->onlineData().worker()->client();
    return client ? std::make_shared<BackendFileStore>(std::move(client)) : nullptr;
}

std::string BackendFileStore::downloadUrl(const std::string& path) const { return m_client->fileStoreUrl(path); }

bool GameLogicServices::hasMapScreen() const {
    UIFacade* ui = Zarrow::i().uiFacade();
    // Unlike isMapDisplayed, this asks for an existing map screen object and takes no account of a
    // loading screen.
    return ui && ui->mapScreen() && Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP;
}

namespace {
// Gives the map screen only while it can still be used; null stands for no UI, no screen or a
// disposed one. It does not look at the display state.
MapScreen* shownMapScreen() {
    UIFacade* ui = Zarrow::i().uiFacade();
    MapScreen* screen = ui ? ui->mapScreen() : nullptr;
    return screen && !screen->disposed() ? screen : nullptr;
}
} // namespace

void GameLogicServices::enableSyncBtn(bool enabled) {
    if (MapScreen* screen = shownMapScreen()) screen->enableSyncBtn(enabled);
}

void GameLogicServices::statsSynchronised(const StatsVO& stats) {
    MapScreen* screen = shownMapScreen();
    // Without a usable map screen the gates are not updated either.
    if (!screen) return;
    screen->resetQuorOmbrastWidget(&stats);
    if (GatesController* gates = GatesController::getInstance()) gates->setStats(stats);
}

// This resolver is built without a file store, in contrast to the one made by useBackendContent.
void GameLogicServices::useLocalContent() { PathResolver::install(std::make_unique<CachePathResolver>()); }

void GameLogicServices::useBackendContent(std::shared_ptr<platform::BackendClient> client, std::function<void()> onOk,
                                          std::function<void()> onError) {
    // Without a client the resolver installed so far stays in place and only onError runs.
    if (!client) {
        if (onError) onError();
        return;
    }
    auto resolver = std::make_unique<CachePathResolver>(std::make_shared<BackendFileStore>(std::move(client)));
    // The plain pointer is taken before the move, because the unique pointer is empty afterwards
    // and init still has to be called.
    CachePathResolver* started = resolver.get();
    PathResolver::install(std::move(resolver));
    // Comes after the install: a successful init resets the progress file, and GameProgressContent
    // asks the installed resolver for its paths. onOk therefore waits for both steps, and a
    // failure in either is passed to onError.
    started->init([onOk, onError] { Zarrow::i().resetProgressFile(onOk, onError); },
                  [onError](const platform::HttpError&) {
                      if (onError) onError();
                  });
}

bool GameLogicServices::canShowStatus() const {
    auto* engine = platform::DisplayEngine::current();
    // All three conditions count: an engine exists, has started and is not yet disposed.
    return engine && engine->started() && !engine->disposed();
}

void GameLogicServices::makeStatusPictures() {
    // The order must match the values of StatusPicture, which showStatus uses as indexes into the
    // pictures made here.
    static const char* const names[] = {"statusOnline", "statusOffline", "statusLoading"};
    // Set before the attempt, so files that cannot be read are tried and reported once and not at
    // every showStatus call.
    m_statusPicturesTried = true;
    try {
        auto& files = platform::FileSystem::i();
        auto texture = platform::Texture::fromPngFile((files.appDirectory() / STATUS_IMAGE).string());
        m_statusAtlas = std::make_shared<platform::TextureAtlas>(
            texture, files.readText(files.appDirectory() / STATUS_ATLAS), STATUS_ATLAS);
        for (int k = 0; k < 3; ++k)
            if (auto region = m_statusAtlas->getTexture(names[k])) m_statusPictures[k] = std::make_shared<platform::Image>(region);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: status pictures: " << e.what() << "\n";
    }
}

void GameLogicServices::showStatus(StatusPicture picture) {
    auto* engine = platform::DisplayEngine::current();
    if (!engine) return;
    // Made once; made again when a teardown of the display freed their pixels.
    const auto& current = m_statusPictures[static_cast<int>(picture)];
    // The disposed texture is looked for on the requested picture only, but all three are made
    // again, since they share one atlas.
    if (!m_statusPicturesTried || (current && current->texture() && current->texture()->disposed())) {
        // The old picture leaves the stage before its replacement is made; otherwise it would stay
        // there with no member pointing to it.
        if (m_shownStatus) m_shownStatus->removeFromParent();
        m_shownStatus = nullptr;
        makeStatusPictures();
    }
    const auto& shown = m_statusPictures[static_cast<int>(picture)];
    // When the requested picture could not be made, the method ends here and leaves any other
    // picture on show.
    if (!shown) return;
    // One status picture is on the stage at a time, so a different one is taken off first.
    if (m_shownStatus && m_shownStatus != shown) m_shownStatus->removeFromParent();
    m_shownStatus = shown;
    const auto& stage = engine->stage();
    // Above everything else, also what was added since it was placed; in the corner of the window as it is now.
    if (shown->parent() != stage.get() || stage->getChildIndex(shown.get()) != stage->numChildren() - 1)
        stage->addChild(shown);
    // The margin and the picture's own size are taken from the stage's far edge: on a stage 1000
    // wide, a picture 50 wide starts at 950 less the margin. Working it out at each call follows a
    // resized window.
    shown->setX(stage->stageWidth() - STATUS_MARGIN - shown->width());
    shown->setY(stage->stageHeight() - STATUS_MARGIN - shown->height());
}

void GameLogicServices::setStatusAlpha(double alpha) {
    if (m_shownStatus) m_shownStatus->setAlpha(alpha);
}

void GameLogicServices::hideStatus() {
    if (m_shownStatus) m_shownStatus->removeFromParent();
    // Only the reference to what is on show is cleared; the pictures themselves are kept for the
    // next showStatus.
    m_shownStatus = nullptr;
}

void GameLogicServices::accountSetAside(const AccountSetAside& report) {
    Main::tellPlayer(platform::NativeDialog::Notice::Warning,
                     "The saved player data could not be used (" + report.reason + "). It was kept as " +
                         report.keptAs + " and a new account starts.");
}

void GameLogicServices::showLoadingIndicator() { IntermediateLoading::display(); }

void GameLogicServices::showCriticalError(const std::string& text) {
    // The popup keeps itself on screen; it never closes.
    std::make_shared<MessagePopup>()->criticalError(text);
}

void GameLogicServices::showMergeReload() {
    auto popup = std::make_shared<MessagePopup>();
    // The text must be in place before display() puts the popup up.
    popup->changeText(Locale::i().getString(MERGE_RELOAD_KEY, MERGE_RELOAD_TEXT));
    // The map on show was built from the data before the merge.
    popup->setCloseCallback([] { Zarrow::i().redisplayMap(); });
    popup->display();
}

void GameLogicServices::mergeFailed() {
    // The connection is dropped before the map is shown again, so the player goes on without it
    // after a failed merge.
    PlatformFacade::of(Zarrow::i().playerIO())->disconnect();
    Zarrow::i().displayMap();
}

std::string GameAchivementServices::book() { return Zarrow::i().book(); }

std::optional<AchivementServices::Region> GameAchivementServices::getCountryByName(const std::string& name) {
    const auto country = Country::getCountryByName(name);
    // A region needs two levels, as the next line reads the first two entries. A country listing 5
    // and 9 gives its name with 5 and 9; an unknown country or one with a single level gives
    // nothing.
    if (!country || country->levels().size() < 2) return std::nullopt;
    return Region{country->name(), ProgressXml::number(country->levels()[0]), ProgressXml::number(country->levels()[1])};
}

PlayerAchivements* GameAchivementServices::player() {
    const auto& record = Zarrow::i().achivementsVO();
    // The pointer leads into the record held by the game, so the caller neither owns it nor should
    // keep it beyond that record's life.
    return record ? &record->player() : nullptr;
}

void GameAchivementServices::updatePlayerAchivements(const std::string& book, const std::string& id, int32_t value,
                                                     bool unlocked, std::function<void()> callback) {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) {
        // The callback runs even with no facade to take the update, so a caller waiting for it is
        // not left hanging.
        if (callback) callback();
        return;
    }
    facade->updatePlayerAchivements(book, id, value, unlocked, std::move(callback));
}

void GameAchivementServices::updateNumberNewAchivements() {
    // The count is refreshed only when a map screen exists; otherwise there is nothing to update.
    if (UIFacade* ui = Zarrow::i().uiFacade(); ui && ui->mapScreen()) ui->mapScreen()->updateNumberNewAchivements();
}

std::string GameAchivementServices::getAchievementId(const AchivementType& entry) {
    return ZarrowExternalGameServices::instance().getAchievementId(entry);
}

void GameAchivementServices::queueAchievementUnlock(const std::string& serviceId) {
    // Goes through the services' queue rather than a direct unlock, so the request can wait until
    // the player is signed in.
    ZarrowExternalGameServices::instance().queueAchievementUnlock(serviceId);
}

void GameAchivementServices::onAchievement(const AchivementType& entry) { ZarrowTracker::instance().onAchievement(entry); }

void GameLogicServices::onInstall() { ZarrowTracker::instance().onInstall(); }
void GameLogicServices::onUpdate() { ZarrowTracker::instance().onUpdate(); }
void GameLogicServices::onOpen() { ZarrowTracker::instance().onOpen(); }

void GameLogicServices::synchronizeExternalSave(const platform::ObjectValue& record) {
    ZarrowExternalSyncronization& external = ZarrowExternalSyncronization::i();
    // Taken by reference, so the writes below change the external data itself and not a copy of
    // it.
    platform::ObjectValue& copy = external.GetData("zarrow");
    // Members are overwritten one by one and the others stay: {a: 1, b: 2} with a record {b: 3}
    // becomes {a: 1, b: 3}. A record that is no object changes nothing, yet the synchronisation
    // still runs.
    if (record.is_object())
        for (const auto& [key, value] : record.items()) copy[key] = value;
    external.Synchronize();
}

void GameAchivementServices::displayNotification(bool inGame, const std::string& id) {
    NotificationAchivementScreen::display(inGame, id);
}

// Hands each service interface its game-backed implementation and passes on the ownership. Code
// that reaches the game through these interfaces depends on this call having been made first.
void installGameServices() {
    ContentServices::install(std::make_unique<GameContentServices>());
    ProgressContent::install(std::make_unique<GameProgressContent>());
    LogicServices::install(std::make_unique<GameLogicServices>());
    AchivementServices::install(std::make_unique<GameAchivementServices>());
}

} // namespace zarrow
