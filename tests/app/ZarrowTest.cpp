/*
 * Runs the central Zarrow object through its countdowns, its changes of mode and its loading
 * screens, on a manual clock and without a network. A test asks Zarrow for something, then steps
 * frames: each moves the clock, polls the loaders and updates the main loop, which in turn drives
 * countdowns, deferred calls and loading. Zarrow, the clock and the installed services are shared
 * by the whole process, so the fixture installs the services before it initialises the game and
 * takes the game down before it empties the progress slot.
 */
#include "support/AppFixture.h"
#include "support/ZarrowTestAccess.h"

#include "SecondEvent.h"
#include "foundation/DeferredProcessManager.h"
#include "loading/Loader.h"
#include "loading/LoadingScreen.h"
#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "loading/QueueAssetsLoader.h"
#include "platform/core/Clock.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/WakeRequests.h"
#include "ui/BooksUIFacade.h"
#include "ui/UIFacade.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "util/URLMonitor.h"
#include "services/GameServices.h"

#include <limits>
#include <numbers>

namespace zarrow::test {
namespace {

// No network, as on a machine without one.
class OfflineMonitor : public URLMonitor {
public:
    bool isConnected() const override { return false; }
    // Reports the failure inside the call, so nobody has to wait out the timeout.
    void testConnection(std::function<void()>, std::function<void()> onError, double) override { onError(); }
};

class ZarrowTest : public AppFixture {
protected:
    // The order matters: the services are installed first, then the engine gives the root
    // container, and init() comes last as it is handed that root.
    void SetUp() override {
        AppFixture::SetUp();
        // The map mode loads shipped content, found as the game finds it.
        CacheWriter::install(std::make_unique<MobileCacheWriter>());
        PathResolver::install(std::make_unique<CachePathResolver>());
        AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
        URLMonitor::install(std::make_unique<OfflineMonitor>());
        m_root = startEngine();
        // The map mode reads the book's files as the game does and the player's data from the offline facade.
        ProgressContent::install(std::make_unique<GameProgressContent>());
        Zarrow::i().init(m_root, std::make_shared<OfflineLogicFacade>(), nullptr);
    }
    // One frame of 1/24 s through the main loop.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // 42 ms is just over 1/24 s, so the frame clock cuts each step to its cap: 24 frames
            // are exactly one second of game time, however the milliseconds add up.
            m_clock.clock().advance(42);
            // Polled before the update, so that a finished load can be used in the same frame.
            platform::LoaderQueue::pollAll();
            Zarrow::i().update();
        }
    }
    // Both countdowns write to one list, which lets a test check their order as well as their
    // number. The type is captured by value because the listener outlives the loop.
    void recordSeconds() {
        for (const auto& type : {SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER, SecondEvent::ONE_SECOND_CHALLENGE}) {
            BasicController::getInstance().addEventListener(type, [this, type](platform::Event&) {
                m_seconds.push_back(type);
            });
        }
    }

    // The game is torn down before the progress content is removed, as it may use that content
    // until then.
    void TearDown() override {
        AppFixture::TearDown();
        ProgressContent::install(nullptr);
    }

    platform::ScopedManualClock m_clock;
    std::shared_ptr<platform::Container> m_root;
    std::vector<std::string> m_seconds;
};

// A second is sent once more than a second has passed: nothing after 24 frames, the first event on
// the 25th. A further 100 frames, over 4 s, bring only the two events left of the three.
TEST_F(ZarrowTest, CountdownsSendOneEventPerCountedSecondAndStopAtZero) {
    recordSeconds();
    Zarrow& z = Zarrow::i();
    EXPECT_EQ(z.timeAvailableOffer(), 0) << "unset reads as 0";
    z.setTimeAvailableOffer(3);
    frames(24);
    EXPECT_TRUE(m_seconds.empty()) << "24 capped steps make exactly one second, not more";
    frames(1);
    EXPECT_EQ(m_seconds.size(), 1u);
    frames(100);
    EXPECT_EQ(m_seconds.size(), 3u);
    EXPECT_EQ(z.timeAvailableOffer(), 0);

    // Neither 0 nor a negative time starts a countdown: 60 frames are 2.5 s and would have shown
    // an event.
    for (int32_t none : {0, -1}) {
        m_seconds.clear();
        z.setTimeChallenge(none);
        frames(60);
        EXPECT_TRUE(m_seconds.empty()) << none;
    }

    m_seconds.clear();
    z.setTimeAvailableOffer(1);
    z.setTimeChallenge(1);
    // Both countdowns run out in the same frame, and the offer's event is sent before the
    // challenge's.
    frames(25);
    EXPECT_EQ(m_seconds, (std::vector<std::string>{SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER,
                                                   SecondEvent::ONE_SECOND_CHALLENGE}));
}

TEST_F(ZarrowTest, WhileItsClockHasWorkTheMainLoopAsksForFramesOftenEnoughToKeepRealTime) {
    Zarrow& z = Zarrow::i();
    // take() returns the pending request and clears it. The first call throws away what earlier
    // work asked for, so the second returns only what this one frame asked for; infinity means no
    // request.
    auto wakeAfterAFrame = [this] {
        platform::WakeRequests::take();
        frames(1);
        return platform::WakeRequests::take();
    };
    EXPECT_EQ(wakeAfterAFrame(), std::numeric_limits<double>::infinity()) << "nothing counts on the frame clock";

    // The frame clock steps at most MAX_STEP, so a countdown of real seconds needs frames at least that often.
    z.setTimeChallenge(1);
    EXPECT_LE(wakeAfterAFrame(), Time::MAX_STEP);
    // 30 frames are 1.25 s, enough for the one-second countdown to end.
    frames(30);
    EXPECT_EQ(z.timeChallenge(), 0);
    EXPECT_EQ(wakeAfterAFrame(), std::numeric_limits<double>::infinity()) << "the countdown is over";

    int ran = 0;
    Time::i().deferredProcesses().addProcess(0.5, [&ran] { ++ran; });
    EXPECT_LE(wakeAfterAFrame(), Time::MAX_STEP);
    // With the frame run inside wakeAfterAFrame() this makes 13 frames, about 0.54 s, just past
    // the half second the call waits for.
    frames(12);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(wakeAfterAFrame(), std::numeric_limits<double>::infinity());
}

// Entering the map replaces the game, UI and loading holders and keeps the blocker, while the logo
// and the book screens leave all of them alone.
TEST_F(ZarrowTest, ModeChangesTearDownToFreshHoldersAndOnlyThoseModesDo) {
    Zarrow& z = Zarrow::i();
    ASSERT_EQ(m_root->numChildren(), 4) << "blocker, game, UI, loading";
    const auto blocker = m_root->getChildAt(0);
    auto oldUi = z.uiHolder();

    z.displayLogo({});
    z.displayBook();
    EXPECT_EQ(z.uiHolder(), oldUi) << "the logo and the book screens tear nothing down";
    EXPECT_EQ(z.displayState(), Zarrow::DISPLAYING_BOOK);
    EXPECT_EQ(z.lastDisplayState(), Zarrow::DISPLAYING_LOGO);

    bool ran = false;
    // Due after 5 s. The 300 frames run further down are 12.5 s, so only its removal by the
    // teardown can keep it from running.
    Time::i().deferredProcesses().addProcess(5, [&] { ran = true; });
    z.displayMap(false, Zarrow::BOOK_PAVINA, 40);
    EXPECT_EQ(z.book(), Zarrow::BOOK_PAVINA);
    EXPECT_EQ(z.bookInitialLevel(), 40);
    EXPECT_NE(z.uiHolder(), oldUi);
    ASSERT_EQ(m_root->numChildren(), 4);
    // Children are drawn in this order, so the loading screen has to stay last to cover the game
    // and the UI, with the blocker beneath them all.
    EXPECT_EQ(m_root->getChildAt(0), blocker);
    EXPECT_EQ(m_root->getChildAt(1), z.gameHolder());
    EXPECT_EQ(m_root->getChildAt(2), z.uiHolder());
    EXPECT_EQ(m_root->getChildAt(3), z.loadingHolder());
    EXPECT_EQ(z.uiHolder()->numChildren(), 1) << "the map's layers only";
    EXPECT_TRUE(z.isLoadingScreen());
    frames(300);
    EXPECT_FALSE(ran) << "the teardown drops deferred calls";

    // The map without a book or level keeps both.
    frames(2);
    z.displayMap(false, Zarrow::BOOK_VELLUMAR, 0);
    UIFacade::setShowPreMapMenu(true);
    // Called without arguments, so the book and the initial level have to come from the call two
    // lines up, a level of 0 included.
    z.displayMap();
    EXPECT_EQ(z.book(), Zarrow::BOOK_VELLUMAR);
    EXPECT_EQ(z.bookInitialLevel(), 0);
    // The player's data, then the map pack's textures a quarter of a second apart.
    for (int i = 0; i < 240 && !(z.uiFacade() && z.uiFacade()->mapScreen()); ++i) frames(1);
    ASSERT_NE(z.uiFacade(), nullptr);
    EXPECT_NE(z.uiFacade()->mapScreen(), nullptr);
    EXPECT_FALSE(z.isLoadingScreen());
    // Called twice on purpose: disposing a game that is already disposed must do no harm.
    z.dispose();
    z.dispose();
    EXPECT_EQ(z.uiFacade(), nullptr);
}

// The trademark needs two things at once: the state left behind is the logo, and the caller passes
// fromLogo. Either one alone gives a plain screen, and the rule is the same for the map and the
// new books.
TEST_F(ZarrowTest, OnlyTheFirstLoadingScreenAfterTheLogoCarriesTheTrademark) {
    Zarrow& z = Zarrow::i();
    // Asks for the loader anew each time, since every case displays its own loading screen. A part
    // that cannot be found counts as not shown.
    auto trademarkShown = [&] {
        auto tm = z.loader()->loadingScreen()->part("zarrowTheGame.tm");
        return tm && tm->visible();
    };
    struct Case {
        Zarrow::DisplayState before;
        bool fromLogo;
        bool newBooks;
        bool branded;
    };
    for (const Case& c : {Case{Zarrow::DISPLAYING_LOGO, true, false, true},
                          Case{Zarrow::DISPLAYING_LOGO, false, false, false},
                          Case{Zarrow::DISPLAYING_MAP, true, false, false},
                          Case{Zarrow::DISPLAYING_LEVEL, true, false, false},
                          Case{Zarrow::DISPLAYING_LOGO, true, true, true},
                          Case{Zarrow::DISPLAYING_BOOK, true, true, false}}) {
        // Sets the state directly, so a case does not have to go through the mode it claims to
        // come from.
        z.setDisplayState(c.before);
        if (c.newBooks) {
            z.displayNewBooks(c.fromLogo);
            EXPECT_EQ(z.displayState(), Zarrow::DISPLAYING_NEWBOOKS);
        } else {
            z.displayMap(c.fromLogo);
        }
        ASSERT_NE(z.loader(), nullptr);
        ASSERT_NE(z.loader()->loadingScreen(), nullptr);
        EXPECT_EQ(trademarkShown(), c.branded) << ::testing::PrintToString(c.before) << " " << c.fromLogo << " " << c.newBooks;
    }
}

TEST_F(ZarrowTest, TheClockFollowsTheMappedProgressAndNeverGoesBack) {
    Loader loader;
    loader.display();
    LoadingScreen& screen = *loader.loadingScreen();
    const double rad = std::numbers::pi / 180;
    // The first number is the start and the second the share that follows, not the end: progress
    // 0.5 becomes 0.15 + 0.5 * 0.85 = 0.575.
    loader.partialLoad(0.15, 0.85);
    screen.setProgress(0.5);
    EXPECT_DOUBLE_EQ(screen.lastShownProgress(), 0.575);
    // The handle starts at -90 degrees, so 0.575 of a turn puts it at 117. The first half of the
    // face is complete at 180, and the second has turned by the remaining 0.075, which is 27
    // degrees.
    EXPECT_NEAR(screen.part("Handle")->rotation(), (0.575 * 360 - 90) * rad, 1e-9);
    EXPECT_NEAR(screen.part("clock1")->rotation(), 180 * rad, 1e-9);
    EXPECT_NEAR(screen.part("clock3")->rotation(), 0.075 * 360 * rad, 1e-9);
    // Maps to 0.15 + 0.4 * 0.85 = 0.49, which is below the 0.575 already shown, so the clock stays
    // where it is.
    screen.setProgress(0.4);
    EXPECT_DOUBLE_EQ(screen.lastShownProgress(), 0.575);

    Loader fresh;
    // Ignored rather than kept for later: the screen displayed next can still be set to a quarter.
    fresh.forceProgress(1);
    EXPECT_EQ(fresh.loadingScreen(), nullptr) << "nothing without a screen";
    fresh.display(false);
    // Forced progress is not mapped to a share: 0.25 is 90 degrees of the first half. clock5 is
    // hidden here and shown when the circle is full.
    fresh.forceProgress(0.25);
    LoadingScreen& s = *fresh.loadingScreen();
    EXPECT_NEAR(s.part("clock1")->rotation(), 90 * rad, 1e-9);
    EXPECT_EQ(s.part("clock5")->alpha(), 0);
    fresh.forceProgress(1);
    EXPECT_NEAR(s.part("clock1")->rotation(), 180 * rad, 1e-9);
    EXPECT_NEAR(s.part("clock3")->rotation(), 180 * rad, 1e-9);
    EXPECT_EQ(s.part("clock5")->alpha(), 1);
    EXPECT_NEAR(s.part("Handle")->rotation(), 270 * rad, 1e-9);

    // display(true) after display(false) shows the trademark without adding the screen twice.
    const int32_t before = Zarrow::i().loadingHolder()->numChildren();
    fresh.display(true);
    EXPECT_TRUE(s.part("zarrowTheGame.tm")->visible());
    EXPECT_EQ(Zarrow::i().loadingHolder()->numChildren(), before);
    // Both loaders put a screen up in this test, so both are hidden before the game is asked
    // whether one is showing.
    fresh.hideScreen();
    loader.hideScreen();
    EXPECT_FALSE(Zarrow::i().isLoadingScreen());
}

} // namespace
} // namespace zarrow::test
