/*
 * Builds the world map over shipped or hand-made files and checks its levels layer: which levels
 * get buttons, how progress records enable them, what taps open, and how zooming and friends'
 * faces change the view. Two fixtures drive this: the first adds zooming and a recorder of opened
 * pregames, the second adds friends and a connected state. A test sets its records or replaces
 * files first, then calls buildMap, then zooms, taps or hands in answers. Animations advance only
 * when the test runs frames, so checks made before and after runFor see different states.
 */
#include "MapFixture.h"

#include "logic/FriendVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "progress/AchivementType.h"
#include "ui/Map/FriendFace.h"
#include "ui/Map/Gates/GatesView.h"
#include "ui/Map/FriendFacesGroup.h"
#include "ui/Map/MapLevel.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>
#include <random>

namespace zarrow::test {
namespace {

// Adds shorthands to the map fixture. Apart from countPregames they dereference m_map, so they
// need buildMap to have run.
class LevelsLayerTest : public MapFixture {
protected:
    // The layer gives its last level for numbers beyond the end, so a wrong n does not crash here
    // but silently yields another level.
    MapLevel& level(int32_t n) { return *levels().getMapLevel(n); }
    // The level buttons take touches once the map has zoomed in.
    void zoomIn(int32_t on = 1) {
        // The zoom is animated, so time has to pass before the buttons react to taps.
        m_map->zoomToLevel("pellanland", on);
        runFor(1.1);
    }
    // Levels whose pregame was opened, in order of opening, with duplicates kept so that a double
    // opening shows up.
    std::vector<int32_t> opened;
    void countPregames() {
        // The hook takes the place of the real pregame screen. It only stores onClosed, so the
        // layer regards the screen as open until the test calls m_closePregame.
        LevelsLayer::hooks().openPregame = [this](int32_t n, std::function<void()> onClosed) {
            opened.push_back(n);
            m_closePregame = std::move(onClosed);
        };
    }
    // Closes the pregame opened last. Each opening overwrites it, and it is empty before the
    // first.
    std::function<void()> m_closePregame;
};

TEST_F(LevelsLayerTest, WithEightyEightAvailableLevelsUpTo87AreButtons88TheBarrierAndLaterOnesAbsent) {
    std::vector<std::tuple<std::string, int32_t, int32_t>> entries;
    // Every seventh name carries a tail, so level 14 is "levelBtn_14_x" at (560, 280), and the
    // number must still be read as 14. Entries 89 and 90 lie beyond the 88 available levels and
    // must be ignored.
    for (int32_t n = 1; n <= 90; ++n) entries.emplace_back("levelBtn_" + std::to_string(n) + (n % 7 ? "" : "_x"), 40 * n, 20 * n);
    entries.emplace_back("unlockGate1", 100, 100);
    entries.emplace_back("decoration", 5, 5);
    // Clips need not be listed in level order. The fixed seed keeps the shuffle repeatable from
    // run to run.
    std::shuffle(entries.begin(), entries.end(), std::mt19937(7));
    // The replacement must precede buildMap, which loads whatever paths are registered at that
    // moment.
    replaceFile("WorldmapSYM", worldmapBytes(entries));
    buildMap();
    ASSERT_EQ(levels().levels().size(), 88u);
    for (int32_t n = 1; n <= 88; ++n) {
        // The id and the x position together prove that the number in the name, not the place in
        // the file, decides the level: level 3 must stand at x 120.
        EXPECT_EQ(level(n).id(), n);
        EXPECT_EQ(level(n).available(), n < 88) << n;
        EXPECT_EQ(level(n).x(), 40 * n);
    }
    // The last level is only a barrier: it has an entry in the list but no button, so 88 levels
    // give 87 children in the levels container.
    EXPECT_EQ(level(88).levelBtn(), nullptr);
    EXPECT_NE(level(88).barrier(), nullptr);
    EXPECT_EQ(levels().levelsContainer()->numChildren(), 87);
    // The barrier lies above the gates, in the moving container itself.
    EXPECT_EQ(level(88).parent(), levels().container().get());
    // Lookups above the last placed level give the last one.
    EXPECT_EQ(&level(200), &level(88));
    // Level 0 does not exist and gives the default point, while numbers above the end give the
    // position of the last level.
    EXPECT_EQ(levels().getScreenPosition(0), platform::Point());
    EXPECT_EQ(levels().getScreenPosition(300), levels().getScreenPosition(88));
}

TEST_F(LevelsLayerTest, TheShippedMapPlacesEveryLevelAndGateOfTheFirstBook) {
    buildMap();
    // A short list must stop the test here. Lookups past the end return the last level, so the
    // loop below would check that one again and again and still pass.
    ASSERT_EQ(levels().levels().size(), 88u);
    ASSERT_EQ(levels().gatesView()->gates().size(), 4u);
    for (int32_t n = 1; n <= 88; ++n) {
        const auto& vo = level(n).vo();
        EXPECT_GT(vo.x(), 0);
        EXPECT_LT(vo.x(), 3040 - 96);
        EXPECT_GT(vo.y(), 0);
        EXPECT_LT(vo.y(), 2280 - 96);
    }
}

TEST_F(LevelsLayerTest, ModesChooseTheButtonAndTheTip) {
    buildMap();
    struct Case {
        int32_t level;
        const char* button;
        const char* tip;
    };
    // The modes come from the fixture's progress file: 1 is magic, 2 pets, 3 score, 4 potions and
    // 5 elixir. Magic and elixir share one button and one tip, which is why the first and last
    // cases match.
    for (const Case& c : {Case{1, "levelBtnWithTextBtn", "Get Object"}, Case{2, "levelBtnWithTextPetsBtn", "Pets Rescue"},
                          Case{3, "levelBtnWithTextScoreBtn", "Get Score"}, Case{4, "levelBtnWithTextPotionBtn", "Free Potions"},
                          Case{5, "levelBtnWithTextBtn", "Get Object"}}) {
        ASSERT_NE(level(c.level).levelBtn(), nullptr);
        EXPECT_EQ(level(c.level).levelBtn()->name(), c.button) << c.level;
        EXPECT_EQ(level(c.level).tipText(), c.tip) << c.level;
    }
    // The number shows the level plus the book's first absolute level.
    auto number = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*level(3).levelBtn(), "levelNumber_efct"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), std::to_string(3 + Zarrow::i().bookInitialLevel()));
}

TEST_F(LevelsLayerTest, StarsEnableButtonsAndAGateUnlockEnablesTheLevelsBelowTheCurrentOne) {
    // Level 3 gets no record, which keeps it disabled; a record with 0 stars is enough to enable
    // level 2.
    m_mapLogic->levels = {levelRecord(1, 3), levelRecord(2, 0)};
    buildMap();
    // The stars clip shows frame stars + 1: 3 stars give frame 4, 0 stars give frame 1. The marker
    // uses frame 2 for enabled and 1 for disabled.
    EXPECT_EQ(level(1).starsClip()->currentFrame(), 4);
    EXPECT_EQ(level(2).starsClip()->currentFrame(), 1);
    EXPECT_TRUE(level(2).enabled()) << "stars 0 still enable";
    EXPECT_EQ(level(2).marker()->currentFrame(), 2);
    EXPECT_FALSE(level(3).enabled());
    EXPECT_EQ(level(3).marker()->currentFrame(), 1);
    EXPECT_EQ(Zarrow::i().currentLevel(), 2);
    levels().setCurrentLevel(3);
    EXPECT_TRUE(level(3).enabled());
    EXPECT_FALSE(level(4).enabled());
    // Passing a gate can skip levels, so all those between the old current level 3 and the new
    // one, 19, are enabled in one call, and the glow moves to 19.
    levels().setCurrentLevelUnlockedGate(19);
    for (int32_t n = 4; n <= 19; ++n) EXPECT_TRUE(level(n).enabled()) << n;
    EXPECT_FALSE(level(20).enabled());
    EXPECT_TRUE(level(19).current());
    EXPECT_FALSE(level(18).effect()->visible()) << "only the current level glows";
    EXPECT_TRUE(level(19).effect()->isPlaying());
}

TEST_F(LevelsLayerTest, TheBookIsReportedCompletedOnceWhenTheLastLevelIsWon) {
    buildMap();
    std::vector<LevelSummaryVO> records;
    // The book's last playable level is 87, since 88 is the barrier, so 86 won levels must not
    // complete the book yet.
    for (int32_t n = 1; n <= 86; ++n) records.push_back(levelRecord(n, 1));
    levels().onLevelsData(records);
    EXPECT_TRUE(m_mapLogic->completedBooks.empty());
    EXPECT_FALSE(Zarrow::i().displayBooks());
    records.push_back(levelRecord(87, 2));
    levels().onLevelsData(records);
    // The same records arrive again, as they may on a refresh, and must not report the book a
    // second time.
    levels().onLevelsData(records);
    EXPECT_EQ(m_mapLogic->completedBooks, std::vector<std::string>{"Vellumar"});
    EXPECT_TRUE(Zarrow::i().displayBooks());
    // Winning the last level does not move the current level on to the barrier at 88.
    EXPECT_EQ(Zarrow::i().currentLevel(), 87);
}

TEST_F(LevelsLayerTest, ATapOnAnEnabledLevelOpensItsPregameOnceUntilThatScreenCloses) {
    countPregames();
    // The win on level 1 opens level 2 as well, but not level 3.
    m_mapLogic->levels = {levelRecord(1, 2)};
    // Set beforehand so that the later check proves that opening a level from the map clears it.
    Zarrow::i().setPlayingChallenge(true);
    buildMap();
    zoomIn(2);
    tap(*level(3).levelBtn());
    EXPECT_TRUE(opened.empty()) << "a disabled button ignores taps";
    tap(*level(2).levelBtn());
    // The first pregame has not been closed yet, so this second tap must be swallowed.
    tap(*level(2).levelBtn());
    EXPECT_EQ(opened, std::vector<int32_t>{2});
    EXPECT_FALSE(Zarrow::i().playingChallenge());
    EXPECT_FALSE(level(2).tip()->visible());
    // Running the stored callback is what lets the layer accept taps again.
    m_closePregame();
    tap(*level(1).levelBtn());
    EXPECT_EQ(opened, (std::vector<int32_t>{2, 1}));
    // A press shows the tip; a release that slid off the button opens nothing.
    m_closePregame();
    // The centre of these bounds serves as the touch point, so they are read after the zoom has
    // moved the button.
    const auto b = level(1).levelBtn()->getBounds(nullptr);
    m_native->touch(0, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_TRUE(level(1).tip()->visible());
    // The finger ends 200 left of the button's edge, so the tip hides and the count stays at the
    // two earlier openings.
    m_native->touch(0, platform::TouchPhase::Moved, b.x - 200, b.y);
    m_native->touch(0, platform::TouchPhase::Ended, b.x - 200, b.y);
    EXPECT_FALSE(level(1).tip()->visible());
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(LevelsLayerTest, TheZoomButtonTakesTouchesOnlyWhileZoomedIn) {
    buildMap();
    auto& zoom = *levels().zoomButton();
    levels().setZoomButton(20, 540);
    EXPECT_FALSE(zoom.touchable());
    EXPECT_DOUBLE_EQ(zoom.alpha(), 0);
    EXPECT_DOUBLE_EQ(levels().logo()->y(), stageHeight() - 100);
    zoomIn();
    // The button and the logo fade on after the zoom itself, so a little more time is run before
    // their final alpha is checked.
    runFor(0.3);
    EXPECT_TRUE(zoom.touchable());
    EXPECT_DOUBLE_EQ(zoom.alpha(), 1);
    EXPECT_DOUBLE_EQ(levels().logo()->alpha(), 0);
    tap(zoom);
    // The zoomed flag and the touchability change at once on the tap, before any frame runs; only
    // the alpha needs the time below. This keeps a second tap from landing during the fade.
    EXPECT_FALSE(m_map->zoomed());
    EXPECT_FALSE(zoom.touchable());
    runFor(1.6);
    EXPECT_DOUBLE_EQ(zoom.alpha(), 0);
    EXPECT_DOUBLE_EQ(levels().logo()->alpha(), 1);
    EXPECT_FALSE(zoom.touchable());
}

TEST_F(LevelsLayerTest, ZoomingShowsTheModeButtonsAndZoomingOutTheMarkers) {
    m_mapLogic->levels = {levelRecord(1, 1)};
    buildMap();
    zoomIn(2);
    // Each level has two faces: the mode button for the zoomed-in map and the small marker for the
    // whole map. Exactly one has alpha 1 once the zoom has settled.
    EXPECT_DOUBLE_EQ(level(1).levelBtn()->alpha(), 1);
    EXPECT_DOUBLE_EQ(level(1).marker()->alpha(), 0);
    EXPECT_TRUE(level(1).levelBtn()->touchable());
    EXPECT_DOUBLE_EQ(level(1).starsClip()->alpha(), 1);
    EXPECT_DOUBLE_EQ(level(88).barrier()->alpha(), 1);
    m_map->zoomOut();
    runFor(1.1);
    EXPECT_DOUBLE_EQ(level(1).levelBtn()->alpha(), 0);
    EXPECT_DOUBLE_EQ(level(1).marker()->alpha(), 1);
    EXPECT_DOUBLE_EQ(level(1).starsClip()->alpha(), 0);
    // Being transparent is not enough: the hidden button must also refuse touches, or it would
    // catch taps meant for the whole map.
    EXPECT_FALSE(level(1).levelBtn()->touchable());
}

// Adds friends to the levels fixture. Pictures are passed straight to the faces, so no test waits
// for a download.
class FriendFacesTest : public LevelsLayerTest {
protected:
    // The name also forms the picture address and the id, so friends with different names differ
    // in all three.
    static FriendSummaryVO friendAt(int32_t level, const std::string& name) {
        return FriendSummaryVO("https://pictures.example/" + name, name, 100, level, "fb" + name);
    }
    void connect() {
        // The network monitor and the platform facade are separate states, and both are set before
        // friends are asked for.
        m_monitor->online = true;
        m_mapLogic->platformFacade->connected = true;
    }
    static std::shared_ptr<platform::Bitmap> picture() { return std::make_shared<platform::Bitmap>(50, 50, 0xff3366aa); }
};

TEST_F(FriendFacesTest, FriendsGoToTheirLevelsFourAtMostAndOnlyWhileConnected) {
    buildMap();
    int completions = 0;
    // Without a connection the completion runs inside the call and the logic is never asked, which
    // the empty callback shows.
    levels().displayFriendsProgress([&] { ++completions; });
    EXPECT_EQ(completions, 1) << "offline the chain goes on at once";
    EXPECT_FALSE(m_mapLogic->onFriendsProgress);

    connect();
    size_t invited = 0;
    LevelsLayer::hooks().displayButtonInvite = [&](size_t n) { invited = n; };
    levels().displayFriendsProgress([&] { ++completions; });
    // The map logic only stores the two callbacks, so the test plays the answers itself: first the
    // platform friends, whose count goes to the invite hook, then the progress list.
    ASSERT_TRUE(m_mapLogic->onFriendsProgress);
    m_mapLogic->onPlatformFriends(std::vector<FriendVO>(3));
    EXPECT_EQ(invited, 3u);
    std::vector<FriendSummaryVO> friends;
    // Five friends share level 4, but only the first four in list order find a face, so "Eve" is
    // left out. Levels 88 and 95 have no button, and their friends must not disturb the rest.
    for (const char* name : {"Ann Lee", "Bob", "Cid", "Dee", "Eve"}) friends.push_back(friendAt(4, name));
    friends.push_back(friendAt(7, "Fay"));
    friends.push_back(friendAt(88, "Gus"));
    friends.push_back(friendAt(95, "Hal"));
    m_mapLogic->onFriendsProgress(friends);
    EXPECT_EQ(completions, 2);
    const auto& faces = level(4).faces();
    ASSERT_EQ(faces.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(faces[i]->friendSummary());
        EXPECT_EQ(faces[i]->friendSummary()->name(), friends[i].name());
    }
    // Only the first word of a name is shown: "Ann Lee" becomes "Ann".
    EXPECT_EQ(faces[0]->shownName(), "Ann");
    EXPECT_EQ(faces[1]->shownName(), "Bob");
    EXPECT_TRUE(level(7).faces()[0]->friendSummary());
    // Faces exist even where no friend fills them; an empty summary marks a free one.
    EXPECT_FALSE(level(7).faces()[1]->friendSummary());
    EXPECT_TRUE(level(4).friendsVisible());
    EXPECT_FALSE(level(5).friendsVisible());
    // The second call for a level changes nothing.
    level(4).displayFriends({friendAt(4, "Zed")});
    EXPECT_EQ(faces[0]->friendSummary()->name(), "Ann Lee");
    EXPECT_EQ(level(4).facesGroup()->state(), FriendFacesGroup::STATIONARY);
}

TEST_F(FriendFacesTest, SeveralFacesFanOutOnATapAndShowANameOnlyWhileFannedOut) {
    buildMap();
    zoomIn(10);
    level(10).displayFriends({friendAt(10, "Ann Lee"), friendAt(10, "Bob")});
    // Photos have to be in place before their alpha and position can be checked.
    for (const auto& face : level(10).faces()) face->onPicture(picture());
    FriendFace& first = *level(10).faces()[0];
    FriendFace& second = *level(10).faces()[1];
    runFor(0.6);
    EXPECT_DOUBLE_EQ(first.photo()->alpha(), 1);
    EXPECT_EQ(second.photo()->x(), second.stackedPosition().x);
    // With several friends the first tap only starts the fan-out. A name can be shown once the
    // group is deployed, which the tap on the second face then proves.
    first.onTap();
    EXPECT_EQ(level(10).facesGroup()->state(), FriendFacesGroup::MOVING);
    EXPECT_EQ(first.nameState(), FriendFace::NAME_HIDEN) << "the first tap only fans out";
    // Steps follow the frame clock, so the fan-out takes half a second or a little more.
    runFor(1.1);
    EXPECT_EQ(level(10).facesGroup()->state(), FriendFacesGroup::DEPLOYED);
    EXPECT_DOUBLE_EQ(second.photo()->x(), second.fannedPosition().x);
    second.onTap();
    EXPECT_EQ(second.nameState(), FriendFace::NAME_DISPLAYED);
    EXPECT_DOUBLE_EQ(second.nameClip()->alpha(), 1);
    // Long enough for the name to time out and for the faces to slide back into the stack.
    runFor(4);
    EXPECT_EQ(second.nameState(), FriendFace::NAME_HIDEN);
    EXPECT_DOUBLE_EQ(second.nameClip()->alpha(), 0);
    EXPECT_EQ(level(10).facesGroup()->state(), FriendFacesGroup::STATIONARY);
    EXPECT_DOUBLE_EQ(second.photo()->x(), second.stackedPosition().x);
}

TEST_F(FriendFacesTest, ASingleFriendNeverFansOutAndShowsTheNameOnEveryTap) {
    buildMap();
    level(12).displayFriends({friendAt(12, "Solo")});
    FriendFace& face = *level(12).faces()[0];
    face.onPicture(picture());
    // A lone face has nothing to fan out, so its group starts deployed and the very first tap
    // shows the name. The second round proves that hiding the name does not stack the group.
    EXPECT_EQ(level(12).facesGroup()->state(), FriendFacesGroup::DEPLOYED);
    for (int i = 0; i < 2; ++i) {
        face.onTap();
        EXPECT_EQ(face.nameState(), FriendFace::NAME_DISPLAYED);
        EXPECT_EQ(face.shownName(), "Solo");
        runFor(4);
        EXPECT_EQ(face.nameState(), FriendFace::NAME_HIDEN);
        EXPECT_EQ(level(12).facesGroup()->state(), FriendFacesGroup::DEPLOYED);
    }
}

TEST_F(FriendFacesTest, APhotoOverANeighboursButtonTakesNoTouches) {
    std::vector<std::tuple<std::string, int32_t, int32_t>> entries;
    // Levels 1 and 2 side by side, level 3 far away.
    entries = {{"levelBtn_1", 1000, 1000}, {"levelBtn_2", 1060, 1000}, {"levelBtn_3", 2000, 1500}};
    replaceFile("WorldmapSYM", worldmapBytes(entries));
    // The last available number is the barrier, so 4 keeps levels 1 to 3 as buttons.
    Zarrow::i().setLevelsAvailable(4);
    buildMap();
    zoomIn(2);
    level(1).displayFriends({friendAt(1, "Ann")});
    level(3).displayFriends({friendAt(3, "Bob")});
    level(1).faces()[0]->onPicture(picture());
    level(3).faces()[0]->onPicture(picture());
    // Levels 1 and 2 are only 60 apart, so the photo at level 1 reaches over the button of level
    // 2. It gives up touches so that the button stays tappable.
    EXPECT_TRUE(levels().checkLevelCollision(*level(1).faces()[0]->photo(), 1));
    EXPECT_FALSE(level(1).faces()[0]->photo()->touchable());
    EXPECT_TRUE(level(3).faces()[0]->photo()->touchable());
}

TEST_F(FriendFacesTest, AnAnswerAfterTheMapClosedCompletesAndShowsNothing) {
    connect();
    buildMap();
    int completions = 0;
    levels().displayFriendsProgress([&] { ++completions; });
    // The copy outlives the map and lets the answer arrive late. The completion must still run
    // once, or the caller's chain would stall.
    auto answer = m_mapLogic->onFriendsProgress;
    m_map->dispose();
    m_map.reset();
    answer({friendAt(3, "Ann")});
    EXPECT_EQ(completions, 1);
    // A picture that arrives for a released face is dropped.
    buildMap();
    level(3).displayFriends({friendAt(3, "Ann")});
    // This shared pointer keeps the face alive after the map has released it. The map stays set
    // here, so TearDown disposes it once more, and dispose must bear a second call.
    auto face = level(3).faces()[0];
    m_map->dispose();
    face->onPicture(picture());
    EXPECT_TRUE(face->disposed());
}

} // namespace
} // namespace zarrow::test
