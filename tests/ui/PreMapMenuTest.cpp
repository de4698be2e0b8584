/*
 * Drives the start menu in its real layout and counts, through one callback, how often it lets the
 * player go on. SetUp loads the menu's assets, open() builds the menu, and the tests then tap its
 * buttons and read that count together with what the scripted network monitor, platform and exit
 * dialog recorded. Play and Connect both end in the same callback, so a test tells them apart by
 * which answers move the count.
 */
#include "UiFixture.h"

#include "AndroidExitHelper.h"
#include "ui/MessagePopup.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/StackScreens.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

namespace zarrow::test {
namespace {

class PreMapMenuTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadShipped([](platform::LoaderQueue& q) { PreMapMenuScreen::QueueInitializationAssets(q); });
    }
    std::unique_ptr<PreMapMenuScreen> open() {
        // The callback points back into the fixture, so the menu must not outlive the test; each
        // test holds it in a local.
        auto menu = std::make_unique<PreMapMenuScreen>([this] { ++continues; });
        menu->loadAndDisplay(false, false);
        runFor(0.3);
        EXPECT_NE(menu->layout(), nullptr) << "the shipped start menu did not build";
        return menu;
    }
    int continues = 0;
};

TEST_F(PreMapMenuTest, TwoQuickTapsOnPlayContinueOnce) {
    auto menu = open();
    ASSERT_TRUE(menu->playBtn() && menu->playBtn()->visible());
    tap(*menu->playBtn());
    tap(*menu->playBtn());
    EXPECT_FALSE(menu->playBtn()->visible());
    runFor(0.3);
    EXPECT_EQ(continues, 1);
    // Six more seconds would bring out a second continue that was only delayed.
    runFor(6);
    EXPECT_EQ(continues, 1);
}

TEST_F(PreMapMenuTest, ConnectWithoutANetworkShowsOneNoticeAndEveryButtonStaysUsable) {
    auto menu = open();
    ASSERT_TRUE(menu->connectBtn()->visible());
    EXPECT_FALSE(menu->moreGamesBtn()->visible()) << "never on Android";
    tap(*menu->connectBtn());
    EXPECT_EQ(m_monitor->tests, 1);
    EXPECT_EQ(MessagePopup::openCount(), 1);
    EXPECT_FALSE(menu->connectTouch());
    MessagePopup::current()->disposeContents();
    tap(*menu->connectBtn());
    EXPECT_EQ(m_monitor->tests, 2) << "a second Connect starts a new attempt";
    MessagePopup::current()->disposeContents();
    EXPECT_TRUE(menu->playBtn()->visible() && menu->playBtn()->enabled());
    // Online, the log-in fails: the buttons come back; then it succeeds and the menu goes on.
    m_monitor->online = true;
    tap(*menu->connectBtn());
    EXPECT_EQ(m_logic->platformFacade->connects, 1);
    EXPECT_TRUE(menu->connectBtn()->visible());
    EXPECT_EQ(continues, 0);
    m_logic->platformFacade->outcome = ScriptedPlatform::Outcome::Success;
    tap(*menu->connectBtn());
    EXPECT_EQ(continues, 1);
}

TEST_F(PreMapMenuTest, APlayerWhoConnectedBeforeSeesNoConnectAndPlayConnectsWhateverTheAnswer) {
    m_logic->platformFacade->connectedBefore = true;
    auto menu = open();
    EXPECT_FALSE(menu->connectBtn()->visible());
    EXPECT_FALSE(ClipParser::getChildByPath(*menu->layout(), "loadingConnect_label")->visible());
    // The same failed answer that keeps the menu open after Connect lets the player go on after
    // Play.
    tap(*menu->playBtn());
    EXPECT_EQ(m_logic->platformFacade->connects, 1);
    EXPECT_EQ(continues, 1) << "an error continues as an answer";
}

TEST_F(PreMapMenuTest, TheBackKeyPassesTheMenuByAndItTurnsWithTheDevice) {
    // Pushed first so that the empty stack after open() proves the menu clears it, not that
    // nothing was ever there.
    StackScreens::i().push("pregame");
    auto menu = open();
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    AndroidExitHelper().closeApplication();
    ASSERT_EQ(m_dialog->asked().size(), 1u);
    EXPECT_EQ(m_dialog->asked()[0].question, "Do you want to quit Zarrow?");
    EXPECT_TRUE(menu->layout()->parent());
    expectMatchesAppGolden(render(), "start_menu_landscape");
    EXPECT_DOUBLE_EQ(menu->layout()->y(), -100);
    turn(true);
    EXPECT_DOUBLE_EQ(menu->layout()->x(), -246);
    EXPECT_DOUBLE_EQ(menu->layout()->y(), 128);
    expectMatchesAppGolden(render(), "start_menu_portrait");
    // Disposing must take the layout out of the loading holder too, since the menu object itself
    // lives on to the end of the test.
    menu->disposeContents();
    EXPECT_EQ(Zarrow::i().loadingHolder()->numChildren(), 0);
}

} // namespace
} // namespace zarrow::test
