/*
 * Checks the timeline of a clip: resolving frame arguments, stepping by time, firing labelled
 * frames and showing the right children on each frame. Clips are parsed from generated JSON and
 * moved either by direct jumps or by calling advanceTime by hand, which makes every step exact.
 * The time values assume 24 frames per second, and a step needs strictly more than one frame time,
 * which is why many of them carry a small surplus. Later tests cover how instances, nested clips
 * and shared frame records follow the playhead.
 */
#include "LayoutFixture.h"

#include "platform/display/DisplayEvent.h"
#include "platform/display/Quad.h"
#include "uiparser/FrameElementInfo.h"
#include "uiparser/FrameEvent.h"
#include "uiparser/FrameSprite.h"

namespace zarrow::test {
namespace {

using platform::DisplayObject;
using platform::Event;

class FrameSpriteTest : public LayoutFixture {
protected:
    // Ten frames of one picture "a"; frame 3 is labelled "@hit", frame 5 "mid".
    std::shared_ptr<FrameSprite> ten() {
        return parse<FrameSprite>(clipJson("anim", 10, R"({"name":"a"})", {{"a"}},
                                           {"", "", "@hit", "", "mid"}));
    }
};

TEST_F(FrameSpriteTest, ResolvesFrameArguments) {
    auto s = ten();
    struct Case {
        FrameSelector arg;
        // Zero means "not resolved". Numbers are cut to whole ones and clamped to 1..10, so 99
        // gives 10, -5 gives 1 and 2.7 gives 2, but 0 itself and NaN stay unresolved. A string can
        // match a label, as "mid" does, or hold a frame number, as "7" does.
        int32_t frame;
    } cases[] = {{99, 10}, {-5, 1}, {2.7, 2}, {"mid", 5}, {"7", 7}, {"nothing", 0}, {0, 0}, {"", 0},
                 {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(s->resolveFrame(c.arg), c.frame);
}

TEST_F(FrameSpriteTest, UnresolvedFramesOnlyStop) {
    auto s = ten();
    s->gotoAndPlay(4);
    // An unknown label keeps the playhead where it is, yet the stop or play half of the call still
    // takes effect.
    s->gotoAndStop("nothing");
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->currentFrame(), 4);
    s->gotoAndPlay("nothing");
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->currentFrame(), 4);

    s->gotoAndPlay(10);
    // Stepping past either end does not wrap: nextFrame on frame 10 stays there and stops
    // playback, and prevFrame on frame 1 stays too.
    s->nextFrame();
    EXPECT_EQ(s->currentFrame(), 10);
    EXPECT_FALSE(s->isPlaying());
    s->gotoAndStop(1);
    s->prevFrame();
    EXPECT_EQ(s->currentFrame(), 1);
    s->setCurrentFrame(0);
    EXPECT_EQ(s->currentFrame(), 1);
}

TEST_F(FrameSpriteTest, FiresEventFramesOnEveryWayIn) {
    auto s = ten();
    std::vector<std::string> labels;
    s->addEventListener(FrameEvent::ANIMATION_FRAME_EVENT,
                        [&](Event& e) { labels.push_back(static_cast<FrameEvent&>(e).frameLabel); });
    // The leading "@" marks an event frame and is taken off in the event, so "@hit" arrives as
    // "hit". The event belongs to entering the frame; the next two calls name the frame already
    // shown and add nothing.
    s->gotoAndStop(3);
    s->gotoAndStop("@hit"); // already there
    s->setCurrentFrame(3);
    EXPECT_EQ(labels, std::vector<std::string>{"hit"});
    s->gotoAndStop(1);
    s->play();
    s->advanceTime(3.0 / 24 + 0.001); // steps through 2 and 3
    EXPECT_EQ(labels.size(), 2u);
    EXPECT_EQ(s->currentFrame(), 4);

    // Looping from frame 10 back to frame 1 counts as entering frame 1, so its new label fires.
    s->setLabelToFrame("@loop", 1);
    s->gotoAndPlay(10);
    s->advanceTime(1.0 / 24 + 0.001);
    EXPECT_EQ(labels.back(), "loop");
}

TEST_F(FrameSpriteTest, StepsByFrameTimeAndKeepsTheRest) {
    auto s = ten();
    s->play();
    // One frame lasts 1/24 s, about 0.0417 s. In 0.1 s two steps fit, from frame 1 to 3, and the
    // remaining 0.0167 s or so is kept for the next call.
    s->advanceTime(0.1);
    EXPECT_EQ(s->currentFrame(), 3);
    EXPECT_NEAR(s->currentTime(), 0.1 - 2.0 / 24, 1e-9);
    auto fresh = ten();
    fresh->play();
    fresh->advanceTime(1.0 / 24); // exactly one frame time does not yet advance
    EXPECT_EQ(fresh->currentFrame(), 1);
}

TEST_F(FrameSpriteTest, NonLoopingRunCompletesOnItsLastFrame) {
    auto s = ten();
    s->setLoop(false);
    int completes = 0;
    s->addEventListener(platform::DisplayEvent::COMPLETE, [&](Event&) { ++completes; });
    const double step = 1.0 / 24 + 1e-4;
    s->gotoAndPlay(9);
    // Reaching frame 10 does not complete the run; the last frame first gets its full time, and
    // the next step fires COMPLETE and stops. Calling play() again on the last frame completes
    // once more after another step.
    s->advanceTime(step);
    EXPECT_EQ(s->currentFrame(), 10);
    EXPECT_EQ(completes, 0);
    s->advanceTime(step);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->currentFrame(), 10);
    s->play();
    s->advanceTime(step);
    EXPECT_EQ(completes, 2);
}

TEST_F(FrameSpriteTest, ListenerStopEndsTheStep) {
    auto s = ten();
    s->addEventListener(FrameEvent::ANIMATION_FRAME_EVENT, [&](Event&) { s->stop(); });
    s->play();
    // One second is worth more than twenty steps, but the listener stops the clip when "@hit"
    // fires on frame 3, and the rest of the time must not move it further.
    s->advanceTime(1.0);
    EXPECT_EQ(s->currentFrame(), 3);
}

TEST_F(FrameSpriteTest, FpsBelowOneBecomesOne) {
    FrameSprite s;
    for (double fps : {0.0, -3.0}) {
        s.setFps(fps);
        EXPECT_EQ(s.fps(), 1);
    }
}

// The third child repeats the name label$1 and is dropped, leaving two instances. The plain path
// "label" finds whichever of them the current frame shows: label$1 on frame 1, label$2 on frame 2.
TEST_F(FrameSpriteTest, DollarInstancesAreSeparateAndDuplicatesIgnored) {
    auto s = parse<FrameSprite>(clipJson("c", 2, R"({"name":"label$1"},{"name":"label$2"},{"name":"label$1"})",
                                         {{"label$1"}, {"label$2"}}));
    EXPECT_EQ(s->instances().size(), 2u);
    auto first = ClipParser::getChildByPath(*s, "label");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, s->getInstance("label$1"));
    EXPECT_EQ(first->x(), 1);
    s->gotoAndStop(2);
    EXPECT_EQ(ClipParser::getChildByPath(*s, "label"), s->getInstance("label$2"));
    EXPECT_EQ(s->numChildren(), 1);
}

TEST_F(FrameSpriteTest, FrameShowsExactlyItsInstancesInPlacementOrder) {
    auto s = parse<FrameSprite>(clipJson("c", 2, R"({"name":"a"},{"name":"b"})", {{"a", "b"}, {"b", "a"}}));
    auto stranger = std::make_shared<platform::Quad>(5, 5);
    s->addChild(stranger);
    DisplayObject* b = s->getInstance("b").get();
    // Entering a frame rebuilds the child list from its placements. The existing b moves to index
    // 0 ahead of a, and the quad added by hand is removed because no placement names it.
    s->gotoAndStop(2);
    ASSERT_EQ(s->numChildren(), 2);
    EXPECT_EQ(s->getChildAt(0).get(), b);
    EXPECT_EQ(s->getChildAt(1)->name(), "a");
    EXPECT_EQ(stranger->parent(), nullptr);
}

TEST_F(FrameSpriteTest, NestedClipFollowsItsParentsTimeline) {
    std::string inner = clipJson("inner", 4, R"({"name":"dot"})", {{"dot"}});
    std::vector<std::vector<std::string>> shows;
    // The inner clip is placed on frames 1 to 5 and absent from 6 to 8.
    for (int i = 0; i < 8; ++i) shows.push_back(i < 5 ? std::vector<std::string>{"inner"} : std::vector<std::string>{});
    auto outer = parse<FrameSprite>(clipJson("outer", 8, inner, shows));
    auto in = std::dynamic_pointer_cast<FrameSprite>(outer->getInstance("inner"));
    ASSERT_TRUE(in);
    EXPECT_TRUE(in->isPlaying()); // shown by the parent's first frame while it was built
    EXPECT_FALSE(outer->isPlaying());

    const double step = 1.0 / 24 + 1e-4;
    outer->play();
    for (int i = 0; i < 3; ++i) {
        outer->advanceTime(step);
        // The outer clip's advanceTime does not drive the inner one, so each is stepped by hand;
        // three steps take both from frame 1 to 4.
        in->advanceTime(step);
    }
    EXPECT_EQ(outer->currentFrame(), 4);
    EXPECT_TRUE(in->isPlaying());
    EXPECT_EQ(in->currentFrame(), 4);
    // Frame 6 does not show the inner clip, so it is stopped and rewound to frame 1. When the
    // outer clip loops and shows it again, it plays again.
    outer->gotoAndPlay(6);
    EXPECT_FALSE(in->isPlaying());
    EXPECT_EQ(in->currentFrame(), 1);
    outer->gotoAndPlay(8);
    outer->advanceTime(step); // loops back to 1
    EXPECT_TRUE(in->isPlaying());
}

TEST_F(FrameSpriteTest, CodeBuiltFramesCopyOnlyTheList) {
    auto& desc = node(clipJson("c", 2, R"({"name":"a"})", {{"a"}}));
    auto s = std::dynamic_pointer_cast<FrameSprite>(ClipParser::parseFromObject(desc, nullptr));
    FrameInfo extra;
    FrameElementInfo element("a", 77, 0);
    extra.addElementInfo(element);
    // The sprite has its own list of frames, so adding a third leaves two in the descriptor. The
    // frame records inside the list are still shared with it, as the last checks show.
    s->addFrame(extra);
    EXPECT_EQ(s->totalFrames(), 3);
    EXPECT_EQ(desc["frames"].size(), 2u);
    s->gotoAndStop(3);
    EXPECT_EQ(s->getInstance("a")->x(), 77);
    // Removing the frame on display moves the playhead to the new last frame, 2.
    s->removeFrame(3);
    EXPECT_EQ(s->totalFrames(), 2);
    EXPECT_EQ(s->currentFrame(), 2);
    // Showing a frame wrote the placement defaults into the shared record.
    EXPECT_EQ(desc["frames"][1]["props"][0]["alpha"], 1.0);
    EXPECT_TRUE(desc["frames"][0]["map"]["a"].get<bool>());
}

TEST_F(FrameSpriteTest, DisposeReachesInstancesNotShown) {
    auto s = parse<FrameSprite>(clipJson("c", 2, R"({"name":"a"},{"name":"b"})", {{"a"}, {"b"}}));
    // Instance b belongs to frame 2 and is not a child while frame 1 shows, so disposal has to go
    // through the instances and not just the children.
    auto b = s->getInstance("b");
    s->play();
    s->dispose();
    EXPECT_TRUE(b->isDisposed());
    EXPECT_FALSE(platform::Scheduler::i().contains(s.get()));
}

} // namespace
} // namespace zarrow::test
