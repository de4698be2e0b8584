/*
 * Drives movie clips by explicit time steps and checks the frames, textures and COMPLETE events
 * that result, without a real clock. clip builds the clips under test, and the last test lets a
 * Scheduler pass the time on instead of calling the clip directly.
 */
#include "DisplayTestUtil.h"

#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"

#include <gtest/gtest.h>

namespace zarrow::platform {
namespace {

// Frame i is 4 + i wide, so the width tells which frame is shown: frame 3 gives 7.
std::shared_ptr<MovieClip> clip(int frames, double fps) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < frames; ++i) textures.push_back(test::solidTexture(4 + i, 4));
    return std::make_shared<MovieClip>(textures, fps);
}

TEST(MovieClip, CompletesAfterTheLastFrameHasShownOneFrameTime) {
    auto c = clip(4, 10); // 0.1 s per frame
    c->setLoop(false);
    int completes = 0;
    c->addEventListener(DisplayEvent::COMPLETE, [&](Event&) { ++completes; });
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        c->advanceTime(0.1);
        frames.push_back(c->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_EQ(completes, 1) << "once, at 0.4 s: the last frame shown from 0.3 s for one frame time";
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->texture(), c->frames()[3]);
    EXPECT_DOUBLE_EQ(c->width(), 7) << "the image takes each frame's texture";
    c->play(); // a finished clip starts again
    EXPECT_EQ(c->currentFrame(), 0);
    // A single step longer than the clip's 0.4 s must still reach the end and send COMPLETE.
    c->advanceTime(0.45);
    EXPECT_EQ(completes, 2);
}

TEST(MovieClip, LoopsSendCompleteAtEveryEndAndAccumulateSmallSteps) {
    auto c = clip(3, 24);
    int completes = 0;
    c->addEventListener(DisplayEvent::COMPLETE, [&](Event&) { ++completes; });
    for (int i = 0; i < 3; ++i) c->advanceTime(1.0 / 24); // exact frame steps, summed in floating point
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(c->currentFrame(), 0);
    // From frame 0, 2.5 frame times pass two frame ends and stop halfway through index 2.
    c->advanceTime(2.5 / 24);
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_DOUBLE_EQ(c->totalTime(), 3.0 / 24);
}

TEST(MovieClip, StopKeepsTheFrameAndSettingAFrameRestartsItsTime) {
    auto c = clip(10, 10);
    c->advanceTime(0.35);
    EXPECT_EQ(c->currentFrame(), 3);
    c->stop();
    c->advanceTime(1);
    EXPECT_EQ(c->currentFrame(), 3);
    // The clip stopped 0.05 s into frame 3. Had that rest been carried over, the next 0.05 s would
    // fill the 0.1 s and leave frame 6 too early.
    c->setCurrentFrame(6);
    c->play();
    c->advanceTime(0.05);
    EXPECT_EQ(c->currentFrame(), 6);
    c->advanceTime(0.05);
    EXPECT_EQ(c->currentFrame(), 7);
    // Values out of range are clamped: 99 becomes 9, the last of ten frames, and -1 becomes 0.
    c->setCurrentFrame(99);
    EXPECT_EQ(c->currentFrame(), 9);
    c->setCurrentFrame(-1);
    EXPECT_EQ(c->currentFrame(), 0);
    EXPECT_THROW(c->setFps(0), std::invalid_argument);
    EXPECT_THROW(MovieClip({}, 10), std::invalid_argument);
}

TEST(MovieClip, OnASchedulerAndGoneWhenDisposed) {
    Scheduler s;
    auto c = clip(2, 10);
    c->setLoop(false);
    int completes = 0;
    c->addEventListener(DisplayEvent::COMPLETE, [&](Event&) {
        ++completes;
        s.remove(c.get()); // the usual: off the scheduler at its end
    });
    s.add(c);
    // 0.25 s exceeds the clip's 0.2 s, so the listener removes the clip while the scheduler is
    // still inside advanceTime.
    s.advanceTime(0.25);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.contains(c.get()));
    auto d = clip(2, 10);
    s.add(d);
    d->dispose();
    s.advanceTime(0.1);
    EXPECT_FALSE(s.contains(d.get()));
}

} // namespace
} // namespace zarrow::platform
