/*
 * Checks how sprites are packed into atlas pages, how transparent borders are trimmed, and how a
 * page is written as XML. The packing tests build plain one-colour sprites, pack them and compare
 * the resulting regions with each other and with the pixels of the page. Colour matters as well as
 * size, since equal pictures of one group share a place. The last test follows one trimmed
 * sprite's numbers from the canvas to the XML attributes.
 */
#include "content/AtlasPages.h"

#include <gtest/gtest.h>

#include <tuple>

using zarrow::content::AtlasPage;
using zarrow::content::AtlasPages;
using zarrow::content::AtlasRegion;
using zarrow::content::AtlasSprite;
using zarrow::platform::Bitmap;

namespace {

AtlasSprite sprite(const std::string& name, int w, int h, int group = 0, uint32_t argb = 0xFF336699) {
    AtlasSprite s = AtlasPages::untrimmed(name, Bitmap(w, h, argb));
    s.group = group;
    return s;
}

// Regions closer than `gap` count as overlapping. With a gap of 2, a region at x 2 of width 10
// clashes with a neighbour at x 13 but not with one at x 14.
bool overlap(const AtlasRegion& a, const AtlasRegion& b, int gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

} // namespace

TEST(AtlasPages, PacksWithoutOverlapKeepingPaddingAndNameOrder) {
    std::vector<AtlasSprite> sprites;
    for (int i = 0; i < 60; ++i) {
        // Names run down from s100 to s41, so the input is not in name order. Widths range from 10
        // to 59 and heights from 8 to 47.
        sprites.push_back(sprite("s" + std::to_string(100 - i), 10 + (i * 7) % 50, 8 + (i * 13) % 40));
    }
    const auto pages = AtlasPages::pack(sprites, 512, 2);
    ASSERT_EQ(pages.size(), 1u);
    const AtlasPage& page = pages[0];
    ASSERT_EQ(page.regions.size(), 60u);
    for (size_t i = 0; i < page.regions.size(); ++i) {
        const AtlasRegion& a = page.regions[i];
        EXPECT_GE(a.x, 2);
        EXPECT_GE(a.y, 2);
        // The padding holds at the right and bottom edges too, not just between sprites.
        EXPECT_LE(a.x + a.width + 2, page.image.width());
        EXPECT_LE(a.y + a.height + 2, page.image.height());
        if (i > 0) {
            // The order is that of strings, so "s100" comes before "s41". Being strict, it also
            // shows that no name appears twice.
            EXPECT_LT(page.regions[i - 1].name, a.name);
        }
        for (size_t j = i + 1; j < page.regions.size(); ++j) {
            EXPECT_FALSE(overlap(a, page.regions[j], 2)) << a.name << " " << page.regions[j].name;
        }
        // The pixels landed where the region says.
        EXPECT_EQ(page.image.getPixel32(a.x, a.y), 0xFF336699u);
        // The last pixel inside the region; together with the first it shows that the picture
        // fills its rectangle from corner to corner.
        EXPECT_EQ(page.image.getPixel32(a.x + a.width - 1, a.y + a.height - 1), 0xFF336699u);
    }
}

TEST(AtlasPages, SpillsOntoNewPagesAndStartsAPageForEachGroup) {
    std::vector<AtlasSprite> sprites;
    for (int i = 0; i < 9; ++i) {
        // The colours differ so that the nine sprites are nine pictures; equal ones would share a
        // single place and fit on one page.
        sprites.push_back(sprite("big" + std::to_string(i), 120, 120, 0, 0xFF000000u + uint32_t(i)));
    }
    AtlasSprite other = sprite("other", 10, 10);
    other.group = 1;
    sprites.push_back(other);
    const auto pages = AtlasPages::pack(sprites, 256, 2); // two 120-pixel sprites a side: 4 per page
    // A row takes 2 + 120 + 2 + 120 + 2 = 246 of 256 pixels, so a third sprite does not fit. Nine
    // sprites need three pages, and the other group opens a fourth although the third has room.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].regions.size() + pages[1].regions.size() + pages[2].regions.size(), 9u);
    ASSERT_EQ(pages[3].regions.size(), 1u);
    EXPECT_EQ(pages[3].regions[0].name, "other");
}

// Sprites of one group with the same picture (the frames of clips that repeat, prizes that take turns) take one
// place under each name; a picture that differs in a pixel, or lies in another group, takes its own.
TEST(AtlasPages, OnePictureUnderSeveralNamesTakesOnePlace) {
    AtlasSprite differing = sprite("d", 20, 20);
    differing.image.setPixel32(19, 19, 0xFF000000u);
    // "d" is passed before "c", yet the regions come back by name, which is why they are read
    // below as a, b, c, d.
    const auto pages = AtlasPages::pack({sprite("a", 20, 20), sprite("b", 20, 20), differing, sprite("c", 20, 20),
                                         sprite("e", 20, 20, 1)},
                                        256, 2);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].regions.size(), 4u);
    const AtlasRegion &a = pages[0].regions[0], &b = pages[0].regions[1], &c = pages[0].regions[2],
                      &d = pages[0].regions[3];
    EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::tie(b.x, b.y, b.width, b.height));
    EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::tie(c.x, c.y, c.width, c.height));
    EXPECT_FALSE(overlap(a, d, 2)) << "a picture that differs in one pixel has its own place";
    EXPECT_EQ(pages[0].image.getPixel32(d.x + 19, d.y + 19), 0xFF000000u);
    ASSERT_EQ(pages[1].regions.size(), 1u);
    EXPECT_EQ(pages[1].regions[0].name, "e");
}

TEST(AtlasPages, RefusesDuplicatesAndSpritesLargerThanAPage) {
    // The sizes differ, so it is the repeated name that is refused, not a repeated picture.
    EXPECT_THROW(AtlasPages::pack({sprite("a", 4, 4), sprite("a", 5, 5)}, 64, 2), std::runtime_error);
    EXPECT_THROW(AtlasPages::pack({sprite("huge", 300, 4)}, 256, 2), std::runtime_error);
}

TEST(AtlasPages, TrimKeepsTheFrameOfTheCanvas) {
    Bitmap canvas(20, 10, 0);
    // The opaque part is 4 × 2 pixels at (5, 3) of a 20 × 10 canvas.
    canvas.fillRect(zarrow::platform::Rectangle(5, 3, 4, 2), 0xFFFFFFFF);
    const AtlasSprite s = AtlasPages::trimmed("t", canvas);
    EXPECT_TRUE(s.trimmed);
    EXPECT_EQ(s.image.width(), 4);
    EXPECT_EQ(s.image.height(), 2);
    // The frame offset is the negative of the border cut away: 5 columns on the left give -5, and
    // 3 rows above give -3.
    EXPECT_EQ(s.frameX, -5);
    EXPECT_EQ(s.frameY, -3);
    EXPECT_EQ(s.frameWidth, 20);
    EXPECT_EQ(s.frameHeight, 10);
    // A fully transparent canvas still gives a one-pixel texture (a page needs something to place).
    const AtlasSprite empty = AtlasPages::trimmed("e", Bitmap(8, 8, 0));
    EXPECT_EQ(empty.image.width(), 1);

    // The page is filled by hand with the numbers of the trimmed sprite, so the XML is checked
    // apart from packing.
    AtlasPage page;
    page.image = Bitmap(4, 4, 0);
    AtlasRegion r;
    r.name = "t";
    r.width = 4;
    r.height = 2;
    r.trimmed = true;
    r.frameX = -5;
    r.frameY = -3;
    r.frameWidth = 20;
    r.frameHeight = 10;
    page.regions.push_back(r);
    const std::string xml = AtlasPages::toXml(page, "p.png");
    EXPECT_NE(xml.find("imagePath=\"p.png\""), std::string::npos);
    // One search for the four attributes also fixes their order and spacing.
    EXPECT_NE(xml.find("frameX=\"-5\" frameY=\"-3\" frameWidth=\"20\" frameHeight=\"10\""), std::string::npos);
}
