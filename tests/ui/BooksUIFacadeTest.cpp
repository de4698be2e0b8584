#include "UiFixture.h"

#include "loading/QueueAssetsLoader.h"
#include "ui/BooksUIFacade.h"
#include "ui/MessagePopup.h"
#include "ui/NewBooks/NewBooksScreen.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/StackScreens.h"
#include "uiparser/FrameButton.h"

namespace zarrow::test {
namespace {

class BooksUIFacadeTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // One unlocked book is the default, so the retry popup comes up only in the test that
        // empties this list.
        m_logic->unlockedBooks = platform::ObjectValue::parse(R"([{"name":"Vellumar","unlocked":true}])");
    }
    BooksUIFacade& facade() { return *Zarrow::i().booksUIFacade(); }
    // Frames until the popup's fade-out has run.
    void tapAndFade(const platform::DisplayObject& button) {
        tap(button);
        runFor(0.6);
    }
};

TEST_F(BooksUIFacadeTest, AfterTheLogoTheStartMenuComesOverTheLoadingScreenThenTheBooks) {
    Zarrow::i().displayNewBooks(true, true);
    runFor(0.5);
    ASSERT_NE(facade().preMapMenu(), nullptr);
    ASSERT_NE(facade().preMapMenu()->layout(), nullptr);
    EXPECT_TRUE(Zarrow::i().isLoadingScreen());
    EXPECT_EQ(NewBooksScreen::current(), nullptr);
    tap(*facade().preMapMenu()->playBtn());
    runFor(0.5);
    ASSERT_NE(NewBooksScreen::current(), nullptr);
    EXPECT_EQ(NewBooksScreen::current()->unlockedBooks(), m_logic->unlockedBooks);
    EXPECT_FALSE(Zarrow::i().isLoadingScreen());
    EXPECT_TRUE(StackScreens::i().stackScreens().empty()) << "the book selection empties the stack";
    EXPECT_EQ(facade().preMapMenu()->layout(), nullptr);
}

TEST_F(BooksUIFacadeTest, ComingBackFromABookShowsNoMenuAndConnectsOnlyWhenAsked) {
    // Both cases run in one test, one after the other, so the connection counter is set back to 0
    // on each turn.
    for (bool connectAtStart : {false, true}) {
        m_logic->platformFacade->connectedBefore = connectAtStart;
        m_logic->platformFacade->connects = 0;
        Zarrow::i().displayNewBooks(false, false);
        runFor(0.5);
        EXPECT_EQ(facade().preMapMenu(), nullptr);
        ASSERT_NE(NewBooksScreen::current(), nullptr) << connectAtStart;
        EXPECT_EQ(m_logic->platformFacade->connects, connectAtStart ? 1 : 0);
        EXPECT_FALSE(Zarrow::i().isLoadingScreen());
    }
}

TEST_F(BooksUIFacadeTest, NoUnlockedBookOfflineOffersRetryAndCancelShowsTheMap) {
    m_logic->unlockedBooks = platform::ObjectValue::array();
    Zarrow::i().displayNewBooks(false, false);
    runFor(0.5);
    // An empty list leads to one sync, and the popup follows when that fails.
    EXPECT_EQ(m_logic->syncs, 1);
    ASSERT_NE(facade().retryPopup(), nullptr);
    EXPECT_TRUE(facade().retryPopup()->retryBtn()->visible());
    // With the X hidden, Retry and Cancel are the ways out of the popup.
    EXPECT_FALSE(facade().retryPopup()->xBtn()->visible());
    tapAndFade(*facade().retryPopup()->retryBtn());
    EXPECT_EQ(m_logic->reconnections, 1);
    ASSERT_NE(facade().retryPopup(), nullptr) << "a further failure shows a new popup";
    // The reconnection works and the list is read again, now with a book.
    m_logic->syncSucceeds = true;
    m_logic->unlockedBooks = platform::ObjectValue::parse(R"([{"name":"Vellumar"}])");
    // Taken just before the tap, so that the check below counts only the read which follows the
    // successful reconnection.
    const int reads = m_logic->unlockedReads;
    tapAndFade(*facade().retryPopup()->retryBtn());
    EXPECT_EQ(m_logic->unlockedReads, reads + 1);
    runFor(0.5);
    EXPECT_NE(NewBooksScreen::current(), nullptr);

    // Cancel leads to the map rather than leaving the loading screen up.
    m_logic->syncSucceeds = false;
    // The list is emptied again, as the book set above would open the selection instead of the
    // popup.
    m_logic->unlockedBooks = platform::ObjectValue::array();
    Zarrow::i().displayNewBooks(false, false);
    runFor(0.5);
    ASSERT_NE(facade().retryPopup(), nullptr);
    tapAndFade(*facade().retryPopup()->cancelBtn());
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
}

} // namespace
} // namespace zarrow::test
