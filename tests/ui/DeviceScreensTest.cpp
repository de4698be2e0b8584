/*
 * Tests the game services menu and the rating popup, two dialogs that take one answer and then go
 * away. Their callbacks append to a local list, so a second answer would show as an extra entry.
 * The tests press two buttons in a row without letting time pass, which puts the second press on a
 * dialog that is already closing.
 */
#include "ScreensFixture.h"

#include "platform/display/TextField.h"
#include "services/GoogleMenu.h"
#include "services/RateBoxPopup.h"
#include "ui/StackScreens.h"
#include "uiparser/ClipParser.h"

namespace zarrow::test {
namespace {

class DeviceScreensTest : public ScreensFixture {};

TEST_F(DeviceScreensTest, TheGameServicesMenuListensAfterItsFadeAndRunsTheFirstPressOnly) {
    std::vector<std::string> ran;
    auto menu = std::make_shared<GoogleMenu>([&] { ran.push_back("achievements"); },
                                             [&] { ran.push_back("leaderboard"); }, [&] { ran.push_back("signOut"); });
    menu->loadAndDisplay();
    // Long enough for the layout to be built but shorter than the fade-in, so the first tap below
    // comes too early to count.
    runFor(0.25);
    ASSERT_NE(menu->layout(), nullptr) << "built from the map pack's \"googleMenu\"";
    EXPECT_EQ(StackScreens::i().stackScreens(), std::vector<std::string>{"googleMenu"});
    // Looks the part up in the current layout at each call, so it may be used only while the menu
    // still has one.
    auto part = [&](const char* name) { return ClipParser::getChildByPath(*menu->layout(), name); };
    tap(*part("leaderboardBtn"));
    EXPECT_TRUE(ran.empty()) << "touches before the fade-in has ended do nothing";
    runFor(0.6);
    ASSERT_TRUE(menu->listening());
    expectMatchesAppGolden(render(), "google_menu");
    tap(*part("leaderboardBtn"));
    tap(*part("signOutBtn"));
    EXPECT_EQ(ran, std::vector<std::string>{"leaderboard"});
    runFor(0.4);
    EXPECT_EQ(menu->layout(), nullptr);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
}

TEST_F(DeviceScreensTest, TheRatingPopupShowsTheMessageAndPassesTheFirstAnswer) {
    std::vector<int32_t> answers;
    auto popup = std::make_shared<RateBoxPopup>();
    popup->setCallback([&](int32_t code) { answers.push_back(code); });
    // The text is set before display(), which works because the popup already has its layout by
    // then.
    popup->changeText("If you like this app, please rate it 5 stars!");
    auto message = std::dynamic_pointer_cast<platform::TextField>(
        ClipParser::getChildByPath(*popup->layout(), RateBoxPopup::MESSAGE_PATH));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "If you like this app, please rate it 5 stars!") << "before display: at once";
    popup->display();
    runFor(0.5);
    EXPECT_DOUBLE_EQ(popup->alpha(), 1);
    expectMatchesAppGolden(render(), "rate_box");
    tap(*ClipParser::getChildByPath(*popup->layout(), "neverBtn"));
    // The first press has answered with -1. This one must add nothing, although the popup is not
    // disposed yet.
    tap(*ClipParser::getChildByPath(*popup->layout(), "yesBtn"));
    EXPECT_EQ(answers, std::vector<int32_t>{-1});
    runFor(0.5);
    EXPECT_TRUE(popup->disposed());
}

} // namespace
} // namespace zarrow::test
