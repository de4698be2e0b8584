// Highlights, score pop-ups, flying bubbles and the decorations that play over the board.
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/Bubbles/Bubble.h"
#include "gameplay/core/View/Board/Bubbles/FlyingBubbles.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Decorations/HammerDecoration.h"
#include "gameplay/core/View/Board/Decorations/LoseConditionExtendedDecoration.h"
#include "gameplay/core/View/Board/Decorations/ReshuffleMessageDecoration.h"
#include "gameplay/core/View/Board/HighlightManager.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Board/PieceScoreDisplayManager.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarrow::testing {
namespace {

class HighlightsTest : public ::testing::Test {
protected:
    HighlightsTest() { fixture.buildView(". .\n. ."); }
    HighlightManager& highlights() { return *fixture.view().highlightManager(); }
    PieceScoreDisplayManager& scores() { return fixture.view().piecesManager()->scoreDisplayManager(); }
    // One frame at 24 per second: the clock's step is capped at exactly 1/24 s.
    void frame24() { fixture.frame(0.042); }
    ViewFixture fixture;
};

TEST_F(HighlightsTest, TheSelectionFrameFollowsThePickedCellAndHidesForNoPiece) {
    auto& frame = *highlights().selectionFrame();
    EXPECT_FALSE(frame.visible());
    EXPECT_FALSE(frame.touchable());
    highlights().highlight(3, 2, 17);
    EXPECT_TRUE(frame.visible());
    EXPECT_EQ(frame.x(), 3 * Camera::TILE_WIDTH);
    EXPECT_EQ(frame.y(), 2 * Camera::TILE_HEIGHT);
    EXPECT_EQ(frame.parent(), &fixture.view().layers()->highlighter());
    highlights().highlight(0, 0, -1);
    EXPECT_FALSE(frame.visible());
}

TEST_F(HighlightsTest, TheHintRunsDownAndUpItsFramesForSixPasses) {
    platform::MovieClip& hint = *highlights().hintClip();
    ASSERT_EQ(hint.numFrames(), 13);
    EXPECT_EQ(hint.parent(), &fixture.view().layers()->hint());
    frame24();
    highlights().hint(1, 1);
    std::vector<int32_t> shown{hint.currentFrame()};
    int32_t steps = 1;
    while (hint.visible()) {
        frame24();
        if (!hint.visible()) break;
        shown.push_back(hint.currentFrame());
        ++steps;
        ASSERT_LT(steps, 200);
    }
    // 78 frame steps in all (3.25 s), the last one hiding the clip at frame 0.
    EXPECT_EQ(steps + 1, 78);
    EXPECT_EQ(hint.currentFrame(), 0);
    EXPECT_EQ(shown[0], 11);
    EXPECT_EQ(shown[10], 1);
    EXPECT_EQ(shown[11], 0) << "turns at frame 0";
    EXPECT_EQ(shown[12], 1);
    EXPECT_EQ(shown[23], 12) << "and at the last frame";
    // A later hint starts over, without a second run stepping along.
    highlights().hint(0, 0);
    frame24();
    EXPECT_NEAR(highlights().hintCount(), 2, 1e-9);
}

TEST_F(HighlightsTest, TheHammerTargetShowsOnlyWhileArmedOverACellTheBoosterTakes) {
    auto& target = *highlights().hammerTarget();
    highlights().adviseTileMove(1, 1);
    EXPECT_FALSE(target.visible()) << "not armed";
    highlights().activateConstantHighlight();
    // No controller runs here: no booster takes any cell.
    highlights().adviseTileMove(1, 1);
    EXPECT_FALSE(target.visible());
    highlights().deactivateConstantHighlight();
    EXPECT_FALSE(highlights().constantHighlightOn());
}

TEST_F(HighlightsTest, APopUpRisesHoldsThenShrinksAndFadesAndEachIsSteppedOnItsOwn) {
    scores().displayScore(120, 440, 352);
    ASSERT_EQ(scores().scores().size(), 1u);
    // Held here: the manager lets go of it when it is done.
    const std::shared_ptr<platform::TextField> held = scores().scores()[0];
    platform::TextField& text = *held;
    EXPECT_EQ(text.text(), "120");
    EXPECT_EQ(text.parent(), &fixture.view().layers()->scores());
    EXPECT_EQ(text.pivotX(), 50);
    // Half a second later: 12.5 px higher, still whole.
    for (int i = 0; i < 25; ++i) fixture.frame(0.02);
    EXPECT_NEAR(text.y(), 339.5, 1e-6);
    EXPECT_EQ(text.alpha(), 1);
    EXPECT_EQ(text.scaleX(), 1);
    scores().displayScore(5, 0, 0, 0x00FF00);
    EXPECT_EQ(scores().scores()[1]->color(), 0x00FF00u);
    fixture.frame(0.02);
    fixture.frame(0.02);
    EXPECT_LT(text.alpha(), 1);
    EXPECT_NEAR(text.scaleX(), 0.5 + 0.5 * text.alpha(), 1e-9);
    // The first goes after about 0.85 s; the second goes on.
    for (int i = 0; i < 17; ++i) fixture.frame(0.02);
    ASSERT_EQ(scores().scores().size(), 1u);
    EXPECT_EQ(scores().scores()[0]->text(), "5");
    EXPECT_EQ(text.parent(), nullptr);
}

TEST_F(HighlightsTest, AScoreWaitsForItsOwnPiecesMatch) {
    fixture.view().displayScore(2, 1, 7, 60, 1000, 0.5, 1);
    fixture.view().eventHub()->fireEvent(MatchEvent(8));
    EXPECT_TRUE(scores().scores().empty());
    fixture.view().eventHub()->fireEvent(MatchEvent(7));
    ASSERT_EQ(scores().scores().size(), 1u);
    EXPECT_EQ(scores().scores()[0]->x(), 2 * Camera::TILE_WIDTH);
    EXPECT_EQ(scores().scores()[0]->y(), 1 * Camera::TILE_HEIGHT);
    fixture.view().eventHub()->fireEvent(MatchEvent(7));
    EXPECT_EQ(scores().scores().size(), 1u) << "shown once";
}

TEST_F(HighlightsTest, BubblesStayWhileSpawningThenLandOnTheirTargetsLastSpawnedFirst) {
    std::vector<std::pair<int32_t, int32_t>> landed;
    FlyingBubbles bubbles([&](int32_t c, int32_t r) { landed.emplace_back(c, r); });
    bubbles.spawnBubble(0, 0, 176, 88);
    bubbles.spawnBubble(88, 0, 0, 88);
    Bubble& first = *bubbles.bubbles()[0];
    EXPECT_EQ(first.parent(), &fixture.view().layers()->obstacles());
    // The spawn clip plays at the star, however long the frame steps.
    const int32_t spawnFrames = first.spawnClip()->numFrames();
    for (int i = 0; i < spawnFrames - 1; ++i) {
        platform::Scheduler::i().advanceTime(1.0 / 16);
        bubbles.update(1.0);
        ASSERT_TRUE(first.spawning());
        ASSERT_EQ(first.x(), 0);
    }
    platform::Scheduler::i().advanceTime(2.0 / 16);
    ASSERT_FALSE(first.spawning());
    EXPECT_EQ(first.flyingClip()->numFrames(), 2 * 6 - 1) << "there and back";
    bubbles.update(0.75);
    // A quarter of the way: sin(pi) = 0 leaves it on the line.
    EXPECT_NEAR(first.x(), 44, 1e-9);
    EXPECT_NEAR(first.y(), 22, 1e-9);
    bubbles.update(0.375);
    EXPECT_NEAR(first.y(), 33 + 10 * std::sin(4 * M_PI * 0.375), 1e-9) << "the wobble";
    // A step beyond the end lands both exactly, the last spawned reported first.
    bubbles.update(10);
    ASSERT_EQ(landed.size(), 2u);
    EXPECT_EQ(landed[0], std::make_pair(0, 1));
    EXPECT_EQ(landed[1], std::make_pair(2, 1));
    EXPECT_TRUE(bubbles.bubbles().empty());
}

TEST_F(HighlightsTest, TheReshuffleMessageIsSteppedByTheFrameClockAndStretchesAtHigherRates) {
    // At 24 frames per second every frame is a step: 0.125 s in, 1.5 s held, 0.125 s out.
    // At 60 a step comes every third frame, so each stage takes three times as long.
    struct Case {
        double step;
        int32_t framesToFull, framesToEnd;
    };
    for (const Case& c : {Case{0.042, 3, 3 + 37 + 3}, Case{1.0 / 60, 3 * 7 + 1, 0}}) {
        fixture.frame(c.step);
        auto message = std::make_unique<ReshuffleMessageDecoration>();
        platform::TextField* text = message->text().get();
        EXPECT_EQ(text->parent(), &fixture.view().layers()->hud());
        EXPECT_EQ(text->fontName(), "Elan Book_54");
        EXPECT_EQ(text->text(), "Reshuffling...\n");
        int32_t frames = 0;
        while (text->alpha() < 1) {
            fixture.frame(c.step);
            ++frames;
            ASSERT_LT(frames, 100);
        }
        if (c.framesToEnd == 0) {
            // 60 per second: 8/60 per step, so alpha 1 after eight steps, one every three frames.
            EXPECT_GE(frames, 20);
            EXPECT_LE(frames, 24);
            continue;
        }
        EXPECT_EQ(frames, c.framesToFull - 1) << "the first step ran when it was made";
        EXPECT_EQ(text->scaleX(), 1);
        while (message->update()) {
            fixture.frame(c.step);
            ++frames;
            ASSERT_LT(frames, 200);
        }
        EXPECT_EQ(frames, c.framesToEnd - 1);
    }
}

TEST_F(HighlightsTest, DecorationsEndingOnTheirFirstUpdateLeaveWithoutSkippingTheNext) {
    DecorationsManager& decorations = *fixture.view().decorations();
    decorations.addDecoration(std::make_unique<Decoration>());
    decorations.addDecoration(std::make_unique<HammerDecoration>(1, 1));
    // No extra-moves clip is loaded here: the decoration shows nothing and ends at once.
    decorations.addDecoration(std::make_unique<LoseConditionExtendedDecoration>("Moves", 5));
    fixture.frame();
    ASSERT_EQ(decorations.size(), 1u);
    auto* hammer = dynamic_cast<HammerDecoration*>(decorations.decorations()[0].get());
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->clip()->parent(), &fixture.view().layers()->effects());
    EXPECT_EQ(hammer->clip()->x(), Camera::TILE_WIDTH);
    for (int i = 0; i < 40; ++i) fixture.frame(1.0 / 24);
    EXPECT_EQ(decorations.size(), 0u);
}

} // namespace
} // namespace zarrow::testing
