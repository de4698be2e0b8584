// The book's index over the shipped map pack and book files: the spread it opens at for the levels won, locked and
// open slots with their tooltips, turning, and a scene opened from an open slot and paged through.
#include "UiFixture.h"
#include "support/ZarrowTestAccess.h"

#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "logic/LevelSummaryVO.h"
#include "platform/display/TextField.h"
#include "progress/BookConfig.h"
#include "ui/Book/BookIndexScreen.h"
#include "ui/Book/BookSceneScreen.h"
#include "ui/Book/BookSlot.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

// A player who has won `won` levels of the book.
class WonLevelsLogic : public ScriptedLogic {
public:
    int32_t won = 0;
    void getLevelsData(const std::string&, LevelsCallback callback) override {
        std::vector<LevelSummaryVO> levels;
        for (int32_t i = 1; i <= won; ++i) levels.emplace_back(i, 3, 1000, std::vector<double>{});
        callback(levels);
    }
};

class BookIndexTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto queue = platform::LoaderQueue::make("mapPack");
        MapAtlasPack::i().queueAssets(*queue);
        bool loaded = false;
        m_loader = std::make_unique<Loader>(false);
        m_loader->load(queue, [&] { loaded = true; }, false);
        for (int i = 0; i < 20 && !loaded; ++i) frame();
        ASSERT_TRUE(loaded);
        bool registered = false;
        MapAtlasPack::i().registerAtlas([&] { registered = true; });
        runFor(1);
        ASSERT_TRUE(registered);
        m_queues.push_back(queue);
    }
    void TearDown() override {
        MapAtlasPack::i().dispose();
        UiFixture::TearDown();
    }
    std::shared_ptr<LogicFacade> makeLogic() override { return logic; }
    std::shared_ptr<BookIndexScreen> open(bool puzzle, int32_t won) {
        logic->won = won;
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

    std::shared_ptr<WonLevelsLogic> logic = std::make_shared<WonLevelsLogic>();
    std::unique_ptr<Loader> m_loader;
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
    EXPECT_NE(index->layout(), nullptr) << "the index stays";
    index->close();
}

} // namespace zarrow::test
