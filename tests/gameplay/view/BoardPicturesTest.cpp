// Pictures of a fixture board drawn by the software renderer with the shipped art: at rest, then after a swap whose
// four in a line makes an area bomb that goes off and lets the board fall and refill.
#include "gameplay/support/RunnerFixture.h"
#include "gameplay/support/BoardGolden.h"
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/Layers.h"
#include "platform/display/ImageCompare.h"
#include "platform/display/PngCodec.h"
#include "platform/display/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zarrow::testing {
namespace {

const std::string LEVEL = RunnerFixture::scoreLevel(7, 7) + R"(tiles
. . . . . . .
. g g g g g g
. g g g g g g
. g g g g g g
. g g g g g g
. g g g g g g
. g g g g g g
gems
. . . . . . .
. g c v b g c
. c v r b c v
. r r y r v g
. b g c v y b
. v y b g c y
. c b g y b v
waypoint 0 28 28
)";

TEST(BoardPictures, ABombCascadeSeenBeforeAndAfter) {
    {
        RunnerFixture fixture;
        ShippedArt::registerGameplayAtlases(shippedContentDirectory(), true);
        LevelRunner::Options options;
        options.realView = true;
        options.contentDir = shippedContentDirectory().string();
        fixture.start(LEVEL, options);
        fixture.settle();
        GameView& view = *fixture.runner->gameView();
        auto picture = [&] { return platform::SoftwareRenderer::renderTree(*view.layers(), 1136, 640); };
        expectMatchesBoardGolden(picture(), "bomb_cascade_before");

        fixture.runner->swipe({3, 3, 3, 2});
        bool bombSeen = false;
        // At rest: a second of frames with nothing animated and the board taking input.
        int32_t still = 0;
        fixture.runner->stepUntil([&] {
            for (int32_t x = 0; x < 7; ++x)
                for (int32_t y = 0; y < 7; ++y)
                    if (const BoardPiece* p = fixture.piece(x, y); p && p->type() == &JewelType::BOMB) bombSeen = true;
            const bool rest = view.noPieceAnimated() && fixture.controller().gameState() == ControllerManager::GAME_ACTIVE;
            still = bombSeen && rest ? still + 1 : 0;
            return still > 60;
        });
        expectMatchesBoardGolden(picture(), "bomb_cascade_after");
    }
    ShippedArt::disposeGameplayAtlases();
    platform::ResetRegistry::resetAll();
}

} // namespace
} // namespace zarrow::testing
