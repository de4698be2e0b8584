// The bombs' life on screen and the blasts' sequencing, frame by frame.
#include "gameplay/support/ViewFixture.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/View/Board/Actions/MatchPiece.h"
#include "gameplay/core/View/Board/Actions/PowerupHelper.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/LineBombWindupAnimation.h"
#include "gameplay/core/View/Board/Animations/StandardBombIdleBeforeExplosionAnimation.h"
#include "gameplay/core/View/Board/BombCreatedEvent.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/util/BombMatchMember.h"
#include "gameplay/core/util/SwipeMatchMember.h"
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

// Seconds per simulated frame. Time checks below multiply frame counts by it and allow a few steps
// of slack, since 0.25 s is 12.5 frames and cannot be hit exactly.
constexpr double STEP = 0.02;

// The level controller's forced matches, as the bombs ask for them.
class BombsTest : public ::testing::Test {
protected:
    // Each grid row is the one above shifted by one cell, so no two neighbours along a row or
    // column share a colour and the board starts without a match.
    void SetUp() override {
        SfxMgr::init();
        fixture.buildView(".r .y .c .g .v\n"
                          ".y .c .g .v .r\n"
                          ".c .g .v .r .y\n"
                          ".g .v .r .y .c\n");
        // Every cell of the grid holds a piece, so the unguarded piece() calls are valid. init()
        // then creates the visual pieces that at() looks up by id.
        std::vector<PieceVO> vos;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) vos.push_back(b.tile(x, y)->piece()->createVO());
        pieces().init(vos);
        fixture.view().eventHub()->addSingleCallEventListener(BombCreatedEvent::BOMB_CREATED_EVENT,
                                                              [this](const ViewEvent& e) {
                                                                  created.push_back(static_cast<const BombCreatedEvent&>(e).bombType());
                                                                  return false;
                                                              });
        // Stores the frame number with each match, so that tests can measure later releases from
        // the moment the match was announced.
        fixture.view().eventHub()->addSingleCallEventListener(MatchEvent::MATCH_EVENT, [this](const ViewEvent& e) {
            matched.emplace_back(static_cast<const MatchEvent&>(e).pieceID(), frame);
            return false;
        });
    }
    void TearDown() override { SfxMgr::resetForTests(); }
    PiecesManager& pieces() { return *fixture.view().piecesManager(); }
    // Goes from the cell to the board's piece and then by id to its visual piece, so it depends on
    // what the board holds at the time of the call.
    Piece& at(int32_t x, int32_t y) { return *pieces().getPiece(fixture.board().tile(x, y)->piece()->id()); }
    PieceVO vo(int32_t x, int32_t y) { return fixture.board().tile(x, y)->piece()->createVO(); }
    void step() {
        // Counted up before the frame runs, so anything recorded during the first frame carries
        // the number 1, and 0 can stand for "not yet".
        ++frame;
        fixture.frame(STEP);
    }
    std::vector<std::string> created;
    std::vector<std::pair<int32_t, int32_t>> matched;
    int32_t frame = 0;
    // Declared last and so destroyed first: the listeners write to created, matched and frame,
    // which are still alive while the view goes away.
    ViewFixture fixture;
};

TEST_F(BombsTest, AConvertedPieceIsAnnouncedOnceAsABombOfItsKind) {
    Piece& p = at(1, 1);
    MatchPiece::convertToPavinaMatch(vo(1, 1));
    EXPECT_STREQ(p.getCurrentBlockingAnimation()->className(), "SwapAssetAnimation");
    EXPECT_EQ(p.asset()->name(), "TBomb") << "the new image is the piece's at once";
    // 100 steps are two simulated seconds, enough for the swap to finish. Comparing the whole list
    // also catches a second announcement.
    for (int i = 0; i < 100; ++i) step();
    EXPECT_EQ(created, std::vector<std::string>{"tBomb"});
    EXPECT_EQ(SfxMgr::i()->lastSoundId().value_or(""), "GemCollapse");
    // A colour bomb then waits for a swap with nothing running.
    EXPECT_FALSE(p.hasAnyAnimation());
}

// The animation is updated by hand and not given to a batch, so each loop pass is exactly one of
// its steps.
TEST_F(BombsTest, TheWindUpSwingsBetweenItsFramesAndEndsOnItsThirtySixthStep) {
    Piece& p = at(2, 2);
    auto clip = pieces().assets().getLineBombAsset("lineBomb", "red");
    clip->setCurrentFrame(0);
    p.setAsset(clip);
    auto windup = std::make_unique<LineBombWindupAnimation>(&p, AnimationBatch::CONCURRENT, 14, 22);
    LineBombWindupAnimation* w = windup.get();
    fixture.view().eventHub()->fireEvent(BombCreatedEvent(p.id(), "lineBomb"));
    int32_t steps = 0;
    int32_t highest = 0;
    // Starts above any frame expected here and is lowered only once frame 21 has been seen, so the
    // climb from frame 0 does not count. If the top were missed, it would stay 99 and fail.
    int32_t lowestAfterTop = 99;
    bool running = true;
    while (running && steps < 100) {
        running = w->update();
        ++steps;
        highest = std::max(highest, clip->currentFrame());
        if (highest == 21) lowestAfterTop = std::min(lowestAfterTop, clip->currentFrame());
    }
    // The count includes the update that returned false. The constructor was given 14 and 22,
    // while the frames seen once the top is reached span 15 to 21.
    EXPECT_EQ(steps, 36);
    EXPECT_EQ(highest, 21);
    EXPECT_EQ(lowestAfterTop, 15);
}

TEST_F(BombsTest, TheIdleSwingStaysBetweenItsStartAndLastFrameUntilTheExplosion) {
    Piece& p = at(2, 2);
    auto clip = pieces().assets().getBombAsset("bomb", "red");
    // Starting on the last frame means the swing must first run backwards, so both ends of the
    // range are tried within the 200 updates.
    clip->setCurrentFrame(clip->numFrames() - 1);
    p.setAsset(clip);
    StandardBombIdleBeforeExplosionAnimation idle(&p, AnimationBatch::CONCURRENT, 17);
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(idle.update());
        ASSERT_GE(clip->currentFrame(), 17);
        ASSERT_LE(clip->currentFrame(), clip->numFrames() - 1);
    }
    // The event carries this piece's id, and the very next update must report the end.
    fixture.view().eventHub()->fireEvent(MatchEvent(p.id()));
    EXPECT_FALSE(idle.update());
}

TEST_F(BombsTest, AnAreaBlastHoldsItsPiecesUntilTheBombsMatchAndTheExplosionUntilItsClipEnds) {
    Piece& bomb = at(2, 2);
    Piece& hit = at(1, 1);
    // This tile is passed with -1 in place of a piece id: the blast strikes a cell without a piece
    // to hold, and must still finish.
    const int32_t tileWithout = fixture.board().tile(3, 3)->id();
    PowerupHelper::executeBombMatch(vo(2, 2), {BombMatchMember(fixture.board().tile(1, 1)->id(), hit.id()),
                                              BombMatchMember(tileWithout, -1)});
    step();
    ASSERT_FALSE(matched.empty());
    EXPECT_EQ(matched.front().first, bomb.id());
    // The bomb's match must arrive within the first step. Its frame is the zero point for the wait
    // measured below.
    const int32_t yield = matched.front().second;
    int32_t hitStill = 0;
    while (bomb.hasAnimations() || hit.hasAnimations()) {
        step();
        // Records only the first frame on which the hit piece is free, while the loop goes on
        // until the bomb is free too.
        if (!hitStill && !hit.hasAnimations()) hitStill = frame;
        ASSERT_LT(frame, 300);
    }
    // The hit piece waits 0.25 s after the yield; the bomb stays until the explosion (0.25 s later) has played.
    EXPECT_NEAR((hitStill - yield) * STEP, 0.25, 2 * STEP);
    EXPECT_GT(frame, hitStill);
    EXPECT_EQ(SfxMgr::i()->lastSoundId().value_or(""), "MatchBooster4");
    // Both pieces being idle is not enough: a batch left behind would show a member that never
    // completed, such as the one without a piece.
    EXPECT_TRUE(fixture.view().batchManager().batches().empty());
}

TEST_F(BombsTest, ALineBlastReleasesItsMembersOneTenthOfASecondApartByOrder) {
    Piece& bomb = at(0, 0);
    std::vector<SwipeMatchMember> members;
    // The last argument is the order along the line, here equal to x, so the bomb's own cell has
    // order 0 and the piece at (3,0) has order 3.
    for (int32_t x = 0; x < 5; ++x)
        members.emplace_back(fixture.board().tile(x, 0)->id(), fixture.board().tile(x, 0)->piece()->id(), x);
    PowerupHelper::executeSwipeMatch(vo(0, 0), members);
    Piece& third = at(3, 0);
    int32_t yield = -1, released = -1;
    // Both frames are taken once, with -1 meaning not seen. Order 3 at a tenth of a second each is
    // 0.3 s, or 15 steps, with two steps of slack.
    while (bomb.hasAnimations() && frame < 300) {
        step();
        if (yield < 0 && !matched.empty()) yield = frame;
        if (released < 0 && !third.hasAnimations()) released = frame;
    }
    EXPECT_NEAR((released - yield) * STEP, 0.3, 2 * STEP) << "order 3";
}

TEST_F(BombsTest, AMergingPieceVanishesPartWayToTheNewBomb) {
    Piece& p = at(0, 2);
    // Copied beforehand because the piece may be gone when the loop tests it. The count below only
    // compares addresses and does not read through p.
    const int32_t id = p.id();
    MatchPiece::mergePiece(vo(0, 2), {2, 2});
    while (pieces().getPiece(id) && std::count(pieces().pieces().begin(), pieces().pieces().end(), &p) && frame < 100)
        step();
    // 0.25 s per cell over two cells; gone at the shipped 60 %.
    EXPECT_NEAR(frame * STEP, 0.3, 3 * STEP);
}

} // namespace
} // namespace zarrow::testing
