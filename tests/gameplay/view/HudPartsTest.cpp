// The HUD's arithmetic: the score's grouping, the mastery dial's bands, the clock's colours, the purchase texts,
// the level map's tile size and potion points, and the pipes' liquid window.
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/MasteryBarAnimation.h"
#include "gameplay/core/View/UI/HUD/PurchasePopupHelper.h"
#include "gameplay/core/View/UI/HUD/TimeWidget.h"
#include "gameplay/core/util/BoosterType.h"
#include "gameplay/core/util/ScrollImage.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "gameplay/core/View/UI/Minimap/MinimapGrid.h"
#include "gameplay/core/View/UI/Minimap/MinimapView.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

TEST(HudPartsTest, TheScoreIsGroupedByThousandsWithoutFraction) {
    // 999 and 1000 sit on either side of the first separator, and 12500.7 tells cutting from
    // rounding, which would show 12,501.
    for (const auto& [score, shown] : std::vector<std::pair<double, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1,000"}, {1000000, "1,000,000"}, {12500.7, "12,500"}})
        EXPECT_EQ(HudView::formatScore(score), shown) << score;
}

// Calls in order on one dial: (mastery, stars) and the angle, or -1 for "any angle inside the band".
TEST(HudPartsTest, TheMasteryDialStaysInTheBandOfTheStarsEarned) {
    platform::ResetRegistry::resetAll();
    // The fixed seed makes the random angle asked for further down repeatable; its check accepts
    // the whole band, so it does not hang on the number drawn.
    platform::RuntimeRandom::i().seed(3);
    // The calls share this one dial and their order matters: mastery 0.2 gives -238.5 only because
    // the call before it left the dial there.
    MasteryBarAnimation dial;
    // The proportional angle is -180 - 195 x mastery: 0.1 gives -199.5 and 0.3 gives -238.5.
    // Without a star, 0.3 would pass the band's edge at -230, so the dial stops 3 degrees before
    // it, at -227.
    EXPECT_DOUBLE_EQ(dial.update(0.1, 0), -199.5) << "the first call is proportional";
    EXPECT_DOUBLE_EQ(dial.update(0.3, 0), -227) << "clamped short of the first star";
    EXPECT_DOUBLE_EQ(dial.update(0.3, 1), -238.5) << "inside the first star's band";
    EXPECT_DOUBLE_EQ(dial.update(0.2, 1), -238.5) << "a lower mastery leaves the dial";
    // The same arguments gave -238.5 two calls earlier, but now the angle may fall anywhere in the
    // first star's band, so only its limits are checked.
    const double jitter = dial.update(0.3, 1);
    EXPECT_GE(jitter, -297);
    EXPECT_LE(jitter, -230);
    // By the same proportion a full bar would stand at -375, so the 3 degrees kept free give -372.
    EXPECT_DOUBLE_EQ(dial.update(1, 3), -372) << "a full bar stays 3 degrees short of the end";
    try {
        // This call has to throw; if it returns, the next line records the failure.
        dial.update(1, 4);
        ADD_FAILURE() << "four stars";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unexpected number of stars: 4");
    }
}

TEST(HudPartsTest, TheClockRunsFromGreenThroughYellowToRed) {
    // Above one half green stays full and red rises, below it red stays full and green falls. At
    // 0.75 red is 0.5 x 255 = 127.5, cut to 7f and not rounded up to 80.
    for (const auto& [share, rgb] : std::vector<std::pair<double, uint32_t>>{
             {1, 0x00ff00}, {0.75, 0x7fff00}, {0.5, 0xffff00}, {0.25, 0xff7f00}, {0, 0xff0000}})
        EXPECT_EQ(TimeWidget::colorAt(share), rgb) << share;
}

TEST(HudPartsTest, ThePurchaseTextsAndAmountsOfEachBooster) {
    EXPECT_EQ(PurchasePopupHelper::getBoosterName(BoosterType::HAMMER), "Hammer Booster");
    EXPECT_EQ(PurchasePopupHelper::getAddText(BoosterType::PAVINA_MACHINE), "Get 3 Bubble Machines");
    EXPECT_EQ(PurchasePopupHelper::getDescription(BoosterType::TIME_POWERUP),
              "Get 30 more seconds added instantly to the time left.");
    // NONE is accepted and yields a placeholder name, where a missing case could have thrown; its
    // icon below is likewise frame 0.
    EXPECT_EQ(PurchasePopupHelper::getBoosterName(BoosterType::NONE), "BOOSTER NAME");
    // The table holds addresses, so getIcon receives the BoosterType constants themselves and not
    // copies.
    for (const auto& [type, frame] : std::vector<std::pair<const BoosterType*, int32_t>>{
             {&BoosterType::PAVINA_MACHINE, 1}, {&BoosterType::HAMMER, 2}, {&BoosterType::TIME_POWERUP, 3},
             {&BoosterType::MOVES_POWERUP, 4}, {&BoosterType::NONE, 0}})
        EXPECT_EQ(PurchasePopupHelper::getIcon(*type), frame) << type->name();
    // The amount is limited to one digit: -2 is raised to 0 and 12 is lowered to 9.
    for (const auto& [count, shown] : std::vector<std::pair<int32_t, std::string>>{{-2, "0"}, {0, "0"}, {3, "3"}, {7, "7"}, {12, "9"}})
        EXPECT_EQ(PurchasePopupHelper::getAmountText(count), shown) << count;
    EXPECT_EQ(PurchasePopupHelper::getPriceText(BoosterType::HAMMER), "0") << "no price fetched";
}

TEST(HudPartsTest, TheLevelMapFitsItsPictureInEighths) {
    // The arguments are the picture's size, the room for it and whether it may grow. 540 / 144 =
    // 3.75 is capped at 1 here, and 540 / 200 = 2.7 at 2 when growing is allowed.
    EXPECT_DOUBLE_EQ(MinimapView::fit(144, 540, false), 1);
    EXPECT_DOUBLE_EQ(MinimapView::fit(640, 400, false), 0.625);
    EXPECT_DOUBLE_EQ(MinimapView::fit(200, 540, true), 2) << "8-pixel tiles may grow to twice";
    // 540 / 576 = 0.9375 is 7.5 eighths, rounded down to 7 so that the picture still fits; 400 /
    // 640 above is exactly 5 eighths.
    EXPECT_DOUBLE_EQ(MinimapView::fit(576, 540, true), 0.875);
}

// Potion cells in reading order; blocks that touch stay two points, each its top-left cell.
TEST(HudPartsTest, EveryPotionBlockIsOnePointAtItsTopLeftCell) {
    using Cell = MinimapGrid::Cell;
    // Each pair is the cells put in and the points expected, as x, y. In the first case the row 0
    // cells of both blocks come before any of row 1, so a block must claim its 2 x 2 cells as they
    // arrive; joining touching cells would give one point instead of two.
    const std::vector<std::pair<std::vector<Cell>, std::vector<Cell>>> cases = {
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{0, 0}, {2, 0}}},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}, {{0, 0}, {0, 2}}},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}}, {{0, 0}, {2, 2}}},
    };
    for (const auto& [cells, points] : cases) {
        MinimapGrid grid;
        // insertPotion takes the row first, while Cell holds x first.
        for (const Cell& c : cells) grid.insertPotion(c.y, c.x);
        EXPECT_EQ(grid.potions(), points);
    }
}

// The window shows texture pixels F..2F; scrolling moves it by whole pixels, turning turns it about a corner.
TEST(HudPartsTest, TheLiquidWindowScrollsAndTurnsInTextureSpace) {
    // 138 is 3 x 46, so with F = 46 the window from 46 to 92 is the middle third.
    auto texture = platform::Texture::fromBitmap(platform::Bitmap(138, 138, 0xffffffff));
    ScrollImage liquid(texture);
    liquid.setClipMaskLeft(46);
    liquid.setClipMaskRight(92);
    liquid.setClipMaskTop(46);
    liquid.setClipMaskBottom(92);
    // Corner 0 is the top-left, 1 the top-right, and 3 lies on the bottom edge; coordinates are
    // shares of the texture's 138 pixels.
    EXPECT_NEAR(liquid.texCoords(0).x, 46.0 / 138, 1e-9);
    EXPECT_NEAR(liquid.texCoords(3).y, 92.0 / 138, 1e-9);
    // 0.2 x 46 = 9.2 is cut to 9 whole pixels, which moves the left edge from 46 to 55.
    liquid.setScrollX(static_cast<int32_t>(0.2 * 46));
    EXPECT_EQ(liquid.scrollX(), 9);
    EXPECT_NEAR(liquid.texCoords(0).x, 55.0 / 138, 1e-9);
    // The scroll goes back to 0 so that the turn is measured from the plain window.
    liquid.setScrollX(0);
    liquid.setPivot(ScrollImage::TOP_LEFT);
    // The top-right corner lies (46, 0) from the pivot; a quarter turn with y pointing down makes
    // that (0, 46), so it lands on (46, 92).
    liquid.setAngle(90);
    // The top-right corner turns a quarter about the top-left one.
    EXPECT_NEAR(liquid.texCoords(1).x, 46.0 / 138, 1e-9);
    EXPECT_NEAR(liquid.texCoords(1).y, 92.0 / 138, 1e-9);
    EXPECT_NEAR(liquid.texCoords(0).x, 46.0 / 138, 1e-9) << "the pivot stays";
}

} // namespace
} // namespace zarrow::testing
