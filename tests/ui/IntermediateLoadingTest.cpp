/*
 * Drives the shared loading indicator, a clock face that fills with progress, through its static
 * calls and reads the resulting rotations, alpha and position off its named parts. One fixture
 * builds the indicator first, while the other suite leaves it unbuilt. Progress and the cancel
 * callback belong to one display, so several tests end a display and begin another to see what
 * starts afresh. Turning the screen and tearing the application down are tried on a shown
 * indicator.
 */
#include "UiFixture.h"

#include "ScreenBlocker.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Quad.h"
#include "uiparser/FrameButton.h"

#include <cmath>
#include <numbers>

namespace zarrow::test {
namespace {

// Display objects keep their rotation in radians; the expected values here are in degrees.
double degrees(const platform::DisplayObject& o) { return o.rotation() * 180 / std::numbers::pi; }

class IntermediateLoadingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        buildIndicator();
        // A fatal failure in SetUp keeps the test body from running, so indicator() can
        // dereference the instance.
        ASSERT_NE(IntermediateLoading::instance(), nullptr) << "the shipped indicator did not build";
    }
    IntermediateLoading& indicator() { return *IntermediateLoading::instance(); }
    // Dereferences without a check: the name must be a part of the built indicator.
    platform::DisplayObject& part(const char* name) { return *indicator().part(name); }
};

using IntermediateLoadingUnbuiltTest = UiFixture;

TEST_F(IntermediateLoadingUnbuiltTest, BeforeInitEverythingButQueueingDoesNothing) {
    IntermediateLoading::display();
    IntermediateLoading::forceProgress(0.5);
    IntermediateLoading::hide();
    EXPECT_EQ(IntermediateLoading::instance(), nullptr);
    EXPECT_EQ(Zarrow::i().loadingHolder()->numChildren(), 0);
}

TEST_F(IntermediateLoadingTest, TheClockNeverTurnsBackWithinOneDisplay) {
    IntermediateLoading::display();
    struct Step {
        double progress, shown, right, left, hand, overlay;
    };
    // The steps run within one display, so each builds on the last. A progress of 0.6 is 216
    // degrees: the right half stops at 180, the left takes the other 36, and the hand, which
    // starts at -90, stands at 126. Going back to 0.5 keeps 0.6.
    const Step steps[] = {
        {0.3, 0.3, 108, 0, 18, 0},
        {0.2, 0.3, 108, 0, 18, 0},
        {0.6, 0.6, 180, 36, 126, 1},
        {0.5, 0.6, 180, 36, 126, 1},
    };
    for (const Step& s : steps) {
        IntermediateLoading::forceProgress(s.progress);
        EXPECT_DOUBLE_EQ(indicator().lastProgress(), s.shown) << s.progress;
        EXPECT_NEAR(degrees(part("clock1")), s.right, 1e-9) << s.progress;
        EXPECT_NEAR(degrees(part("clock3")), s.left, 1e-9) << s.progress;
        EXPECT_NEAR(degrees(part("Handle")), s.hand, 1e-9) << s.progress;
        EXPECT_DOUBLE_EQ(part("clock5").alpha(), s.overlay) << s.progress;
    }
    IntermediateLoading::hide();
    // Exactly half a turn on a fresh display.
    IntermediateLoading::display();
    IntermediateLoading::forceProgress(0.5);
    EXPECT_DOUBLE_EQ(degrees(part("clock1")), 180);
    EXPECT_DOUBLE_EQ(degrees(part("clock3")), 0);
    EXPECT_DOUBLE_EQ(part("clock5").alpha(), 1);
    EXPECT_DOUBLE_EQ(degrees(part("Handle")), 90);
    expectMatchesAppGolden(render(), "indicator_half_landscape");
}

TEST_F(IntermediateLoadingTest, EveryDisplayStartsWithAnEmptyClock) {
    IntermediateLoading::display();
    IntermediateLoading::forceProgress(1);
    IntermediateLoading::hide();
    IntermediateLoading::display();
    EXPECT_DOUBLE_EQ(degrees(part("clock1")), 0);
    EXPECT_DOUBLE_EQ(degrees(part("Handle")), -90);
    EXPECT_DOUBLE_EQ(part("clock5").alpha(), 0);
}

TEST_F(IntermediateLoadingTest, TheCancelCallbackRunsOnceAndHidesTheIndicator) {
    int cancels = 0;
    IntermediateLoading::display([&] { ++cancels; });
    auto& button = part("cancellBtn");
    ASSERT_TRUE(button.visible());
    tap(button);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(indicator().shown());
    IntermediateLoading::display();
    // A display without a callback hides the button, and a tap there must not reach the callback
    // of the earlier display.
    EXPECT_FALSE(part("cancellBtn").visible());
    tap(part("cancellBtn"));
    EXPECT_EQ(cancels, 1);
}

TEST_F(IntermediateLoadingTest, OneBlockerHowEverOftenShownAndTouchesComeBackAfterHide) {
    int touches = 0;
    auto under = std::make_shared<platform::Quad>(1136, 640, 0x204020);
    Zarrow::i().uiHolder()->addChild(under);
    under->addEventListener(platform::DisplayEvent::TOUCH, [&](platform::Event&) { ++touches; });
    IntermediateLoading::display();
    IntermediateLoading::display();
    int blockers = 0;
    for (const auto& child : Zarrow::i().loadingHolder()->children()) blockers += dynamic_cast<ScreenBlocker*>(child.get()) != nullptr;
    EXPECT_EQ(blockers, 1);
    touchAt(100, 100);
    EXPECT_EQ(touches, 0);
    IntermediateLoading::hide();
    EXPECT_EQ(Zarrow::i().loadingHolder()->numChildren(), 0);
    touchAt(100, 100);
    // One touch may arrive as more than one event, so the count is just compared with zero.
    EXPECT_GT(touches, 0);
}

TEST_F(IntermediateLoadingTest, TurningMovesItOnEveryDisplayAndModeChangesKeepIt) {
    for (int display = 0; display < 2; ++display) {
        IntermediateLoading::display();
        EXPECT_DOUBLE_EQ(indicator().ui()->x(), 0);
        EXPECT_DOUBLE_EQ(indicator().ui()->y(), -90);
        turn(true);
        EXPECT_DOUBLE_EQ(indicator().ui()->x(), -252);
        EXPECT_DOUBLE_EQ(indicator().ui()->y(), 0);
        if (display == 1) expectMatchesAppGolden(render(), "indicator_empty_portrait");
        // Back to landscape before the next round, whose first position check expects 0, -90.
        turn(false);
        IntermediateLoading::hide();
    }
    IntermediateLoading::display();
    // The teardown hides the indicator but keeps the instance; the next display must attach it to
    // the holder that exists then.
    Zarrow::i().dispose();
    EXPECT_FALSE(indicator().shown());
    IntermediateLoading::display();
    EXPECT_EQ(indicator().ui()->parent(), Zarrow::i().loadingHolder().get());
    ASSERT_NE(indicator().part("clock1"), nullptr) << "not disposed by the teardown";
}

} // namespace
} // namespace zarrow::test
