#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/ScoreCommand.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class ScoreTest : public BoardFixture, public ::testing::Test {
protected:
    ScoreTest() { build("#r #y\n#c #g\n"); }
    ScoreManager& score() { return model().scoreManager(); }
    // A scored match of count pieces, ms after the previous one; the points scored.
    int32_t matchAfter(int32_t ms, int32_t count = 3, bool noChain = false) {
        clock().advance(ms);
        score().onMatch(count);
        ModelCommandList commands;
        score().incrementScore(*piece(0, 0), 25, count, commands, noChain);
        return nth<ScoreCommand>(commands)->pieceScore();
    }
};

TEST_F(ScoreTest, QuickMatchesChainUpToTheCap) {
    startMove();
    EXPECT_EQ(matchAfter(3000), 75); // after a pause: chain 1
    std::vector<int32_t> chain;
    for (int i = 0; i < 7; ++i) {
        matchAfter(500);
        chain.push_back(score().chainCounter());
    }
    EXPECT_EQ(chain, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(matchAfter(500), 75 * 6);
    EXPECT_EQ(matchAfter(2000), 75 * 6); // a gap of exactly 2 s continues
    matchAfter(2500);
    EXPECT_EQ(score().chainCounter(), 1);
    // Bombs and the machine score without the chain, but with the combo.
    matchAfter(100);
    score().informComboRaised();
    EXPECT_EQ(matchAfter(100, 2, true), 25 * 2 * 2);
}

TEST_F(ScoreTest, CascadeStepsCountAsComboScore) {
    startMove();
    matchAfter(3000);
    score().informComboRaised();
    EXPECT_EQ(matchAfter(1000), 25 * 3 * 2 * 2);
    EXPECT_EQ(score().baseScore(), 75);
    EXPECT_EQ(score().comboScore(), 300);
    EXPECT_EQ(model().achivementsManager()->getData(AchivementsManager::LEVEL_DATA_COMBOSCORE), 300);
    score().addScore(5);
    EXPECT_EQ(score().score(), 380);
}

TEST_F(ScoreTest, StarsNeedATotalAboveTheirScore) {
    // Star scores 1000, 2000, 3000.
    EXPECT_EQ(score().starsObtainedAnimated(2000), 1);
    EXPECT_EQ(score().starsObtainedAnimated(2001), 2);
    EXPECT_EQ(score().starsObtainedAnimated(3500), 3);
    score().forceResult(0, 0);
    EXPECT_EQ(score().totalScore(), 0); // a forced total of 0 is ignored
    score().forceResult(100, 2);
    EXPECT_EQ(score().totalScore(), 2100);
}

TEST_F(ScoreTest, TheEndBonusIsAddedOnce) {
    // Four empty cells of 10 points, 4 moves left of 500.
    build(". . \n. . \n");
    controller.moves.left = 4;
    score().calculateBonusScore();
    EXPECT_EQ(score().bonusScore(), 15000 + 40 + 2000);
    score().setBonusScore(0);
    score().calculateBonusScore();
    EXPECT_EQ(score().bonusScore(), 0);
}

} // namespace
} // namespace zarrow::testing
