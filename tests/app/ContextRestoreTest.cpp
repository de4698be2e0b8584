/*
 * Runs the game offscreen and makes it lose its graphics context twice. The first loss restarts
 * the engine on the next frame; the second is held back under an overlay until a tap allows it.
 * The root holder is compared before and after to tell whether a restart took place, and both runs
 * must end on the map again.
 */
#include "support/AppFixture.h"

#include "ContextRestoreHelper.h"
#include "OffscreenRun.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NativeStage.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/UIFacade.h"

namespace zarrow::test {
namespace {

class ContextRestoreTest : public AppFixture {
protected:
    // Polled while the game is starting or restarting, when there may be no UI facade, hence the
    // null check before its screens are asked for.
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        // The map, or the start menu over it at the first entry of a run.
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() &&
               (z.uiFacade()->mapScreen() || z.uiFacade()->preMapMenu()) && !z.isLoadingScreen();
    }
};

TEST_F(ContextRestoreTest, ALostContextRestartsTheEngineAndEndsOnTheMap) {
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil(onMap, 8));
    auto& helper = ContextRestoreHelper::contextRestoreHelper();
    int shopClosed = 0;
    helper.addRestoreListener("ShopScreen", [&] { ++shopClosed; });
    // Good only until the restart, which makes a new engine; the second loss therefore asks for
    // the current one again.
    platform::DisplayEngine* before = platform::DisplayEngine::current();
    const auto oldRoot = Zarrow::i().holder();
    before->contextRestored();
    // The teardown is immediate but the restart waits for a frame, so between the two the game has
    // no UI and the restore is still pending.
    EXPECT_TRUE(helper.isRestoreNecessary());
    EXPECT_EQ(Zarrow::i().uiFacade(), nullptr) << "the loss tears the game down at once";

    run.runFor(OffscreenRun::FRAME);
    EXPECT_NE(Zarrow::i().holder(), oldRoot) << "a new engine made a new root";
    EXPECT_FALSE(helper.isRestoreNecessary());
    EXPECT_EQ(shopClosed, 1);
    EXPECT_FALSE(helper.overlayShown()) << "the new holders take the overlay off";
    ASSERT_TRUE(run.runUntil(onMap, 2));

    // A second loss while a native screen holds restarts back: a black overlay until it allows them.
    helper.preventRestore(ContextRestoreHelper::NO_LOGO);
    platform::DisplayEngine* second = platform::DisplayEngine::current();
    const auto secondRoot = Zarrow::i().holder();
    second->contextRestored();
    // Half a second of frames is far more than the single frame the first restart took, so an
    // unchanged root shows that the restart is really held.
    run.runFor(0.5);
    EXPECT_EQ(Zarrow::i().holder(), secondRoot);
    EXPECT_TRUE(helper.overlayShown());
    EXPECT_EQ(helper.shownLogoKind(), ContextRestoreHelper::NO_LOGO);
    helper.preventRestore(ContextRestoreHelper::CONNECTING);
    run.runFor(OffscreenRun::FRAME);
    EXPECT_EQ(helper.shownLogoKind(), ContextRestoreHelper::CONNECTING) << "a new kind shows on the next frame";

    // The purchase flow lets the restart wait for a tap.
    EXPECT_TRUE(helper.restoreIfNeccessaryAtClick());
    run.runFor(OffscreenRun::FRAME);
    EXPECT_EQ(helper.shownLogoKind(), ContextRestoreHelper::OPERATION_COMPLETE_LOGO);
    EXPECT_TRUE(helper.isRestoreNecessary());
    run.stage().touch(0, platform::TouchPhase::Began, 10, 10);
    run.stage().touch(0, platform::TouchPhase::Ended, 10, 10);
    run.runFor(OffscreenRun::FRAME);
    EXPECT_NE(Zarrow::i().holder(), secondRoot);
    EXPECT_EQ(shopClosed, 1) << "listeners run once, then they are gone";
    EXPECT_TRUE(run.runUntil(onMap, 2));
}

} // namespace
} // namespace zarrow::test
