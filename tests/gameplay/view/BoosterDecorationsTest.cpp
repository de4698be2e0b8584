// The colour machine's and the book's decorations over the shipped layouts: their parts, the rays' choice of
// emitter and lightning, and their timelines holding and releasing the pieces.
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Decorations/BookBoosterDecoration.h"
#include "gameplay/core/View/Board/Decorations/BookBoosterDecorationAssets.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Decorations/MachineDecoration.h"
#include "gameplay/core/View/Board/Decorations/MachineDecorationAssets.h"
#include "gameplay/core/View/Board/Decorations/MachineRayDecoration.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/RayHitEvent.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "uiparser/FrameSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zarrow::testing {
namespace {

// Loads the shipped layouts and atlases, builds a board of three by two pieces with its tiles and
// visual pieces, and records every ray hit. Tests then drive the decorations through the view,
// frame by frame.
class BoosterDecorationsTest : public ::testing::Test {
protected:
    // The order matters: the four files are loaded under the names that the decoration assets
    // define before the view that uses them is built.
    BoosterDecorationsTest() {
        const std::filesystem::path dir = ShippedArt::atlasDirectory(shippedContentDirectory());
        m_queue = platform::LoaderQueue::make("decorations");
        for (const auto& [file, name] : {std::pair{"bubbleMachine.sym", MachineDecorationAssets::SYM},
                                         std::pair{"bubbleMachine.etc", MachineDecorationAssets::ATLAS},
                                         std::pair{"vellumar.sym", BookBoosterDecorationAssets::SYM},
                                         std::pair{"vellumar.etc", BookBoosterDecorationAssets::ATLAS}})
            m_queue->append(platform::LoaderKind::Bytes, (dir / file).string(), name);
        m_queue->start();
        // Loads complete through polling, so the loop pumps the queues until none is waiting. The
        // limit of 1000 passes keeps a stuck load from hanging the test.
        for (int i = 0; i < 1000 && platform::LoaderQueue::anyWaiting(); ++i) platform::LoaderQueue::pollAll();
        fixture.buildView(".r .g .b\n.y .c .v\n");
        std::vector<const TileVO*> tiles;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) tiles.push_back(&b.tile(x, y)->getVO());
        fixture.view().tilesManager()->placeTiles(tiles);
        std::vector<PieceVO> pieces;
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) pieces.push_back(fixture.piece(x, y)->createVO());
        fixture.view().piecesManager()->init(pieces);
        // Returning false keeps the listener registered. One test waits for two hits and receives
        // both through this single registration.
        fixture.view().eventHub()->addSingleCallEventListener(RayHitEvent::RAY_HIT_EVENT, [this](const ViewEvent& e) {
            hits.push_back(static_cast<const RayHitEvent&>(e).pieceID());
            return false;
        });
    }
    // The view is disposed first, while the queue that loaded its layouts and atlases still
    // exists. The hits vector is also alive at this point, so a late event has somewhere to go.
    ~BoosterDecorationsTest() override {
        fixture.view().dispose();
        m_queue->dispose();
    }
    MachineDecorationAssets& machineAssets() { return *fixture.view().decorations()->machineDecorationAssets(); }
    BookBoosterDecorationAssets& bookAssets() { return *fixture.view().decorations()->bookBoosterDecorationAssets(); }
    Piece& piece(int32_t x, int32_t y) { return *fixture.view().piecesManager()->getPiece(fixture.piece(x, y)->id()); }
    int32_t tileId(int32_t x, int32_t y) { return fixture.view().tilesManager()->getTileByPosition(x, y)->tileVO().tileID(); }

    std::shared_ptr<platform::LoaderQueue> m_queue;
    ViewFixture fixture;
    std::vector<int32_t> hits;
};

TEST_F(BoosterDecorationsTest, TheShippedLayoutsHoldEveryPartTheDecorationsUse) {
    // Both sets of assets are checked through their common base: six emitters and four lightnings,
    // with lengths of 150, 300, 450 and 600.
    for (BoosterDecorationAssets* a : {static_cast<BoosterDecorationAssets*>(&machineAssets()),
                                       static_cast<BoosterDecorationAssets*>(&bookAssets())}) {
        ASSERT_TRUE(a->ready());
        EXPECT_EQ(a->machine().holders.size(), 6u);
        ASSERT_EQ(a->rays().size(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(a->rays()[i].length, 150.0 * (i + 1));
    }
    auto machine = machineAssets().getMachineAnimation();
    ASSERT_NE(machine->asContainer(), nullptr);
    EXPECT_NE(machine->asContainer()->getChildByName("pavinasBubbleMachineUpper"), nullptr);
    EXPECT_NE(machine->asContainer()->getChildByName("pavinasBubbleMachineLower"), nullptr);
    auto book = std::dynamic_pointer_cast<FrameSprite>(bookAssets().getMachineAnimation());
    ASSERT_NE(book, nullptr);
    // The book sends its rays once it is past frame 45, so its clip must have frames beyond that
    // point.
    EXPECT_GE(book->totalFrames(), 47);
    // Clips given back are handed out again; an empty supply builds a new one. A book comes back at frame 1.
    auto second = machineAssets().getMachineAnimation();
    // The first clip is still in use, so the supply is empty and the second request has to build
    // its own. Only after the return below does the same object come back.
    EXPECT_NE(second, machine);
    machineAssets().returnMachineAnimation(machine);
    EXPECT_EQ(machineAssets().getMachineAnimation(), machine);
    book->gotoAndStop(30);
    bookAssets().returnMachineAnimation(book);
    EXPECT_EQ(book->currentFrame(), 1);
}

// The emitter is picked by distance to the piece. That distance then selects the lightning, and
// the clip is scaled along x by distance over length to end on the piece.
TEST_F(BoosterDecorationsTest, ARayTakesTheNearestEmitterAndTheLightningNearestInLength) {
    // The machine clip unmoved: an emitter stands at its marker's own position. Markers: (10,60) (120,0) (230,60)
    // (230,180) (120,200) (10,180); lightning lengths 150, 300, 450, 600.
    auto machine = std::make_shared<platform::Container>();
    struct Case {
        double x, y;
        int32_t holder, lightning;
        double scaleX, rotation;
    };
    // In the first case (65,30) is (55,-30) from marker 0 and (-55,30) from marker 1: an exact
    // tie, won by the lower index. Its distance of about 62.6 takes the 150 lightning at a scale
    // of about 0.42. In the second, 225 lies midway between 150 and 300, and the shorter one is
    // stretched by 1.5.
    const Case cases[] = {
        {65, 30, 0, 0, std::hypot(55, 30) / 150, std::atan2(-30, 55)},   // between the first two: the first
        {10 - 225, 60, 0, 0, 1.5, std::numbers::pi},                      // between two lengths: the shorter
        {10 - 700, 60, 0, 3, 700.0 / 600, std::numbers::pi},              // beyond the longest: stretched
        {240, 190, 3, 0, std::hypot(10, 10) / 150, std::atan2(10, 10)},   // near: the shortest, shrunk
    };
    for (const Case& c : cases) {
        Piece& p = piece(0, 0);
        // The ray aims at the position of the piece's asset, so moving the asset is enough to set
        // up each case and the board stays as it is.
        p.asset()->setPosition(c.x, c.y);
        MachineRayDecoration ray(p, *machine, machineAssets());
        EXPECT_EQ(ray.holder(), c.holder) << c.x << "," << c.y;
        EXPECT_EQ(ray.lightning(), c.lightning) << c.x << "," << c.y;
        ASSERT_NE(ray.rayMovie(), nullptr);
        EXPECT_NEAR(ray.rayMovie()->scaleX(), c.scaleX, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(ray.rayMovie()->rotation(), c.rotation, 1e-9) << c.x << "," << c.y;
        // A new ray is built but still invisible; constructing it must not show it yet.
        EXPECT_EQ(ray.rayMovie()->alpha(), 0);
    }
}

TEST_F(BoosterDecorationsTest, TheMachineRaysStartAtAThirdOfASecondAndReleaseOnlyTheirOwnPieces) {
    Piece& held = piece(0, 0);
    Piece& other = piece(1, 0);
    // The second id belongs to no visual piece. It must be skipped without a ray and without
    // keeping the machine from finishing.
    const std::vector<int32_t> pieces{held.id(), 987654};
    fixture.view().displayMachineAnimation(pieces, {tileId(0, 0), tileId(2, 1)});
    EXPECT_TRUE(held.hasAnimations()) << "held for its ray";
    EXPECT_FALSE(other.hasAnimations());
    EXPECT_TRUE(fixture.view().tilesManager()->getTileByPosition(0, 0)->hasAnimations());
    auto* machine = dynamic_cast<MachineDecoration*>(fixture.view().decorations()->decorations().at(0).get());
    ASSERT_NE(machine, nullptr);
    // A second machine in quick succession builds its own clip.
    fixture.view().displayMachineAnimation({other.id()}, {tileId(1, 0)});
    auto* second = dynamic_cast<MachineDecoration*>(fixture.view().decorations()->decorations().at(1).get());
    double t = 0;
    // This frame is not counted in t, so the time elapsed is t plus 1/60 s throughout the loop
    // that follows.
    fixture.frame(1.0 / 60);
    EXPECT_NE(machine->machineAnimation(), second->machineAnimation());
    // The loop ends after 17 frames, when 18/60 = 0.3 s have passed and no ray may exist yet. Four
    // more frames lead to 22/60, about 0.37 s, so the start at a third of a second falls between
    // the two checks.
    while (t < 0.28) {
        fixture.frame(1.0 / 60);
        t += 1.0 / 60;
        ASSERT_TRUE(machine->rays().empty()) << t;
    }
    for (int i = 0; i < 4; ++i) fixture.frame(1.0 / 60);
    ASSERT_EQ(machine->rays().size(), 1u) << "the piece without a view gets no ray";
    // The two hits come one from each machine, since the unknown id produces none. The limit on t
    // ends the loop if a hit fails to arrive.
    while (hits.size() < 2 && t < 3) {
        fixture.frame(1.0 / 60);
        t += 1.0 / 60;
    }
    ASSERT_EQ(hits.size(), 2u);
    // The waits end at their next update.
    fixture.frame(1.0 / 60);
    // The piece may already be playing something else, so only the wait for the ray has to be
    // gone. Wrapping the literal in std::string compares the text and not the pointers.
    EXPECT_FALSE(held.getCurrentBlockingAnimation() &&
                 held.getCurrentBlockingAnimation()->className() == std::string("WaitForRayAnimation"));
    EXPECT_FALSE(fixture.view().tilesManager()->getTileByPosition(0, 0)->hasAnimations());
    for (int i = 0; i < 150; ++i) fixture.frame(1.0 / 60);
    EXPECT_EQ(fixture.view().decorations()->size(), 0u) << "both gone by 2 s";
}

TEST_F(BoosterDecorationsTest, TheBookSendsItsRaysPastFrame45AndEndsWhenEveryRayHasHit) {
    Piece& a = piece(0, 0);
    Piece& b = piece(2, 1);
    auto book = std::make_unique<BookBoosterDecoration>(std::vector<int32_t>{a.id(), b.id()},
                                                        std::vector<int32_t>{tileId(0, 0), tileId(2, 1)}, 88, 0);
    // The manager takes ownership in the next statement, so the test keeps a reference. It stays
    // usable only while the decoration is still listed, and the last loop therefore asks the
    // manager and not deco.
    BookBoosterDecoration& deco = *book;
    fixture.view().decorations()->addDecoration(std::move(book));
    fixture.frame(1.0 / 24);
    ASSERT_NE(deco.machineAnimation(), nullptr);
    EXPECT_EQ(deco.machineAnimation()->x(), 88);
    int32_t frames = 0;
    while (!deco.raysAdded()) {
        // Read before each frame: as long as the rays are missing, the clip may have got no
        // further than frame 46. Together with the check after the loop, this pins the launch to
        // just past frame 45.
        EXPECT_LE(deco.machineAnimation()->currentFrame(), 46);
        fixture.frame(1.0 / 24);
        ASSERT_LT(++frames, 100);
    }
    EXPECT_GT(deco.machineAnimation()->currentFrame(), 45);
    EXPECT_EQ(deco.rays().size(), 2u);
    // The rays have been launched but have not landed, so hits counted later must come from their
    // flight and not from their creation.
    EXPECT_TRUE(hits.empty());
    while (fixture.view().decorations()->size() > 0) {
        fixture.frame(1.0 / 24);
        // The frame count carries on from the first loop, so 200 bounds the whole run, a little
        // over eight seconds at 24 frames a second.
        ASSERT_LT(++frames, 200);
    }
    EXPECT_EQ(hits.size(), 2u) << "the book ended only after both rays hit";
}

} // namespace
} // namespace zarrow::testing
