/*
 * Opens the credits screen with a logic that returns a fixed user id, then checks its texts in
 * both layout variants, its look in both orientations and the ways it closes. The exit button and
 * the back key start a close that needs time to run, so the tests advance the clock before they
 * look for the result.
 */
#include "ScreensFixture.h"

#include "Constants.h"
#include "ui/DualScreenHelper.h"
#include "ui/Map/CreditsScreen.h"
#include "ui/StackScreens.h"

namespace zarrow::test {
namespace {

class CreditsLogic : public ScreensLogic {
public:
    std::string getUserID() const override { return "user-42"; }
};

class CreditsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Comes after the base set-up, so that nothing done there can put another logic in place
        // of m_credits.
        Zarrow::i().init(m_root, m_credits, nullptr);
    }
    std::shared_ptr<CreditsScreen> open() {
        auto screen = std::make_shared<CreditsScreen>();
        screen->loadAndDisplay(false, false);
        runFor(0.7);
        return screen;
    }
    std::shared_ptr<CreditsLogic> m_credits = std::make_shared<CreditsLogic>();
};

TEST_F(CreditsTest, TheUserIdAndTheVersionLineShowInBothVariants) {
    // The server version is static and keeps its value between tests. Cleared, it leaves the
    // version line ending at the dash.
    Constants::SERVER_VERSION.clear();
    auto screen = open();
    ASSERT_NE(screen->helper(), nullptr);
    EXPECT_TRUE(screen->isDisplaying());
    EXPECT_EQ(CreditsScreen::versionText(), "Version:1.65.001-") << "no server version yet: the line ends with -";
    for (int32_t variant : {1, 2}) {
        EXPECT_EQ(textOf(screen->helper()->get("version_label.text_efct", variant)), "user-42") << variant;
        EXPECT_EQ(textOf(screen->helper()->get("version_label.versionLine_efct", variant)), "Version:1.65.001-") << variant;
        auto field = screen->helper()->get("version_label.text_efct", variant);
        auto line = screen->helper()->get("version_label.versionLine_efct", variant);
        EXPECT_EQ(line->y(), field->y() + 30);
    }
    for (bool portrait : {false, true}) {
        turn(portrait);
        runFor(0.1);
        expectMatchesAppGolden(render(), std::string("credits_") + (portrait ? "portrait" : "landscape"));
    }
}

TEST_F(CreditsTest, ExitTwiceFadesOnceAndTheBackKeyClosesLikeExit) {
    auto screen = open();
    auto exit = screen->helper()->get("exitBtn");
    tap(*exit);
    // The second tap falls into the fade the first one began and must not start it again: the
    // screen still shows after 0.1 seconds and is gone 0.4 seconds later.
    tap(*exit);
    runFor(0.1);
    EXPECT_TRUE(screen->isDisplaying()) << "fading";
    runFor(0.4);
    EXPECT_FALSE(screen->isDisplaying());
    EXPECT_EQ(screen->layout(), nullptr);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());

    auto again = open();
    EXPECT_EQ(StackScreens::i().stackScreens(), std::vector<std::string>{CreditsScreen::NAME});
    backKey();
    runFor(0.5);
    EXPECT_FALSE(again->isDisplaying());
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());

    // Disposed with the map before its load ends: nothing is built afterwards.
    auto early = std::make_shared<CreditsScreen>();
    early->loadAndDisplay(false, false);
    // Called before time has run, while the load is still under way. The 0.7 seconds that follow
    // are the same wait that gives open() a finished screen.
    early->disposeContents();
    runFor(0.7);
    EXPECT_EQ(early->layout(), nullptr);
}

} // namespace
} // namespace zarrow::test
