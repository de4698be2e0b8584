// The book's index over the shipped map pack and book files: the spread it opens at for the levels won, locked and
// open slots with their tooltips, turning, and a scene opened from an open slot and paged through; a book file of the
// cache whose scenes name a picture they do not list or cannot load.
#include "BookFixture.h"

#include "Constants.h"
#include "DynamicCache/MobileCacheWriter.h"

#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "logic/LevelSummaryVO.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "progress/BookConfig.h"
#include "ui/Book/BookIndexScreen.h"
#include "ui/Book/BookSceneScreen.h"
#include "ui/Book/BookSlot.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class BookIndexTest : public BookFixture {
protected:
    std::shared_ptr<BookIndexScreen> open(bool puzzle, int32_t won) {
        wonLevels(won);
        std::shared_ptr<BookIndexScreen> screen;
        if (puzzle) screen = std::make_shared<BookPuzzlesScreen>();
        else screen = std::make_shared<BookScreen>();
        screen->loadAndDisplay(true, false);
        runFor(1.5);
        EXPECT_NE(screen->layout(), nullptr) << "the index is built";
        return screen;
    }
    static std::string tooltip(const BookSlot& slot) {
        auto* box = dynamic_cast<platform::Container*>(slot.tooltip().get());
        auto field = box ? std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*box, "tooltip_label.text_efct"))
                         : nullptr;
        return field ? field->text() : "";
    }
};

} // namespace

TEST_F(BookIndexTest, TheStoryIndexOpensAtTheSpreadOfTheFirstLockedScene) {
    ZarrowTestAccess::setBook(Zarrow::i(), "Vellumar");
    auto index = open(false, 86);
    ASSERT_NE(index->layout(), nullptr);
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_BOOK);
    EXPECT_EQ(index->currentPage(), 2);
    ASSERT_EQ(index->slots().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(index->slots()[i]->sceneIndex(), static_cast<int32_t>(7 + i));
        EXPECT_FALSE(index->slots()[i]->locked()) << 7 + i;
    }
    EXPECT_TRUE(index->prevButton()->enabled());
    EXPECT_TRUE(index->nextButton()->enabled());
    expectMatchesAppGolden(render(), "book_index_spread");
    index->turn(+2);
    EXPECT_EQ(index->slots()[0]->sceneIndex(), 13);
    EXPECT_TRUE(index->slots()[0]->locked());
    EXPECT_EQ(tooltip(*index->slots()[0]), "Complete level 87 to play this scene.");
    EXPECT_EQ(index->slots()[0]->thumbnailUrl(), "content/v1.65/progress/Books/Vellumar/book/scene13Locked.png");
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(index->slots()[i]->sceneIndex(), 0) << "hidden";
        EXPECT_FALSE(index->slots()[i]->button()->touchable());
    }
    EXPECT_FALSE(index->nextButton()->enabled());
    EXPECT_TRUE(index->prevButton()->enabled());
    index->close();
}

TEST_F(BookIndexTest, TooltipsGiveTheLevelAsTheMapShowsIt) {
    EXPECT_EQ(BookSlot::tooltipFor(4), "Complete level 04 to play this scene.");
    ZarrowTestAccess::setBook(Zarrow::i(), "Pavina");
    ZarrowTestAccess::setBookInitialLevel(Zarrow::i(), 87);
    auto index = open(true, 0);
    ASSERT_NE(index->layout(), nullptr);
    EXPECT_EQ(index->currentPage(), 0);
    EXPECT_TRUE(index->slots()[1]->locked());
    EXPECT_EQ(tooltip(*index->slots()[1]), "Complete level 100 to play this scene.") << "puzzle 2 unlocks at 13, + 87";
    index->close();
}

TEST_F(BookIndexTest, AnOpenSceneOpensOnceAndItsPagesTurn) {
    ZarrowTestAccess::setBook(Zarrow::i(), "Vellumar");
    auto index = open(false, 4);
    ASSERT_NE(index->layout(), nullptr);
    BookSlot& first = *index->slots()[0];
    ASSERT_FALSE(first.locked());
    runFor(1);
    const int32_t textures = platform::Texture::liveCount();
    tap(*first.button());
    tap(*first.button());
    runFor(1.5);
    BookSceneScreen* viewer = first.viewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->layout(), nullptr) << "the scene's shipped pictures load";
    EXPECT_EQ(viewer->holder()->numChildren(), 1) << "page 1: the background";
    EXPECT_FALSE(viewer->prevButton()->enabled());
    EXPECT_TRUE(viewer->nextButton()->enabled());
    viewer->turn(+3);
    EXPECT_EQ(viewer->currentPage(), 3);
    EXPECT_EQ(viewer->holder()->numChildren(), 5);
    EXPECT_FALSE(viewer->nextButton()->enabled());
    viewer->exit();
    EXPECT_TRUE(viewer->isDisposed());
    EXPECT_EQ(platform::Texture::liveCount(), textures) << "the scene's pictures go with it";
    EXPECT_NE(index->layout(), nullptr) << "the index stays";
    index->close();
}

// A back press while a scene or the index loads: nothing of it shows afterwards and the loading clock goes. After a
// scene the index stays usable, its slot opening a new viewer; the index itself gives way to the map.
TEST_F(BookIndexTest, ABackPressWhileAScreenLoadsShowsNothingOfIt) {
    ZarrowTestAccess::setBook(Zarrow::i(), "Vellumar");
    wonLevels(4);
    auto index = open(false, 4);
    ASSERT_NE(index->layout(), nullptr);
    BookSlot& first = *index->slots()[0];
    tap(*first.button());
    BookSceneScreen* viewer = first.viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(loadingShown());
    runFor(JITScreen::LOAD_DELAY);
    backKey();
    runFor(1.5);
    EXPECT_TRUE(viewer->isDisposed());
    EXPECT_EQ(viewer->layout(), nullptr) << "never shown";
    EXPECT_FALSE(loadingShown()) << "the clock and its blocker are gone";
    EXPECT_FALSE(index->closed());
    tap(*first.button());
    runFor(1.5);
    ASSERT_NE(first.viewer(), nullptr);
    EXPECT_FALSE(first.viewer()->isDisposed());
    EXPECT_NE(first.viewer()->layout(), nullptr) << "a new viewer opens";
    backKey();
    EXPECT_TRUE(first.viewer()->isDisposed());
    backKey();
    EXPECT_TRUE(index->closed()) << "the next back press is the index's";

    // The index itself, closed before its book file is read.
    auto early = std::make_shared<BookScreen>();
    early->loadAndDisplay(true, false);
    EXPECT_TRUE(loadingShown());
    backKey();
    runFor(1.5);
    EXPECT_TRUE(early->closed());
    EXPECT_EQ(early->layout(), nullptr);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
}

// A book file of the cache over the shipped one: the first page of scene 1 names a picture that the scene's list does
// not hold, and the pictures of scene 2 are nowhere. The page shows the pictures that were loaded; the prompt's Skip
// closes the viewer and takes its name off the back-key stack, so that the next back press closes the index.
TEST_F(BookIndexTest, APageShowsOnlyItsListedPicturesAndSkipLeavesTheNextBackPressToTheIndex) {
    ZarrowTestAccess::setBook(Zarrow::i(), "Vellumar");
    const std::string book = R"(<?xml version="1.0" encoding="utf-8"?>
<book>
  <index>
    <page title="Pellanland">
      <scene index="1"><name>book.slot.id.1</name><img>content/v[VERSION]/progress/Books/Vellumar/book/scene01.png</img><unlock>1</unlock></scene>
      <scene index="2"><name>book.slot.id.2</name><img>content/v[VERSION]/progress/Books/Vellumar/book/scene02.png</img><unlock>2</unlock></scene>
      <scene index="3"><name>book.slot.id.3</name><img>content/v[VERSION]/progress/Books/Vellumar/book/scene03.png</img><unlock>50</unlock></scene>
    </page>
  </index>
  <scenes>
    <scene index="1">
      <assets path="content/v[VERSION]/progress/Books/Vellumar/storyCharacters/stage1/">
        <asset file="background.png"/>
        <asset file="object1.png"/>
      </assets>
      <page><asset file="background.png"/><asset file="unlisted.png"/><caption>story.id.1</caption></page>
      <page><asset file="background.png"/><asset file="object1.png"/><caption>story.id.2</caption></page>
    </scene>
    <scene index="2">
      <assets path="content/v[VERSION]/progress/Books/Vellumar/unshipped/">
        <asset file="background.png"/>
      </assets>
      <page><asset file="background.png"/><caption>story.id.5</caption></page>
    </scene>
  </scenes>
</book>
)";
    MobileCacheWriter::inSlot()->cacheBinary("content/v" + Constants::VERSION + "/progress/Books/Vellumar/book.xml",
                                             std::span(reinterpret_cast<const uint8_t*>(book.data()), book.size()));
    auto index = open(false, 4);
    ASSERT_NE(index->layout(), nullptr);
    ASSERT_FALSE(index->slots()[1]->locked()) << "the cached book file is the one read: scene 2 opens at level 2";

    BookSlot& first = *index->slots()[0];
    tap(*first.button());
    runFor(1.5);
    BookSceneScreen* viewer = first.viewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->layout(), nullptr);
    EXPECT_EQ(viewer->holder()->numChildren(), 1) << "the unlisted picture is left out, the background shows";
    viewer->turn(+1);
    EXPECT_EQ(viewer->holder()->numChildren(), 2);
    viewer->exit();

    BookSlot& second = *index->slots()[1];
    tap(*second.button());
    runFor(1.5);
    BookSceneScreen* missing = second.viewer();
    ASSERT_NE(missing, nullptr);
    ASSERT_NE(missing->prompt(), nullptr) << "a picture that does not load brings the offline prompt";
    EXPECT_EQ(missing->layout(), nullptr);
    EXPECT_FALSE(loadingShown());
    tap(*missing->prompt()->cancelBtn());
    runFor(1);
    EXPECT_TRUE(missing->isDisposed()) << "Skip";
    EXPECT_FALSE(index->closed()) << "the index stays on screen";
    backKey();
    EXPECT_TRUE(index->closed()) << "the skipped viewer is off the stack: this back press is the index's";
}

} // namespace zarrow::test
