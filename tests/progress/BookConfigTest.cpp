// The book files' readers: which spread the index opens at, slots found by number, the scenes part, and files that
// cannot be used.
#include "platform/object/Xml.h"
#include "progress/BookConfig.h"
#include "progress/BookPuzzlesConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace zarrow;

namespace {

// The shipped book file of a book, from the content sources.
std::shared_ptr<platform::XmlDocument> shipped(const std::string& book) {
    // The content folder is found relative to the test data, two levels up. Without the variable
    // the path starts at tests/data, so the tests then have to run from the directory that holds
    // it. A file that does not open gives the parser an empty text.
    const char* data = std::getenv("ZARROW_TEST_DATA");
    const std::string path = std::string(data ? data : "tests/data") + "/../../content/files/progress/Books/" + book +
                             "/book.xml";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<platform::XmlDocument>(platform::XmlDocument::parse(text.str(), path));
}

// The name given here is only the parser's. Messages of the book readers use the name passed to
// their own constructor, which the last test checks.
std::shared_ptr<platform::XmlDocument> doc(const std::string& text) {
    return std::make_shared<platform::XmlDocument>(platform::XmlDocument::parse(text, "book.xml"));
}

} // namespace

TEST(BookConfig, TheShippedBooksOpenAtTheSpreadOfTheirFirstLockedSlot) {
    const BookConfig story(shipped("Vellumar"), "Vellumar/book.xml");
    const BookPuzzlesConfig puzzles(shipped("Pavina"), "Pavina/book.xml");
    EXPECT_EQ(story.indexPageCount(), 4);
    EXPECT_EQ(puzzles.indexPageCount(), 4);
    struct Case {
        // A reference to the common base lets one table hold both kinds of book; the trace below
        // tells them apart by address.
        const BookIndexConfig& book;
        int32_t level, page;
    };
    // The slots' unlock numbers explain the pages. With 40 won levels the story's slots up to 38
    // are open, and the first locked one asks for 47 and lies on the spread that starts at page 2.
    // At 90 the highest unlock, 87, is passed and no slot is locked, so the last spread is given;
    // for the puzzles 144 does the same, as their last unlock is 133.
    const Case cases[] = {{story, 0, 0},   {story, 20, 0},    {story, 40, 2},    {story, 86, 2}, {story, 90, 2},
                          {puzzles, 0, 0}, {puzzles, 40, 0},  {puzzles, 80, 2},  {puzzles, 144, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c.book == &story ? "story" : "puzzles");
        SCOPED_TRACE(c.level);
        EXPECT_EQ(c.book.getIndexPage(c.level), c.page);
    }
}

TEST(BookConfig, SlotsAreFoundByNumberOnAnyPage) {
    const BookConfig story(shipped("Vellumar"), "Vellumar/book.xml");
    const auto thirteen = story.getIndexScene(13);
    ASSERT_TRUE(thirteen) << "the fourth scene of the last page";
    EXPECT_EQ(BookIndexConfig::unlockOf(thirteen), 87);
    EXPECT_FALSE(story.getIndexScene(14));
    EXPECT_FALSE(story.getIndexScene(0));
    const std::vector<int32_t> unlocks = {4, 10, 16, 23, 31, 38, 47, 52, 58, 65, 78, 81, 87};
    for (int32_t n = 1; n <= 13; ++n) EXPECT_EQ(BookIndexConfig::unlockOf(story.getIndexScene(n)), unlocks[size_t(n - 1)]);
    const BookPuzzlesConfig puzzles(shipped("Pavina"), "Pavina/book.xml");
    // Each puzzle slot covers twelve levels and unlocks at its own first one: slot 3 runs from 25
    // to 36 and unlocks at 25.
    for (int32_t k = 1; k <= 12; ++k) {
        const auto slot = puzzles.getIndexScene(k);
        ASSERT_TRUE(slot);
        EXPECT_EQ(BookIndexConfig::numberOf(slot, "level"), 12 * (k - 1) + 1);
        EXPECT_EQ(BookIndexConfig::numberOf(slot, "end"), 12 * k);
        EXPECT_EQ(BookIndexConfig::unlockOf(slot), 12 * (k - 1) + 1);
    }
}

TEST(BookConfig, TheScenesPartGivesEachScenesPages) {
    const BookConfig story(shipped("Vellumar"), "Vellumar/book.xml");
    // Scenes are numbered from 1 but their pages from 0. Scene 1 has pages 0 to 3, so page 4 below
    // is the first one past its end and gives an empty result, as an unknown scene does.
    EXPECT_EQ(story.scenePageCount(1), 4);
    EXPECT_EQ(story.getScenePage(1, 0).childText("caption"), "story.id.1");
    EXPECT_EQ(story.getScenePage(2, 0).childText("caption"), "story.id.5");
    EXPECT_EQ(story.getScene(1).child("assets").attribute("path"),
              "content/v[VERSION]/progress/Books/Vellumar/storyCharacters/stage1/");
    EXPECT_EQ(story.scenePageCount(99), 0);
    EXPECT_FALSE(story.getScenePage(1, 4));
    EXPECT_FALSE(story.getScenePage(99, 0));
}

TEST(BookConfig, EdgeCasesOfTheUnlockRule) {
    // A book without an index part is accepted: it has no pages, opens at page 0 and finds no
    // slot.
    const BookConfig none(doc("<book/>"), "none");
    EXPECT_EQ(none.indexPageCount(), 0);
    EXPECT_EQ(none.getIndexPage(10), 0);
    EXPECT_FALSE(none.getIndexScene(1));
    // An empty unlock is 0; a slot whose unlock equals the won levels is open: page 1 opens as page 0.
    const BookConfig three(doc(R"(<book><index>
        <page><scene index="1"><unlock></unlock></scene></page>
        <page><scene index="2"><unlock>5</unlock></scene></page>
        <page><scene index="3"><unlock>9</unlock></scene></page></index></book>)"),
                           "three");
    EXPECT_EQ(three.getIndexPage(5), 2) << "scene 2 open at 5 won levels, scene 3 locked on page 2";
    EXPECT_EQ(three.getIndexPage(4), 0) << "page 1 rounds down to the spread's left page";
    EXPECT_EQ(BookIndexConfig::unlockOf(three.getIndexScene(1)), 0);
}

TEST(BookConfig, AFileThatCannotBeUsedNamesItselfAndTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Numbers are read strictly: 4x is refused whole instead of being taken as 4, and an empty
    // scene index fails just as the word one does. An empty unlock is the exception, as the test
    // above reads it as 0.
    const Case cases[] = {
        {"<progress/>", "root element"},
        {R"(<book><index><page><scene index="one"/></page></index></book>)", "index"},
        {R"(<book><index><page><scene index="1"><unlock>4x</unlock></scene></page></index></book>)", "<unlock>"},
        {R"(<book><index><page><scene index="1"><level>z</level></scene></page></index></book>)", "<level>"},
        {R"(<book><scenes><scene index=""/></scenes></book>)", "scenes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Only the faulty level number goes to the puzzles reader, whose slots carry one. The
            // fault is turned into a std::string because comparing two char pointers would compare
            // addresses.
            if (std::string(c.fault) == "<level>") BookPuzzlesConfig(doc(c.text), "Pavina/book.xml");
            else BookConfig(doc(c.text), "Pavina/book.xml");
            ADD_FAILURE() << "accepted";
        } catch (const BookFileError& e) {
            EXPECT_NE(std::string(e.what()).find("Pavina/book.xml: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}
