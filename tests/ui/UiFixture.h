#pragma once

// The game's fixture with a running display engine on the 1136 x 640 stage, the central object's holders and
// rotation manager, a manual frame clock, shipped content resolved as the game does, and frames stepped by hand.

#include "support/AppFixture.h"

#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "DynamicCache/PathResolver.h"
#include "display/RotationManager.h"
#include "loading/QueueAssetsLoader.h"
#include "services/AndroidNativeMisc.h"
#include "platform/core/Clock.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Stage.h"
#include "logic/FriendSummaryVO.h"
#include "logic/FriendVO.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicFacade.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "ui/IntermediateLoading.h"
#include "util/URLMonitor.h"

#include <cmath>
#include <memory>

namespace zarrow::test {

// A connection monitor whose answer the test sets; a test answers at once.
class ScriptedMonitor : public URLMonitor {
public:
    bool online = false;
    int tests = 0;
    bool isConnected() const override { return online; }
    void testConnection(std::function<void()> onOk, std::function<void()> onError, double) override {
        ++tests;
        if (online) onOk();
        else onError();
    }
};

// The social platform as a test scripts it: the outcome of a log-in, and whether one happened before.
class ScriptedPlatform : public PlatformFacade {
public:
    enum class Outcome { Success, Cancel, Error, Pending };
    Outcome outcome = Outcome::Error;
    bool connectedBefore = false;
    bool connected = false;
    int connects = 0;
    Callback pendingSuccess;
    MeCallback pendingMe;
    bool ConnectedToSocialPlatform() const override { return connected; }
    void getMe(bool, MeCallback callback) override { pendingMe = std::move(callback); }
    bool connectAtInitialization() const override { return connectedBefore; }
    // The network's calls answer nothing unless a test overrides them.
    void getFriends(FriendsCallback) override {}
    void getFriend(const std::string&, FriendsCallback) override {}
    void performRequest(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::optional<Ids>&, const std::optional<Ids>&, const std::optional<Ids>&,
                        RecipientsCallback, Callback) override {}
    const std::optional<std::string>& fbID() const override { return m_id; }
    void deleteAllFacebookRequest() override {}
    std::optional<std::string> m_id;

protected:
    void connect(Callback onSuccess, Callback onCancel, ErrorCallback onError) override {
        ++connects;
        if (outcome == Outcome::Success) {
            connected = true;
            onSuccess();
        } else if (outcome == Outcome::Cancel) {
            onCancel();
        } else if (outcome == Outcome::Error) {
            onError("refused");
        } else {
            pendingSuccess = onSuccess;
        }
    }
};

// The logic facade calls the UI makes, answered as the test scripts them.
class ScriptedLogic : public LogicFacade {
public:
    std::shared_ptr<ScriptedPlatform> platformFacade = std::make_shared<ScriptedPlatform>();
    platform::ObjectValue unlockedBooks = platform::ObjectValue::array();
    bool syncSucceeds = false;
    int syncs = 0, reconnections = 0, unlockedReads = 0, cancels = 0;
    std::vector<std::pair<std::string, int32_t>> leaderboardAsks;
    RankingCallback lastRanking;
    std::vector<std::string> giftQuery;
    ObjectCallback giftAnswer;
    std::vector<std::string> gifts;
    std::vector<std::string> subscribed;

    bool connected() const override { return false; }
    void init(Callback onReady, ErrorHandler) override {
        if (onReady) onReady();
    }
    void update() override {}
    std::shared_ptr<PlatformFacade> getPlatformFacade() const override { return platformFacade; }
    void getSoundData(SoundCallback callback) override { callback("on", "on"); }
    // The map mode's quick reads, answered as a new account would; the stats are left unanswered.
    void getShownTutorials(TextsCallback callback) override { callback({}); }
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions) override { callback(PlayerPowerupsVO({})); }
    void getPlayerMaxScore(const std::string&, MaxScoreCallback callback) override { callback(0, 0); }
    void getStats(const std::string&, StatsCallback, LogicOptions) override {}
    // The map's own reads: a book without played levels, no server pushes.
    void getLevelsData(const std::string&, LevelsCallback callback) override { callback({}); }
    void addUpdateItemSecondaryHandler(SecondaryHandler) override {}
    void removeUpdateItemSecondaryHandler(SecondaryHandler) override {}
    // Server-only reads: without the game server the offline facade never answers them.
    int offerAsks = 0;
    void specialOffer(BoolCallback) override { ++offerAsks; }
    void whaleOffer(BoolCallback) override {}
    void getStuckedFriends(const std::string&, ObjectCallback) override {}
    void scheduleNoPlayedNotifications() override {}
    std::shared_ptr<PIOMessagesHandler> persistentMessagesHandler() const override { return nullptr; }
    void getUnlockedBooks(ObjectCallback callback) override {
        ++unlockedReads;
        callback(unlockedBooks);
    }
    void synchronizeData(Callback onOk, Callback onError) override {
        ++syncs;
        if (syncSucceeds && onOk) onOk();
        if (!syncSucceeds && onError) onError();
    }
    void performReconnection(Callback onOk, Callback onError) override {
        ++reconnections;
        if (syncSucceeds && onOk) onOk();
        if (!syncSucceeds && onError) onError();
    }
    void getLeaderboard(const std::string& book, int32_t level, RankingCallback callback) override {
        leaderboardAsks.emplace_back(book, level);
        lastRanking = std::move(callback);
    }
    void cancelLeaderboardRequest() override { ++cancels; }
    void getGiftsCoupons(const std::string&, const std::string&, const FriendIds& ids, ObjectCallback callback) override {
        giftQuery = ids;
        giftAnswer = std::move(callback);
    }
    void giftToFriend(const std::string& recipient, const std::string& coupon, const std::string& type,
                      const std::string&, Callback) override {
        gifts.push_back(recipient + " " + coupon + " " + type);
    }
    void emailSubscribe(const std::string& email, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, BoolCallback callback) override {
        subscribed.push_back(email);
        if (callback) callback(true);
    }
};

class UiFixture : public AppFixture {
protected:
    static constexpr double FRAME = 1.0 / 30.0;

    void SetUp() override {
        AppFixture::SetUp();
        m_clock = std::make_unique<platform::ScopedManualClock>(1000);
        CacheWriter::install(std::make_unique<MobileCacheWriter>());
        PathResolver::install(std::make_unique<CachePathResolver>());
        AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
        // The quit question through the device's dialog, as the game installs it.
        ZarrowNativeMisc::install(std::make_unique<AndroidNativeMisc>());
        ZarrowNativeMisc::instance().init();
        auto monitor = std::make_unique<ScriptedMonitor>();
        m_monitor = monitor.get();
        URLMonitor::install(std::move(monitor));
        m_root = startEngine();
        Zarrow::i().init(m_root, makeLogic(), nullptr);
        Time::i().update();
    }
    void TearDown() override {
        AppFixture::TearDown();
        m_clock.reset();
    }

    // The logic facade the central object gets; the scripted one unless a fixture wants another.
    virtual std::shared_ptr<LogicFacade> makeLogic() { return m_logic; }

    // One frame of dt seconds: the frame clock with its deferred calls, the loader queues, the display's scheduler.
    void frame(double dt = FRAME) {
        (*m_clock)->advance(static_cast<int64_t>(std::lround(dt * 1000)));
        Time::i().update();
        platform::LoaderQueue::pollAll();
        m_engine->advanceTime(dt);
    }
    void runFor(double seconds, double dt = FRAME) {
        for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
    }

    // A press and release at the middle of the object, through the native stage as the window sends them.
    void tap(const platform::DisplayObject& object) {
        const auto b = object.getBounds(nullptr);
        touchAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    void touchAt(double x, double y) {
        m_native->touch(0, platform::TouchPhase::Began, x, y);
        m_native->touch(0, platform::TouchPhase::Ended, x, y);
    }
    // Landscape is the design size; portrait its turn.
    void turn(bool portrait) {
        if (portrait) m_native->setFullScreenSize(640, 1136);
        else m_native->setFullScreenSize(1136, 640);
    }
    double stageWidth() const { return m_engine->stage()->stageWidth(); }
    double stageHeight() const { return m_engine->stage()->stageHeight(); }
    platform::Bitmap render() const {
        return platform::SoftwareRenderer::renderTree(*m_root, static_cast<int32_t>(stageWidth()),
                                                      static_cast<int32_t>(stageHeight()), 0xff1d3b2a);
    }
    // A queue of shipped files run to its end, resolved as the game resolves them; the fixture keeps it.
    template <typename Queueing>
    void loadShipped(Queueing queueing) {
        auto queue = platform::LoaderQueue::make("shipped" + std::to_string(m_queues.size()));
        queueing(*queue);
        for (const auto& item : queue->items()) item->setUrl(PathResolver::i().getPath(item->url()));
        bool done = false;
        queue->addEventListener(platform::LoaderQueue::COMPLETE, [&](platform::Event&) { done = true; });
        queue->start();
        for (int i = 0; i < 10 && !done; ++i) frame();
        ASSERT_TRUE(done) << "shipped files did not load";
        m_queues.push_back(queue);
    }
    // The loading indicator built from the shipped layout and picture, as map mode does.
    void buildIndicator() {
        loadShipped([](platform::LoaderQueue& q) { IntermediateLoading::QueueInitializationAssets(q); });
        IntermediateLoading::init();
    }

    std::unique_ptr<platform::ScopedManualClock> m_clock;
    std::shared_ptr<ScriptedLogic> m_logic = std::make_shared<ScriptedLogic>();
    ScriptedMonitor* m_monitor = nullptr;
    std::shared_ptr<platform::Container> m_root;
    std::vector<std::shared_ptr<platform::LoaderQueue>> m_queues;
};

} // namespace zarrow::test
