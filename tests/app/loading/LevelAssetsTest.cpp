// The level object's start-up over the shipped content: the level's assets, the store prices, and what a disposed
// or failing level leaves behind.
#include "support/AppFixture.h"

#include "Constants.h"
#include "ZarrowLevel.h"
#include "foundation/Assets.h"
#include "gameplay/core/View/UI/HUD/BoosterWidget.h"
#include "gameplay/core/View/UI/HUD/BoostersPanel.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "gameplay/core/View/UI/HUD/PurchasePopup.h"
#include "gameplay/core/util/BoosterType.h"
#include "uiparser/FrameButton.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/LevelAssetsCacheHelper.h"
#include "loading/LevelAssetsLoader.h"
#include "loading/Loader.h"
#include "loading/QueueAssetsLoader.h"
#include "logic/LogicFacade.h"
#include "logic/FriendSummaryVO.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/TreasureChestsVO.h"
#include "platform/core/Clock.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "progress/Progress.h"
#include "services/GameServices.h"
#include "ui/MessagePopup.h"
#include "ui/NewBooks/NewBooksDefinition.h"

#include <fstream>
#include <iterator>

namespace zarrow::test {
namespace {

// Prices that come when the test lets them, or never.
class HeldPayments : public PIOPayments {
public:
    // Neither callback runs here; the test fires one of them to decide how the purchase ends.
    // There is one slot for each, so a later purchase replaces the callbacks of an earlier one.
    void buyItem(const StoreItem& item, std::function<void()> onComplete, std::function<void()> onError,
                 bool) override {
        bought.push_back(item.id());
        sale = std::move(onComplete);
        refusal = std::move(onError);
    }
    std::vector<std::string> bought;
    std::function<void()> sale, refusal;
    void getItemPriceStr(const StoreItem& item, std::function<void(const std::string&)> callback) override {
        asked.push_back(item.id());
        // One slot is enough because prices are asked in turn. A question left unanswered is
        // simply overwritten by the next.
        pending = std::move(callback);
    }
    void answer(const std::string& price) {
        // The callback is taken out before it runs, since an answer may lead straight to the next
        // question, which writes to pending again. With nothing pending the answer is dropped.
        if (auto callback = std::move(pending)) callback(price);
    }
    std::vector<std::string> asked;
    std::function<void(const std::string&)> pending;
};

// The game's back end as the tests steer it: online, holdChests and powerups are set from outside,
// and most reads answer inside the call, so no frames are spent on them. What the level asked for
// is recorded for later comparison.
class Facade : public LogicFacade {
public:
    bool online = false;
    std::shared_ptr<HeldPayments> store = std::make_shared<HeldPayments>();
    bool holdChests = false;
    ChestsCallback chests;
    bool connected() const override { return online; }
    std::shared_ptr<PIOPayments> payments() const override { return store; }
    void init(Callback onReady, ErrorHandler) override { onReady(); }
    void update() override {}
    void addUpdateItemSecondaryHandler(SecondaryHandler) override {}
    void removeUpdateItemSecondaryHandler(SecondaryHandler) override {}
    std::map<std::string, int32_t> powerups;
    // The reply is built from the map at the time of the call, so a test changes the stock by
    // changing the map before the next read.
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions) override { callback(PlayerPowerupsVO(powerups)); }
    // Reports success but leaves the map alone; a test that wants a lower stock has to set it.
    void consumePowerup(const std::string&, BoolCallback callback) override {
        if (callback) callback(true);
    }
    // The map mode's first reads; the stats are left unanswered.
    void getSoundData(SoundCallback callback) override { callback("on", "on"); }
    void getShownTutorials(TextsCallback callback) override { callback({}); }
    void getPlayerMaxScore(const std::string&, MaxScoreCallback callback) override { callback(0, 0); }
    void getStats(const std::string&, StatsCallback, LogicOptions) override {}
    std::shared_ptr<PlatformFacade> getPlatformFacade() const override { return nullptr; }
    void getLeaderboard(const std::string&, int32_t level, RankingCallback callback) override {
        // Recorded before the callback runs; the reply itself is an empty ranking with -1 as its
        // number.
        leaderboards.push_back(level);
        callback({}, -1);
    }
    std::vector<int32_t> leaderboards;
    // Holding the reply freezes a level at the point where it waits for its chests. The test then
    // runs the stored callback whenever it likes, even after the level is disposed.
    void getChestsData(const std::string&, int32_t, ChestsCallback callback) override {
        if (holdChests)
            chests = std::move(callback);
        else
            callback(TreasureChestsVO());
    }
};

std::vector<uint8_t> shippedLevel(int32_t n) {
    char name[32];
    // Two digits with a leading zero: 7 becomes level07.bel.
    std::snprintf(name, sizeof name, "level%02d.bel", n);
    std::ifstream in(buildDirectory() / "contentAndroid" / ("v" + Constants::VERSION) / "progress" / "Books" / "Vellumar" /
                         "levels" / name,
                     std::ios::binary);
    // A file that cannot be opened gives an empty vector, not an error, so a wrong path shows up
    // later as a level that does not load.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the real loading code over the shipped content, with time moved by hand. Nothing advances
// unless a test calls frame() or until(), so a wait of several seconds costs no real time and
// comes out the same on every run.
class LevelAssetsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        auto clock = std::make_unique<platform::ManualClock>(1'000'000);
        // The raw pointer is taken before ownership moves into the installed clock; frame() needs
        // it to move the time.
        m_clock = clock.get();
        m_previousClock = platform::Clock::install(std::move(clock));
        // Done after the clock is swapped, so that Time starts from the manual clock and not from
        // the one before it.
        Time::resetForTests();
        auto resolver = std::make_unique<ShippedContentResolver>();
        // Kept so that a test can choose which path fails once the resolver has been handed over.
        m_resolver = resolver.get();
        PathResolver::install(std::move(resolver));
        ProgressContent::install(std::make_unique<GameProgressContent>());
        AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
        SfxMgr::init();
        LogicServices::i().setPlayerIO(m_facade);
        // Everything installed above has to be in place by now, since the central object starts
        // with it.
        Zarrow::i().init(startEngine(), m_facade, nullptr);
        bool read = false;
        Zarrow::i().resetProgressFile([&] { read = true; });
        // The progress file is read over several frames; 20 of them, 0.8 simulated seconds, are
        // the limit. Tests depend on the result, because level() takes its data from the player's
        // progress.
        for (int i = 0; i < 20 && !read; ++i) frame();
        ASSERT_TRUE(read);
    }
    void TearDown() override {
        // The central object goes first, while the facade, the content and the manual clock it was
        // started with are still there.
        Zarrow::i().dispose();
        LogicServices::i().setPlayerIO(nullptr);
        ProgressContent::install(nullptr);
        AppFixture::TearDown();
        // The manual clock goes out of use here, so m_clock must not be touched afterwards. Time
        // is reset again to follow the restored clock.
        platform::Clock::install(std::move(m_previousClock));
        Time::resetForTests();
    }
    // Frames of the frame clock's largest step, so that its deferred calls keep real time.
    void frame(double seconds = 0.04) {
        // The clock moves before anything else, so Time, the loaders and the scheduler all see the
        // new moment within the same frame. The default of 0.04 seconds is 40 milliseconds.
        m_clock->advance(static_cast<int64_t>(seconds * 1000));
        Time::i().update();
        platform::LoaderQueue::pollAll();
        platform::Scheduler::i().advanceTime(seconds);
    }
    // Frames until the condition holds; the seconds it took, or -1 after the cap.
    double until(const std::function<bool()>& done, double cap = 15) {
        double t = 0;
        // The condition is tested before the first frame, so one that already holds returns 0.
        // That is why callers compare with >= 0 and treat just the -1 as a timeout.
        while (!done()) {
            if (t > cap) return -1;
            frame();
            // Has to match frame()'s default step, or the returned seconds would drift from the
            // simulated clock.
            t += 0.04;
        }
        return t;
    }
    LevelVO level(int32_t n) { return *Zarrow::i().playerProgress()->getLevel(n); }
    std::map<std::string, std::string> prices() {
        // The price table is keyed by the items' addresses; ids make it comparable with literal
        // values and readable when a check fails.
        std::map<std::string, std::string> out;
        for (const auto& [item, price] : LevelAssetsLoader::itemsPrice()) out[item->id()] = price;
        return out;
    }

    // Declared first and therefore destroyed last, after the loader below.
    std::shared_ptr<Facade> m_facade = std::make_shared<Facade>();
    ShippedContentResolver* m_resolver = nullptr;
    platform::ManualClock* m_clock = nullptr;
    std::unique_ptr<platform::Clock> m_previousClock;
    Loader m_loader;
};

TEST_F(LevelAssetsTest, OfflineTheAssetsComeWithoutAnyPriceAndTheLevelStarts) {
    // The baseline is counted before the level exists, so the comparison at the end shows whatever
    // the level failed to free.
    const int32_t textures = platform::Texture::liveCount();
    // A price left from earlier. An offline start has to drop it, which the empty table further
    // down proves.
    LevelAssetsLoader::itemsPrice()[&StoreItem::POWERUP_HAMMER] = "1,99";
    auto made = ZarrowLevel::make(level(7));
    ZarrowLevel& zl = *made;
    // Registered before its parts, which the resolver finds at once; nothing steps before it is alive.
    EXPECT_EQ(GameResolver::view(), zl.view());
    EXPECT_EQ(&GameResolver::model(), zl.model());
    // Being registered is not being alive: make() sets up the view and model, while alive() turns
    // true after init() has finished its loading.
    EXPECT_FALSE(zl.alive());
    bool displayed = false;
    zl.init(shippedLevel(7), m_loader, [&] { displayed = true; });
    // The result is compared with 0 because until() reports a timeout as -1.
    EXPECT_GE(until([&] { return zl.alive(); }), 0);
    EXPECT_TRUE(displayed);
    EXPECT_EQ(zl.mode(), "score");
    EXPECT_EQ(m_facade->leaderboards, std::vector<int32_t>{8}) << "the friends leaderboard of level index + 1";
    EXPECT_TRUE(m_facade->store->asked.empty());
    EXPECT_TRUE(prices().empty()) << "an unknown price is absent, not free";
    auto obstacles = Assets::getAtlas(Atlas::OBSTACLES);
    ASSERT_TRUE(obstacles);
    EXPECT_EQ(obstacles->pages().size(), 2u);
    EXPECT_TRUE(SfxMgr::i()->isResource("GemSwap"));
    EXPECT_TRUE(SfxMgr::i()->isResource("NormalMusic"));
    // Disposing twice is harmless; the level's sounds go.
    zl.dispose();
    zl.dispose();
    EXPECT_FALSE(SfxMgr::i()->isResource("GemSwap"));
    EXPECT_FALSE(Assets::atlasIsRegister(Atlas::GAMEPLAY));
    // The teardown of the level mode frees every texture the level made.
    made.reset();
    // The central object is disposed before the count, since the level mode holds textures too.
    // TearDown disposes it once more, so a second call has to be harmless.
    Zarrow::i().dispose();
    EXPECT_EQ(platform::Texture::liveCount(), textures);
}

TEST_F(LevelAssetsTest, PricesComeOneAfterTheOtherAndOnesThatNeverComeStayUnknown) {
    m_facade->online = true;
    // The time booster is not among the four items asked for, so its earlier price has to survive
    // a connected start, unlike an offline one.
    LevelAssetsLoader::itemsPrice()[&StoreItem::POWERUP_TIME] = "2,49";
    auto made = ZarrowLevel::make(level(7));
    made->init(shippedLevel(7), m_loader, nullptr);
    ASSERT_GE(until([&] { return !m_facade->store->asked.empty(); }), 0);
    m_facade->store->answer("0,99");
    // One frame is enough for the next question to arrive. Without it the second answer could find
    // nothing pending and be lost.
    frame();
    m_facade->store->answer("0,89");
    // The third and fourth never come: two seconds each.
    const double waited = until([&] { return made->alive(); });
    // Counted from the second answer: two silent items at two seconds each make 4. The tolerance
    // of 0.2 allows about five frames of 0.04.
    EXPECT_NEAR(waited, 4, 0.2);
    // The order is part of the check. An item that gets no answer is still listed here but has no
    // entry in the price table below.
    EXPECT_EQ(m_facade->store->asked,
              (std::vector<std::string>{StoreItem::POWERUP_PAVINA.id(), StoreItem::POWERUP_HAMMER.id(),
                                        StoreItem::POWERUP_MOVES.id(), StoreItem::KEEP_PLAYING_MOVES.id()}));
    EXPECT_EQ(prices(), (std::map<std::string, std::string>{{StoreItem::POWERUP_PAVINA.id(), "0,99"},
                                                            {StoreItem::POWERUP_HAMMER.id(), "0,89"},
                                                            {StoreItem::POWERUP_TIME.id(), "2,49"}}));
}

TEST_F(LevelAssetsTest, ALevelDisposedWhileItLoadsIgnoresWhatComesLater) {
    m_facade->online = true;
    auto made = ZarrowLevel::make(level(7));
    made->init(shippedLevel(7), m_loader, [] { FAIL() << "a disposed level is never displayed"; });
    // The first question marks a point where the load is under way but not finished, which is
    // where the level is to be disposed.
    ASSERT_GE(until([&] { return !m_facade->store->asked.empty(); }), 0);
    made->dispose();
    m_facade->store->answer("0,99");
    // 200 frames of 0.04 make 8 seconds, several times the two-second wait for a price, so a wait
    // still running would show itself.
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_TRUE(prices().empty());
    // Still the one question from before the disposal: neither the late answer nor a timeout may
    // go on to the second item.
    EXPECT_EQ(m_facade->store->asked.size(), 1u);
    // The chest answer of a level disposed while it waited for it builds nothing.
    m_facade->online = false;
    m_facade->holdChests = true;
    // The new level is made before the assignment lets go of the old one, so for a moment both
    // exist.
    made = ZarrowLevel::make(level(7));
    made->init(shippedLevel(7), m_loader, nullptr);
    ASSERT_GE(until([&] { return static_cast<bool>(m_facade->chests); }), 0);
    made->dispose();
    // The callback was handed out by a level that is now disposed; it has to notice that and build
    // nothing.
    m_facade->chests(TreasureChestsVO());
    EXPECT_FALSE(made->alive());
}

TEST_F(LevelAssetsTest, AnUndecodableLevelFileOrAMissingAssetTakesTheErrorRoadToTheMap) {
    // Both faults have to end the same way: one popup, a log line naming the file, a level that
    // never comes alive, then the map.
    for (const std::string& fault : {std::string("level file"), std::string("viewConfig")}) {
        SCOPED_TRACE(fault);
        m_resolver->failing = fault == "viewConfig" ? "viewConfig.xml" : "";
        auto made = ZarrowLevel::make(level(7));
        ::testing::internal::CaptureStderr();
        made->init(fault == "level file" ? std::vector<uint8_t>{1, 2, 3} : shippedLevel(7), m_loader, nullptr);
        // The result is not used; if no popup opens within 5 seconds, the count below fails
        // instead. Captured output is collected in either case.
        until([&] { return MessagePopup::openCount() > 0; }, 5);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(MessagePopup::openCount(), 1);
        // The broken level is handed over as three bare bytes, so the name in the log has to come
        // from the level's own data.
        EXPECT_NE(log.find(fault == "level file" ? "level07.bel" : "viewConfig.xml"), std::string::npos) << log;
        EXPECT_FALSE(made->alive());
        MessagePopup::current()->close();
        // The popup fades out, then leads to the map.
        EXPECT_GE(until([] { return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP; }, 3), 0);
        made->dispose();
        // The next round waits for a count above 0, so a popup left over from this one would end
        // that wait at once.
        MessagePopup::resetForTests();
    }
}

// The in-level pack is checked once it is in: a layout without a part the level screen reads fails the load on the
// error road, naming the layout and the path, before any of the level is built.
TEST_F(LevelAssetsTest, APackWithoutAPartOfTheLevelScreenTakesTheErrorRoadNamingIt) {
    // Being connected matters here: the wait for the first price leaves a gap in which the pack is
    // loaded but not yet checked, and the test changes it in that gap.
    m_facade->online = true;
    auto made = ZarrowLevel::make(level(7));
    ::testing::internal::CaptureStderr();
    made->init(shippedLevel(7), m_loader, [] { FAIL() << "a level whose pack fails is never displayed"; });
    // The prices are asked once every file is in; the pack is read before the first is answered.
    ASSERT_GE(until([&] { return !m_facade->store->asked.empty(); }), 0);
    // This is the shared object and not a copy, so the part removed below is missing for the level
    // as well.
    std::shared_ptr<platform::ObjectValue> pack = Assets::getDescriptor("ZRWui");
    ASSERT_TRUE(pack);
    auto& clips = (*pack)["pos"]["minimap"]["clips"];
    for (auto it = clips.begin(); it != clips.end(); ++it)
        if ((*it)["name"] == "xBtn") {
            // The loop has to stop right after the removal, because erase invalidates the
            // iterator.
            clips.erase(it);
            break;
        }
    // No price is answered, so four waits of two seconds pass before the check is reached; a cap
    // of 12 leaves room beyond those 8.
    until([] { return MessagePopup::openCount() > 0; }, 12);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(MessagePopup::openCount(), 1);
    EXPECT_NE(log.find("layout \"minimap\": no part at \"xBtn\""), std::string::npos) << log;
    EXPECT_FALSE(made->alive());
    MessagePopup::current()->close();
    EXPECT_GE(until([] { return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP; }, 3), 0);
    made->dispose();
    MessagePopup::resetForTests();
}

// A connected store sells a booster from an empty slot: the popup waits for the sale, says so, and the bar shows
// the stock the account reads back. A popup that goes while a purchase is open takes its answer channels with it.
TEST_F(LevelAssetsTest, AConnectedStoreSellsABoosterFromAnEmptySlot) {
    m_facade->online = true;
    auto made = ZarrowLevel::make(level(7));
    made->init(shippedLevel(7), m_loader, nullptr);
    // The level's own frames, as the central object's frame listener steps it.
    auto until = [&](const std::function<bool()>& done, double cap) {
        // The local name hides the fixture's until, hence this->. The level is stepped only once
        // it is alive, as its parts are not ready for an update while it loads.
        return this->until([&] {
            if (made->alive()) made->update(0.04);
            return done();
        }, cap);
    };
    // Being alive is not enough: taps count once the controller is active. The prices stay
    // unanswered, so about 8 of the 30 seconds go to waiting for them.
    ASSERT_GE(until([&] { return made->alive() && made->controller()->controllerActive(); }, 30), 0);
    GUIView& gui = *made->view()->gui();
    BoosterWidget* hammer = gui.hud().boostersPanelLandscape()->widget(BoosterType::HAMMER);
    // The facade's map is still empty, so the slot starts at 0, and a tap on it leads to the shop
    // and not to using a booster.
    ASSERT_EQ(hammer->stock(), 0);
    hammer->onTap();
    // The popup exists before its layout does, so both are waited for; the button is looked up in
    // that layout next.
    ASSERT_GE(until([&] { return gui.purchasePopup() && gui.purchasePopup()->ui(); }, 2), 0);
    PurchasePopup* popup = gui.purchasePopup();
    platform::Event click(FrameButton::CLICK);
    LayoutParts::find(popup->ui().get(), "popupBuyBtn")->dispatchEvent(click);
    ASSERT_NE(popup->waitPopup(), nullptr);
    EXPECT_EQ(popup->waitPopup()->text(), "Performing operation...");
    // The store is reached some frames after the click, while the waiting message is already on
    // screen.
    ASSERT_GE(until([&] { return static_cast<bool>(m_facade->store->sale); }, 2), 0);
    EXPECT_EQ(m_facade->store->bought, std::vector<std::string>{StoreItem::POWERUP_HAMMER.id()});
    // Set before the sale is confirmed, because the stock is read back from the account once the
    // sale is through.
    m_facade->powerups = {{"hammer", 3}};
    // The slot is emptied before the callback runs, so the same sale cannot be completed twice.
    std::exchange(m_facade->store->sale, nullptr)();
    std::vector<std::string> said;
    until([&] {
        if (popup->disposed()) return true;
        // A text is noted when it differs from the last one, which turns many frames of the same
        // message into one entry.
        if (const auto& wait = popup->waitPopup(); wait && (said.empty() || said.back() != wait->text()))
            said.push_back(wait->text());
        return false;
    }, 5);
    EXPECT_EQ(said, (std::vector<std::string>{"Performing operation...", "Operation Complete!"}));
    EXPECT_EQ(hammer->stock(), 3) << "the bar shows the new stock";

    // A second purchase whose popup goes before the store answers: the store's refusal finds nobody listening.
    m_facade->powerups = {{"hammer", 0}};
    made->view()->openPurchasePopup(BoosterType::PAVINA_MACHINE, 0);
    ASSERT_GE(until([&] { return gui.purchasePopup() && gui.purchasePopup()->ui(); }, 2), 0);
    // Fetched again, since the popup of the first sale is disposed and the old pointer must not be
    // used for this one.
    popup = gui.purchasePopup();
    popup->buy();
    EXPECT_TRUE(popup->listeningForErrors());
    ASSERT_GE(until([&] { return static_cast<bool>(m_facade->store->refusal); }, 2), 0);
    popup->disposeContents();
    // Checked before any answer runs, so it is the disposal itself that ends the listening.
    EXPECT_FALSE(popup->listeningForErrors());
    std::exchange(m_facade->store->refusal, nullptr)();
    frame();
    EXPECT_TRUE(popup->disposed());
    made->dispose();
}

// Records what is written to the content cache.
class RecordingCache : public CacheWriter {
public:
    void cacheBinary(const std::string& path, std::span<const uint8_t> bytes) override {
        // The span belongs to the caller and may not outlast the call, so the size is kept and not
        // the bytes.
        written.emplace_back(path, bytes.size());
    }
    std::vector<std::pair<std::string, size_t>> written;
};

TEST_F(LevelAssetsTest, AStoryLevelsPicturesAreQueuedWhileConnectedAndCachedWithTheLevelFile) {
    auto books = platform::LoaderQueue::make("books");
    NewBooksDefinition::QueueXML(*books);
    // Queued items carry paths relative to the content, so they are resolved before the queue
    // starts.
    for (const auto& item : books->items()) item->setUrl(PathResolver::i().getPath(item->url()));
    books->start();
    for (int i = 0; i < 5; ++i) frame();
    // Reads the XML that the queue has just loaded, so it has to come after the frames above. The
    // level is fetched after that, as the test needs its story.
    NewBooksDefinition::getNewBooksFromXML();
    const LevelVO seven = level(7);
    ASSERT_TRUE(seven.story());
    auto names = [](const platform::LoaderQueue& q) {
        std::vector<std::string> out;
        for (const auto& item : q.items()) out.push_back(item->name());
        return out;
    };
    // Offline only the level file; connected, the background downloader's suffix names every item of its level.
    auto offline = platform::LoaderQueue::make("offline");
    LevelAssetsCacheHelper::queueLevelAssets(seven, "12", *offline, true);
    EXPECT_EQ(names(*offline), std::vector<std::string>{"level12"});
    m_facade->online = true;
    auto queue = platform::LoaderQueue::make("connected");
    // The suffix goes at the end of each name, after the object's own: an object "x" is queued as
    // storyObjectx12.
    LevelAssetsCacheHelper::queueLevelAssets(seven, "12", *queue, true);
    std::vector<std::string> expected{"level12", "storyBackground12"};
    for (const std::string& object : seven.story()->objects()) expected.push_back("storyObject" + object + "12");
    expected.push_back("storyUnlocked12");
    EXPECT_EQ(names(*queue), expected);
    // Index 1 is the story background, the first item after the level file.
    EXPECT_NE(queue->items()[1]->url().find("/Iphone/"), std::string::npos) << "the device's picture folder";
    // The weekly challenge queues no pictures.
    Zarrow::i().setPlayingChallenge(true);
    auto challenge = platform::LoaderQueue::make("challenge");
    // With the challenge on and the last argument false, neither a picture nor the level file is
    // queued, although the facade is still connected.
    LevelAssetsCacheHelper::queueLevelAssets(seven, "", *challenge, false);
    EXPECT_TRUE(challenge->items().empty());
    // The flag sits on the shared central object; left on, it would keep the pictures out of the
    // queue built below.
    Zarrow::i().setPlayingChallenge(false);

    // The pictures do not ship: the level still loads, its queue completes without an error. Once loaded, the
    // file is cached under its path, the pictures that never came are skipped, and the queue goes.
    auto cache = std::make_unique<RecordingCache>();
    // Ownership moves into CacheWriter on the next line; this pointer is valid until the writer is
    // replaced at the end of the test.
    RecordingCache* written = cache.get();
    CacheWriter::install(std::move(cache));
    auto file = platform::LoaderQueue::make("file");
    LevelAssetsCacheHelper::queueLevelAssets(seven, "3", *file, true);
    // At least one picture has to be in the queue, or the missing pictures would go untested.
    ASSERT_GT(file->items().size(), 1u);
    for (const auto& item : file->items()) item->setUrl(PathResolver::i().getPath(item->url()));
    bool complete = false;
    int errors = 0;
    platform::EventListener onComplete([&](platform::Event&) { complete = true; });
    platform::EventListener onError([&](platform::Event&) { ++errors; });
    file->addEventListener(platform::LoaderQueue::COMPLETE, onComplete);
    file->addEventListener(platform::LoaderQueue::ERROR, onError);
    file->start();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(complete) << "a connected level loads without its story's pictures";
    EXPECT_EQ(errors, 0);
    // The suffix has to be the one used for queueing, since the items are named with it.
    LevelAssetsCacheHelper::cahceAndDisposeAllElements(seven, "3", *file);
    ASSERT_EQ(written->written.size(), 1u);
    // The entry is filed under the level's own path and not under the resolved one the queue
    // loaded from.
    EXPECT_EQ(written->written[0].first, seven.file());
    EXPECT_GT(written->written[0].second, 0u);
    EXPECT_TRUE(file->disposed());
    // Takes the recorder out so that later tests do not write to it; the written pointer is not to
    // be used beyond this point.
    CacheWriter::install(nullptr);
}

} // namespace
} // namespace zarrow::test
