/*
 * Checks how screens, the stack of their names and the back key work together, and how a screen's
 * on-demand load runs. A screen enters the stack when it is constructed. A back press goes through
 * AndroidExitHelper to the top entry, and with an empty stack it asks to quit. The loading tests
 * run time past the delay before a load and then look at the indicator, the content and the error
 * notice. The Screen class notes the calls it receives in public fields, which the tests read.
 */
#include "UiFixture.h"

#include "AndroidExitHelper.h"
#include "loading/Loader.h"
#include "ui/CloseScreenEvent.h"
#include "ui/JITScreen.h"
#include "ui/MessagePopup.h"
#include "ui/StackScreens.h"

#include <string>
#include <vector>

namespace zarrow::test {
namespace {

// A screen that records what the framework does to it.
class Screen : public JITScreen {
public:
    explicit Screen(std::string name, bool closesOnBack = true, std::vector<std::string> files = {})
        : JITScreen(std::move(name)), m_closesOnBack(closesOnBack), m_files(std::move(files)) {}
    // The base runs first, so onBack sees the stack as the base left it. closed is set for a back
    // press alone; destroyScreen(false) leaves it as it was.
    void destroyScreen(bool fromBackKey) override {
        JITScreen::destroyScreen(fromBackKey);
        if (fromBackKey) {
            ++backPresses;
            if (m_closesOnBack) closed = true;
            if (onBack) onBack();
        }
    }
    int backPresses = 0;
    bool closed = false;
    bool built = false;
    bool contentDuringBuild = false;
    bool indicatorDuringBuild = false;
    std::function<void()> onBack;

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override {
        for (const auto& f : m_files) queue.append(platform::LoaderKind::Bytes, f, f);
    }
    void onAssetsLoaded() override {
        built = true;
        // Has to be looked up here, because the content is released after the build. With no files
        // there is nothing to find, and the flag is simply true.
        contentDuringBuild = m_files.empty() || loadedContent(m_files.front()) != nullptr;
        indicatorDuringBuild = IntermediateLoading::instance() && IntermediateLoading::instance()->shown();
    }

private:
    bool m_closesOnBack;
    std::vector<std::string> m_files;
};

class ScreenFrameworkTest : public UiFixture {
protected:
    void back() { m_exit.closeApplication(); }
    const std::vector<std::string>& stack() { return StackScreens::i().stackScreens(); }
    AndroidExitHelper m_exit;
};

TEST_F(ScreenFrameworkTest, EachBackPressClosesTheTopScreenThenAsksToQuit) {
    // Construction order is stack order, the last one on top. Three presses empty the stack and
    // the fourth brings the question.
    Screen map("mapSettingsLike"), pregame("pregame"), shop("ShopScreen");
    ASSERT_EQ(stack(), (std::vector<std::string>{"mapSettingsLike", "pregame", "ShopScreen"}));
    back();
    EXPECT_TRUE(shop.closed);
    EXPECT_FALSE(pregame.closed);
    EXPECT_EQ(stack(), (std::vector<std::string>{"mapSettingsLike", "pregame"}));
    back();
    EXPECT_TRUE(pregame.closed);
    EXPECT_EQ(shop.backPresses, 1) << "a closed screen no longer hears the back key";
    back();
    EXPECT_TRUE(map.closed);
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(m_dialog->asked().empty());
    back();
    ASSERT_EQ(m_dialog->asked().size(), 1u);
    EXPECT_EQ(m_dialog->asked()[0].question, "Do you want to quit Zarrow?");
}

TEST_F(ScreenFrameworkTest, AScreenOpenedDuringAPressIsNotClosedByIt) {
    Screen first("first");
    std::unique_ptr<Screen> opened;
    // The new screen joins the stack while the press is still being handled. If it heard that
    // press too, it would close as soon as it opened.
    first.onBack = [&] { opened = std::make_unique<Screen>("popupOfTheClose"); };
    back();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->backPresses, 0);
    EXPECT_EQ(stack(), (std::vector<std::string>{"popupOfTheClose"}));
    back();
    EXPECT_TRUE(opened->closed);
}

TEST_F(ScreenFrameworkTest, AScreenThatStaysLosesItsEntryAndTheNextPressGoesBelow) {
    // menu is on top and ignores the press, but its entry goes all the same. The second press
    // therefore reaches pregame, and menu still counts one.
    Screen below("pregame"), menu("PreMapMenu", false);
    back();
    EXPECT_FALSE(menu.closed);
    EXPECT_EQ(stack(), (std::vector<std::string>{"pregame"}));
    back();
    EXPECT_EQ(menu.backPresses, 1);
    EXPECT_TRUE(below.closed);
    // Shown again, it takes part once more.
    menu.pushStackScreen();
    back();
    EXPECT_EQ(menu.backPresses, 2);
}

TEST_F(ScreenFrameworkTest, OfTwoScreensSharingANameTheNewerCloses) {
    Screen older("book"), middle("other"), newer("book");
    back();
    EXPECT_TRUE(newer.closed);
    EXPECT_FALSE(older.closed);
    EXPECT_EQ(stack(), (std::vector<std::string>{"book", "other"}));
    // Closing the older by its own button takes its own entry, not a newer one's.
    Screen third("book");
    // The stack is book, other, book at this point. Removal by name takes the lowest book, the
    // older screen's own; taking the top one would cost the third screen its entry, and the next
    // press would miss it.
    older.destroyScreen(false);
    EXPECT_EQ(stack(), (std::vector<std::string>{"other", "book"}));
    back();
    EXPECT_TRUE(third.closed);
}

TEST_F(ScreenFrameworkTest, StackOperationsOnMissingNamesChangeNothing) {
    auto& s = StackScreens::i();
    EXPECT_FALSE(s.popStackScreens("a"));
    s.push("a");
    s.push("b");
    s.push("a");
    EXPECT_FALSE(s.popStackScreens("b")) << "only the top";
    s.removeStackScreens("x");
    // From a, b, a the first a goes, which leaves b, a. Removing the last one would leave a, b.
    s.removeStackScreens("a");
    EXPECT_EQ(s.stackScreens(), (std::vector<std::string>{"b", "a"}));
    // Leaves b, an entry with no Screen object behind it, for the press below.
    EXPECT_TRUE(s.popStackScreens("a"));
    // A panel's own entry closes with any press, whoever listens.
    int heard = 0;
    BasicController::getInstance().addEventListener(CloseScreenEvent::CLOSE_EVENT, [&](platform::Event&) { ++heard; });
    back();
    EXPECT_EQ(heard, 1);
}

TEST_F(ScreenFrameworkTest, OnDemandLoadsRunAfterTheirDelayWithTheIndicatorAsAsked) {
    buildIndicator();
    ASSERT_NE(IntermediateLoading::instance(), nullptr);
    const std::string layout = "content/v1.65/atlas/android_16_9/intermediateLoading.sym";
    struct Case {
        bool show, hide, indicatorDuring, indicatorAfter;
    };
    // show puts the indicator up at the call, and hide takes it down before the build. With show
    // but no hide it stays up during the build and after it, until something calls hide().
    for (const Case& c : {Case{true, true, false, false}, Case{true, false, true, true}, Case{false, false, false, false}}) {
        Screen screen("s", true, {layout});
        screen.loadAndDisplay(c.show, c.hide);
        EXPECT_EQ(IntermediateLoading::instance()->shown(), c.show);
        runFor(0.15);
        EXPECT_FALSE(screen.built) << "the load starts 0.2 s later";
        // Makes 0.45 s in total, past the delay and with time left for the load itself.
        runFor(0.3);
        ASSERT_TRUE(screen.built) << c.show << c.hide;
        EXPECT_TRUE(screen.contentDuringBuild);
        EXPECT_EQ(screen.indicatorDuringBuild, c.indicatorDuring);
        EXPECT_EQ(IntermediateLoading::instance()->shown(), c.indicatorAfter);
        EXPECT_EQ(platform::LoaderQueue::findLoaded(layout), nullptr) << "released after the build";
        // The second case leaves the indicator up, while the third expects it down from the start.
        IntermediateLoading::hide();
    }
    // Nothing queued: the completion still comes.
    Screen empty("empty");
    empty.loadAndDisplay(false, false);
    runFor(0.3);
    EXPECT_TRUE(empty.built);
}

TEST_F(ScreenFrameworkTest, AFailedLoadHidesTheIndicatorShowsTheNoticeAndClosesTheScreen) {
    buildIndicator();
    Screen screen("s", true, {"content/v1.65/atlas/android_16_9/missing.sym"});
    screen.loadAndDisplay();
    runFor(0.5);
    EXPECT_FALSE(screen.built);
    EXPECT_FALSE(IntermediateLoading::instance()->shown());
    // Since this flag is set for a back press alone, the failed load closes the screen through
    // destroyScreen(true).
    EXPECT_TRUE(screen.closed);
    ASSERT_EQ(MessagePopup::openCount(), 1);
    EXPECT_EQ(MessagePopup::current()->text(), Loader::CONNECTION_ERROR_TEXT);
    // The failed screen's entry is gone and the notice has one of its own, so the next back press
    // would meet the notice.
    EXPECT_EQ(stack(), (std::vector<std::string>{"MessagePopup"}));
}

TEST_F(ScreenFrameworkTest, AScreenDroppedWhileItsLoadWaitsIsNeverCalled) {
    auto screen = std::make_unique<Screen>("s");
    screen->loadAndDisplay(false, false);
    // Dropped before the delay is over. If the waiting load still called the screen, the frames
    // below would reach a destroyed object; getting through them is the whole check.
    screen.reset();
    runFor(0.5);
    SUCCEED();
}

} // namespace
} // namespace zarrow::test
