// The shipped language files, read by the game's own Locale: the list names only languages that ship, every line
// of a file counts, and the keys the code asks for are there with their texts.
#include "Constants.h"
#include "foundation/Locale.h"
#include "foundation/Properties.h"
#include "platform/core/Event.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Without ZARROW_BUILD_DIR the path starts at the working directory. "Langs" has to stay the last
// part: the test of the books takes parent_path() of this result to reach the folder of the
// version.
fs::path langsDir() {
    const char* build = std::getenv("ZARROW_BUILD_DIR");
    return fs::path(build ? build : ".") / zarrow::Constants::CONTENT / ("v" + zarrow::Constants::VERSION) / "Langs";
}

std::string readText(const fs::path& path) {
    // Binary mode keeps any "\r" in the text, so the tests can look for it. A file that cannot be
    // opened gives an empty string, which is why callers assert that the text is not empty first.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at)) parts.push_back(part);
    // getline gives no last part after a closing separator, so it is added here. "quit.options="
    // splits into the key and an empty text, two parts; without this line it would look like a
    // line with no "=". An empty text gives no parts at all.
    if (!text.empty() && text.back() == at) parts.emplace_back();
    return parts;
}

class LanguageFileTest : public ::testing::Test {
protected:
    // The locale is one shared object, reached through Locale::i(), so it is reset on both sides
    // of a test to keep loaded texts from reaching the next one.
    void SetUp() override { zarrow::Locale::resetForTests(); }
    void TearDown() override { zarrow::Locale::resetForTests(); }
    static void load(const std::string& code) {
        bool loaded = false;
        std::string error;
        // Both callbacks write to locals and the flag is read right after the call, so this helper
        // counts on load() calling one of them before it returns.
        zarrow::Locale::load(code, (langsDir() / (code + ".lng")).string(), [&] { loaded = true; },
                             [&](const zarrow::platform::Event& e) { error = e.type(); });
        // A fatal failure leaves only this helper. Callers wrap it in ASSERT_NO_FATAL_FAILURE so
        // that the test itself stops too.
        ASSERT_TRUE(loaded) << code << ".lng did not load: " << error;
    }
};

TEST_F(LanguageFileTest, TheListNamesOnlyShippedLanguagesWithoutALineBreak) {
    const std::string list = readText(langsDir() / "supported.txt");
    // Also guards codes.front() below, since splitting an empty text gives an empty vector.
    ASSERT_FALSE(list.empty());
    // Codes are used exactly as written, so a trailing line break would become part of the last one.
    EXPECT_EQ(list.find_first_of("\r\n "), std::string::npos);
    // A closing comma is caught as well: "en_US," splits into "en_US" and "", and the loop then
    // asks for a file called ".lng".
    const auto codes = split(list, ',');
    EXPECT_EQ(codes.front(), "en_US") << "English is the language every other choice falls back to";
    for (const std::string& code : codes) {
        EXPECT_TRUE(fs::is_regular_file(langsDir() / (code + ".lng"))) << code;
    }
}

// A line the parser skips (no "=", or a second one inside the text) would silently fall back to the default.
TEST_F(LanguageFileTest, EveryLineOfTheEnglishFileCountsAndNoKeyRepeats) {
    const std::string text = readText(langsDir() / "en_US.lng");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::set<std::string> keys;
    int32_t number = 0;
    // Splitting only at "\n" leaves an empty last part when the file ends in a line break. Empty
    // lines are skipped but still counted, so the reported numbers match an editor's.
    for (const std::string& line : split(text, '\n')) {
        ++number;
        if (line.empty()) continue;
        const auto pieces = split(line, '=');
        // "key=text" and "key=" both give two parts, "key" gives one and "a=b=c" gives three.
        EXPECT_EQ(pieces.size(), 2u) << "line " << number << ": " << line;
        if (pieces.empty()) continue;
        EXPECT_TRUE(keys.insert(pieces[0]).second) << "line " << number << " repeats " << pieces[0];
        EXPECT_EQ(pieces[0].find(' '), std::string::npos) << "line " << number << ": blanks are part of the key";
    }
}

TEST_F(LanguageFileTest, TheKeysTheCodeAsksForResolveToTheirEnglishTexts) {
    ASSERT_NO_FATAL_FAILURE(load("en_US"));
    const zarrow::Locale& locale = zarrow::Locale::i();
    EXPECT_EQ(locale.locale(), "en_US");
    // The control character in front keeps this default from equalling a real text. An absent key
    // can so be told from quit.options, which is there with an empty text.
    const std::string missing = "\x01missing";
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"quit.label", "Do you want to quit Zarrow?"},
        {"quit.options", ""},
        {"quit.ok", "OK"},
        {"quit.cancel", "CANCEL"},
        {"ConnectionError", "Please connect for a one time download of the requested assets."},
        {"alsoAvailableOn", "Also Available On:"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(locale.getString(c.key, missing), c.text) << c.key;
    }
}

// Texts the screens fill in at run time keep their markers.
TEST_F(LanguageFileTest, TextsWithPlaceholdersKeepThem) {
    ASSERT_NO_FATAL_FAILURE(load("en_US"));
    const zarrow::Locale& locale = zarrow::Locale::i();
    struct Case {
        const char* key;
        std::vector<std::string> markers;
    };
    const Case cases[] = {
        {"levelFailed_keepPlayingMoves_label", {"{X}"}},
        {"levelFailed_keepPlaying_label", {"{X}"}},
        {"sendHelp.stuckDaysLabel", {"%LEVEL%", "%DAYS%"}},
        {"pregame_title_efct", {"X"}},
        {"book.index.tooltip", {"42"}},
    };
    for (const Case& c : cases) {
        // An absent key gives the empty default, in which no marker is found, so it fails here as
        // well.
        const std::string text = locale.getString(c.key, "");
        for (const std::string& marker : c.markers) {
            EXPECT_NE(text.find(marker), std::string::npos) << c.key << ": " << text;
        }
    }
}

// The books' captions, slot names, tutorial texts and achievement titles are looked up by key; a missing one would
// show the screen's placeholder.
TEST_F(LanguageFileTest, EveryTextKeyOfTheBooksHasAnEnglishText) {
    ASSERT_NO_FATAL_FAILURE(load("en_US"));
    const zarrow::Locale& locale = zarrow::Locale::i();
    const std::string missing = "\x01missing";
    struct Book {
        const char* key;
        std::vector<std::string> expected;
    };
    const Book books[] = {
        {"Vellumar", {"story.id.1", "story.level.1", "book.slot.id.1", "tutorial.swap.move"}},
        {"Pavina", {"puzzle.name.id.1", "puzzle.name.id.12", "tutorial.swap.move", "achievement.hollisar_achievement0.title"}},
    };
    for (const Book& b : books) {
        const fs::path book = langsDir().parent_path() / "progress" / "Books" / b.key;
        // Keys of all four files are gathered in one set, so a key used in several places is
        // looked up once per book.
        std::set<std::string> keys;
        for (const char* file : {"book.xml", "progress.xml", "tutorial.xml", "achievements.xml"}) {
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file((book / file).string().c_str())) << b.key << " " << file;
            for (const char* query : {"//caption", "/book/index//name", "//achivement/title", "//achivement/description"}) {
                for (const pugi::xpath_node& node : doc.select_nodes(query)) keys.insert(node.node().text().as_string());
            }
            // This query selects attributes, and for those pugixml fills attribute() and leaves
            // node() empty, so they need a loop of their own.
            for (const pugi::xpath_node& node : doc.select_nodes("/tutorial/tutorial/@textKey")) {
                keys.insert(node.attribute().as_string());
            }
        }
        // A query that matches nothing adds no keys and raises no error. These known keys make
        // sure the queries still find something before the loop below relies on the set.
        for (const std::string& key : b.expected) EXPECT_TRUE(keys.count(key)) << b.key << " " << key;
        for (const std::string& key : keys) {
            const std::string text = locale.getString(key, missing);
            // Two separate failures: the key is not in the file, or it is there with nothing after
            // the "=". Unlike quit.options, a book's text may not be empty.
            EXPECT_NE(text, missing) << b.key << " " << key;
            EXPECT_FALSE(text.empty()) << b.key << " " << key;
        }
    }
}

} // namespace
