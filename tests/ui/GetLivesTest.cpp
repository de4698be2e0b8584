/*
 * Runs the lives screen against a scripted store, social network and logic, and checks what its
 * caller hears back. Opening takes the price, a delayed build and a fade-in, so tests advance time
 * before touching any part. A purchase ends only when later stats show the lives, while a request
 * to friends ends when the logic answers it. Each way of closing is checked through the two
 * callbacks given to display: one for bought or not, one for closed.
 */
#include "ScreensFixture.h"
#include "support/AnalyticsProbe.h"

#include "AccoladesHandler.h"
#include "Main.h"
#include "logic/LogicServices.h"
#include "services/ZarrowTracker.h"
#include "ui/DualScreenHelper.h"
#include "ui/GetLivesScreen.h"
#include "ui/StackScreens.h"

namespace zarrow::test {
namespace {

// A social network whose request dialog answers with the recipients the test sets.
class AskingPlatform : public ScriptedPlatform {
public:
    // Empty by default, which stands for a player who asked nobody; a test fills it before tapping
    // the ask button.
    std::vector<std::string> recipients;
    int requests = 0;
    void performRequest(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::optional<std::vector<std::string>>&, const std::optional<std::vector<std::string>>&,
                        const std::optional<std::vector<std::string>>&, RecipientsCallback onComplete,
                        Callback) override {
        ++requests;
        // Answers inside the call, so whatever the screen does with the recipients has happened by
        // the time the tap returns.
        onComplete(recipients);
    }
};

class LivesLogic : public ScreensLogic {
public:
    // Read afresh at each getStats, so a test can change it between two reads to make a refill
    // appear.
    int32_t hearts = 0;
    std::vector<std::vector<std::string>> lifeRequests;
    // Kept until the test calls it, which holds the screen in its waiting state for as long as the
    // test needs.
    Callback requestAnswer;
    // As the offline facade does: each computed stats go out on the bus too.
    void getStats(const std::string&, StatsCallback callback, LogicOptions) override {
        const StatsVO stats(1, "pellanland", 0, 30, hearts, 0, 1200, 0, 0, 0, false, 0, 88, "", 0, {});
        // Tests pass a null callback to send stats over the bus alone, as if some other part of
        // the game had asked for them.
        if (callback) callback(stats);
        LogicServices::i().statsUpdated(stats);
    }
    void requestLives(const FriendIds& ids, Callback callback) override {
        lifeRequests.push_back(ids);
        requestAnswer = std::move(callback);
    }
};

class GetLivesTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        m_lives->platformFacade = m_platform;
        Zarrow::i().init(m_root, m_lives, nullptr);
    }
    // Opens the screen (price, 0.2 s build, 0.3 s fade-in).
    GetLivesScreen& open() {
        GetLivesScreen::display(false, [this](bool bought) { m_bought.push_back(bought); }, [this] { ++m_closed; });
        // The 0.7 s covers the 0.2 s build and the 0.3 s fade-in with 0.2 s to spare, so the
        // buttons are attached on return.
        runFor(0.7);
        EXPECT_NE(GetLivesScreen::current(), nullptr);
        return *GetLivesScreen::current();
    }
    // Gives null once the screen is closed or while it has no layout, so a test may dereference
    // the result only with the screen built.
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) {
        auto* screen = GetLivesScreen::current();
        return screen && screen->helper() ? screen->helper()->get(path) : nullptr;
    }

    std::shared_ptr<AskingPlatform> m_platform = std::make_shared<AskingPlatform>();
    std::shared_ptr<LivesLogic> m_lives = std::make_shared<LivesLogic>();
    std::vector<bool> m_bought;
    int m_closed = 0;
};

TEST_F(GetLivesTest, ABoughtRefillCallsBackOnceWithTrueAndCloses) {
    GetLivesScreen& screen = open();
    EXPECT_EQ(m_lives->store->priceAsks, std::vector<std::string>{"lives"});
    EXPECT_EQ(textOf(part("livesPrice_efct.buyAmountText_efct")), "0,89 €");
    EXPECT_TRUE(GetLivesScreen::isDisplaying());
    EXPECT_TRUE(screen.buttonsAttached());
    tap(*part("BuyMoreLivesBtn"));
    ASSERT_EQ(m_lives->store->bought, std::vector<std::string>{"lives"});
    EXPECT_TRUE(screen.listeningForStats()) << "listening before the store answers";
    auto confirmation = screen.confirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text(), "Making Request...");
    EXPECT_FALSE(confirmation->okBtn()->visible());

    // The first stats do not show the lives yet; the re-read a second later does.
    m_lives->store->complete();
    EXPECT_TRUE(m_bought.empty());
    m_lives->hearts = 5;
    // Long enough for the re-read, which now finds 5 lives, yet short enough to see the
    // confirmation text before the screen goes. The next 0.5 s covers the close.
    runFor(1.5);
    EXPECT_EQ(Zarrow::i().totalLifes(), 5);
    EXPECT_EQ(m_bought, std::vector<bool>{true});
    EXPECT_EQ(confirmation->text(), "Operation Complete!");
    runFor(0.5);
    EXPECT_EQ(GetLivesScreen::current(), nullptr);
    EXPECT_FALSE(GetLivesScreen::isDisplaying());
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(m_bought, std::vector<bool>{true}) << "the close does not call it again";
}

TEST_F(GetLivesTest, AFailedPurchaseStopsAskingAndTheScreenStays) {
    GetLivesScreen& screen = open();
    tap(*part("BuyMoreLivesBtn"));
    m_lives->store->fail();
    EXPECT_EQ(screen.confirmation()->text(), "Operation Cancelled!");
    EXPECT_TRUE(screen.confirmation()->okBtn()->visible());
    EXPECT_FALSE(screen.listeningForStats()) << "a failed purchase polls no more";
    m_lives->hearts = 5;
    // Sends stats with 5 lives to whoever still listens. Had the failed purchase left its listener
    // on, this would count as a bought refill; the 3 s after it would also show a leftover
    // re-read.
    m_lives->getStats("Vellumar", nullptr, {});
    runFor(3);
    EXPECT_TRUE(m_bought.empty());
    EXPECT_NE(GetLivesScreen::current(), nullptr);
}

// The desktop's own payments: no device store, so no price and a purchase that fails at once, granting nothing.
TEST_F(GetLivesTest, WithoutADeviceStoreThePriceIsEmptyAndBuyingIsCancelledAtOnce) {
    // Put in place before open(), because opening the screen is what asks for the price.
    m_lives->otherPayments = Main::createMobilePayments(nullptr, nullptr, false, nullptr);
    GetLivesScreen& screen = open();
    EXPECT_EQ(textOf(part("livesPrice_efct.buyAmountText_efct")), "");
    tap(*part("BuyMoreLivesBtn"));
    ASSERT_NE(screen.confirmation(), nullptr);
    EXPECT_EQ(screen.confirmation()->text(), "Operation Cancelled!");
    EXPECT_TRUE(screen.confirmation()->okBtn()->visible());
    EXPECT_FALSE(screen.listeningForStats()) << "the failure came before buyItem returned";
    m_lives->hearts = 5;
    m_lives->getStats("Vellumar", nullptr, {});
    runFor(3);
    EXPECT_TRUE(m_bought.empty()) << "lives refilled by time are no purchase";
    m_lives->otherPayments->destroy();
}

TEST_F(GetLivesTest, ClosingWithoutAPurchaseCallsBackFalseThenClose) {
    startAnalytics();
    struct Case {
        const char* what;
        std::function<void()> close;
    };
    // The third case relies on the empty recipients list: the dialog completes with nobody chosen,
    // which closes the screen just as the cross does.
    const std::vector<Case> cases = {
        {"cross", [this] { tap(*part("xBtn")); }},
        {"back key", [this] { backKey(); }},
        {"nobody asked", [this] { tap(*part("askBtn")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_bought.clear();
        m_closed = 0;
        open();
        c.close();
        runFor(0.3);
        // Compares the whole list, so a second call fails the test as surely as a wrong value.
        EXPECT_EQ(m_bought, std::vector<bool>{false});
        EXPECT_EQ(m_closed, 1);
        EXPECT_FALSE(GetLivesScreen::isDisplaying());
        EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    }
    EXPECT_TRUE(m_lives->lifeRequests.empty()) << "an empty dialog sends no request";
    EXPECT_TRUE(analyticsEventNames().empty());
}

TEST_F(GetLivesTest, AskingFriendsSendsTheRequestsAndReportsThem) {
    startAnalytics();
    m_platform->recipients = {"11", "22"};
    GetLivesScreen& screen = open();
    tap(*part("askBtn"));
    ASSERT_EQ(m_lives->lifeRequests.size(), 1u);
    EXPECT_EQ(m_lives->lifeRequests[0], (std::vector<std::string>{"11", "22"}));
    EXPECT_EQ(screen.confirmation()->text(), "Making Request...");
    EXPECT_EQ(analyticsEventNames(), std::vector<std::string>{"lifeRequested"});
    EXPECT_EQ(lastAnalyticsEvent("lifeRequested")["customParams"]["recipientCount"], 2);
    // The screen waits for this answer before it closes; until then it shows the request as under
    // way.
    m_lives->requestAnswer();
    runFor(0.3);
    EXPECT_EQ(GetLivesScreen::current(), nullptr);
    EXPECT_EQ(m_closed, 1);
}

TEST_F(GetLivesTest, ASecondDisplayReplacesTheCallbacksAndOpensNothing) {
    open();
    int second = 0;
    std::vector<bool> secondBought;
    GetLivesScreen::display(false, [&](bool b) { secondBought.push_back(b); }, [&] { ++second; });
    runFor(0.5);
    // Still one price request: the second display found the screen open and only swapped the
    // callbacks, which the close below then uses.
    EXPECT_EQ(m_lives->store->priceAsks.size(), 1u);
    tap(*part("xBtn"));
    runFor(0.3);
    EXPECT_TRUE(m_bought.empty()) << "the first caller's callback is never called";
    EXPECT_EQ(secondBought, std::vector<bool>{false});
    EXPECT_EQ(second, 1);
}

TEST_F(GetLivesTest, TheOpenFlagFollowsTheScreen) {
    GetLivesScreen& screen = open();
    m_lives->online = false;
    tap(*part("BuyMoreLivesBtn"));
    ASSERT_NE(screen.purchaseConnectionPopup(), nullptr);
    EXPECT_TRUE(m_lives->store->bought.empty());
    EXPECT_TRUE(GetLivesScreen::isDisplaying()) << "the screen is still open behind its notice";
    GetLivesScreen::display();
    EXPECT_EQ(m_lives->store->priceAsks.size(), 1u) << "so a second opener opens nothing";
    // The notice is cleared away before the log-in button behind it is tapped.
    screen.purchaseConnectionPopup()->disposeContents();
    // A pending outcome parks the log-in in pendingSuccess, so the open flag can be checked while
    // the log-in is still under way.
    m_platform->outcome = ScriptedPlatform::Outcome::Pending;
    m_monitor->online = true;
    tap(*part("facebookPopup.connectBtn"));
    EXPECT_TRUE(GetLivesScreen::isDisplaying()) << "nor does a log-in clear it";
    ASSERT_TRUE(m_platform->pendingSuccess);
    m_platform->pendingSuccess();
    EXPECT_FALSE(part("facebookPopup")->visible());
}

TEST_F(GetLivesTest, ABackKeyDuringTheFadeInClosesAndAttachesNothing) {
    GetLivesScreen::display(false, [this](bool b) { m_bought.push_back(b); }, [this] { ++m_closed; });
    // At 0.3 s the 0.2 s build is done but the fade-in, ending at 0.5 s, is not: the screen exists
    // without its buttons.
    runFor(0.3);
    ASSERT_NE(GetLivesScreen::current(), nullptr);
    auto* screen = GetLivesScreen::current();
    EXPECT_FALSE(screen->buttonsAttached());
    backKey();
    runFor(0.5);
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(GetLivesScreen::current(), nullptr);

    // Back before the build: closed at once, never built.
    GetLivesScreen::display(false, nullptr, [this] { ++m_closed; });
    ASSERT_NE(GetLivesScreen::current(), nullptr);
    backKey();
    EXPECT_EQ(m_closed, 2);
    // Runs past the moment the build was due, so a build left scheduled after the close would show
    // up here.
    runFor(0.5);
    EXPECT_EQ(GetLivesScreen::current(), nullptr);
}

TEST_F(GetLivesTest, GoldenPicture) {
    open();
    for (bool portrait : {false, true}) {
        // Turns the open screen rather than opening a new one, so the second picture also covers
        // the change of layout.
        turn(portrait);
        runFor(0.2);
        expectMatchesAppGolden(render(), std::string("getlives_") + (portrait ? "portrait" : "landscape"));
    }
}

} // namespace
} // namespace zarrow::test
