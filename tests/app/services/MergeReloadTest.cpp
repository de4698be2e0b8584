// The map's reactions to linking a social account: a merged account tells the player and rebuilds the map from the
// merged data once the notice closes; a merge that could not reach the server logs out and shows the map again.
#include "app/LevelFixture.h"

#include "logic/concrete/platform/MobileFBPlatformFacade.h"
#include "platform/device/KeyValueStore.h"
#include "services/GameServices.h"
#include "ui/MessagePopup.h"

namespace zarrow::test {
namespace {

class MergeReloadTest : public LevelFixture {
protected:
    // The map goes through its loading screen and is built anew.
    static void expectRebuilt(OffscreenRun& run) {
        EXPECT_TRUE(run.runUntil([] { return Zarrow::i().isLoadingScreen(); }, 2)) << "the map was not rebuilt";
        EXPECT_TRUE(run.runUntil([] { return onMap() && mapScreen() && mapScreen()->hudEntered(); }, 15));
        EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
    }
};

TEST_F(MergeReloadTest, TheNoticeRebuildsTheMapOnlyOnceItCloses) {
    OffscreenRun run;
    ASSERT_NO_FATAL_FAILURE(openMap(run));
    GameLogicServices services;
    services.showMergeReload();
    std::shared_ptr<MessagePopup> popup = MessagePopup::current();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text(), "Your data has been updated from your facebook account");
    EXPECT_EQ(MessagePopup::openCount(), 1);
    run.runFor(1);
    EXPECT_TRUE(popup->shown());
    EXPECT_FALSE(Zarrow::i().isLoadingScreen()) << "the map stays while the notice is up";

    popup->close();
    popup.reset();
    expectRebuilt(run);
    EXPECT_EQ(MessagePopup::openCount(), 0);
}

TEST_F(MergeReloadTest, AFailedMergeLogsOutAndShowsTheMapAgain) {
    OffscreenRun run;
    ASSERT_NO_FATAL_FAILURE(openMap(run));
    auto& store = platform::KeyValueStore::getLocal(PlatformFacade::STORE);
    store.set(MobileFBPlatformFacade::CONNECT_AT_INITIALIZATION, true);
    auto social = PlatformFacade::of(Zarrow::i().playerIO());
    ASSERT_TRUE(social->connectAtInitialization());

    GameLogicServices().mergeFailed();
    EXPECT_FALSE(social->connectAtInitialization()) << "the next start must not log in again";
    EXPECT_EQ(MessagePopup::openCount(), 0);
    expectRebuilt(run);
}

} // namespace
} // namespace zarrow::test
