// The book selection as books mode opens it over the shipped catalogue and pack: both layout variants turn
// together, a locked or coming-soon book shows its popup, and Play opens the map of the book in front once.
#include "UiFixture.h"

#include "ui/BooksUIFacade.h"
#include "ui/DualScreenHelper.h"
#include "ui/NewBooks/NewBooksCarrousel.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "ui/NewBooks/NewBooksScreen.h"
#include "ui/NewBooks/NewBooksSelector.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class NewBooksScreenTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadShipped([](platform::LoaderQueue& q) { NewBooksDefinition::QueueXML(q); });
        NewBooksDefinition::getNewBooksFromXML();
        // The server's list with the first book completed: two playable books, three coming soon.
        m_logic->unlockedBooks = platform::ObjectValue::parse(R"([
            {"name":"Vellumar","unlocked":true,"enabled":true,"level":0},
            {"name":"Pavina","unlocked":true,"enabled":true,"level":87},
            {"name":"Tobrel","unlocked":false,"enabled":false,"level":207},
            {"name":"Corvessa","unlocked":false,"enabled":false,"level":207},
            {"name":"Ombrast","unlocked":false,"enabled":false,"level":207}])");
    }
    NewBooksScreen& open() {
        Zarrow::i().displayNewBooks(false, false);
        runFor(1);
        EXPECT_NE(NewBooksScreen::current(), nullptr);
        return *NewBooksScreen::current();
    }
    static std::shared_ptr<platform::DisplayObject> part(NewBooksScreen& s, const std::string& path, bool portrait) {
        return ClipParser::getChildByPath(*s.layout(), std::string(portrait ? "portrait." : "landscape.") + path);
    }
};

} // namespace

TEST_F(NewBooksScreenTest, TheLastPlayableBookStandsInFrontInBothVariants) {
    NewBooksScreen& screen = open();
    ASSERT_NE(screen.layout(), nullptr) << "the pack loaded";
    ASSERT_EQ(screen.selectors().size(), 2u);
    EXPECT_EQ(screen.covers().textureCount(), 3u) << "a texture per cover file shown: two books and the coming-soon cover they share";
    for (const auto& selector : screen.selectors()) EXPECT_EQ(selector->selection().key, "Pavina");
    runFor(0.5);
    expectMatchesAppGolden(render(), "books_carrousel_landscape");
    turn(true);
    runFor(0.2);
    expectMatchesAppGolden(render(), "books_carrousel_portrait");
    turn(false);
}

TEST_F(NewBooksScreenTest, AComingSoonBookShowsItsPopupAndPlayOpensTheBookInFrontOnce) {
    NewBooksScreen& screen = open();
    ASSERT_NE(screen.layout(), nullptr);
    screen.turn(-1);
    runFor(0.3);
    for (const auto& selector : screen.selectors()) EXPECT_EQ(selector->selection().key, "Tobrel");
    EXPECT_TRUE(part(screen, "selector.popup", false)->visible());
    EXPECT_TRUE(part(screen, "selector.popup", true)->visible()) << "the variants turn together";
    auto play = std::dynamic_pointer_cast<FrameButton>(part(screen, "selector.playBtn", false));
    ASSERT_NE(play, nullptr);
    tap(*play);
    runFor(0.2);
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_NEWBOOKS) << "a coming-soon book does not open";
    screen.turn(+1);
    runFor(0.3);
    EXPECT_FALSE(part(screen, "selector.popup", false)->visible());
    tap(*play);
    tap(*play);
    runFor(0.2);
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
    EXPECT_EQ(Zarrow::i().book(), "Pavina");
    EXPECT_EQ(Zarrow::i().bookInitialLevel(), 87);
    EXPECT_EQ(NewBooksScreen::current(), nullptr);
}

// The server may list a book this build's catalogue does not know (no cover, no mode): the carrousel leaves it off
// and keeps the others in the list's order, the last playable one in front.
TEST_F(NewBooksScreenTest, ABookTheCatalogueDoesNotKnowIsLeftOff) {
    m_logic->unlockedBooks = platform::ObjectValue::parse(R"([
        {"name":"Vellumar","unlocked":true,"enabled":true,"level":0},
        {"name":"Quillmoor","unlocked":true,"enabled":true,"level":87},
        {"name":"Pavina","unlocked":true,"enabled":true,"level":87},
        {"unlocked":true,"enabled":true},
        {"name":"Tobrel","unlocked":false,"enabled":false,"level":207}])");
    NewBooksScreen& screen = open();
    ASSERT_NE(screen.layout(), nullptr);
    for (const auto& selector : screen.selectors()) {
        std::vector<std::string> names;
        for (const auto& entry : selector->carrousel()->entries()) names.push_back(entry.name);
        EXPECT_EQ(names, (std::vector<std::string>{"Vellumar", "Pavina", "Tobrel"}));
        EXPECT_EQ(selector->selection().key, "Pavina");
    }
}

} // namespace zarrow::test
