#include "support/ZarrowTestAccess.h"
#include "support/AppFixture.h"

#include "AccoladesEvent.h"
#include "AccoladesHandler.h"
#include "LastLevelManager.h"
#include "ScreenTracer.h"
#include "TimeDisplayer.h"
#include "TimeoutCall.h"
#include "Zarrow.h"
#include "foundation/DeferredProcessManager.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/AtlasPack.h"
#include "loading/QueueAssetsLoader.h"
#include "logic/LogicFacade.h"
#include "logic/PIOPayments.h"
#include "platform/core/Clock.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/NativeStage.h"
#include "platform/display/PngCodec.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/object/ObjectValue.h"
#include "services/ZarrowAdsManager.h"
#include "ui/CommingSoon.h"
#include "ui/StackScreens.h"

namespace zarrow::test {
namespace {

class UtilitiesTest : public AppFixture {
protected:
    // The stock and the purchase handler are cleared here as well as in TearDown, because other
    // tests in the same process may have used them.
    void SetUp() override {
        AppFixture::SetUp();
        BoostersStock::resetForTests();
        AccoladesHandler::resetForTests();
    }
    // The singletons are cleared while the base fixture still stands, and the base goes last.
    void TearDown() override {
        AccoladesHandler::resetForTests();
        BoostersStock::resetForTests();
        ScreenTracer::resetForTests();
        AppFixture::TearDown();
    }
    // Frame-clock time in steps of 40 ms (under the 1/24 s cap).
    void advance(double seconds) {
        // Adding a half before the cast rounds to the nearest step: 0.2 s is 5 steps, even if the
        // division yields slightly less than 5. A step longer than the cap, about 41.7 ms, would
        // be cut, and the game would then see less time than the test asked for.
        for (int i = 0; i < static_cast<int>(seconds / 0.04 + 0.5); ++i) {
            m_clock.clock().advance(40);
            Time::i().update();
        }
    }
    // As a member it is in place before SetUp and stays until after TearDown, so the game's time
    // moves only when a test moves it.
    platform::ScopedManualClock m_clock;
};

// Needs no fixture, as the functions depend on their argument alone. 3725 s reads 01:02:05. Hours
// are not folded into days, so 24 hours stay 24:00:00 and 100 hours widen the field to three
// digits; displayWeek puts a field for days in front.
TEST(TimeDisplayer, FieldsOfAtLeastTwoDigitsAndAnUnwrappedLeadingField) {
    EXPECT_EQ(TimeDisplayer::displayTime(3600 + 120 + 5), "01:02:05");
    EXPECT_EQ(TimeDisplayer::displayTime(0), "00:00:00");
    EXPECT_EQ(TimeDisplayer::displayTime(24 * 3600), "24:00:00");
    EXPECT_EQ(TimeDisplayer::displayTime(100 * 3600), "100:00:00");
    EXPECT_EQ(TimeDisplayer::displayWeek(86400 + 2 * 3600 + 3 * 60 + 4), "01:02:03:04");
    EXPECT_EQ(TimeDisplayer::displayWeek(59), "00:00:00:59");
}

// The limit is 2 s and the fallback value 0. In the first call 7 arrives at 1.5 s, and passing the
// limit afterwards adds nothing.
TEST_F(UtilitiesTest, TimeoutCallDeliversOneValueWhicheverComesFirst) {
    std::vector<int> got;
    // any_cast throws unless the type held is exactly int, so the fallback has to be an int as
    // well.
    auto call = std::make_shared<TimeoutCall>([&](const std::any& v) { got.push_back(std::any_cast<int>(v)); }, 0, 2);
    call->start();
    Time::i().update();
    advance(1.5);
    call->callback(7);
    advance(1);
    EXPECT_EQ(got, (std::vector<int>{7}));

    // The other order: at 2.2 s the fallback 0 has been delivered, and the 9 that comes later is
    // dropped.
    auto late = std::make_shared<TimeoutCall>([&](const std::any& v) { got.push_back(std::any_cast<int>(v)); }, 0, 2);
    late->start();
    advance(2.2);
    late->callback(9);
    EXPECT_EQ(got, (std::vector<int>{7, 0}));
}

// Records what the handler forces and holds each answer back, so a test decides when the server
// replies. One call adds an entry to all three lists.
class ForcingFacade : public LogicFacade {
public:
    std::vector<std::string> forced;
    std::vector<Callback> answers;
    std::vector<std::string> orders;
    void forceItem(const std::string& itemId, const std::string& orderId, Callback callback) override {
        forced.push_back(itemId);
        orders.push_back(orderId);
        answers.push_back(std::move(callback));
    }
    // Ready at once, inside the call, so Zarrow's init has no answer to wait for.
    void init(Callback onReady, ErrorHandler) override { onReady(); }
    std::shared_ptr<PIOPayments> payments() const override { return nullptr; }
};

// A snapshot of the stocks is taken at the purchase, and each compareSnapshot looks for a
// difference. A difference confirms the purchase and sends TRANSACTION_COMPLETE; no difference
// returns false and arranges another read a second later.
TEST_F(UtilitiesTest, PurchasesAreConfirmedByAnyChangeOfStockWithRetriesAndForcedItems) {
    int completes = 0;
    BasicController::getInstance().addEventListener(AccoladesEvent::TRANSACTION_COMPLETE,
                                                    [&](platform::Event&) { ++completes; });
    AccoladesHandler& handler = AccoladesHandler::getInstance();
    // The instance exists by now, and constructing a second one throws: getInstance() is the way
    // to reach it.
    EXPECT_THROW(AccoladesHandler(), std::logic_error);
    // Without a snapshot the answer is true, yet no completion is sent, so true alone does not
    // mean that a purchase has arrived.
    EXPECT_TRUE(handler.compareSnapshot([] {})) << "nothing bought yet";
    EXPECT_EQ(completes, 0);

    auto facade = std::make_shared<ForcingFacade>();
    Zarrow::i().init(startEngine(), facade, nullptr);
    Time::i().update();
    int rereads = 0;
    // A named std::function, because the lambda hands itself to the next check. It has to outlive
    // the retries that are still arranged.
    std::function<void()> reread = [&] {
        ++rereads;
        handler.compareSnapshot(reread);
    };
    handler.initSnapshot("hammer_pack");
    EXPECT_FALSE(handler.compareSnapshot(reread));
    // The first read is the direct call above; the re-reads at about 1, 2, 3 and 4 s make five
    // unchanged reads. The fifth forces the item and sets the count back to 0, and from then on
    // the facade's answer is what brings the next read.
    advance(4.5);
    EXPECT_EQ(rereads, 4) << "one re-read a second after each of the first four unchanged ones";
    ASSERT_EQ(facade->forced, (std::vector<std::string>{"hammer_pack"}));
    EXPECT_EQ(handler.unchangedCount(), 0);
    // The stock changes before the answer is given, so the re-read that the answer sets off finds
    // the difference.
    BoostersStock::getInstance().setStock(BoosterType::TIME_POWERUP, 1);
    facade->answers.back()();
    EXPECT_EQ(rereads, 5);
    EXPECT_EQ(completes, 1) << "the extra-time booster alone confirms too";

    handler.initSnapshot("lives");
    EXPECT_FALSE(handler.compareSnapshot(reread));
    // Lives belong to the snapshot too. Nobody calls the handler here; the retry arranged a second
    // after the unchanged read finds the extra life.
    Zarrow::i().setTotalLifes(Zarrow::i().totalLifes() + 1);
    advance(1.1);
    EXPECT_EQ(completes, 2);
}

// Ten reads are the first call and nine re-reads. The fifth forces the item; the sixth to tenth
// are five more unchanged ones, but the tenth gives up instead of forcing a second time.
TEST_F(UtilitiesTest, APurchaseTheStocksNeverShowStopsAfterTenUnchangedReadsAndSaysSoOnce) {
    auto facade = std::make_shared<ForcingFacade>();
    Zarrow::i().init(startEngine(), facade, nullptr);
    Time::i().update();
    AccoladesHandler& handler = AccoladesHandler::getInstance();
    int rereads = 0, gaveUp = 0;
    std::function<void()> reread = [&] {
        ++rereads;
        handler.compareSnapshot(reread, nullptr, [&] { ++gaveUp; });
    };
    handler.initSnapshot("keys");
    handler.compareSnapshot(reread, nullptr, [&] { ++gaveUp; });
    // Each round is a little longer than the one-second retry. Thirty rounds go far past the tenth
    // read, so a stray retry or a second report would be counted.
    for (int i = 0; i < 30; ++i) {
        advance(1.1);
        // Forced items answer at once, as a server that has nothing to add.
        while (!facade->answers.empty()) {
            // Taken out of the list before it is called: the answer reads the stocks again and may
            // add to the same list while it runs.
            auto answer = std::move(facade->answers.back());
            facade->answers.pop_back();
            answer();
        }
    }
    EXPECT_EQ(rereads, AccoladesHandler::GIVE_UP_AFTER - 1) << "the tenth unchanged read arranges no retry";
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(facade->forced.size(), 1u) << "one forced item on the fifth read, none after the check gave up";
    EXPECT_TRUE(handler.compareSnapshot(reread)) << "nothing is being checked any more";

    // A cancelled check leaves its arranged retry without effect.
    handler.initSnapshot("lives");
    rereads = 0;
    handler.compareSnapshot(reread);
    handler.cancel();
    // Twice the retry's delay, so a retry that had survived the cancelling would have run.
    advance(2);
    EXPECT_EQ(rereads, 0);
}

TEST_F(UtilitiesTest, TheMapPackUploadsOneImageEveryQuarterSecondThenCallsBack) {
    TempDataDirectory app;
    platform::FileSystem::i().setAppDirectory(app.path());
    AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
    // One atlas text for each image, in the same order: region "a" lies on image 0 and "b" on
    // image 1.
    platform::ObjectValue pack = {
        {"pos", platform::ObjectValue::object()},
        {"atlases",
         {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
          "<TextureAtlas><SubTexture name=\"b\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/></TextureAtlas>"}}};
    // The pack finds its parts by name: the descriptor under "ZRWmap" and the images under
    // "ZRWmapImg" with their index.
    Assets::registerDescriptor("ZRWmap", std::make_shared<platform::ObjectValue>(pack));
    auto queue = platform::LoaderQueue::make("q");
    for (int i = 0; i < 2; ++i) {
        const auto file = app.path() / ("img" + std::to_string(i) + ".png");
        TempDataDirectory::write(file, platform::PngCodec::encode(platform::Bitmap(4, 4)));
        queue->append(platform::LoaderKind::Image, file.string(), "ZRWmapImg" + std::to_string(i));
    }
    // The images have to be loaded before registerAtlas() goes looking for them.
    queue->start();
    platform::LoaderQueue::pollAll();

    MapAtlasPack& map = MapAtlasPack::i();
    bool done = false;
    Time::i().update();
    map.registerAtlas([&] { done = true; });
    // The checks near 0.7 s and 0.8 s put the callback at about 0.75 s, three quarter-second steps
    // for two images.
    advance(0.7);
    EXPECT_FALSE(done);
    // Already true while the upload is under way, so it does not tell that the textures are there;
    // the callback does.
    EXPECT_TRUE(map.initialized());
    advance(0.1);
    EXPECT_TRUE(done);
    ASSERT_TRUE(Assets::atlasIsRegister("MapUIAtlas"));
    EXPECT_NE(Assets::getAtlas("MapUIAtlas")->getTexture("b"), nullptr) << "a region of the second page";
    EXPECT_EQ(Assets::getLoaderContent("ZRWmapImg0"), nullptr) << "bitmaps are released once uploaded";

    // Disposing drops the descriptor along with the atlas, so it must be registered again before
    // another upload. The loader queue belongs to the test and is disposed separately.
    map.dispose();
    EXPECT_FALSE(Assets::atlasIsRegister("MapUIAtlas"));
    EXPECT_FALSE(Assets::descriptorIsRegister("ZRWmap"));
    EXPECT_FALSE(map.initialized());
    queue->dispose();
}

// The key decides the line: a second text under "buyItem2" replaces the first at the same height.
// The overlay ends with two children, the starting line under "0" and this one.
TEST_F(UtilitiesTest, ScreenTracerKeepsKeyedLinesInPlace) {
    platform::NativeStage stage(800, 600);
    ScreenTracer::init(stage);
    ScreenTracer::i()->traceScreen("buying", "buyItem2");
    ASSERT_NE(ScreenTracer::i()->line("0"), nullptr);
    EXPECT_EQ(ScreenTracer::i()->line("0")->text(), "Screen Tracer Started");
    EXPECT_EQ(ScreenTracer::i()->line("buyItem2")->text(), "buying");
    const double y = ScreenTracer::i()->line("buyItem2")->y();
    ScreenTracer::i()->traceScreen("bought", "buyItem2");
    EXPECT_EQ(ScreenTracer::i()->line("buyItem2")->text(), "bought");
    EXPECT_EQ(ScreenTracer::i()->line("buyItem2")->y(), y);
    EXPECT_EQ(stage.overlay()->numChildren(), 2);
}

} // namespace
} // namespace zarrow::test

namespace zarrow::test {
namespace {

TEST_F(UtilitiesTest, ComingSoonOpensOnceAfterTheLastLevelOfTheLastBook) {
    Zarrow& z = Zarrow::i();
    // Levels count from zero here, so with 20 available the last one is 19.
    z.setLevelsAvailable(20);
    LastLevelManager& last = z.lastLevelManager();
    EXPECT_EQ(&last, &z.lastLevelManager());
    struct Case {
        const char* what;
        std::string book;
        // -2 is this table's mark for no win: the loop then leaves handleWinLevel() out.
        int32_t won;
        bool due;
    };
    const Case cases[] = {
        {"last level of the first book", Zarrow::BOOKS_AVAILABLE().front(), 19, false},
        {"an earlier level of the last book", Zarrow::BOOKS_AVAILABLE().back(), 18, false},
        {"no win since the last map entry", Zarrow::BOOKS_AVAILABLE().back(), -2, false},
        {"last level of the last book", Zarrow::BOOKS_AVAILABLE().back(), 19, true},
    };
    // The cases share one manager, so the only one that opens the popup comes last. The flag is
    // settled on entering the map, while the popup follows about 2 s later: still absent at 1.9 s,
    // there at 2.1 s.
    for (const Case& c : cases) {
        const CommingSoon* before = last.commingSoon();
        ZarrowTestAccess::setBook(z, c.book);
        if (c.won != -2) last.handleWinLevel(c.won);
        last.handleStartMapScreen();
        EXPECT_EQ(last.isNeedRaiseCommingSoonPopup(), c.due) << c.what;
        advance(1.9);
        EXPECT_EQ(last.commingSoon(), before) << c.what;
        advance(0.2);
        EXPECT_EQ(last.commingSoon() != before, c.due) << c.what;
    }
    ASSERT_NE(last.commingSoon(), nullptr);
    EXPECT_TRUE(last.commingSoon()->showMailEntry());
    EXPECT_FALSE(last.commingSoon()->alreadySubscribed());

    // Entering the map again without a new win does not reopen it and clears the flag.
    const CommingSoon* opened = last.commingSoon();
    last.handleStartMapScreen();
    EXPECT_FALSE(last.isNeedRaiseCommingSoonPopup());
    advance(2.5);
    EXPECT_EQ(last.commingSoon(), opened);
    EXPECT_EQ(StackScreens::i().stackScreens(), (std::vector<std::string>{"commingSoon"}));
}

// The slot is null until it is set and cannot be replaced afterwards. The message is compared too,
// which is why the exception is caught by hand.
TEST_F(UtilitiesTest, OnlyOneAdsManagerCanBeSet) {
    struct Ads : ZarrowAdsManager {
        void init() override {}
    };
    Zarrow& z = Zarrow::i();
    EXPECT_EQ(z.adsManager(), nullptr);
    z.setAdsManager(std::make_shared<Ads>());
    EXPECT_NE(z.adsManager(), nullptr);
    try {
        z.setAdsManager(std::make_shared<Ads>());
        FAIL() << "a second manager was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ads Manager already set");
    }
}

} // namespace
} // namespace zarrow::test
