// The book catalogue as start-up reads it from a loaded newbooks.xml: the shipped five books, one parse per run, an
// empty file parsed again later, exact lookups, and the account's one record per catalogue key.
#include "UiFixture.h"

#include "logic/LogicServices.h"
#include "logic/concrete/offline/entities/Account.h"
#include "ui/NewBooks/NewBooksDefinition.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zarrow::test {
namespace {

// Lets a test load several catalogues in a row, each from its own file but under the same loader
// name, which is how the parser, called without arguments, finds them.
class NewBooksDefinitionTest : public UiFixture {
protected:
    // The catalogue file loaded under its loader name, as start-up's "booksQueue" leaves it.
    void loadCatalogue(const std::string& xml) {
        // Numbered by the queues kept so far, so a second load in one test writes newbooks1.xml
        // beside newbooks0.xml.
        const auto path = m_cache.path() / ("newbooks" + std::to_string(m_queues.size()) + ".xml");
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the queue reads it.
        std::ofstream(path) << xml;
        auto queue = platform::LoaderQueue::make("booksQueue");
        queue->append(platform::LoaderKind::Xml, path.string(), NewBooksDefinition::LOADER_NAME);
        bool done = false;
        queue->addEventListener(platform::LoaderQueue::COMPLETE, [&](platform::Event&) { done = true; });
        queue->start();
        // Loading finishes over frames, not inside start(). Ten frames are the limit, so a load
        // that never completes fails below instead of hanging.
        for (int i = 0; i < 10 && !done; ++i) frame();
        ASSERT_TRUE(done);
        // Keeps the queue alive after this function returns, and moves the file number on for the
        // next load.
        m_queues.push_back(queue);
    }
    static std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const auto& book : NewBooksDefinition::getNewBooksDefinition()) out.push_back(book.key);
        return out;
    }
};

const std::string TWO = R"(<newbooks><book key="Vellumar" mode="story"/><book key="Pavina" mode="puzzle"/></newbooks>)";

} // namespace

TEST_F(NewBooksDefinitionTest, TheShippedCatalogueListsTheFiveBooksWithTheirCovers) {
    loadShipped([](platform::LoaderQueue& q) { NewBooksDefinition::QueueXML(q); });
    NewBooksDefinition::getNewBooksFromXML();
    EXPECT_EQ(keys(), (std::vector<std::string>{"Vellumar", "Pavina", "Tobrel", "Corvessa", "Ombrast"}));
    // The paths are kept with their placeholders unfilled. No slash follows [HRES], so a cover
    // reads ".../newBooks/[HRES]vellumarBook.png".
    const std::string folder = "content/v[VERSION]/progress/newBooks/[HRES]";
    const auto& vellumar = NewBooksDefinition::getNewBookByPosition(0);
    EXPECT_EQ(vellumar.mode, NewBooksDefinition::MODE_STORY);
    EXPECT_EQ(vellumar.textLock, "newbooks.lock.vellumar");
    EXPECT_EQ(vellumar.imgUnlocked, folder + "vellumarBook.png");
    EXPECT_EQ(vellumar.imgLocked, folder + "vellumarBookGrey.png");
    for (size_t i = 1; i < 5; ++i) {
        const auto& book = NewBooksDefinition::getNewBookByPosition(i);
        EXPECT_EQ(book.mode, NewBooksDefinition::MODE_PUZZLE) << book.key;
        EXPECT_TRUE(NewBooksDefinition::isPuzzleBook(book.key));
    }
    for (const auto& book : NewBooksDefinition::getNewBooksDefinition())
        EXPECT_EQ(book.imgAvailable, folder + "comingSoonBook.png") << "one cover for every book coming soon";
    // Reading the catalogue also hands its keys, in the same order, to the services that hold the
    // books in play.
    EXPECT_EQ(LogicServices::i().bookKeys(), keys());
}

TEST_F(NewBooksDefinitionTest, TheFileIsParsedOnceUnlessItGaveNoBooks) {
    loadCatalogue("<newbooks></newbooks>");
    NewBooksDefinition::getNewBooksFromXML();
    EXPECT_EQ(NewBooksDefinition::getNewBooksSize(), 0u);
    // An empty catalogue does not wipe the books in play; the built-in list stands until a read
    // gives at least one book.
    EXPECT_EQ(LogicServices::i().bookKeys(), LogicServices::BOOKS_AVAILABLE()) << "the books in play meanwhile";
    loadCatalogue(TWO);
    NewBooksDefinition::getNewBooksFromXML();
    EXPECT_EQ(keys(), (std::vector<std::string>{"Vellumar", "Pavina"})) << "an empty catalogue is read again";
    // This file loads like the others, but the two books already held keep it from being parsed.
    loadCatalogue(R"(<newbooks><book key="Other" mode="story"/></newbooks>)");
    NewBooksDefinition::getNewBooksFromXML();
    EXPECT_EQ(keys(), (std::vector<std::string>{"Vellumar", "Pavina"})) << "once read, it stays";
}

// Lookups are exact; a repeated key is listed twice but found first; a book without a mode is no puzzle book.
TEST_F(NewBooksDefinitionTest, LookupsAreExactAndTheFirstOfARepeatedKeyWins) {
    // Three entries with two distinct keys: the size is 3 and position 2 reaches the second
    // "Vellumar", while a lookup by key stops at position 0.
    loadCatalogue(R"(<newbooks>
        <book key="Vellumar" mode="story" text_lock="first"/>
        <book key="Pavina"/>
        <book key="Vellumar" mode="puzzle" text_lock="second"/>
    </newbooks>)");
    NewBooksDefinition::getNewBooksFromXML();
    EXPECT_EQ(NewBooksDefinition::getNewBookByKey("vellumar"), nullptr);
    ASSERT_NE(NewBooksDefinition::getNewBookByKey("Vellumar"), nullptr);
    EXPECT_EQ(NewBooksDefinition::getNewBookByKey("Vellumar")->textLock, "first");
    EXPECT_EQ(NewBooksDefinition::getNewBooksSize(), 3u);
    EXPECT_EQ(NewBooksDefinition::getNewBookByPosition(2).textLock, "second");
    EXPECT_EQ(NewBooksDefinition::getNewBookByKey("Pavina")->mode, "");
    EXPECT_FALSE(NewBooksDefinition::isPuzzleBook("Pavina")) << "no mode: a story book";
    EXPECT_FALSE(NewBooksDefinition::isPuzzleBook("Tobrel")) << "not in the catalogue: a story book";
    EXPECT_EQ(LogicServices::i().bookKeys(), (std::vector<std::string>{"Vellumar", "Pavina"})) << "each key once";
}

// An account made before the catalogue grew gets a record for each new book, the old records kept.
TEST_F(NewBooksDefinitionTest, TheAccountKeepsOneRecordPerCatalogueBook) {
    {
        // Made before the catalogue is loaded, and gone at the end of this block. What it stored
        // has to be found again by the second Account below.
        Account account;
        account.setLevels("Vellumar", platform::ObjectValue::parse(R"([{"stars":3,"score":900}])"));
    }
    loadShipped([](platform::LoaderQueue& q) { NewBooksDefinition::QueueXML(q); });
    NewBooksDefinition::getNewBooksFromXML();
    Account account;
    std::vector<std::string> held;
    for (const auto& [key, record] : account.books().items()) held.push_back(key);
    // Sorted so that the check does not depend on the order in which the records are held; the
    // expected list is therefore alphabetical, not in catalogue order.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<std::string>{"Corvessa", "Ombrast", "Pavina", "Tobrel", "Vellumar"}));
    // The single level set through the first account is still there, so adding the new books did
    // not replace the old record.
    EXPECT_EQ(account.getLevels("Vellumar").size(), 1u) << "the level won before";
}

} // namespace zarrow::test
