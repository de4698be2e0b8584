/*
 * Drives button, check box and tab controls with simulated touches and checks which frame they
 * show and which events they send. The touch tests build a control with control(), which parses a
 * small JSON clip and puts it on m_stage, then let touch() play the finger. Where events matter,
 * record() is called before the touches, because m_events holds just what was dispatched after the
 * listener was added. The image loader and the cursor are static state shared by the tests, so
 * TearDown resets both.
 */
#include "LayoutFixture.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "uiparser/CheckBox.h"
#include "uiparser/CustomCursor.h"
#include "uiparser/FrameButton.h"
#include "uiparser/Tab.h"

namespace zarrow::test {
namespace {

using platform::Event;
using platform::TouchPhase;

// Controls of 40x20 at (0, 0) on a stage; touches at (10, 10) are on them, at (200, 200) outside.
class FrameButtonTest : public LayoutFixture {
protected:
    void SetUp() override { m_atlas = atlas(); }
    // The loaders set by the tests capture locals of the test body by reference, so the static
    // loader is emptied here before another test could call it.
    void TearDown() override {
        FrameButton::setImageLoader({});
        CustomCursor::reset();
        LayoutFixture::TearDown();
    }

    // The single list {"box", "caption"} is reused for every frame, so a control looks the same in
    // each state and only its frame number or label tells the states apart. Without labels the
    // frames are known by number alone.
    template <typename T>
    std::shared_ptr<T> control(const std::string& name, int frames, const std::vector<std::string>& labels = {}) {
        auto c = parse<T>(clipJson(name, frames, R"({"name":"box"},{"name":"caption","text":"",)"
                                                 R"("font":"A","fontSize":10,"width":40,"height":20,"color":0,"align":"left"})",
                                   {{"box", "caption"}}, labels),
                          m_atlas.get());
        // Frames place the children at x = frame, so (15, 10) stays on them.
        m_stage.addChild(c);
        return c;
    }
    // Every call moves the clock on by half a second under the same touch id 1, so Began, Moved
    // and Ended of one test form one finger's gesture with rising times.
    void touch(TouchPhase phase, double x = 10, double y = 10) { m_stage.handleTouch(1, phase, x, y, m_t += 0.5); }
    // The listeners append to m_events in the order of dispatch, so a test can compare both the
    // kind and the sequence of events. The results are read from m_events, not from the return
    // value.
    std::vector<std::string> record(platform::EventDispatcher& d, std::initializer_list<std::string> types) {
        for (const auto& t : types) d.addEventListener(t, [this, t](Event&) { m_events.push_back(t); });
        return {};
    }

    std::shared_ptr<platform::TextureAtlas> m_atlas;
    platform::Stage m_stage{400, 400};
    std::vector<std::string> m_events;
    double m_t = 0;
};

// On a four-frame button, frame 3 is the pressed look and frame 1 the normal one. The click comes
// from a press and release that both land on the button.
TEST_F(FrameButtonTest, PressAndReleaseClicksOnce) {
    auto b = control<FrameButton>("okBtn", 4);
    record(*b, {FrameButton::CLICK});
    touch(TouchPhase::Began, 15);
    EXPECT_EQ(b->currentFrame(), 3);
    EXPECT_EQ(CustomCursor::current(), CustomCursor::HAND);
    touch(TouchPhase::Ended, 15);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(m_events, std::vector<std::string>{"click"});
}

TEST_F(FrameButtonTest, SlidingOffCancelsThePress) {
    auto b = control<FrameButton>("okBtn", 4);
    record(*b, {FrameButton::CLICK, FrameButton::ROLL_OUT});
    touch(TouchPhase::Began, 15);
    // Leaving the button ends the press for good: it returns to frame 1 and sends rollOut, and
    // sliding back before the release neither presses it again nor yields a click.
    touch(TouchPhase::Moved, 200, 200);
    EXPECT_EQ(b->currentFrame(), 1);
    touch(TouchPhase::Moved, 15);
    touch(TouchPhase::Ended, 15);
    EXPECT_EQ(m_events, std::vector<std::string>{"rollOut"});
}

TEST_F(FrameButtonTest, DisabledShowsLastLookAndSendsNothing) {
    auto b = control<FrameButton>("okBtn", 4);
    auto two = control<FrameButton>("smallBtn", 2);
    // Both buttons lie at (0, 0) and this one was added later, so it is hidden to leave the
    // touches to the first button.
    two->setVisible(false);
    record(*b, {FrameButton::CLICK, FrameButton::ROLL_OUT});
    b->setEnabled(false);
    EXPECT_EQ(b->currentFrame(), 4);
    touch(TouchPhase::Began, 15);
    touch(TouchPhase::Ended, 15);
    EXPECT_TRUE(m_events.empty());
    EXPECT_EQ(CustomCursor::current(), CustomCursor::AUTO);
    b->setEnabled(true);
    EXPECT_EQ(b->currentFrame(), 1);
    // The disabled look follows the number of frames: it was frame 4 for the four-frame button and
    // is frame 2 here.
    two->setEnabled(false);
    EXPECT_EQ(two->currentFrame(), 2);
}

TEST_F(FrameButtonTest, ToggleFlipsSelectedOnClick) {
    auto b = control<FrameButton>("okBtn", 4);
    // Selection is ignored until toggling is switched on, so this call leaves the button
    // unselected and the loop starts from false: the first click gives true, the second false.
    b->setSelected(true);
    EXPECT_FALSE(b->selected());
    b->setToogle(true);
    for (bool expected : {true, false}) {
        touch(TouchPhase::Began, 15);
        touch(TouchPhase::Ended, 15);
        EXPECT_EQ(b->selected(), expected);
        EXPECT_EQ(b->currentFrame(), 1);
    }
}

// With two lists for four frames, label$1 is on frames 1 and 3 and label$2 on frames 2 and 4. At
// frame 2 just label$2 is on display, so finding "Play" in both shows that the base name "label"
// also reaches instances that are not shown, without moving the playhead.
TEST_F(FrameButtonTest, SetTextReachesEveryFrame) {
    auto b = parse<FrameButton>(clipJson("okBtn", 4,
                                         R"({"name":"label$1","text":"","font":"A","fontSize":10,"width":40,)"
                                         R"("height":20,"color":0,"align":"left"},)"
                                         R"({"name":"label$2","text":"","font":"A","fontSize":10,"width":40,)"
                                         R"("height":20,"color":0,"align":"left"})",
                                         {{"label$1"}, {"label$2"}}),
                                m_atlas.get());
    b->gotoAndStop(2);
    b->setText("Play", "label");
    EXPECT_EQ(b->currentFrame(), 2);
    for (const char* n : {"label$1", "label$2"})
        EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(b->getInstance(n))->text(), "Play");
    b->setTextProperty("label", "color", 0xff0000);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(b->getInstance("label$1"))->color(), 0xff0000u);
}

// This clip has no child named "buttonTexture" to take the pictures. The callback must then run
// before loadButton returns, and the loader must not be asked for anything.
TEST_F(FrameButtonTest, LoadButtonWithoutHolderReportsFalseAtOnce) {
    int loads = 0;
    FrameButton::setImageLoader([&](const std::string&, const std::string&, auto) { ++loads; });
    auto b = control<FrameButton>("okBtn", 4);
    std::optional<bool> result;
    b->loadButton("offer", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    EXPECT_EQ(loads, 0);
}

TEST_F(FrameButtonTest, LoadButtonShowsLoadedLooks) {
    std::vector<std::string> paths;
    // This loader calls done straight away, so ok is already set when loadButton returns and no
    // waiting is needed.
    FrameButton::setImageLoader([&](const std::string& item, const std::string& path, auto done) {
        paths.push_back(item + ":" + path);
        done(m_atlas->getTexture("panel"));
    });
    auto b = parse<FrameButton>(clipJson("offerBtn", 4, R"({"name":"buttonTexture","clips":[{"name":"box"}]})",
                                         {{"buttonTexture"}}),
                                m_atlas.get());
    bool ok = false;
    b->loadButton("/map/offer", [&](bool v) { ok = v; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(paths.front(), "CustomButtonNormal:/map/offer_normal.png");
    auto holder = std::dynamic_pointer_cast<platform::Container>(b->getChildByName("buttonTexture"));
    // The pictures are added to the holder together and switched by visibility: index 1 shows
    // while index 2 stays hidden. The width of 40 is that of the "panel" region the loader hands
    // back.
    ASSERT_EQ(holder->numChildren(), 4);
    EXPECT_TRUE(holder->getChildAt(1)->visible());
    EXPECT_FALSE(holder->getChildAt(2)->visible());
    EXPECT_EQ(holder->getChildAt(1)->width(), 40);
}

// The box starts unselected, so the first tap selects it and the second clears it, with one change
// event each. After the release it shows the "over" variant of its state.
TEST_F(FrameButtonTest, CheckBoxFlipsOnEveryTap) {
    auto c = control<CheckBox>("soundChk", 5, {"on", "off", "onOver", "offOver", "disabled"});
    record(*c, {CheckBox::CHANGE});
    touch(TouchPhase::Began, 15);
    touch(TouchPhase::Ended, 15);
    EXPECT_TRUE(c->selected());
    EXPECT_EQ(c->currentFrameLabel(), "onOver");
    touch(TouchPhase::Began, 15);
    touch(TouchPhase::Ended, 15);
    EXPECT_FALSE(c->selected());
    EXPECT_EQ(c->currentFrameLabel(), "offOver");
    EXPECT_EQ(m_events.size(), 2u);
    c->setSelected(true);
    // Disabling also drops the selection. Enabling does not bring it back, so the box returns to
    // "off" although it was selected before.
    c->setEnabled(false);
    EXPECT_EQ(c->currentFrameLabel(), "disabled");
    EXPECT_FALSE(c->selected());
    c->setEnabled(true);
    EXPECT_EQ(c->currentFrameLabel(), "off");
}

// A tap on a tab just reports the change and leaves the frame alone. The look follows setSelected,
// which the owner is expected to call in answer to the event; a new tab starts out selected.
TEST_F(FrameButtonTest, TabReportsAndLetsItsOwnerSelect) {
    auto t = control<Tab>("shopTab", 3, {"on", "off", "disabled"});
    record(*t, {Tab::CHANGE});
    EXPECT_TRUE(t->selected());
    touch(TouchPhase::Began, 15);
    touch(TouchPhase::Ended, 15);
    EXPECT_EQ(m_events.size(), 1u);
    EXPECT_EQ(t->currentFrame(), 1);
    t->setSelected(true);
    EXPECT_EQ(t->currentFrame(), 1);
    t->setSelected(false);
    EXPECT_EQ(t->currentFrameLabel(), "off");
}

} // namespace
} // namespace zarrow::test
