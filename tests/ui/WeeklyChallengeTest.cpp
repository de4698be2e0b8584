/*
 * Tests the weekly challenge results screen with a fake logic object that supplies the ranking,
 * the player's index and an optional reward. The fixture sets the running challenge to 8, opens
 * the screen and reads its parts by path. The checks cover the text for a place, the reward
 * picture, rows, claiming, a missing answer and the pictures in both orientations. Only one screen
 * can be open at a time, so a test that opens it again has to close it first.
 */
#include "ScreensFixture.h"

#include "ui/DualScreenHelper.h"
#include "ui/IntermediateLoading.h"
#include "ui/LeaderboardEntry.h"
#include "ui/WeeklyChallengeScreen.h"

namespace zarrow::test {
namespace {

class ChallengeLogic : public ScreensLogic {
public:
    bool answer = true;
    std::vector<FriendSummaryVO> ranking;
    // Counted from zero within ranking; -1 means that the player is not in it.
    int32_t myIndex = 0;
    std::optional<ChallengeReward> reward;
    std::vector<std::pair<bool, int32_t>> asked;
    void getLeaderboardChallenge(bool finished, int32_t number, ChallengeRankingCallback callback) override {
        asked.emplace_back(finished, number);
        // When answer is false the callback is dropped, not kept, so the screen can never be
        // answered later.
        if (answer) callback(ranking, myIndex, reward);
    }
};

class WeeklyChallengeTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        Zarrow::i().init(m_root, m_logic, nullptr);
        // With challenge 8 running, the results shown are those of the finished challenge 7.
        Zarrow::i().setNumberChallenge(8);
        m_logic->ranking = {FriendSummaryVO("", "Ann Lee", 3000, 4, "11"), FriendSummaryVO("", "Me", 2000, 3, "22"),
                            FriendSummaryVO("", "Bo", 1000, 2, "33")};
    }
    WeeklyChallengeScreen* open() {
        WeeklyChallengeScreen::display();
        runFor(1);
        // Null when nothing opened, which is why the tests assert on the result before reading
        // parts.
        return WeeklyChallengeScreen::current();
    }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) {
        auto* screen = WeeklyChallengeScreen::current();
        // Gives null while there is no screen or its layout has no helper yet, so a caller that
        // dereferences the result needs an open screen.
        return screen && screen->helper() ? screen->helper()->get(path) : nullptr;
    }
    int32_t rewardFrame() {
        auto clip = std::dynamic_pointer_cast<FrameSprite>(part("boosterReward"));
        // -1 marks a part that is missing or is not a frame clip, so it cannot be mistaken for the
        // frames 1 and 2 expected below.
        return clip ? clip->currentFrame() : -1;
    }
    std::shared_ptr<ChallengeLogic> m_logic = std::make_shared<ChallengeLogic>();
};

TEST(WeeklyPlaceTest, SuffixesForTheFirstThreeAndNoPlaceForAnAbsentPlayer) {
    // The index counts from zero and the text from one: index 3 gives "4" and index 10 gives "11".
    // Index -1 gives an empty text.
    const std::vector<std::pair<int32_t, std::string>> cases = {{0, "1st"}, {1, "2nd"}, {2, "3rd"}, {3, "4"},
                                                                {10, "11"}, {-1, ""}};
    for (const auto& [index, text] : cases) EXPECT_EQ(WeeklyChallengeScreen::placeText(index), text) << index;
}

TEST_F(WeeklyChallengeTest, ShowsThePlaceTheRewardAndTheRankingOfTheTournamentBefore) {
    m_logic->myIndex = 1;
    m_logic->reward = LogicFacade::ChallengeReward{5, "pavinaMachine"};
    // A known stock of 2 is set first so that the check after claiming can tell whether the reward
    // of 5 was added.
    BoostersStock::getInstance().setStock(BoosterType::PAVINA_MACHINE, 2);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(m_logic->asked, (std::vector<std::pair<bool, int32_t>>{{true, 7}}));
    EXPECT_EQ(textOf(part("weeklyTournamentPlace_label.weeklyTournamentPlace_text_efct")), "2nd");
    EXPECT_EQ(textOf(part("WeeklyTournamentAmount_Label.amountTxt_efct")), "5");
    // The pavinaMachine reward moves the picture to frame 2; a booster without a picture of its
    // own leaves it at 1, as the next test shows.
    EXPECT_EQ(rewardFrame(), 2);
    EXPECT_FALSE(part("noFriends_label")->visible());
    EXPECT_FALSE(part("facebookConnect")->visible());
    auto* screen = WeeklyChallengeScreen::current();
    ASSERT_EQ(screen->rows(1).size(), 3u);
    // The ranking holds "Ann Lee", but the row shows only the first name.
    EXPECT_EQ(screen->rows(1)[0]->nameField()->text(), "Ann");

    WeeklyChallengeScreen::display();
    // The same pointer and a single recorded request show that the second display() neither
    // replaced the screen nor asked again.
    EXPECT_EQ(WeeklyChallengeScreen::current(), screen) << "one at a time";
    EXPECT_EQ(m_logic->asked.size(), 1u);
    tap(*part("ClaimRewardBtn"));
    runFor(0.5);
    EXPECT_FALSE(WeeklyChallengeScreen::isDisplaying());
    EXPECT_EQ(BoostersStock::getInstance().getStock(BoosterType::PAVINA_MACHINE), 2) << "claiming grants nothing here";
}

TEST_F(WeeklyChallengeTest, AnAbsentPlayerIsToldNoPlaceAndAnOtherBoosterKeepsThePicture) {
    m_logic->myIndex = -1;
    m_logic->reward = LogicFacade::ChallengeReward{3, "timePowerup"};
    ASSERT_NE(open(), nullptr);
    const int32_t frame = rewardFrame();
    EXPECT_EQ(frame, 1) << "the layout's own frame";
    EXPECT_FALSE(part("weeklyTournamentPlace_label")->visible());
    EXPECT_FALSE(part("WeeklyTournamentText2")->visible());
    // The amount is still written, although the place is hidden and the picture unchanged.
    EXPECT_EQ(textOf(part("WeeklyTournamentAmount_Label.amountTxt_efct")), "3");
    tap(*part("xBtn"));
    runFor(0.5);
    EXPECT_FALSE(WeeklyChallengeScreen::isDisplaying());
}

TEST_F(WeeklyChallengeTest, WithoutAnAnswerItWaitsUntilTheBackKey) {
    m_logic->answer = false;
    ASSERT_NE(open(), nullptr);
    // Half a minute without an answer must not close the screen; only the player does.
    runFor(30);
    EXPECT_TRUE(WeeklyChallengeScreen::isDisplaying());
    backKey();
    runFor(0.5);
    EXPECT_FALSE(WeeklyChallengeScreen::isDisplaying());
    // Passes when the loading indicator was never created as well as when it is hidden, so closing
    // must not leave it on view.
    EXPECT_TRUE(!IntermediateLoading::instance() || !IntermediateLoading::instance()->shown());
}

TEST_F(WeeklyChallengeTest, TheResultsInBothOrientations) {
    m_logic->myIndex = 0;
    m_logic->reward = LogicFacade::ChallengeReward{5, "hammer"};
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        // Turned before opening, so the screen is laid out in this orientation from the start.
        turn(portrait);
        ASSERT_NE(open(), nullptr);
        expectMatchesAppGolden(render(), std::string("weekly_results_") + (portrait ? "portrait" : "landscape"));
        // Without closing here the second pass would find the landscape screen still open, and
        // display() would not build a new one.
        backKey();
        runFor(0.5);
        EXPECT_FALSE(WeeklyChallengeScreen::isDisplaying());
    }
}

} // namespace
} // namespace zarrow::test
