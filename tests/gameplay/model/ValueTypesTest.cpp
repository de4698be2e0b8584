/*
 * Pins down the small value types of the game: booster and tile names, rectangles, piece records,
 * the random table and the colours drawn from it. Most of the checks are plain lookups or
 * arithmetic on local objects. The colour draws share two pieces of global state, the Random
 * singleton and the list given to JewelColor::setRandomColors, so those tests set both before they
 * draw. Each draw moves the random pointer on by one, which makes the number of draws part of what
 * is tested.
 */
#include "gameplay/core/util/BombMatchMember.h"
#include "gameplay/core/util/BoosterType.h"
#include "gameplay/core/util/Bounds.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/JewelColorFactory.h"
#include "gameplay/core/util/PieceVO.h"
#include "gameplay/core/util/Random.h"
#include "gameplay/core/util/TileType.h"

#include <gtest/gtest.h>

#include <set>

namespace zarrow {
namespace {

// The two lookups accept different sets: "timePowerup" is found by fromXML and refused by fromId.
// Keys are case-sensitive, so "Hammer" fails where "hammer" works.
TEST(BoosterType, LooksUpByKeyWithTheRightSet) {
    EXPECT_EQ(&BoosterType::fromId("hammer"), &BoosterType::HAMMER);
    EXPECT_EQ(&BoosterType::fromId("movesPowerup"), &BoosterType::MOVES_POWERUP);
    EXPECT_EQ(&BoosterType::fromXML("timePowerup"), &BoosterType::TIME_POWERUP);
    for (const char* key : {"timePowerup", "none", "Hammer"}) {
        try {
            BoosterType::fromId(key);
            ADD_FAILURE() << key;
        } catch (const UnknownBoosterError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Unknown booster type: ") + key);
        }
    }
    EXPECT_THROW(BoosterType::fromXML("rocket"), UnknownBoosterError);
    ASSERT_EQ(BoosterType::BOOSTERS().size(), 5u);
    EXPECT_EQ(BoosterType::BOOSTERS()[2], &BoosterType::PAVINA_MACHINE);
    // A booster's id is its index in BOOSTERS, so reordering the list means changing ids as well.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(BoosterType::BOOSTERS()[i]->id(), static_cast<int32_t>(i));
    EXPECT_EQ(BoosterType::BOOSTERS_USED().size(), 3u);
    // The [PLATFORM] part comes back as literal text; imageURL does not fill it in.
    EXPECT_EQ(BoosterType::NONE.imageURL(), "content/v1.65/atlas/[PLATFORM]/achivements/boosters/hammer.png");
    EXPECT_TRUE(BoosterType::HAMMER.equals(&BoosterType::fromId("hammer")));
    EXPECT_FALSE(BoosterType::HAMMER.equals(nullptr));
}

TEST(Bounds, ValidatesOnlyWhenAsked) {
    const Bounds validated(5, 0, 3, 2);
    EXPECT_EQ(validated.minX(), 3);
    EXPECT_EQ(validated.width(), 0);
    const Bounds raw(5, 0, 3, 2, false);
    EXPECT_EQ(raw.minX(), 5);
    EXPECT_EQ(raw.width(), -2);
    // A clone is validated even when its source was not, so the copy can differ from the original.
    EXPECT_EQ(raw.clone().width(), 0);
}

// The maximums belong to the rectangle, so (10, 8) is inside. The visual check moves each edge out
// by 6 and still counts it: x runs from 2 - 6 = -4 to 10 + 6 = 16, and y goes up to 8 + 6 = 14.
TEST(Bounds, ContainsCountsBothMaximumsAndVisualWidensBySix) {
    const Bounds b(2, 3, 10, 8);
    EXPECT_TRUE(b.contains({10, 8}));
    EXPECT_FALSE(b.contains({11, 8}));
    EXPECT_FALSE(b.contains({1, 3}));
    EXPECT_TRUE(b.containsVisual(-4, 3));
    EXPECT_FALSE(b.containsVisual(-5, 3));
    EXPECT_TRUE(b.containsVisual(16, 14));
    EXPECT_FALSE(b.containsVisual(16, 15));
}

// Null is unequal even to an all-zero rectangle, while two separate objects with the same edges
// are equal.
TEST(Bounds, EqualsNeedsARectangle) {
    const Bounds zeros(0, 0, 0, 0);
    EXPECT_FALSE(zeros.equals(nullptr));
    const Bounds other(0, 0, 0, 0);
    EXPECT_TRUE(zeros.equals(&other));
    const Bounds moved(0, 0, 1, 0);
    EXPECT_FALSE(zeros.equals(&moved));
}

// The clone copies the position but points to the same extra data, so "blown" set through the copy
// shows in the original. Code that needs separate data has to copy the bag itself.
TEST(PieceVO, CloneSharesTheBagButNotThePosition) {
    PieceVO vo(7, 1, 2, "red", "normal", std::make_shared<platform::ObjectValue>(platform::ObjectValue::object()));
    PieceVO copy = vo.clone();
    (*copy.extraData())["blown"] = true;
    copy.setXPosition(5);
    EXPECT_TRUE((*vo.extraData())["blown"].get<bool>());
    EXPECT_EQ(vo.xPosition(), 1);
}

// The set drops duplicates, so a size of 24 from 24 entries proves that the names are all
// different.
TEST(TileType, HasTheTwentyFourNames) {
    const std::set<std::string> names{
        TileType::BACKGROUND.name(),     TileType::MAGIC.name(),          TileType::EMPTY.name(),
        TileType::GROUND.name(),         TileType::BUBBLE.name(),         TileType::CAGED_BUBBLE.name(),
        TileType::GRANITE_CAGED_BUBBLE.name(), TileType::CAGE.name(),     TileType::PAVINA_WAND_STAR.name(),
        TileType::QUOR_METAL_BLOCK.name(), TileType::QUOR_GRANITE_BLOCK.name(), TileType::BROOM_FORWARD.name(),
        TileType::BROOM_BACKWARD.name(), TileType::BROOM_UP.name(),       TileType::BROOM_DOWN.name(),
        TileType::PRIZE.name(),          TileType::PRIZE_FLOODED.name(),  TileType::POTION.name(),
        TileType::TREASURE.name(),       TileType::POTION_FLOODED.name(), TileType::TREASURE_FLOODED.name(),
        TileType::SOURCE_PIPE.name(),    TileType::SOURCE_PIPE_FLOODED.name(), TileType::PIPE.name()};
    EXPECT_EQ(names.size(), 24u);
    EXPECT_TRUE(names.count("graniteCagedBubble"));
    EXPECT_TRUE(names.count("sourcePipeFlooded"));
}

class RandomTest : public ::testing::Test {
protected:
    // Random is one object for the whole process. Without this reset, a moved pointer or leftover
    // scripted values would carry over into the next test.
    void TearDown() override { Random::i().resetForTests(); }
};

// The pointer moves before the read, so after a reset to 0 the first draw takes cell 1. From CELLS
// - 2 the draws take the last cell and then cell 0, which leaves the pointer at 0; cell 0 is
// therefore read only after a wrap.
TEST_F(RandomTest, ReadsTheTableFromCellOneAndWraps) {
    Random& random = Random::i();
    random.resetForTests();
    EXPECT_EQ(random.float01(), Random::valueOf(random.cell(1)));
    random.resetForTests(Random::CELLS - 2);
    EXPECT_EQ(random.float01(), Random::valueOf(random.cell(Random::CELLS - 1)));
    EXPECT_EQ(random.float01(), Random::valueOf(random.cell(0)));
    EXPECT_EQ(random.pointer(), 0u);
    EXPECT_EQ(random.float01(), Random::valueOf(random.cell(1)));
}

// Small cells collapse to exactly 0.0, up to 4294, and 4295 is the first above it. The largest
// cell must stay below 1.0, because callers multiply the value by a count to get an index.
TEST_F(RandomTest, MapsCellsIntoTheHalfOpenRange) {
    EXPECT_EQ(Random::valueOf(0), 0.0);
    EXPECT_EQ(Random::valueOf(4294), 0.0);
    EXPECT_GT(Random::valueOf(4295), 0.0);
    EXPECT_DOUBLE_EQ(Random::valueOf(4294967295u), 0.999998999999998);
    EXPECT_LT(Random::valueOf(4294967295u), 1.0);
    // The table is the same on every run and evenly spread: check a few statistics of the first 20000 draws.
    Random& random = Random::i();
    random.resetForTests();
    int counts[10] = {};
    // The cast cuts the product down to 0..9. A value of 1.0 would give index 10 and write past
    // the array.
    for (int i = 0; i < 20000; ++i) ++counts[static_cast<int>(random.float01() * 10)];
    // 20000 draws over ten buckets make 2000 each on average, and a bucket may be off by a tenth
    // of that.
    for (int c : counts) EXPECT_NEAR(c, 2000, 200);
}

TEST_F(RandomTest, ColoursDrawOneValueEach) {
    Random& random = Random::i();
    // Names are matched here without regard to case, and "pet" and "purple" add nothing to the
    // drawable colours.
    JewelColor::setRandomColors({"Red", "BLUE", "pet", "purple"});
    ASSERT_EQ(JewelColor::validColors(), (std::vector<const JewelColor*>{&JewelColor::RED, &JewelColor::BLUE}));

    // Duplicates are kept and act as weights, so red has two of the three places. 0.66 * 3 = 1.98
    // picks index 1, still red, and 0.67 * 3 = 2.01 picks index 2, blue.
    JewelColor::setRandomColors({"red", "red", "blue"});
    random.resetForTests();
    random.scriptForTests({0.0, 0.66, 0.67});
    EXPECT_EQ(JewelColor::getRandomColor(), &JewelColor::RED);
    EXPECT_EQ(JewelColor::getRandomColor(), &JewelColor::RED);
    EXPECT_EQ(JewelColor::getRandomColor(), &JewelColor::BLUE);

    // Taking out the avoided colours leaves yellow and green in list order. 0.49 * 2 = 0.98 picks
    // index 0 and 0.5 * 2 = 1 picks index 1.
    JewelColor::setRandomColors({"red", "yellow", "blue", "green"});
    const JewelColor* avoid[] = {&JewelColor::RED, &JewelColor::BLUE};
    random.scriptForTests({0.49, 0.5});
    EXPECT_EQ(JewelColor::getNewColor(avoid), &JewelColor::YELLOW);
    EXPECT_EQ(JewelColor::getNewColor(avoid), &JewelColor::GREEN);

    // No colour left, or an empty list: no colour, and still one value drawn.
    const JewelColor* all[] = {&JewelColor::RED, &JewelColor::BLUE, &JewelColor::YELLOW, &JewelColor::GREEN};
    random.resetForTests();
    EXPECT_EQ(JewelColor::getNewColor(all), nullptr);
    const std::vector<const JewelColor*> none;
    EXPECT_EQ(JewelColor::getRandomColor(&none), nullptr);
    // Two calls without a result moved the pointer by two. Returning early without a draw would
    // shift every later value in the sequence.
    EXPECT_EQ(random.pointer(), 2u);
}

// getFromName is case-sensitive and throws on "Red", unlike setRandomColors, which accepts it.
// "bigprice" gives a real colour object with value 0, not null.
TEST(JewelColor, CodesAndNames) {
    EXPECT_EQ(JewelColorFactory::getColor(6), &JewelColor::PET);
    EXPECT_EQ(JewelColorFactory::getColor(2), &JewelColor::CYAN);
    try {
        JewelColorFactory::getColor(7);
        ADD_FAILURE();
    } catch (const UnknownColorError& e) {
        EXPECT_STREQ(e.what(), "Unknown color ");
    }
    EXPECT_EQ(JewelColor::getFromName("violet"), &JewelColor::VIOLET);
    const JewelColor* price = JewelColor::getFromName("bigprice");
    EXPECT_EQ(price->value(), 0);
    EXPECT_FALSE(JewelColor::RED.equals(price));
    EXPECT_THROW(JewelColor::getFromName("Red"), UnknownColorError);
}

} // namespace
} // namespace zarrow
