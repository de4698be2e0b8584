/*
 * Drives a Scrollbar beside a plain coloured list through setScroll, drags, arrows, swipes and
 * turns of the screen. Three scales meet here: stage coordinates for touches, position() along the
 * track from minY() 60 to maxY() 340, and scroll() from 0 to 1 over those 280 units. Listeners
 * collect the moved and stopped events by type, and updates collects the values given to the
 * update callback. Arrow and swipe steps take time, so the tests run frames before they read where
 * a step ended.
 */
#include "UiFixture.h"
#include "WidgetLayout.h"

#include "platform/display/Quad.h"
#include "ui/ScrollEvent.h"
#include "ui/Scrollbar.h"
#include "uiparser/FrameButton.h"

namespace zarrow::test {
namespace {

class ScrollbarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_atlas = widgetAtlas();
        m_node = platform::ObjectValue::parse(scrollBarJson("scrollBar", 900, 100));
        // The bar stands at x 900, y 100; drag() and the raw touches on the bar count with this
        // offset.
        m_bar = std::static_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_node, m_atlas.get()));
        Zarrow::i().uiHolder()->addChild(m_bar);
        for (const auto& type : {ScrollEvent::SCROLL_MOVED, ScrollEvent::SCROLL_STOPPED}) {
            // type has to be captured by value, because the handler runs long after the loop and
            // its reference have ended.
            m_listeners.push_back(BasicController::getInstance().addEventListener(
                type, [this, type](platform::Event&) { events.push_back(type); }));
        }
    }
    // A list of the given size beside the bar.
    std::unique_ptr<Scrollbar> make(double contentWidth, double contentHeight) {
        // A second call within a test makes a new list but uses the same m_bar, so a test that
        // disposes of the bar has to do so after its last call of make().
        m_content = std::make_shared<platform::Container>();
        m_content->addChild(std::make_shared<platform::Quad>(contentWidth, contentHeight, 0x203040));
        m_content->setPosition(100, 100);
        Zarrow::i().uiHolder()->addChild(m_content);
        auto bar = std::make_unique<Scrollbar>(m_bar, m_content);
        bar->setOnUpdate([this](double v) { updates.push_back(v); });
        return bar;
    }
    // A press on the bar dragged to y in the bar's own space, then let go.
    void drag(double toY) {
        // The slider's bounds are read anew for each drag, so the press lands inside it wherever
        // the last drag left it. A toY of 0 is stage y 100, the top of the bar.
        const auto slider = m_bar->getChildByName("sliderBtn")->getBounds(nullptr);
        m_native->touch(0, platform::TouchPhase::Began, slider.x + 20, slider.y + 20);
        m_native->touch(0, platform::TouchPhase::Moved, slider.x + 20, 100 + toY);
        m_native->touch(0, platform::TouchPhase::Ended, slider.x + 20, 100 + toY);
    }
    int count(const std::string& type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }

    std::shared_ptr<platform::TextureAtlas> m_atlas;
    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_bar;
    std::shared_ptr<platform::Container> m_content;
    std::vector<platform::EventListener> m_listeners;
    std::vector<std::string> events;
    std::vector<double> updates;
};

TEST_F(ScrollbarTest, TheEndsComeFromTheArrowsAndSetScrollClampsQuietly) {
    auto bar = make(300, 1000);
    EXPECT_DOUBLE_EQ(bar->minY(), 60);
    EXPECT_DOUBLE_EQ(bar->maxY(), 340);
    struct Case {
        double given, value;
    };
    for (const Case& c : {Case{1.5, 1}, Case{-2, 0}, Case{0.25, 0.25}}) {
        bar->setScroll(c.given);
        EXPECT_DOUBLE_EQ(bar->scroll(), c.value);
        EXPECT_DOUBLE_EQ(updates.back(), c.value);
        // The track is 280 long and starts at 60, and the slider's own y lies 20 above its
        // position: 0.25 gives 70 + 60 - 20 = 110.
        EXPECT_DOUBLE_EQ(bar->slider()->y(), c.value * 280 + 60 - 20);
    }
    // A full second passes, so a delayed stop event would show up as well as an immediate one.
    runFor(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollbarTest, DragsBeyondTheEndsGiveExactlyTheEndsAndOneStopFollows) {
    auto bar = make(300, 1000);
    // The scroll is 0 already, so this drag announces nothing; the single moved event counted
    // below comes from the second drag.
    drag(-50);
    EXPECT_DOUBLE_EQ(bar->scroll(), 0);
    drag(1000);
    EXPECT_DOUBLE_EQ(bar->scroll(), 1);
    EXPECT_EQ(count(ScrollEvent::SCROLL_MOVED), 1) << "only a changed value is announced";
    // The stop arrives between 0.15 and 0.35 s after the last change. The further second below
    // shows that it does not repeat.
    runFor(0.15, 0.05);
    EXPECT_EQ(count(ScrollEvent::SCROLL_STOPPED), 0);
    runFor(0.2, 0.05);
    EXPECT_EQ(count(ScrollEvent::SCROLL_STOPPED), 1);
    runFor(1, 0.05);
    EXPECT_EQ(count(ScrollEvent::SCROLL_STOPPED), 1);
}

TEST_F(ScrollbarTest, ArrowStepsStartFromWhereTheLastGot) {
    auto bar = make(300, 1000);
    tap(*bar->arrowDown());
    // The event comes with the tap itself, before the slider has had time to move.
    EXPECT_EQ(count(ScrollEvent::SCROLL_MOVED), 1);
    runFor(1.1);
    EXPECT_NEAR(bar->position(), 260, 1e-6) << "200 below the top end";
    // 260 + 200 = 460 lies past the end, so this step heads for 340. The next tap comes while it
    // is still under way and must end there too, without overshooting.
    tap(*bar->arrowDown());
    runFor(0.5);
    const double halfway = bar->position();
    EXPECT_GT(halfway, 260);
    tap(*bar->arrowDown());
    runFor(1.1);
    EXPECT_DOUBLE_EQ(bar->position(), 340) << "the bottom end is nearer than 200";
    EXPECT_DOUBLE_EQ(bar->scroll(), 1);
    tap(*bar->arrowUp());
    runFor(1.1);
    // One step back from the bottom end: 340 - 200 = 140.
    EXPECT_NEAR(bar->position(), 140, 1e-6);
}

TEST_F(ScrollbarTest, ShortContentHidesTheControlsButDragsStillCount) {
    // A list 200 high beside a bar 400 high has nothing to scroll.
    auto bar = make(300, 200);
    EXPECT_FALSE(bar->slider()->visible());
    EXPECT_FALSE(bar->arrowUp()->visible());
    m_native->touch(0, platform::TouchPhase::Began, 910, 150);
    m_native->touch(0, platform::TouchPhase::Moved, 910, 300);
    // Stage y 300 is 200 inside the bar, which gives 140 / 280 = 0.5 although no slider is
    // visible.
    EXPECT_NEAR(bar->scroll(), (200.0 - 60) / 280, 1e-9);
}

TEST_F(ScrollbarTest, TheBarsOwnTurnPicksTheListsDirectionUnderEitherOrientation) {
    struct Case {
        const char* name;
        double rotation, width, height;
        bool needed;
    };
    // The bar is 400 long: upright it stands 400 high, turned it lies 400 wide.
    const std::vector<Case> cases = {
        {"upright, a wide short list", 0, 600, 200, false},
        {"upright, a tall list", 0, 300, 1000, true},
        {"turned, a tall narrow list", -90, 300, 1000, false},
        {"turned, a wide list", -90, 1000, 100, true},
    };
    for (bool portrait : {false, true}) {
        // What counts is the list's size along the bar. For the turned bar a width of 300 stays
        // below 400, so the controls are hidden even though the list is 1000 high.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (portrait ? ", upright screen" : ", landscape screen"));
            turn(portrait);
            auto node = platform::ObjectValue::parse(scrollBarJson("turnedBar", 100, 500, c.rotation));
            auto barView = std::static_pointer_cast<platform::Container>(ClipParser::parseFromObject(node, m_atlas.get()));
            auto content = std::make_shared<platform::Container>();
            content->addChild(std::make_shared<platform::Quad>(c.width, c.height, 0x203040));
            Zarrow::i().uiHolder()->addChild(content);
            Zarrow::i().uiHolder()->addChild(barView);
            Scrollbar bar(barView, content);
            for (const auto& part : {bar.arrowUp(), bar.slider(), bar.arrowDown()}) EXPECT_EQ(part->visible(), c.needed);
            turn(!portrait);
            EXPECT_EQ(bar.slider()->visible(), c.needed) << "a turn of the screen changes nothing";
            // A swipe along the list, against its start, steps towards the end.
            const double along = -80;
            // The turned bar scrolls sideways, so its swipe runs from x 200 to 120; for the
            // upright bar it runs from y 90 to 10.
            const bool across = c.rotation != 0;
            m_native->touch(0, platform::TouchPhase::Began, 200, 90);
            m_native->touch(0, platform::TouchPhase::Moved, 200 + (across ? along : 0), 90 + (across ? 0 : along));
            m_native->touch(0, platform::TouchPhase::Ended, 200 + (across ? along : 0), 90 + (across ? 0 : along));
            runFor(1.1);
            // The swipe covers 80 but moves the bar by a full step, also in the cases where the
            // controls are hidden.
            EXPECT_NEAR(bar.position(), bar.minY() + Scrollbar::ARROW_STEP, 1e-6);
            // Stops this bar from reacting to the swipe of the next case, which adds a bar and a
            // list of its own.
            bar.dispose();
        }
    }
}

TEST_F(ScrollbarTest, AfterDisconnectOrDisposeNothingReacts) {
    // The round with disconnect() has to come first: both rounds share m_bar, and dispose()
    // disposes of that container too.
    for (bool dispose : {false, true}) {
        events.clear();
        auto bar = make(300, 1000);
        if (dispose) {
            bar->dispose();
            // The repeated call has to pass without effect.
            bar->dispose();
            EXPECT_TRUE(m_bar->isDisposed());
        } else {
            bar->disconnect();
            // On a connected bar the tap and the drag would each move the slider and change the
            // scroll.
            tap(*bar->arrowDown());
            drag(300);
            turn(true);
            turn(false);
        }
        runFor(1);
        EXPECT_TRUE(events.empty()) << dispose;
        EXPECT_DOUBLE_EQ(bar->scroll(), 0);
    }
}

TEST_F(ScrollbarTest, SwipesOverTheContentStepWithoutAnnouncing) {
    auto bar = make(300, 1000);
    // The list lies at 100, 100 and measures 300 by 1000, so the whole swipe stays on it. The
    // finger travels 100, and the bar takes one step from 60 to 260.
    m_native->touch(0, platform::TouchPhase::Began, 200, 400);
    m_native->touch(0, platform::TouchPhase::Moved, 200, 300);
    m_native->touch(0, platform::TouchPhase::Ended, 200, 300);
    runFor(1.1);
    EXPECT_NEAR(bar->position(), 260, 1e-6) << "upwards moves towards the end";
    // An arrow tap makes the same step but sends a moved event; code that relies on that event
    // does not hear of swipes.
    EXPECT_EQ(count(ScrollEvent::SCROLL_MOVED), 0);
}

} // namespace
} // namespace zarrow::test
