// The pregame over the running game's map (offline): the back key walks back through the booster offer and its
// no-connection warning, the pregame and the map's quit question.
#include "LevelFixture.h"

#include "Main.h"

#include "ui/DualScreenHelper.h"
#include "ui/MessagePopup.h"
#include "ui/PregameScreen.h"
#include "ui/PrepurchaseBoosters.h"
#include "ui/StackScreens.h"
#include "ui/UIFacade.h"

namespace zarrow::test {
namespace {

class PregameRoadTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        UIFacade::setShowPreMapMenu(true);
    }
    static std::string stack() {
        std::string names;
        for (const auto& n : StackScreens::i().stackScreens()) names += (names.empty() ? "" : " ") + n;
        return names;
    }
};

// Offline, a booster's buy button asks for a connection; each back press (as the window's Escape sends it) takes one
// step back: the warning leaves the stack but stays for its buttons, the offer hides, the pregame closes and takes
// the warning with it, and the map asks whether to quit.
TEST_F(PregameRoadTest, TheBackKeyWalksBackThroughTheOfferItsWarningThePregameAndTheQuitQuestion) {
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil(onMap, 10));
    bool read = false;
    Zarrow::i().resetProgressFile([&] { read = true; });
    ASSERT_TRUE(run.runUntil([&] { return read; }, 5));
    int closed = 0;
    auto pregame = std::make_shared<PregameScreen>(19, [&] { ++closed; });
    pregame->loadAndDisplay(false, false);
    ASSERT_TRUE(run.runUntil([&] { return pregame->layout() && pregame->layout()->alpha() >= 1; }, 3));
    ASSERT_TRUE(pregame->offered(1)) << "level 19 offers the hammer";
    click(pregame->helper()->get("powerupAmount1_Btn"));
    run.runFor(0.5);
    ASSERT_EQ(stack(), "pregame PrepurchaseBoosters MessagePopup");
    ASSERT_NE(MessagePopup::current(), nullptr);
    EXPECT_EQ(MessagePopup::current()->text(), "Connect Fail to Server.");

    struct Step {
        const char* stack;
        int popups;
        int closed;
    };
    const auto back = [&] {
        run.main().exitHelper().closeApplication();
        run.runFor(0.7);
    };
    for (const Step& step : {Step{"pregame PrepurchaseBoosters", 1, 0}, Step{"pregame", 1, 0}, Step{"", 0, 1}}) {
        back();
        EXPECT_EQ(stack(), step.stack);
        EXPECT_EQ(MessagePopup::openCount(), step.popups) << step.stack;
        EXPECT_EQ(closed, step.closed) << step.stack;
    }
    EXPECT_TRUE(pregame->isDisposed());
    EXPECT_TRUE(m_dialog->asked().empty());
    back();
    ASSERT_EQ(m_dialog->asked().size(), 1u);
    EXPECT_EQ(m_dialog->asked()[0].question, "Do you want to quit Zarrow?");
    EXPECT_FALSE(run.exitRequested());
}

} // namespace
} // namespace zarrow::test
