/*
 * Builds the running game around a native stage and drives it frame by frame. The constructor
 * installs the device services and event handlers, then signs in; both outcomes lead to init,
 * which installs the content services, creates the logic facade and starts the initializer. The
 * caller opens the stores beforehand and calls frame repeatedly afterwards, since the polling
 * there moves network, loader, timer and store work along. A local host class links the social
 * facade to the game's singletons, and static helpers report failures to the player.
 */
#include "Main.h"

#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "DynamicCache/MobileContentDownloader.h"
#include "DynamicCache/PathResolver.h"
#include "Constants.h"
#include "ContextRestoreHelper.h"
#include "GameInitializer.h"
#include "Zarrow.h"
#include "foundation/AssetsLoader.h"
#include "foundation/Locale.h"
#include "foundation/SfxMgr.h"
#include "loading/QueueAssetsLoader.h"
#include "logic/PIOPurchaseHelper.h"
#include "logic/concrete/mobile/MobileGetPriceHelper.h"
#include "logic/concrete/mobile/MobilePIOPayments.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "ScreenBlocker.h"
#include "logic/concrete/platform/MobileFBPlatformFacade.h"
#include "logic/concrete/platform/SocialHost.h"
#include "logic/concrete/pio/PlayerInsights.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/pio/authenticators/SimpleUsersAuthenticator.h"
#include "platform/backend/Backend.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/HttpClient.h"
#include "platform/device/LoaderQueue.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/Settings.h"
#include "platform/social/GraphClient.h"
#include "platform/social/SocialExtension.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/WakeRequests.h"
#include "platform/native/Store.h"
#include "platform/sound/AudioDevice.h"
#include "services/GameServices.h"
#include "services/MobileUtils.h"
#include "services/ZarrowTracker.h"
#include "logic/pushnotifications/AndroidPushNotifications.h"
#include "services/AndroidExternalGameServices.h"
#include "services/AndroidNativeMisc.h"
#include "services/RateBoxController.h"
#include "services/ZarrowTracker.h"
#include "util/OneShotTimer.h"
#include "util/URLMonitor.h"
#include "util/WebUrlMonitor.h"

#include <iostream>

namespace zarrow {

namespace {

// A start that reached the logo has read the player's data: this database is the one to come back to.
void keepGoodDatabase() {
    // Keeping the copy is optional work: a standard exception is logged here and does not reach
    // the load callback that asked for it.
    try {
        platform::LocalDatabase::i().keepGoodCopy();
    } catch (const std::exception& e) {
        std::cerr << "zarrow: " << e.what() << "; the copy of an earlier start stays\n";
    }
}

} // namespace

// The sign-in comes last because both of its callbacks run init, so whatever is installed above it
// is in place whenever they fire.
Main::Main(platform::NativeStage& stage, std::function<void()> exitAction) : m_stage(stage) {
    // The device's services, as the Android build installs them; on the desktop their extensions are unsupported.
    ZarrowNativeMisc::install(std::make_unique<AndroidNativeMisc>());
    PushNotifications::install(std::make_unique<AndroidPushNotifications>());
    ZarrowExternalGameServices::install(std::make_unique<AndroidExternalGameServices>());
    // The game recovers from a lost GPU context itself.
    platform::DisplayEngine::setHandleLostContext(false);
    m_exitHelper.setExitAction(std::move(exitAction));
    Zarrow::platformVariables()["android.subplatform"] = "android";
    installGameServices();
    AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
    GameInitializer::onApplicationCreated();
    registerLifecycle();
    // The window is the stage from the start; a failed sign-in goes on like a successful one.
    ZarrowExternalGameServices::instance().signIn([this] { init(); }, [this](const std::string&) { init(); });
}

Main::~Main() {
    // What holds the stage or the initializer lets go of them before they end.
    Zarrow::i().setNativeStage(nullptr);
    ContextRestoreHelper::contextRestoreHelper().setStage(nullptr);
    ContextRestoreHelper::contextRestoreHelper().setEngineStarter(nullptr);
    URLMonitor::install(nullptr);
    // The exit and back listeners capture this, and the stage is only referenced here, so it can
    // outlive this object and must not keep them.
    m_stage.removeEventListener(platform::NativeStage::ACTIVATE, m_activate);
    m_stage.removeEventListener(platform::NativeStage::DEACTIVATE, m_deactivate);
    m_stage.removeEventListener(platform::NativeStage::EXITING, m_exiting);
    m_stage.removeEventListener(platform::NativeStage::BACK, m_back);
}

void Main::registerLifecycle() {
    // Undoes the silence made by m_deactivate: the last sound and the last music are started again
    // by their remembered ids. Without a sound manager, or without an id, there is nothing to
    // resume.
    m_activate = platform::EventListener([](platform::Event&) {
        RateBoxController::getInstance().onActivate();
        SfxMgr* sfx = SfxMgr::i();
        if (!sfx) return;
        if (sfx->lastSoundId()) sfx->playSound(*sfx->lastSoundId());
        if (sfx->lastMusicId()) sfx->crossfadeMusic(*sfx->lastMusicId());
    });
    m_deactivate = platform::EventListener([](platform::Event&) {
        SfxMgr* sfx = SfxMgr::i();
        if (!sfx) return;
        sfx->stopMusics();
        sfx->stopSounds();
    });
    // Closing the window never ends the game by itself: it asks, as the back key does.
    m_exiting = platform::EventListener([this](platform::Event& e) {
        e.preventDefault();
        m_exitHelper.closeApplication();
    });
    m_back = platform::EventListener([this](platform::Event&) { m_exitHelper.closeApplication(); });
    m_stage.removeEventListener(platform::NativeStage::ACTIVATE, m_activate);
    m_stage.removeEventListener(platform::NativeStage::DEACTIVATE, m_deactivate);
    m_stage.addEventListener(platform::NativeStage::ACTIVATE, m_activate);
    m_stage.addEventListener(platform::NativeStage::DEACTIVATE, m_deactivate);
    m_stage.addEventListener(platform::NativeStage::EXITING, m_exiting);
    m_stage.addEventListener(platform::NativeStage::BACK, m_back);
}

// Reached from both sign-in callbacks. After the cache services it builds the facades from the
// inside out: the social facade, the authenticator that hands it on, the logic facade over both,
// and last the initializer that loads the game with it.
void Main::init() {
    // The writer first: the resolver reads its descriptor.
    CacheWriter::install(std::make_unique<MobileCacheWriter>());
    PathResolver::install(std::make_unique<CachePathResolver>());
    ContentDownloader::install(std::make_unique<MobileContentDownloader>());
    URLMonitor::install(WebUrlMonitor::fromSettings());
    // One social facade for the whole run, so every worker gets the same object.
    auto platformFacade = createMobileFBFacade();
    auto authenticator = std::make_shared<SimpleUsersAuthenticator>([platformFacade] { return platformFacade; },
                                                                    "mobile");
    // A purchase confirmed while the display waits for its rebuild completes at the player's next click.
    PIOPurchaseHelper::installHooks({
        [](const PIOPurchaseHelper::Report& r) {
            ZarrowTracker::instance().onPurchase(r.itemId, r.platform, r.price,
                                                 platform::ObjectValue::parse(r.transactionData, nullptr, false),
                                                 r.currency);
        },
        [] { return ContextRestoreHelper::contextRestoreHelper().isRestoreNecessary(); },
        [] { ContextRestoreHelper::contextRestoreHelper().restoreIfNeccessaryAtClick(); },
    });
    // The payments are passed as a function because they need a client and a room, which a join
    // has to supply first.
    PIOLogicFacade::PaymentsFactory payments = &Main::createMobilePayments;
    // The facade gets factories, not finished objects: the first makes a new PIOLogicFacade at
    // each call, over the same authenticator and payments function, and the second asks for the
    // user id only when it is wanted.
    m_facade = std::make_shared<OfflineLogicFacade>(
        [authenticator, payments] { return std::make_shared<PIOLogicFacade>(authenticator, payments); },
        [authenticator] { return authenticator->getUserID(); });
    m_initializer = std::make_unique<GameInitializer>(platform::DeviceInfo::languageCode(), m_facade);
    m_initializer->load(m_stage, 1, [] {
        MobileUtils::getAndroidInfo([] {});
        keepGoodDatabase();
    });
}

std::shared_ptr<PIOPayments> Main::createMobilePayments(std::shared_ptr<platform::BackendClient> client,
                                                        std::shared_ptr<platform::RoomConnection> room,
                                                        bool onSocialPlatform, PIOLogicFacade::ErrorHandler errorHandler) {
    // The store's key is read only by a store that is supported; the desktop's is not.
    auto payments = std::make_shared<MobilePIOPayments>(MobileUtils::getValueFromManifest("GooglePlayKey").value_or(""));
    // The client, the room and the error handler are moved on here, so they must not be used below
    // this call.
    payments->init(std::move(client), std::move(room), onSocialPlatform, std::move(errorHandler),
                   std::make_shared<MobileGetPriceHelper>(platform::StoreExtension::i()));
    return payments;
}

namespace {

// The game around the social facade.
class GameSocialHost : public SocialHost {
public:
    // An empty token switches the development log-in off, since hasDevelopmentLogin tests nothing
    // else.
    explicit GameSocialHost(std::string developmentToken) : m_developmentToken(std::move(developmentToken)) {}

    // The queries in this class ask the singletons anew at each call, so the answers follow the
    // game's current state; only the token and the blocker are kept here.
    bool isNetworkConnected() const override { return URLMonitor::i().isConnected(); }
    void preventRestore(int32_t logoKind) override {
        ContextRestoreHelper::contextRestoreHelper().preventRestore(logoKind);
    }
    void preventRestoreUntilClick(int32_t logoKind, std::function<void()> onClick) override {
        ContextRestoreHelper::contextRestoreHelper().preventRestoreUntilClick(logoKind, std::move(onClick));
    }
    bool restoreIfNeccessary() override { return ContextRestoreHelper::contextRestoreHelper().restoreIfNeccessary(); }
    ActionsDetails* actionsDetails() override { return &Zarrow::i().actionsDetails(); }
    bool isKindle() const override { return Zarrow::i().isKindeVersion(); }
    std::string appId() const override { return MobileUtils::getValueFromManifest("FacebookAppID").value_or(""); }
    void initRateBox() override { RateBoxController::getInstance().init(); }
    void onSocialConnect(const std::string& socialId, const std::string& name, const std::string& platform) override {
        ZarrowTracker::instance().onSocialConnect(socialId, name, platform);
    }
    void showBlocker() override {
        // Dropping an earlier blocker first means this host holds at most one, so repeated calls
        // need only a single removeBlocker.
        removeBlocker();
        const auto& holder = Zarrow::i().uiHolder();
        // Without a UI holder nothing is shown and m_blocker stays null, which removeBlocker
        // accepts.
        if (!holder) return;
        m_blocker = std::make_shared<ScreenBlocker>(0, 0.3);
        holder->addChild(m_blocker);
    }
    void removeBlocker() override {
        // The parent is looked up at this moment because the blocker may already have been taken
        // off the display; the pointer is cleared in either case.
        if (m_blocker && m_blocker->parent()) m_blocker->parent()->removeChild(m_blocker.get(), true);
        m_blocker.reset();
    }
    LogicFacade* logicFacade() const override { return Zarrow::i().playerIO(); }
    bool hasDevelopmentLogin() const override { return !m_developmentToken.empty(); }
    std::string developmentToken() const override { return m_developmentToken; }
    void developmentLogin(const std::string& token, OnLogin onOk, OnLoginError onError) override {
        platform::Backend::SocialLogin login{Constants::GAME_ID(), token, PlayerInsights::getInsights()};
        // The client that comes with a success is not used: the caller learns just the social user
        // id, or on failure the message text. Either callback may be empty.
        platform::Backend::i().connectSocial(
            login,
            [onOk](std::shared_ptr<platform::BackendClient>, const std::string& socialUserId) {
                if (onOk) onOk(socialUserId);
            },
            [onError](const platform::BackendError& error) {
                if (onError) onError(error.message);
            });
    }

    void confirmRequest(const std::string& title, const std::string& message, const std::vector<std::string>& names,
                        std::function<void()> onSend, std::function<void()> onCancel) override {
        const Locale& locale = Locale::i();
        // With no names there is nothing to send: the player gets a notice and onCancel runs, so
        // the caller still hears that the request ended.
        if (names.empty()) {
            platform::NativeDialog::i().tell(platform::NativeDialog::Notice::Information,
                                             locale.getString("request.dialog.nobody",
                                                              "None of your friends can get this request."));
            if (onCancel) onCancel();
            return;
        }
        // A long list is cut, so the dialog stays on the screen.
        constexpr size_t SHOWN = 8;
        std::string to;
        for (size_t i = 0; i < names.size() && i < SHOWN; ++i) {
            if (!to.empty()) to += ", ";
            // A friend without a name still takes a place in the list, so the number of those left
            // out stays right.
            to += names[i].empty() ? locale.getString("a_friend", "A Friend") : names[i];
        }
        // With 11 names the loop above takes eight, and the English text ends in "and 3 more",
        // because 11 - 8 = 3.
        if (names.size() > SHOWN) {
            to += " " + locale.getString("request.dialog.more", "and %COUNT% more");
            // The marker is seven characters long, which is the 7 in the replace call. A
            // translation without the marker is kept as it stands, since find then gives npos.
            const auto at = to.find("%COUNT%");
            if (at != std::string::npos) to.replace(at, 7, std::to_string(names.size() - SHOWN));
        }
        platform::NativeDialog::i().ask(title, message + "\n\n" + locale.getString("request.dialog.to", "To:") + " " + to,
                                        locale.getString("request.dialog.send", "Send"),
                                        locale.getString("request.dialog.cancel", "Cancel"), std::move(onSend),
                                        std::move(onCancel));
    }

private:
    std::string m_developmentToken;
    std::shared_ptr<ScreenBlocker> m_blocker;
};

} // namespace

std::shared_ptr<PlatformFacade> Main::createMobileFBFacade() {
    const auto& settings = platform::Settings::i();
    std::string token = settings.get("SOCIAL_DEV_TOKEN");
    std::shared_ptr<platform::GraphClient> graph;
    // Without a token no graph client is tried, and the facade is made with a null graph beside
    // the device's extension.
    if (!token.empty()) {
        std::string why;
        graph = platform::HttpGraphClient::fromSettings(settings, &why);
        if (!graph) {
            // The token is a secret: only the address's fault is told.
            std::cerr << "zarrow: no social log-in: " << why << std::endl;
            // Clearing the token keeps the two in step: a host with a token goes together with a
            // graph client that could be made.
            token.clear();
        }
    }
    return std::make_shared<MobileFBPlatformFacade>(platform::SocialExtension::create(), std::move(graph),
                                                    std::make_shared<GameSocialHost>(std::move(token)));
}

void Main::tellPlayer(platform::NativeDialog::Notice kind, const std::string& message) {
    // The stderr line is written and flushed first, so it is already there while the dialog waits
    // for the player.
    std::cerr << "zarrow: " << message << std::endl;
    platform::NativeDialog::i().tell(kind, message);
}

void Main::openStores(const std::filesystem::path& directory) {
    auto db = platform::LocalDatabase::open(directory);
    // The result is copied out while db still holds the database; after the move on the next line
    // db no longer does.
    const auto setAside = db->setAside();
    platform::LocalDatabase::install(std::move(db));
    if (setAside) {
        // The player is told before the encrypted store is opened, because that step can throw and
        // the notice would then be lost.
        tellPlayer(platform::NativeDialog::Notice::Warning,
                   setAside->message(directory / platform::LocalDatabase::FILE_NAME));
    }
    // This store is built over the database installed above, so it has to come after it.
    platform::EncryptedLocalStore::install(platform::EncryptedLocalStore::open(platform::LocalDatabase::i()));
}

int Main::runTellingFailures(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        // The stack of body has been unwound by now, so its local objects are already gone when
        // the dialog appears.
        tellPlayer(platform::NativeDialog::Notice::Error, std::string("The game had to stop: ") + e.what());
        return 1;
    }
}

void Main::frame(platform::NativeStage& stage, double seconds) {
    // The polls come before the stage and the display engine advance, so what their callbacks
    // change can take effect in this same frame.
    platform::HttpClient::i().poll();
    platform::Backend::i().poll();
    platform::LoaderQueue::pollAll();
    // The runtime's timers run on the monotonic clock, whatever the display does.
    platform::WakeRequests::within(OneShotTimer::pollAll());
    platform::StoreExtension::i().poll();
    stage.enterFrame(seconds);
    // The display engine can be absent; the polls, the stage and the audio are served without it.
    if (auto* engine = platform::DisplayEngine::current()) engine->advanceTime(seconds);
    platform::AudioDevice::i().update();
    // Requests in flight and loads waiting for their turn are served frame by frame; playing sounds only need the
    // frame that reports an end or feeds a stream.
    if (platform::HttpClient::i().activeCount() > 0 || platform::LoaderQueue::anyWaiting()) {
        // Zero asks for the next frame without a wait; a single active request is enough, so a
        // still picture does not hold up its answer.
        platform::WakeRequests::within(0);
    }
    platform::WakeRequests::within(platform::AudioDevice::i().secondsToUpdate());
}

} // namespace zarrow
