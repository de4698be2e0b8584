/*
 * Runs the whole app offscreen from its start through the start menu to the map, and checks the
 * quit question and the Play button on the way. OffscreenRun steps frames until a condition holds
 * or the given seconds are over, and the back key and touches enter through its stage.
 */
#include "support/AppFixture.h"

#include "OffscreenRun.h"
#include "platform/display/NativeStage.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/UIFacade.h"
#include "uiparser/FrameButton.h"

namespace zarrow::test {
namespace {

using StartMenuRunTest = AppFixture;

// The whole start as a new player meets it, back key and all.
TEST_F(StartMenuRunTest, TheFirstMapEntryShowsTheStartMenuWhereEscapeAsksToQuitAndPlayOpensTheMap) {
    OffscreenRun run;
    // The facade, the menu and its layout appear at different moments of the start, so each is
    // checked before it is used.
    auto menuShown = [] {
        UIFacade* facade = Zarrow::i().uiFacade();
        return facade && facade->preMapMenu() && facade->preMapMenu()->layout() && !Zarrow::i().isLoadingScreen();
    };
    ASSERT_TRUE(run.runUntil(menuShown, 10));
    expectMatchesAppGolden(run.render(), "start_menu_in_the_game");
    run.stage().back();
    ASSERT_EQ(m_dialog->asked().size(), 1u);
    EXPECT_EQ(m_dialog->asked()[0].question, "Do you want to quit Zarrow?");
    // Answering no leaves the run going, so the same menu can be used for Play.
    m_dialog->answer(false);
    EXPECT_FALSE(run.exitRequested());

    // Bounds taken against null are in stage coordinates, which touch() expects.
    const auto play = Zarrow::i().uiFacade()->preMapMenu()->playBtn()->getBounds(nullptr);
    run.stage().touch(0, platform::TouchPhase::Began, play.x + play.width / 2, play.y + play.height / 2);
    run.stage().touch(0, platform::TouchPhase::Ended, play.x + play.width / 2, play.y + play.height / 2);
    ASSERT_TRUE(run.runUntil([] { return Zarrow::i().uiFacade()->preMapMenu()->layout() == nullptr; }, 2));
    EXPECT_TRUE(UIFacade::showPreMapMenu());
    run.stage().back();
    ASSERT_EQ(m_dialog->asked().size(), 2u);
    m_dialog->answer(true);
    EXPECT_TRUE(run.exitRequested());

    // Another map entry in the same run goes straight to the map.
    Zarrow::i().displayMap();
    ASSERT_TRUE(run.runUntil([] { return Zarrow::i().uiFacade()->mapScreen() && !Zarrow::i().isLoadingScreen(); }, 3));
    EXPECT_EQ(Zarrow::i().uiFacade()->preMapMenu(), nullptr);
}

} // namespace
} // namespace zarrow::test
