// The congratulations screen, which nothing in the game opens: built from its symbol of the shipped in-level pack,
// it stays on screen at the back key, leaving the stack to the screen beneath.
#include "BookFixture.h"

#include "platform/display/Container.h"
#include "ui/CongratulationsScreen.h"
#include "ui/StackScreens.h"
#include "uiparser/ClipParser.h"

#include <gtest/gtest.h>

namespace zarrow::test {

TEST_F(BookFixture, TheCongratulationsScreenShowsItsPopupAndStaysAtTheBackKey) {
    auto screen = std::make_shared<CongratulationsScreen>();
    screen->loadAndDisplay(false);
    runFor(0.5);
    ASSERT_NE(screen->layout(), nullptr);
    EXPECT_EQ(screen->layout()->parent(), Zarrow::i().uiHolder().get());
    EXPECT_NE(ClipParser::getChildByPath(*screen->layout(), "popup.ContinueTextBtn"), nullptr);
    ASSERT_FALSE(StackScreens::i().stackScreens().empty());
    EXPECT_EQ(StackScreens::i().stackScreens().back(), CongratulationsScreen::NAME);
    backKey();
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    EXPECT_NE(screen->layout()->parent(), nullptr) << "stays";
}

} // namespace zarrow::test
