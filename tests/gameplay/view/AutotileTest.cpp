// Autotiled borders: the two built-in descriptor documents against the border rule, the placer's neighbour masks
// and its copies, and a picture of a fixture board's borders and frame.
#include "gameplay/support/BoardGolden.h"
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/BorderPieces.h"
#include "gameplay/core/View/Board/Tiles/DescriptedTilePlacer.h"
#include "gameplay/core/View/Board/Tiles/Descriptors.h"
#include "gameplay/core/View/Board/Tiles/PlacerFlyweight.h"
#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/TileTransformData.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/ImageCompare.h"
#include "platform/display/PngCodec.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <set>

namespace zarrow::testing {
namespace {

// Every piece a picture shows when turned first and scaled after (the set the placer does not apply).
uint8_t turnThenScale(uint8_t pieces, double sx, double sy, int32_t degrees) {
    // The first call turns at unit scale and the second scales with no turn, which reverses the
    // order that a single transform call applies.
    return BorderPieces::transform(BorderPieces::transform(pieces, 1, 1, degrees), sx, sy, 0);
}

// A texture without the prefix yields 0, which the range checks in the descriptor test reject, so
// a picture from the wrong family fails there. Leading zeros are harmless: "UpperTile_05" gives 5.
int32_t pictureNumber(const std::string& texture, const std::string& prefix) {
    if (texture.rfind(prefix, 0) != 0) return 0;
    return std::atoi(texture.c_str() + prefix.size());
}

// Runs the same check over both documents. For each row, the pieces covered by its one or two
// images must add up to exactly what the border rule asks for that mask, with nothing missing,
// extra or drawn twice.
TEST(AutotileDescriptors, EveryRowCoversExactlyTheEdgesAndCornersOfItsMask) {
    for (const auto& [name, prefix] : {std::pair<std::string, std::string>{"empty", "UpperTile_"},
                                       std::pair<std::string, std::string>{"background", "FrameTile_"}}) {
        const platform::XmlDocument doc = Descriptors::getDescriptor(name);
        std::set<int32_t> ids;
        for (const platform::XmlElement& row : doc.root().child("tiles").children()) {
            const TileTransformData d = TileTransformData::read(row);
            ASSERT_TRUE(ids.insert(d.id).second) << name << " row " << d.id << " twice";
            uint8_t covered = 0;
            // One entry per image slot. sx, sy and rS are the scale-first set, while x, y and r
            // are the turn-first set for the same image. The texture is held by reference, which
            // is fine because d outlives the array.
            const struct {
                const std::string& texture;
                double sx, sy, x, y;
                int32_t r, rS;
            } slots[] = {{d.assignedTile_1, d.scaleXS_1, d.scaleYS_1, d.scaleX_1, d.scaleY_1, d.rotation_1, d.rotationS_1},
                         {d.assignedTile_2, d.scaleXS_2, d.scaleYS_2, d.scaleX_2, d.scaleY_2, d.rotation_2, d.rotationS_2}};
            for (const auto& s : slots) {
                // An empty slot covers nothing. A row with both slots empty therefore passes only
                // if the rule wants no pieces for its id.
                if (s.texture.empty()) continue;
                const int32_t number = pictureNumber(s.texture, prefix);
                // The "empty" document may not use picture 1, while the frame document may. These
                // are ASSERTs so that ofPicture is not asked about a number outside the range.
                ASSERT_GE(number, name == "empty" ? 2 : 1) << name << " row " << d.id << ": " << s.texture;
                ASSERT_LE(number, 11) << name << " row " << d.id;
                const uint8_t pieces = BorderPieces::transform(BorderPieces::ofPicture(number), s.sx, s.sy, s.rS);
                // Overlap has to be tested before the pieces are merged, because the union
                // compared after the loop looks the same whether a piece was drawn once or twice.
                EXPECT_EQ(pieces & covered, 0) << name << " row " << d.id << ": two images on one piece";
                covered |= pieces;
                // Both sets describe the same picture: every neighbour lands on the same place.
                for (int32_t bit = 0; bit < 8; ++bit) {
                    // Single bits make a stricter test than the picture's whole set. A symmetrical
                    // set can come out equal under both orders even though its members have
                    // changed places.
                    const uint8_t one = static_cast<uint8_t>(1u << bit);
                    EXPECT_EQ(BorderPieces::transform(one, s.sx, s.sy, s.rS), turnThenScale(one, s.x, s.y, s.r))
                        << name << " row " << d.id;
                }
            }
            EXPECT_EQ(covered, BorderPieces::ofMask(d.id)) << name << " row " << d.id;
        }
        // The ids are distinct integers, so 256 of them with a smallest of 0 and a largest of 255
        // leave no gap: every combination of eight neighbours has its row.
        EXPECT_EQ(ids.size(), 256u) << name;
        EXPECT_EQ(*ids.begin(), 0);
        EXPECT_EQ(*ids.rbegin(), 255);
    }
}

// Pins the literal attributes of rows 0 to 11, where the test above only looks at the resulting
// coverage. A row rewritten to an equivalent transform would pass there and fail here.
TEST(AutotileDescriptors, TheFirstTwelveRowsAreTheFixedOnes) {
    // rotationS and scaleYS belong to the scale-first set, rotation and scaleX to the turn-first
    // one. In row 4, flipping y and then turning 180 degrees takes (x, y) to (x, -y) and on to
    // (-x, y), which is the same as the other set's plain scaleX of -1.
    struct Row {
        int32_t id;
        const char* texture;
        int32_t rotationS;
        double scaleYS;
        int32_t rotation;
        double scaleX;
    };
    const Row rows[] = {{0, "", 0, 1, 0, 1},   {1, "11", 0, 1, 0, 1},   {2, "05", 0, 1, 0, 1},
                        {3, "05", 0, 1, 0, 1}, {4, "11", 180, -1, 0, -1}, {5, "10", 0, 1, 0, 1},
                        {6, "05", 180, -1, 0, -1}, {7, "05", 0, 1, 0, 1}, {8, "05", 90, -1, 90, -1},
                        {9, "05", 90, -1, 90, -1}, {10, "03", 0, 1, 0, 1}, {11, "03", 0, 1, 0, 1}};
    for (const auto& [name, prefix] : {std::pair<std::string, std::string>{"empty", "UpperTile_"},
                                       std::pair<std::string, std::string>{"background", "FrameTile_"}}) {
        const platform::XmlDocument doc = Descriptors::getDescriptor(name);
        const std::vector<platform::XmlElement> all = doc.root().child("tiles").children();
        for (const Row& r : rows) {
            // Rows are fetched by position and then compared by id, so this also requires the
            // document to list them in ascending order from 0. With too few rows, at() throws.
            const TileTransformData d = TileTransformData::read(all.at(r.id));
            EXPECT_EQ(d.id, r.id);
            // An empty texture in the table means that the slot must be empty, not that it holds
            // the bare prefix.
            EXPECT_EQ(d.assignedTile_1, *r.texture ? prefix + r.texture : "") << name << " " << r.id;
            EXPECT_EQ(d.rotationS_1, r.rotationS) << name << " " << r.id;
            EXPECT_EQ(d.scaleXS_1, 1) << name << " " << r.id;
            EXPECT_EQ(d.scaleYS_1, r.scaleYS) << name << " " << r.id;
            EXPECT_EQ(d.rotation_1, r.rotation) << name << " " << r.id;
            EXPECT_EQ(d.scaleX_1, r.scaleX) << name << " " << r.id;
            EXPECT_EQ(d.scaleY_1, 1) << name << " " << r.id;
            // These masks need a single image at most, so the second slot must be empty and its
            // scale-first transform neutral.
            EXPECT_TRUE(d.assignedTile_2.empty()) << name << " " << r.id;
            EXPECT_EQ(d.rotationS_2, 0);
            EXPECT_EQ(d.scaleXS_2, 1);
            EXPECT_EQ(d.scaleYS_2, 1);
        }
    }
    // An unknown name must throw, and the message has to contain that name. FAIL is reached only
    // if the call returns normally.
    try {
        Descriptors::getDescriptor("ground");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown tiles descriptor: ground");
    }
}

// Builds a view from a text grid and runs the real placers over it. The placers and visual tiles
// exist only after place(), so the helpers below must not be used before it.
class AutotilePlacerTest : public ::testing::Test {
protected:
    void place(const std::string& grid) {
        fixture.buildView(grid);
        std::vector<const TileVO*> tiles;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) tiles.push_back(&b.tile(x, y)->getVO());
        fixture.view().tilesManager()->placeTiles(tiles);
    }
    // Casting to a reference makes a placer of another class throw std::bad_cast instead of
    // handing back a null pointer.
    DescriptedTilePlacer& placer(const std::string& type) {
        return dynamic_cast<DescriptedTilePlacer&>(fixture.view().tilesManager()->placerFlyWeight().getPlacer(type));
    }
    VisualBoardTile& at(int32_t x, int32_t y) { return *fixture.view().tilesManager()->getTileByPosition(x, y); }
    ViewFixture fixture;
};

// In the grid, text columns are x and text rows are y, both counted from 0, so (2,1) is the rock
// in the second row.
TEST_F(AutotilePlacerTest, RaisedCellsAndBlocksCountForBordersAndEveryPlayingCellForTheFrame) {
    place("x  x  x  x\n"
          "x  .  #  .\n"
          "#  >  .  ~\n"
          "M  o  .  .\n");
    // The mask bits run row by row round the cell: 1 NW, 2 N, 4 NE, 8 W, 16 E, 32 SW, 64 S, 128
    // SE. Rock at E and SW thus gives 16 + 32 = 48.
    struct Case {
        const std::string& type;
        int32_t x, y;
        uint32_t mask;
    };
    const Case cases[] = {
        // (1,1): background above and left, rock at E and SW, a broom below: E and SW count.
        {PlacerType::EMPTY, 1, 1, 16 + 32},
        // (2,2): NW ., N #, NE ., W broom, E magic, SW bubble, S ., SE . : N and SW.
        {PlacerType::EMPTY, 2, 2, 2 + 32},
        // (3,3), the corner of the board: outside never counts; NW ., N magic, W . : nothing.
        {PlacerType::EMPTY, 3, 3, 0},
        // (3,1): W rock and SW open, the rest outside or background.
        {PlacerType::EMPTY, 3, 1, 8},
        // The frame: the top-left background cell sees the open cell at SE; (0,1) sees E, S and SE (a broom
        // counts here); (3,0) sees SW and S.
        {PlacerType::BACKGROUND, 0, 0, 128},
        {PlacerType::BACKGROUND, 0, 1, 16 + 64 + 128},
        {PlacerType::BACKGROUND, 3, 0, 32 + 64},
    };
    for (const Case& c : cases) EXPECT_EQ(placer(c.type).maskOf(c.x, c.y), c.mask) << c.type << " " << c.x << "," << c.y;
    // Mask 4 is the NW corner mirrored: texture 11, scale (1, -1), turned half round.
    const auto* ne = dynamic_cast<const platform::Image*>(placer(PlacerType::EMPTY).prototype(4).get());
    // A row with one filled slot is a bare Image; two filled slots give a Container, as the next
    // test shows. A null here would mean that mask 4 had become something other than a single
    // image.
    ASSERT_NE(ne, nullptr);
    EXPECT_EQ(ne->scaleX(), 1);
    EXPECT_EQ(ne->scaleY(), -1);
    // The descriptor holds whole degrees and the display object radians, so 180 becomes pi. The
    // scale-first set is the one applied.
    EXPECT_DOUBLE_EQ(ne->rotation(), std::numbers::pi);
    // Mask 0 has no picture, so its prototype is null. That is also why the corner cell (3,3),
    // whose mask is 0, ends up with no current tiles below.
    EXPECT_EQ(placer(PlacerType::EMPTY).prototype(0), nullptr);
    // The open cell shows its border, centred on the cell; the magic cell too, above its clip.
    EXPECT_EQ(at(1, 1).currentTiles().size(), 1u);
    EXPECT_EQ(at(1, 1).currentTiles()[0]->x(), Camera::TILE_WIDTH);
    EXPECT_EQ(at(1, 1).currentTiles()[0]->parent(), &fixture.view().layers()->emptyTiles());
    // The frame is a static image of the background cell.
    EXPECT_EQ(at(0, 1).staticTiles().size(), 1u);
    EXPECT_TRUE(at(3, 3).currentTiles().empty());
}

TEST_F(AutotilePlacerTest, ABlankSlotHasNoImageAndTwoSlotsStackInOrder) {
    place(". #\n");
    const platform::XmlDocument doc = platform::XmlDocument::parse(
        std::string_view("<permutations><tiles>"
                         "<tile id=\"1\" assignedTile_1=\"   \"/>"
                         "<tile id=\"2\" rotationS_2=\"90.7\" assignedTile_1=\"UpperTile_05\" assignedTile_2=\"UpperTile_03\"/>"
                         "</tiles><tiles><tile id=\"3\" assignedTile_1=\"UpperTile_05\"/></tiles></permutations>"),
        "fixture");
    // This placer is built directly from the small document above, so its prototypes come from
    // those rows and not from the built-in descriptors.
    DescriptedTilePlacer p(&fixture.view().layers()->emptyTiles(), *Assets::getAtlas(Atlas::GAMEPLAY), doc, {"ground"}, {});
    EXPECT_EQ(p.prototype(1), nullptr);
    EXPECT_EQ(p.prototype(3), nullptr) << "only the first tiles element is read";
    // Two filled slots are wrapped in a container in slot order, so child 1 is the second image
    // and carries rotationS_2, with 90.7 cut to 90 degrees.
    auto* both = dynamic_cast<const platform::Container*>(p.prototype(2).get());
    ASSERT_NE(both, nullptr);
    ASSERT_EQ(both->numChildren(), 2);
    EXPECT_DOUBLE_EQ(both->getChildAt(1)->rotation(), std::numbers::pi / 2) << "whole degrees, the fraction dropped";
    // The eight neighbour bits add up to 255 at most, so an id of 256 can match no mask and the
    // constructor must refuse it.
    const platform::XmlDocument bad =
        platform::XmlDocument::parse(std::string_view("<permutations><tiles><tile id=\"256\"/></tiles></permutations>"), "bad");
    EXPECT_THROW(DescriptedTilePlacer(&fixture.view().layers()->emptyTiles(), *Assets::getAtlas(Atlas::GAMEPLAY), bad,
                                      {}, {}),
                 std::runtime_error);
}

class AutotilePictureTest : public AutotilePlacerTest {
protected:
    // Runs after the inherited ViewFixture is constructed but before the test body calls place(),
    // so the view is built with the shipped atlases already registered.
    AutotilePictureTest() { ShippedArt::registerGameplayAtlases(shippedContentDirectory(), true); }
};

// The blocks form a diamond round a single background cell at (3,3), and the outer background
// steps in at the corners. This brings straight edges, inner and outer corners, and an enclosed
// hole into one picture.
TEST_F(AutotilePictureTest, BordersAndFrameJoinRoundAFixtureBoard) {
    place("x  x  .  .  .  x  x  x\n"
          "x  .  .  #  .  .  x  x\n"
          ".  .  #  #  #  .  .  x\n"
          ".  #  #  x  #  #  .  .\n"
          ".  .  #  #  #  .  .  .\n"
          "x  .  .  #  .  .  x  .\n"
          "x  x  .  .  .  x  x  .\n");
    fixture.initCamera();
    fixture.frame();
    GameBoard& b = fixture.board();
    // No further frame runs between this loop and the rendering, so the visibility set here is
    // what gets drawn, for background cells as well.
    for (int32_t x = 0; x < b.boardWidth(); ++x)
        for (int32_t y = 0; y < b.boardHeight(); ++y) at(x, y).setVisible(true);
    expectMatchesBoardGolden(platform::SoftwareRenderer::renderTree(*fixture.view().layers(), 1136, 640), "autotile_board");
}

} // namespace
} // namespace zarrow::testing
