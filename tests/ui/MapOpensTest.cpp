/*
 * Opens the screens directly, without building a map, and watches what each leaves behind: a popup
 * in MessagePopup's open count, a name on StackScreens, or a run of a close callback. Popups and
 * stack are reached through static accessors, so a notice left standing by one step would be
 * counted by the next. The last test opens no screen and follows a StatsVO from LogicServices over
 * the BasicController bus to a listener.
 */
#include "UiFixture.h"

#include "BasicController.h"
#include "logic/LogicServices.h"
#include "logic/StatsVO.h"
#include "ui/CloseScreenEvent.h"
#include "ui/FriendsSelectorScreen.h"
#include "ui/GetLivesScreen.h"
#include "ui/Map/MapScreenEvent.h"
#include "ui/Map/UnlockGatesScreen.h"
#include "ui/MessagePopup.h"
#include "ui/MessagesScreen.h"
#include "ui/PregameScreen.h"
#include "ui/ShopScreen.h"
#include "ui/StackScreens.h"
#include "uiparser/FrameButton.h"

namespace zarrow::test {
namespace {

// The screens the map opens, as far as they go offline: their no-connection answers and their place on the
// back-key stack.
class MapOpensTest : public UiFixture {
protected:
    // Stands in for the key by sending the close event over the shared bus, so the listening
    // screen itself decides what closes.
    void backKey() {
        CloseScreenEvent close(CloseScreenEvent::CLOSE_EVENT);
        BasicController::getInstance().dispatchEvent(close);
    }
    void fadeOut(const platform::DisplayObject& button) {
        tap(button);
        runFor(0.6);
    }
};

TEST_F(MapOpensTest, OfflineTheServerScreensShowTheirNoticeAndOpenNothing) {
    EXPECT_FALSE(ShopScreen::display(ShopScreen::SHOP_THREE_BUNDLES));
    EXPECT_EQ(MessagePopup::openCount(), 0) << "the shop itself shows nothing; its opener says why";

    struct Opener {
        const char* what;
        std::function<void()> open;
        std::function<bool()> opened;
    };
    // Each row keeps its calls in lambdas, so nothing opens until the loop reaches that row.
    const std::vector<Opener> openers = {
        {"unlock gates", [] { UnlockGatesScreen::display(1); }, [] { return UnlockGatesScreen::isDisplaying(); }},
        {"inbox", [] { MessagesScreen::display(); }, [] { return MessagesScreen::isDisplaying(); }},
        {"friend picker",
         [] { FriendsSelectorScreen::display(false, nullptr, FriendsSelectorScreen::MODE_SEND_BOOSTERS); },
         [] { return FriendsSelectorScreen::isDisplaying(); }},
    };
    for (const Opener& o : openers) {
        o.open();
        if (std::string(o.what) == "unlock gates") {
            EXPECT_EQ(UnlockGatesScreen::noConnectionPopup(), MessagePopup::current());
        }
        EXPECT_FALSE(o.opened()) << o.what;
        ASSERT_EQ(MessagePopup::openCount(), 1) << o.what;
        const bool gate = std::string(o.what) == "unlock gates";
        EXPECT_EQ(MessagePopup::current()->text(),
                  gate ? "Please connect your device to the internet in order to continue." : "Can't connect to server")
            << o.what;
        EXPECT_TRUE(MessagePopup::current()->retryBtn()->visible()) << o.what;
        // The reconnection count runs on through the loop, so each opener is measured against its
        // own starting value.
        const int before = m_logic->reconnections;
        fadeOut(*MessagePopup::current()->retryBtn());
        EXPECT_EQ(m_logic->reconnections, before + 1) << "Retry reconnects: " << o.what;
        EXPECT_FALSE(o.opened()) << "the reconnection failed: " << o.what;
        if (gate) {
            // The gate's notice comes back after a failed reconnection.
            ASSERT_NE(UnlockGatesScreen::noConnectionPopup(), nullptr);
            // Disposed without a fade, so that the next opener's check for exactly one open popup
            // does not count this one as well.
            UnlockGatesScreen::noConnectionPopup()->disposeContents();
        }
        if (std::string(o.what) == "inbox") {
            // So does the inbox's.
            ASSERT_NE(MessagesScreen::connectionPopup(), nullptr);
            MessagesScreen::connectionPopup()->disposeContents();
        }
    }
}

TEST_F(MapOpensTest, TheOutOfLivesNoticeEndsTheVisitSoThatTheOpenerCarriesOn) {
    // A counter rather than a flag, so that a callback run twice would fail the check too.
    int closed = 0;
    GetLivesScreen::display(false, nullptr, [&] { ++closed; });
    EXPECT_FALSE(GetLivesScreen::isDisplaying());
    ASSERT_EQ(MessagePopup::openCount(), 1);
    fadeOut(*MessagePopup::current()->cancelBtn());
    EXPECT_EQ(closed, 1) << "a cancelled notice counts as the screen's close";
    EXPECT_EQ(MessagePopup::openCount(), 0);
}

TEST_F(MapOpensTest, APregameStandsOnTheStackUntilTheBackKeyClosesItOnce) {
    int closed = 0;
    std::make_shared<PregameScreen>(1, [&] { ++closed; })->loadAndDisplay();
    ASSERT_NE(PregameScreen::current(), nullptr);
    EXPECT_EQ(PregameScreen::current()->level(), 1);
    EXPECT_EQ(StackScreens::i().stackScreens(), std::vector<std::string>{PregameScreen::NAME});
    backKey();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PregameScreen::current(), nullptr);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    // The second press finds an empty stack; the count staying at 1 shows that the finished
    // pregame no longer listens.
    backKey();
    EXPECT_EQ(closed, 1);
}

TEST_F(MapOpensTest, NewStatsTravelAsTheEventsFirstParameter) {
    std::vector<int32_t> hearts;
    BasicController::getInstance().addEventListener(MapScreenEvent::STATS_UPDATED, [&](platform::Event& e) {
        auto* event = dynamic_cast<MapScreenEvent*>(&e);
        // ASSERT leaves only this listener, not the test; the heart missing from the list then
        // fails the comparison below.
        ASSERT_NE(event, nullptr);
        ASSERT_EQ(event->params().size(), 1u);
        // The cast to a StatsVO reference throws if the parameter holds another type, so the
        // payload's type is checked along with its value.
        hearts.push_back(std::any_cast<const StatsVO&>(event->params()[0]).hearts());
        auto copy = event->clone();
        EXPECT_EQ(dynamic_cast<MapScreenEvent&>(*copy).params().size(), 1u);
    });
    // The fifth argument is the hearts. The one-element list expected below also shows that the
    // event reached the listener exactly once.
    LogicServices::i().statsUpdated(StatsVO(1, "", 0, 30, 4, 0, 1200, 0, 0, 0, false, 1, 18, "", 0, {}));
    EXPECT_EQ(hearts, std::vector<int32_t>{4});
    EXPECT_EQ(MapScreenEvent::STATS_UPDATED, "UPDATE_LIFE");
}

} // namespace
} // namespace zarrow::test
