// Piece views, their animations and the piece actions, frame by frame on the manual clock.
#include "gameplay/support/ViewFixture.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/View/Board/Actions/BoardIntroduction.h"
#include "gameplay/core/View/Board/Actions/MakePieceFall.h"
#include "gameplay/core/View/Board/Actions/MatchPiece.h"
#include "gameplay/core/View/Board/Actions/PowerupHelper.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/MoveAnimation.h"
#include "gameplay/core/View/Board/Animations/PieceMatch.h"
#include "gameplay/core/View/Board/Animations/WaitForMatchAnimation.h"
#include "gameplay/core/View/Board/Animations/WaitForRayAnimation.h"
#include "gameplay/core/View/Board/BoardPiecesIntroduced.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/RayHitEvent.h"
#include "gameplay/core/util/SwipeMatchMember.h"
#include "platform/display/Image.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

// Whole milliseconds, as the manual clock counts.
constexpr double STEP = 0.02;
constexpr int32_t C = AnimationBatch::CONCURRENT;

// Records its piece at its one step.
class Probe : public Animation {
public:
    // The log is held by reference and has to outlive the probe.
    Probe(Piece* piece, std::vector<int32_t>& log) : Animation(piece, AnimationBatch::CONCURRENT), m_log(log) {}

protected:
    // Returning false ends the animation after one step, so a view that is passed over leaves its
    // id out of the log.
    bool updateImpl() override {
        m_log.push_back(piece()->id());
        return false;
    }

private:
    std::vector<int32_t>& m_log;
};

// Gives each test a full 6 x 7 board of piece views with the sound manager running; tests pick a
// view by its cell and step the clock by STEP.
class PieceViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfxMgr::init();
        // Each row shifts the six colours by one, so no two pieces side by side or above one
        // another are alike.
        fixture.buildView(".r .y .c .g .v .b\n"
                          ".y .c .g .v .b .r\n"
                          ".c .g .v .b .r .y\n"
                          ".g .v .b .r .y .c\n"
                          ".v .b .r .y .c .g\n"
                          ".b .r .y .c .g .v\n"
                          ".r .y .c .g .v .b\n");
        std::vector<PieceVO> vos;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) vos.push_back(b.tile(x, y)->piece()->createVO());
        pieces().init(vos);
    }
    // The sound manager is global, so it is reset to keep one test's last sound from reaching the
    // next.
    void TearDown() override { SfxMgr::resetForTests(); }
    PiecesManager& pieces() { return *fixture.view().piecesManager(); }
    Piece& at(int32_t x, int32_t y) { return *pieces().getPiece(fixture.board().tile(x, y)->piece()->id()); }
    PieceVO vo(int32_t x, int32_t y) { return fixture.board().tile(x, y)->piece()->createVO(); }
    std::string lastSound() { return SfxMgr::i()->lastSoundId().value_or(""); }
    // Frames until the piece's blocking list is empty; the count.
    int32_t framesUntilStill(Piece& piece, int32_t cap = 600) {
        int32_t n = 0;
        while (piece.hasAnimations() && n < cap) {
            fixture.frame(STEP);
            ++n;
        }
        return n;
    }
    ViewFixture fixture;
};

TEST_F(PieceViewsTest, AFallStepLeavesItsBatchPastItsFractionAndLandsFadedIn) {
    Piece& p = at(2, 2);
    p.setAlpha(0);
    // One row down in 0.125 s; the last argument is the share of that time after which the step
    // leaves its batch, 0.6 x 0.125 = 0.075 s.
    auto step = std::make_unique<MoveAnimation>(&p, AnimationBatch::PIECE_FALL, 2, 2, 2, 3, 0.125, 0, 0.125, 0.6);
    // The piece owns the animation and deletes it when it ends, so this pointer may be followed
    // only while the animation is running.
    MoveAnimation* move = step.get();
    p.addBlockingAnimation(std::move(step));
    int32_t left = -1;
    for (int32_t frame = 1; p.hasAnimations(); ++frame) {
        fixture.frame(STEP);
        // hasAnimations() is asked before move->batch() for that reason: after the last step
        // `move` points to a deleted object.
        if (left < 0 && p.hasAnimations() && !move->batch()) left = frame;
    }
    // Past 0.075 s: the step that begins with 0.08 s elapsed, the fifth, leaves.
    EXPECT_EQ(left, 5);
    EXPECT_EQ(p.asset()->y(), 3 * Camera::TILE_HEIGHT);
    EXPECT_EQ(p.asset()->alpha(), 1);
    // A move shorter than a frame lands at its first step.
    p.addBlockingAnimation(std::make_unique<MoveAnimation>(&p, C, 2, 3, 2, 2, 0.001));
    fixture.frame(STEP);
    EXPECT_FALSE(p.hasAnimations());
    EXPECT_EQ(p.asset()->y(), 2 * Camera::TILE_HEIGHT);
}

TEST_F(PieceViewsTest, AFallAlongAPathTakesOneStepPerRowAndOnePerDiagonal) {
    Piece& p = at(4, 2);
    // Three rows straight down and one diagonal make four steps. The -1 names no fade-in row.
    MakePieceFall::makePieceFall(p.id(), {{4, 2}, {4, 5}, {5, 6}}, -1);
    // Four steps of the shipped 0.125 s, each at least one frame.
    const int32_t frames = framesUntilStill(p);
    // A step of 0.125 s is 6.25 frames; rounded up to 7 each, four steps take 28 frames or 0.56 s,
    // inside the tolerance of one frame per step.
    EXPECT_NEAR(frames * STEP, 4 * 0.125, 4 * STEP);
    EXPECT_EQ(p.asset()->x(), 5 * Camera::TILE_WIDTH);
    EXPECT_EQ(p.asset()->y(), 6 * Camera::TILE_HEIGHT);
    // A new piece two rows above its fade-in row stays invisible for its first step.
    Piece& q = at(1, 1);
    q.setAlpha(0);
    MakePieceFall::makePieceFall(q.id(), {{1, 1}, {1, 3}}, 3);
    // Seven frames are 0.14 s, enough to complete the first step, from row 1 to row 2, with the
    // fade-in row 3 still ahead.
    for (int i = 0; i < 7; ++i) fixture.frame(STEP);
    EXPECT_EQ(q.asset()->alpha(), 0);
    framesUntilStill(q);
    EXPECT_EQ(q.asset()->alpha(), 1);
}

TEST_F(PieceViewsTest, AMatchedPieceFadesWithItsEffectPlaysTheChainSoundAndGoes) {
    // The chain's number is held between 1 and 10, so 0 plays the first sound and 12 the last.
    for (const auto& [chain, sound] :
         std::vector<std::pair<int32_t, std::string>>{{0, "Match01"}, {5, "Match05"}, {12, "Match10"}})
        EXPECT_EQ(PieceMatch::matchSound(chain), sound);
    Piece& p = at(0, 0);
    // Copied now, because the view leaves the board before the id is used for the last time.
    const int32_t id = p.id();
    std::vector<int32_t> matched;
    fixture.view().eventHub()->addSingleCallEventListener(MatchEvent::MATCH_EVENT, [&](const ViewEvent& e) {
        matched.push_back(static_cast<const MatchEvent&>(e).pieceID());
        return false;
    });
    MatchPiece::removePiece(vo(0, 0));
    fixture.frame(STEP);
    EXPECT_EQ(matched, std::vector<int32_t>{id});
    double alpha = 1;
    while (p.hasAnimations()) {
        fixture.frame(STEP);
        // The image may be handed back before the last animation ends; a piece without one counts
        // as alpha 0, so the fade may never rise again.
        EXPECT_LE(p.asset() ? p.asset()->alpha() : 0, alpha);
        if (p.asset()) alpha = p.asset()->alpha();
    }
    EXPECT_EQ(lastSound(), "Match01");
    // The view went with its last animation, its image and the effect clip back in the pool.
    EXPECT_EQ(pieces().getPiece(id), &p);
    // The lookup by id above still finds the view, but the list of views on the board has dropped
    // it.
    EXPECT_EQ(std::count(pieces().pieces().begin(), pieces().pieces().end(), &p), 0);
    EXPECT_EQ(pieces().assets().pooled("MatchEffect_"), 1u);
    EXPECT_EQ(pieces().assets().pooled("gema01"), 1u);
    // The next red piece view takes the pooled image.
    PieceVO red(9999, 3, 3, "red", "normal", nullptr);
    auto again = std::make_unique<Piece>(red);
    EXPECT_EQ(pieces().assets().pooled("gema01"), 0u);
    // The pooled image last stood on column 0, so the new view has to place it afresh.
    EXPECT_EQ(again->asset()->x(), 3 * Camera::TILE_WIDTH);
}

TEST_F(PieceViewsTest, WaitsHearTheirEventEvenWhenItComesBeforeTheirTurn) {
    Piece& a = at(1, 1);
    Piece& b = at(2, 1);
    // A move from a cell to itself serves as a plain delay of 0.2 s that keeps the wait behind it
    // from getting its turn.
    a.addBlockingAnimation(std::make_unique<MoveAnimation>(&a, C, 1, 1, 1, 1, 0.2));
    a.addBlockingAnimation(std::make_unique<WaitForMatchAnimation>(&a, C, b.id()));
    b.addBlockingAnimation(std::make_unique<WaitForRayAnimation>(&b, C));
    // Both events are fired before a frame has run, so a wait that began listening only at its
    // turn would miss its match and hang.
    fixture.view().eventHub()->fireEvent(MatchEvent(b.id()));
    fixture.view().eventHub()->fireEvent(RayHitEvent(a.id()));
    const int32_t frames = framesUntilStill(a);
    EXPECT_NEAR(frames * STEP, 0.2, 2 * STEP) << "the match came early; the wait ends at its first step";
    EXPECT_TRUE(b.hasAnimations()) << "a ray for another piece";
    fixture.view().eventHub()->fireEvent(RayHitEvent(b.id()));
    fixture.frame(STEP);
    EXPECT_FALSE(b.hasAnimations());
    // A wait for no piece ends at once.
    b.addBlockingAnimation(std::make_unique<WaitForMatchAnimation>(&b, C, -1));
    fixture.frame(STEP);
    EXPECT_FALSE(b.hasAnimations());
}

TEST_F(PieceViewsTest, ConcurrentAnimationsDoNotHoldTheBoardButCountAsAnimation) {
    Piece& p = at(3, 3);
    // The move stays on its cell for a second, so the view is animated without blocking:
    // allPiecesStatic ignores it, noPieceAnimated does not.
    p.addConcurrentAnimation(std::make_unique<MoveAnimation>(&p, C, 3, 3, 3, 3, 1));
    EXPECT_TRUE(pieces().allPiecesStatic());
    EXPECT_FALSE(pieces().noPieceAnimated());
}

TEST_F(PieceViewsTest, TwoNeighboursRemovedInOneFrameLeaveEveryOtherViewSteppedOnce) {
    std::vector<int32_t> stepped;
    for (Piece* p : pieces().pieces()) p->addBlockingAnimation(std::make_unique<Probe>(p, stepped));
    // The views were made column by column, so these two are consecutive. Dropping one from the
    // list while stepping through it could make the loop skip its successor.
    at(0, 0).markForRemoval();
    at(0, 1).markForRemoval();
    const size_t before = pieces().pieces().size();
    fixture.frame(STEP);
    // The two marked views still take their step in the frame that removes them: 42 steps are
    // logged and 40 views remain.
    EXPECT_EQ(stepped.size(), before);
    EXPECT_EQ(pieces().pieces().size(), before - 2);
}

} // namespace
} // namespace zarrow::testing
