/*
 * Checks how bitmap fonts and the system face turn strings into placed glyphs: scaling, kerning,
 * wrapping, alignment, parsing of font descriptions and decoding of UTF-8. The layout tests build
 * a small synthetic font from XML, so each expected coordinate can be worked out by hand from its
 * metrics. The registry of bitmap fonts, the baked system glyphs and the live texture byte count
 * are state shared by the whole process. Tests that touch them therefore register before use and
 * unregister after it, or clear first and measure afterwards.
 */
#include "DisplayTestUtil.h"

#include "platform/display/BitmapFont.h"
#include "platform/display/ResourceError.h"
#include "platform/display/SystemFont.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

namespace zarrow::platform {
namespace {

// A font of size 10 and line height 12 over a 64 x 64 texture: every glyph 6 x 8 at yoffset 1, advance 7; space
// advances 4; "AV" kerns by -2.
std::shared_ptr<BitmapFont> testFont() {
    std::string xml = R"(<font><info face="Test" size="10"/><common lineHeight="12" base="9"/><chars>
      <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4"/>)";
    int i = 0;
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        // Glyph cells are 8 pixels apart, eight to a row, so the 26 letters take four rows (32
        // pixels) and stay inside the 64 x 64 texture. For example 'J' (i = 9) sits at x = 8, y =
        // 8.
        xml += "<char id=\"" + std::to_string(int(c)) + "\" x=\"" + std::to_string((i % 8) * 8) + "\" y=\"" +
               std::to_string((i / 8) * 8) + "\" width=\"6\" height=\"8\" xoffset=\"0\" yoffset=\"1\" xadvance=\"7\"/>";
        ++i;
    }
    xml += R"(</chars><kernings><kerning first="65" second="86" amount="-2"/></kernings></font>)";
    return BitmapFont::fromXml(test::solidTexture(64, 64), xml, "test.fnt").front();
}

struct Line {
    double x, y;
    size_t glyphs;
};
// Glyph rows of a layout: first glyph's x and y, and how many glyphs share that y.
std::vector<Line> lines(const std::vector<PlacedGlyph>& glyphs) {
    // Only the previous row is compared, so glyphs must arrive line by line. Rows are told apart
    // by glyph top, not by baseline; this works because all letters of the test font share yoffset
    // 1, while a font with mixed offsets would split one line into several.
    std::vector<Line> out;
    for (const auto& g : glyphs) {
        if (out.empty() || g.rect.y != out.back().y) {
            out.push_back({g.rect.x, g.rect.y, 1});
        } else {
            ++out.back().glyphs;
        }
    }
    return out;
}

TEST(TextLayout, ScalesFromTheFontsOwnSize) {
    auto font = testFont();
    EXPECT_EQ(font->registeredName(), "Test_10");
    auto g = font->arrange("AB", 100, 100, 20, HAlign::Left, VAlign::Top, false);
    ASSERT_EQ(g.size(), 2u);
    // The scale is 20 / 10 = 2, so yoffset 1 becomes 2 and the 6 x 8 glyph becomes 12 x 16. The
    // next glyph starts one scaled advance along, at 7 * 2 = 14.
    EXPECT_EQ(g[0].rect, Rectangle(0, 2, 12, 16));
    EXPECT_EQ(g[1].rect.x, 14);
    auto kerned = font->arrange("AV", 100, 100, 10, HAlign::Left, VAlign::Top, true);
    // At scale 1 the advance of 7 less the kerning of 2 puts 'V' at 5; the last argument switches
    // kerning on.
    EXPECT_EQ(kerned[1].rect.x, 5);
}

TEST(TextLayout, BreaksLinesWrapsAtSpacesAndDropsWhatFallsBelowTheBox) {
    auto font = testFont();
    // Box 40 wide fits 5 glyphs (35) but not "ABCD EFG" (4*7 + 4 + 3*7 = 53).
    auto g = lines(font->arrange("ABCD EFG\nHI", 40, 100, 10, HAlign::Left, VAlign::Top, false));
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].glyphs, 4u);
    EXPECT_EQ(g[1].glyphs, 3u);
    EXPECT_EQ(g[1].x, 0) << "the wrapped word starts the line";
    // Each line adds the line height of 12 to the glyph's yoffset of 1: 12 + 1 = 13 here and 24 +
    // 1 = 25 for the line after the explicit break.
    EXPECT_EQ(g[1].y, 13);
    EXPECT_EQ(g[2].y, 25);
    // A word longer than the box breaks between glyphs.
    EXPECT_EQ(lines(font->arrange("ABCDEFGH", 30, 100, 10, HAlign::Left, VAlign::Top, false)).size(), 2u);
    // Height for two lines: the third is not drawn; a box lower than one line still shows the first.
    EXPECT_EQ(lines(font->arrange("A\nB\nC", 40, 24, 10, HAlign::Left, VAlign::Top, false)).size(), 2u);
    EXPECT_EQ(lines(font->arrange("A\nB", 40, 5, 10, HAlign::Left, VAlign::Top, false)).size(), 1u);
}

TEST(TextLayout, AlignsHorizontallyAndCentresVertically) {
    auto font = testFont();
    // The text is 14 wide, two full advances rather than the 13 up to the last inked pixel, and
    // one line is 12 high. Centred in 50 x 30 that gives x = 18 and y = 9 + 1 = 10; right and
    // bottom give x = 36 and y = 19. Counting the trailing space would make the width 18 and move
    // the last two cases left.
    struct Case {
        HAlign h;
        VAlign v;
        double x, y;
    } cases[] = {
        {HAlign::Left, VAlign::Top, 0, 1},
        {HAlign::Center, VAlign::Center, (50 - 14) / 2.0, (30 - 12) / 2.0 + 1},
        {HAlign::Right, VAlign::Bottom, 50 - 14, 30 - 12 + 1},
    };
    for (const Case& c : cases) {
        auto g = font->arrange("AB ", 50, 30, 10, c.h, c.v, false); // trailing spaces do not count
        ASSERT_EQ(g.size(), 2u);
        EXPECT_DOUBLE_EQ(g[0].rect.x, c.x);
        EXPECT_DOUBLE_EQ(g[0].rect.y, c.y);
    }
}

TEST(TextLayout, TextFieldUsesTheRegistryOrTheSystemFace) {
    // The registry is keyed by the name made from face and size, so the field finds this font
    // through the string "Test_10" and draws it at its own size of 20.
    TextField::registerBitmapFont(testFont());
    TextField field(100, 40, "AB", "Test_10", 20);
    EXPECT_EQ(field.textBounds().height, 16);
    field.setProperty("text", ObjectValue("ABC"));
    // The bounds cover the glyph rectangles, not the advances: the third glyph starts at 14 * 2 =
    // 28 and is 12 wide, giving 40 rather than 42.
    EXPECT_EQ(field.textBounds().width, 12 + 14 * 2);
    // A value of the wrong type and an unknown property name are both reported by a false return,
    // not by an exception.
    EXPECT_FALSE(field.setProperty("fontSize", ObjectValue("big")));
    EXPECT_FALSE(field.setProperty("unknown", ObjectValue(1)));
    field.setWidth(200);
    EXPECT_EQ(field.width(), 200) << "the box grows, nothing scales";
    EXPECT_EQ(field.scaleX(), 1);
    TextField::unregisterBitmapFont("Test_10");
    // Now only the system face can draw it (when one is installed).
    if (SystemFont::get(20, false)) {
        EXPECT_GT(field.textBounds().width, 0);
        // A height other than 16 shows that the existing field was laid out again with the other
        // face, not left with bounds from the font that has gone.
        EXPECT_NE(field.textBounds().height, 16);
    }
    EXPECT_EQ(TextField::getBitmapFont("Test_10"), nullptr);
}

// The pixels of a glyph, row by row, read from whatever page holds it.
std::vector<uint32_t> glyphPixels(const BitmapChar& ch) {
    // Pixels are copied out so that they can be compared after the page is disposed. The region is
    // in page coordinates with right and bottom exclusive, and the glyph's texture must still have
    // its bitmap when this is called.
    std::vector<uint32_t> out;
    const Bitmap& page = *ch.texture->bitmap();
    const Rectangle& r = ch.texture->region();
    for (int32_t y = int32_t(r.y); y < int32_t(r.bottom()); ++y)
        for (int32_t x = int32_t(r.x); x < int32_t(r.right()); ++x) out.push_back(page.row(y)[x]);
    return out;
}

// The system face bakes the glyphs its texts ask for, no more: a large size of every letter took megabytes. A glyph
// baked later beside others looks as it does alone, earlier glyphs stay where fields hold them, and the baking
// starts anew once the mode's teardown disposes its pages.
TEST(TextLayout, TheSystemFaceBakesWhatItsTextsAskForAndAGlyphAlikeOnAnyPage) {
    if (!SystemFont::get(64, false)) GTEST_SKIP() << "no system face installed";
    SystemFont::clear();
    // The baseline is read after the clear, so the difference below measures what the next request
    // adds. The subtraction is unsigned: a count that fell below the baseline would wrap to a huge
    // value and fail the check.
    const size_t before = Texture::liveBytes();
    auto font = SystemFont::get(64, false, "Moves: 12");
    ASSERT_NE(font->getChar('M'), nullptr);
    EXPECT_EQ(font->getChar('q'), nullptr);
    EXPECT_LT(Texture::liveBytes() - before, 256u * 1024) << "a sheet of the whole face at 64 pixels is about 4 MB";
    const std::shared_ptr<Texture> m = font->getChar('M')->texture;
    const std::vector<uint32_t> mPixels = glyphPixels(*font->getChar('M'));

    // The bytes e2 82 ac are U+20AC in UTF-8. Asking for more characters at the same size must
    // extend the same font object, since fields may already hold it and its glyph textures.
    EXPECT_EQ(SystemFont::get(64, false, "Mq\xe2\x82\xac"), font);
    EXPECT_EQ(font->getChar('M')->texture, m);
    ASSERT_NE(font->getChar(0x20ac), nullptr);
    ASSERT_NE(font->getChar('q'), nullptr);
    const std::vector<uint32_t> qBeside = glyphPixels(*font->getChar('q'));
    SystemFont::clear();
    // Here 'q' is baked with no neighbours, so equal pixels show that its place on a page and the
    // glyphs next to it do not bleed into it.
    EXPECT_EQ(glyphPixels(*SystemFont::get(64, false, "q")->getChar('q')), qBeside);

    Texture::disposeAll();
    // The pages made so far are disposed, so this request must bake new ones; a cached glyph
    // returned here would have a dead texture.
    auto again = SystemFont::get(64, false, "M");
    ASSERT_NE(again->getChar('M'), nullptr);
    EXPECT_FALSE(again->getChar('M')->texture->disposed());
    EXPECT_EQ(glyphPixels(*again->getChar('M')), mPixels);
}

TEST(TextLayout, FaultyFontDescriptionsNameTheFileAndTheFault) {
    struct Case {
        const char* xml;
        const char* fault;
    } cases[] = {
        {"<font><common lineHeight=\"12\"/></font>", "no <info>"},
        {"<font><info face=\"F\" size=\"10\"/></font>", "no <common>"},
        {"<font><info size=\"10\"/><common lineHeight=\"12\"/></font>", "no face"},
        {"<font><info face=\"F\" size=\"x\"/><common lineHeight=\"12\"/></font>", "not a number"},
        {"<font><info face=\"F\" size=\"10\"/><common lineHeight=\"0\"/></font>", "line height"},
        {"<font><info face=\"F\" size=\"10\"/><common lineHeight=\"12\"/><chars><char id=\"65\" x=\"60\" y=\"0\" "
         "width=\"8\" height=\"8\" xadvance=\"8\"/></chars></font>",
         "outside"},
        {"<font><info face=\"F\" size=\"10\"/><common lineHeight=\"12\"/><chars><char id=\"-3\" x=\"0\" y=\"0\" "
         "width=\"8\" height=\"8\" xadvance=\"8\"/></chars></font>",
         "whole number"},
        {"<font><info face=\"F\" size=\"10\"/><common lineHeight=\"12\"/><chars><char id=\"65\" x=\"0\" y=\"0\" "
         "width=\"8\" height=\"8\" xadvance=\"8\" page=\"1\"/></chars></font>",
         "page"},
        {"<fonts/>", "no <font>"},
        {"<font><info face=", "XML error"},
    };
    // ADD_FAILURE records an error without leaving the loop, so the remaining cases still run.
    // Faults are matched as substrings, which leaves the rest of the message free to change. In
    // the "outside" case the glyph reaches 60 + 8 = 68 on a texture 64 wide.
    for (const Case& c : cases) {
        try {
            BitmapFont::fromXml(test::solidTexture(64, 64), c.xml, "fonts.xml");
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const ResourceError& e) {
            EXPECT_EQ(e.source(), "fonts.xml");
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(TextLayout, SeveralFontsOverOneTexture) {
    auto texture = test::solidTexture(64, 64);
    auto fonts = BitmapFont::fromXml(texture,
                                     R"(<fonts><font><info face="A" size="12"/><common lineHeight="14"/></font>
           <font><info face="B" size="-30"/><common lineHeight="34"/></font></fonts>)",
                                     "fonts.xml");
    ASSERT_EQ(fonts.size(), 2u);
    // A negative size is accepted and its magnitude is used, so -30 registers as B_30.
    EXPECT_EQ(fonts[1]->registeredName(), "B_30");
    fonts[0]->dispose();
    EXPECT_FALSE(texture->disposed()) << "a font does not free the texture it shares";
}

TEST(TextLayout, RegisteredNameOfAnySize) {
    struct Case {
        const char* size;
        const char* name;
    };
    // Whole sizes are printed as integers and others with six decimals. The last size exceeds the
    // range of a 64-bit integer, so it must take the decimal form; its digits differ from the
    // input because the nearest double is 77777777777777770496.
    for (const Case& c : {Case{"12.5", "A_12.500000"}, Case{"1e15", "A_1000000000000000"},
                          Case{"77777777777777777773", "A_77777777777777770496.000000"}}) {
        const std::string xml =
            std::string("<font><info face=\"A\" size=\"") + c.size + "\"/><common lineHeight=\"14\"/></font>";
        EXPECT_EQ(BitmapFont::fromXml(test::solidTexture(8, 8), xml, "fonts.xml").at(0)->registeredName(), c.name);
    }
}

TEST(TextLayout, AFontOfAnySizeLaysOutEveryLineThatFits) {
    struct Case {
        const char* size;
        double boxHeight;
        size_t glyphs;
    };
    // Line height 10 in font units: at font size 10 a box 25 high holds two lines.
    for (const Case& c : {Case{"10", 25, 2}, Case{"10", 5, 1}, Case{"1e40", 25, 3}, Case{"1e-40", 25, 1}}) {
        const std::string xml = std::string("<font><info face=\"A\" size=\"") + c.size +
                                "\"/><common lineHeight=\"10\"/><chars><char id=\"65\" x=\"0\" y=\"0\" width=\"8\" "
                                "height=\"8\" xadvance=\"8\"/></chars></font>";
        const auto font = BitmapFont::fromXml(test::solidTexture(64, 64), xml, "fonts.xml").at(0);
        EXPECT_EQ(font->arrange("A\nA\nA", 100, c.boxHeight, 10, HAlign::Left, VAlign::Top, false).size(), c.glyphs)
            << c.size;
    }
}

TEST(TextLayout, Utf8DecodingReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("a\xc3\xa9\xe2\x82\xac"), (std::vector<int32_t>{'a', 0xe9, 0x20ac}));
    // The byte ff can never occur in UTF-8, and c3 announces a second byte that is not there; each
    // gives one U+FFFD.
    EXPECT_EQ(decodeUtf8("\xff\xc3"), (std::vector<int32_t>{0xfffd, 0xfffd}));
    // Read as a three-byte sequence this would be code point 0, which has a shorter form, so each
    // of the three bytes is replaced by itself.
    EXPECT_EQ(decodeUtf8("\xe0\x80\x80"), (std::vector<int32_t>{0xfffd, 0xfffd, 0xfffd})) << "overlong";
}

} // namespace
} // namespace zarrow::platform
