/*
 * Checks the logo's size and place in both orientations, and which mode follows it.
 */
#include "UiFixture.h"
#include "support/ZarrowTestAccess.h"

#include "platform/display/Image.h"
#include "ui/UILogo.h"

namespace zarrow::test {
namespace {

using UILogoTest = UiFixture;

TEST_F(UILogoTest, FourFifthsOfTheStageWideInA4To1BoxInEitherOrientation) {
    UILogo logo({});
    ASSERT_TRUE(logo.picture());
    runFor(1);
    // Landscape comes twice so that turning back is checked too. A stage 640 wide gives a picture
    // of 512 by 128.
    for (bool portrait : {false, true, false}) {
        turn(portrait);
        const auto b = logo.picture()->getBounds(nullptr);
        EXPECT_NEAR(b.width, stageWidth() * 4 / 5, 1e-6) << portrait;
        EXPECT_NEAR(b.height, b.width / 4, 1e-6);
        EXPECT_NEAR(b.x + b.width / 2, stageWidth() / 2, 1e-6);
        EXPECT_NEAR(b.y + b.height / 2, stageHeight() / 2, 1e-6);
        expectMatchesAppGolden(render(), portrait ? "logo_portrait" : "logo_landscape");
    }
    logo.dispose();
}

TEST_F(UILogoTest, CompletedBooksDecideTheFirstMode) {
    struct Case {
        std::vector<std::string> completed;
        Zarrow::DisplayState mode;
    };
    for (const Case& c : {Case{{}, Zarrow::DISPLAYING_MAP}, Case{{"Vellumar"}, Zarrow::DISPLAYING_NEWBOOKS}}) {
        Zarrow::i().displayLogo(c.completed);
        // The logo must still be up after 3.4 seconds and gone after 3.7, which brackets its
        // duration.
        runFor(3.4);
        EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_LOGO);
        runFor(0.3);
        EXPECT_EQ(Zarrow::i().displayState(), c.mode);
        EXPECT_EQ(Zarrow::i().displayBooks(), !c.completed.empty());
        EXPECT_EQ(Zarrow::i().logo(), nullptr);
        // The central object and its book selection setting outlive the case, so both are reset
        // before the next logo is shown.
        Zarrow::i().dispose();
        Zarrow::i().setDisplayBooks(false);
    }
}

} // namespace
} // namespace zarrow::test
