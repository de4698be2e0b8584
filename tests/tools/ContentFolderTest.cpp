// The built content folder, read the way the game reads it: the atlases hold every texture and clip the board's
// views ask for, the fonts are registered under the names the views use, every built-in sound exists, and the
// descriptor lists every file with its digest.
#include "Constants.h"
#include "content/ContentDescriptor.h"
#include "platform/core/Md5.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/PngCodec.h"
#include "platform/display/TextureAtlas.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace fs = std::filesystem;
using zarrow::platform::Texture;
using zarrow::platform::TextureAtlas;

namespace {

fs::path contentDir() {
    const char* build = std::getenv("ZARROW_BUILD_DIR");
    return fs::path(build ? build : ".") / zarrow::Constants::CONTENT / ("v" + zarrow::Constants::VERSION);
}

fs::path platformDir() { return contentDir() / "atlas" / "android_16_9"; }

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Atlas {
    TextureAtlas atlas;
    std::vector<std::string> xmls;
};

// Loads pages "<stem>.xml"/"<stem>.<ext>" like the level loader: one page, or pages 0, 1, ... of a multi-page atlas.
Atlas load(const std::vector<std::pair<std::string, std::string>>& pages) {
    std::vector<std::shared_ptr<Texture>> textures;
    Atlas out;
    for (const auto& [xml, image] : pages) {
        textures.push_back(Texture::fromPngFile((platformDir() / image).string()));
        out.xmls.push_back(readText(platformDir() / xml));
    }
    out.atlas = TextureAtlas(textures, out.xmls, "content atlas");
    return out;
}

struct Clip {
    const char* prefix;
    size_t minFrames;
};

// What the board's views look up: exact names, and clip prefixes with the frames their timing needs.
const char* GAMEPLAY_NAMES[] = {
    "gema01", "gema02", "gema03", "gema04", "gema05", "gema06", "cage", "TBomb", "selectTile", "GroundTile",
    "UpperTile_01", "UpperTile_02", "UpperTile_03", "UpperTile_04", "UpperTile_05", "UpperTile_06", "UpperTile_07",
    "UpperTile_08", "UpperTile_09", "UpperTile_10", "UpperTile_11", "FrameTile_01", "FrameTile_02", "FrameTile_03",
    "FrameTile_04", "FrameTile_05", "FrameTile_06", "FrameTile_07", "FrameTile_08", "FrameTile_09", "FrameTile_10",
    "FrameTile_11", "GreenEffect_01", "backgroundTileHole", "ancientPipe_line", "ancientPipe_elbow",
    "ancientPipe_center", "ancientPipe_gear1", "ancientPipe_gear2", "ancientPipe_broken", "ancientPipe_fillSquare",
    "BackgroundTile", "GreenEffectTile", "goal", "elixirBottleEmpty", "elixirBottleFull", "ChestTile_close",
    "ChestTile_open", "VerrantHammerhead", "PavinaPowerup", "movesLeftPowerup"};
const Clip GAMEPLAY_CLIPS[] = {{"TBomb", 2},          {"MatchEffect_", 2}, {"pieceHighlighted_", 2},
                               {"GreenEffect_", 2},   {"bubble_", 2},      {"upperBubble_", 2},
                               {"bubbleExplosion_", 2}};
const char* OBSTACLE_NAMES[] = {"cage", "pavinaStar", "metalBlock", "graniteBlock", "CorvessasBroomRight",
                                "CorvessasBroomDown", "CorvessasBroomLeft", "CorvessasBroomUp", "smallArrow",
                                "mediumArrow", "bigArrow", "selectVerrantHammerhead"};
const Clip OBSTACLE_CLIPS[] = {
    {"tileBreak_", 2},         {"cage_", 2},          {"metalBlock_", 2},          {"PavinaWandStarMatch_", 2},
    {"graniteBlocks_", 2},     {"PavinaWandStarBubbleEffect_", 2},                 {"VerrantMatch_", 2},
    {"CorvessasBroomFlight", 7}, {"elixirBottleFilling_", 2}, {"effect_", 2},     {"bombFuse_", 18},
    {"dragonIdle_", 22},       {"boostersPiecesEffect_", 2}, {"TransformPieceIntoBooster_", 2},
    {"bombExplosion_", 2},     {"dragonBlow_", 2},    {"dragonEffect_", 2}};

// A clip's prefix must find its own frames only (the rest of each name is the frame number), or a clip would play
// another texture as one of its frames.
void expectClip(const TextureAtlas& atlas, const Clip& clip, const std::string& still = "") {
    const std::vector<std::string> names = atlas.getNames(clip.prefix);
    EXPECT_GE(names.size(), clip.minFrames) << clip.prefix;
    for (const std::string& name : names) {
        if (name == still) {
            continue;
        }
        const std::string rest = name.substr(std::string(clip.prefix).size());
        EXPECT_EQ(rest.find_first_not_of("0123456789_"), std::string::npos) << clip.prefix << " also finds " << name;
    }
}

void expectSize(const TextureAtlas& atlas, const std::string& name, double width, double height) {
    auto t = atlas.getTexture(name);
    ASSERT_TRUE(t) << name;
    EXPECT_EQ(t->width(), width) << name;
    EXPECT_EQ(t->height(), height) << name;
}

// Regions lie inside their page and never overlap (names of one picture share its place): a fault there shows one
// picture's pixels in another.
void expectPagesSound(const std::vector<std::string>& xmls, const std::vector<std::pair<std::string, std::string>>& pages) {
    for (size_t p = 0; p < xmls.size(); ++p) {
        const auto image = zarrow::platform::PngCodec::readFile((platformDir() / pages[p].second).string());
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xmls[p].c_str()));
        struct R {
            int x, y, w, h;
            std::string name;
        };
        std::vector<R> rects;
        for (pugi::xml_node s : doc.child("TextureAtlas").children("SubTexture")) {
            rects.push_back({s.attribute("x").as_int(), s.attribute("y").as_int(), s.attribute("width").as_int(),
                             s.attribute("height").as_int(), s.attribute("name").value()});
        }
        for (size_t i = 0; i < rects.size(); ++i) {
            const R& a = rects[i];
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= image.width() && a.y + a.h <= image.height()) << a.name;
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const R& b = rects[j];
                const bool shared = a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
                const bool overlap =
                    !shared && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
                EXPECT_FALSE(overlap) << a.name << " overlaps " << b.name;
            }
        }
    }
}

} // namespace

TEST(ContentFolder, GameplayAtlasHoldsEveryTextureAndClip) {
    const std::vector<std::pair<std::string, std::string>> pages{{"gameplay.xml", "gameplay.png"}};
    Atlas a = load(pages);
    for (const char* name : GAMEPLAY_NAMES) {
        EXPECT_TRUE(a.atlas.getTexture(name)) << name;
    }
    for (const Clip& clip : GAMEPLAY_CLIPS) {
        expectClip(a.atlas, clip, clip.prefix == std::string("TBomb") ? "TBomb" : "");
    }
    // The colour bomb's effect begins with the still piece; the tile bubble is the first bubble frame.
    EXPECT_EQ(a.atlas.getNames("TBomb").front(), "TBomb");
    EXPECT_EQ(a.atlas.getNames("bubble_").front(), "bubble_0001");
    EXPECT_EQ(a.atlas.getNames("GreenEffect_").front(), "GreenEffect_01");
    // The magic flow: three variants of every index and a transition clip of every base change.
    for (int index = 0; index < 16; ++index) {
        for (char v : {'a', 'b', 'c'}) {
            char name[40];
            std::snprintf(name, sizeof name, "greenEffectProgress_%02d%c", index, v);
            expectSize(a.atlas, name, 22, 22);
        }
    }
    for (int clip = 0; clip < 15; ++clip) {
        char prefix[40];
        std::snprintf(prefix, sizeof prefix, "greenEffectAnim_%02d", clip);
        expectClip(a.atlas, {prefix, 2});
        EXPECT_EQ(a.atlas.getTextures(prefix).front()->width(), 22) << prefix;
    }
    expectPagesSound(a.xmls, pages);
}

TEST(ContentFolder, GameplayArtHasTheSizesItIsPlacedBy) {
    Atlas a = load({{"gameplay.xml", "gameplay.png"}});
    // Tiles are placed centred on 88-pixel cells and must cover them exactly; the pipe art is placed by its corner.
    for (const std::string name : {"GroundTile", "UpperTile_01", "UpperTile_05", "FrameTile_03", "GreenEffect_01",
                                   "GreenEffect_12", "backgroundTileHole", "ancientPipe_line", "ancientPipe_elbow",
                                   "ancientPipe_center", "ancientPipe_broken"}) {
        expectSize(a.atlas, name, 88, 88);
    }
    // The pipe's liquid window slides over F = 46 pixels each way from the middle of a 3F texture.
    expectSize(a.atlas, "ancientPipe_fillSquare", 138, 138);
    // The three looks of a potion share one position: the same canvas.
    expectSize(a.atlas, "elixirBottleEmpty", 120, 170);
    expectSize(a.atlas, "elixirBottleFull", 120, 170);
    expectSize(a.atlas, "BackgroundTile", 16, 16);
    expectSize(a.atlas, "GreenEffectTile", 16, 16);
}

TEST(ContentFolder, ObstaclesAtlasHasTwoPagesWithEveryTextureAndClip) {
    const std::vector<std::pair<std::string, std::string>> pages{{"obstacles_0.xml", "obstacles_0.etc"},
                                                                 {"obstacles_1.xml", "obstacles_1.etc"}};
    Atlas a = load(pages);
    EXPECT_FALSE(fs::exists(platformDir() / "obstacles_2.xml"));
    for (const char* name : OBSTACLE_NAMES) {
        EXPECT_TRUE(a.atlas.getTexture(name)) << name;
    }
    for (const Clip& clip : OBSTACLE_CLIPS) {
        expectClip(a.atlas, clip);
    }
    // Clips placed by a fixed pivot: the transform's (77, 77) and the fireball's (136, 45) are their frames' centres.
    expectSize(a.atlas, "TransformPieceIntoBooster_0001", 154, 154);
    expectSize(a.atlas, "dragonEffect_0001", 272, 90);
    expectSize(a.atlas, "elixirBottleFilling_0001", 120, 170);
    expectPagesSound(a.xmls, pages);
}

TEST(ContentFolder, FontsAreRegisteredUnderTheNamesTheViewsUse) {
    auto pack = zarrow::platform::BitmapFont::fromXml(Texture::fromPngFile((platformDir() / "fonts.png").string()),
                                                      readText(platformDir() / "fonts.xml"), "fonts.xml");
    std::set<std::string> names;
    for (const auto& font : pack) {
        names.insert(font->registeredName());
    }
    EXPECT_TRUE(names.count("Elan Book_54"));
    EXPECT_TRUE(names.count("Elan Book_36"));

    auto score = zarrow::platform::BitmapFont::fromXml(
        Texture::fromPngFile((platformDir() / "deprecated" / "PieceScoreFont_0.png").string()),
        readText(platformDir() / "deprecated" / "PieceScoreFont.fnt"), "PieceScoreFont.fnt");
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0]->face(), "pieceScore");
    for (char digit = '0'; digit <= '9'; ++digit) {
        EXPECT_TRUE(score[0]->getChar(digit)) << digit;
    }
}

TEST(ContentFolder, EveryBuiltInSoundAndDefaultMusicExists) {
    for (const auto& sound : zarrow::Constants::embeddedSounds()) {
        EXPECT_TRUE(fs::is_regular_file(contentDir() / "embedded" / "sounds" / (sound.soundId + ".wav"))) << sound.name;
    }
    for (const char* music : {"music_map.mp3", "music_map_pavina.mp3", "music_intermission.mp3", "music_ingame01.mp3"}) {
        EXPECT_TRUE(fs::is_regular_file(contentDir() / "audio" / music)) << music;
    }
}

TEST(ContentFolder, DescriptorListsEveryFileWithItsDigest) {
    const fs::path root = contentDir();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((root / "descriptor.xml").c_str()));
    const pugi::xml_node top = doc.child("folder");
    EXPECT_STREQ(top.attribute("name").value(), ("v" + zarrow::Constants::VERSION).c_str());

    // Every entry of the descriptor, by its path below the version folder.
    std::map<std::string, std::string> listed;
    std::function<void(pugi::xml_node, const std::string&)> walk = [&](pugi::xml_node node, const std::string& at) {
        for (pugi::xml_node f : node.children("file")) {
            EXPECT_TRUE(listed.emplace(at + f.attribute("name").value(), f.attribute("md5").value()).second);
        }
        for (pugi::xml_node d : node.children("folder")) {
            walk(d, at + d.attribute("name").value() + "/");
        }
    };
    walk(top, "");

    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        auto it = listed.find(rel);
        ASSERT_NE(it, listed.end()) << rel << " is not in descriptor.xml";
        const std::string bytes = readText(entry.path());
        const std::string expected = rel == "descriptor.xml" ? zarrow::content::ContentDescriptor::selfDigest(bytes)
                                                             : zarrow::platform::Md5::hex(bytes);
        EXPECT_EQ(it->second, expected) << rel;
    }
    EXPECT_EQ(listed.size(), files) << "descriptor.xml lists files that do not exist";
    EXPECT_TRUE(listed.count("viewConfig.xml"));
    EXPECT_TRUE(listed.count("atlas/android_16_9/gameplay.xml"));
}
