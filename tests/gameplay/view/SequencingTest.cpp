// The batch queue and the event hub of the level view.
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/BatchManager.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/MatchEvent.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

// Runs for `steps` steps; with leaveAt it leaves its batch early at that step and runs on.
class Scripted : public Animation {
public:
    // Construction alone puts the animation in the queue, so the order of declarations in a test
    // is the order of the batches. The default leaveAt of -1 never matches, because ran is at
    // least 1 when it is compared.
    Scripted(int32_t type, int32_t steps, int32_t leaveAt = -1) : Animation(nullptr, type), m_steps(steps), m_leaveAt(leaveAt) {}
    int32_t ran = 0;

protected:
    bool updateImpl() override {
        ++ran;
        // Leaving does not end the animation: with 4 steps and leaveAt 2, the second step leaves
        // the batch and still returns true, and the fourth returns false.
        if (ran == m_leaveAt) unblockFurtherAnimations();
        return ran < m_steps;
    }

private:
    int32_t m_steps;
    int32_t m_leaveAt;
};

// Has no updateImpl of its own, so updating it reaches the base class's error. It also serves
// where an animation only has to sit in a batch.
class Bare : public Animation {
public:
    explicit Bare(int32_t type) : Animation(nullptr, type) {}
};

class SequencingTest : public ::testing::Test {
protected:
    void SetUp() override { fixture.buildView(". .\n. ."); }
    BatchManager& queue() { return fixture.view().batchManager(); }
    // Writes the queue from head to tail as each batch's name and its number of animations: two
    // matches ahead of one fall give "M2F1".
    std::string shape() {
        std::string s;
        for (const auto& b : queue().batches()) s += b->name() + std::to_string(b->animations().size());
        return s;
    }
    ViewFixture fixture;
};

TEST_F(SequencingTest, RunsOfOneTypeShareABatchAndOtherTypesQueueBehind) {
    Scripted c(AnimationBatch::CONCURRENT, 1);
    Scripted m1(AnimationBatch::MATCH, 1), m2(AnimationBatch::MATCH, 1);
    Scripted f(AnimationBatch::PIECE_FALL, 1);
    Scripted m3(AnimationBatch::MATCH, 1);
    // A concurrent animation belongs to no batch, so it is missing from the shape below and can
    // run at any time.
    EXPECT_EQ(c.batch(), nullptr);
    // m3 does not join m1 and m2 although the type is the same, because the fall queued between
    // them has to run first.
    EXPECT_EQ(shape(), "M2F1M1");
    // Only the head runs; the others report themselves running without a step.
    EXPECT_TRUE(f.update());
    EXPECT_TRUE(m3.update());
    EXPECT_EQ(f.ran + m3.ran, 0);
    EXPECT_FALSE(c.update());
    EXPECT_FALSE(m1.update());
    EXPECT_FALSE(m2.update());
    // The match batch goes only when its last animation has finished, and that makes the fall the
    // head. Updating m3 before f would still have given true without a step.
    EXPECT_EQ(shape(), "F1M1");
    EXPECT_FALSE(f.update());
    EXPECT_FALSE(m3.update());
    EXPECT_EQ(shape(), "");
}

TEST_F(SequencingTest, AStepJoiningTheRunningHeadRunsInTheSameFrame) {
    Scripted running(AnimationBatch::PIECE_FALL, 3);
    EXPECT_TRUE(running.update());
    Scripted joined(AnimationBatch::PIECE_FALL, 1);
    EXPECT_EQ(shape(), "F2");
    // The head has already taken a step, yet a newcomer of its type needs no wait: its first
    // update runs and, with one step to do, finishes it.
    EXPECT_FALSE(joined.update());
    EXPECT_EQ(joined.ran, 1);
}

TEST_F(SequencingTest, AnEarlyLeaverLetsTheNextBatchStartWhileItRunsOn) {
    Scripted fall(AnimationBatch::PIECE_FALL, 4, 2);
    Scripted blast(AnimationBatch::MATCH, 1);
    fall.update();
    EXPECT_TRUE(blast.update());
    EXPECT_EQ(blast.ran, 0);
    fall.update();  // leaves at its second step
    EXPECT_EQ(fall.batch(), nullptr);
    // The fall was alone in its batch, so its leaving emptied the batch and made the match the
    // head, with two of the fall's four steps still to come.
    EXPECT_FALSE(blast.update());
    EXPECT_TRUE(fall.update());
    EXPECT_FALSE(fall.update());
    EXPECT_EQ(fall.ran, 4);
    // Leaving twice, or from no batch, changes nothing.
    fall.unblockFurtherAnimations();
    Scripted free(AnimationBatch::CONCURRENT, 1);
    free.unblockFurtherAnimations();
    EXPECT_EQ(shape(), "");
}

TEST_F(SequencingTest, MistakesOfTheProgramAreReported) {
    Bare bare(AnimationBatch::CONCURRENT);
    try {
        bare.update();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[object Animation] must overide the update method");
    }
    Bare a(AnimationBatch::MATCH);
    Bare b(AnimationBatch::PIECE_FALL);
    try {
        // The head is a's match batch while b sits in the fall batch behind it, so the head is
        // asked to drop an animation it does not hold.
        queue().head()->unregister(&b);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Animation [object Animation] not present in batch of type 1");
    }
}

TEST_F(SequencingTest, AnAnimationDroppedUnfinishedLeavesTheQueue) {
    // Held by pointer so that it can be destroyed in mid-test, with none of its five steps run.
    auto first = std::make_unique<Scripted>(AnimationBatch::MATCH, 5);
    Scripted next(AnimationBatch::PIECE_FALL, 1);
    first.reset();
    // Destruction takes the animation out of its batch, and the emptied batch goes too; otherwise
    // the fall would wait behind it for good.
    EXPECT_EQ(shape(), "F1");
    EXPECT_FALSE(next.update());
}

TEST_F(SequencingTest, ListenersStayUntilTheyAnswerTrueAndLateOnesWaitForTheNextEvent) {
    EventHub& hub = *fixture.view().eventHub();
    std::vector<std::string> heard;
    hub.addSingleCallEventListener(MatchEvent::MATCH_EVENT, [&](const ViewEvent& e) {
        heard.push_back("stay" + std::to_string(static_cast<const MatchEvent&>(e).pieceID()));
        return false;
    });
    hub.addSingleCallEventListener(MatchEvent::MATCH_EVENT, [&](const ViewEvent&) {
        heard.push_back("once");
        // Added while the first event is still being delivered, so it must not hear that event.
        hub.addSingleCallEventListener(MatchEvent::MATCH_EVENT, [&](const ViewEvent&) {
            heard.push_back("late");
            return true;
        });
        return true;
    });
    hub.fireEvent(MatchEvent(1));
    hub.fireEvent(MatchEvent(2));
    hub.fireEvent(ViewEvent("nobody.listens"));
    // Event 1 reaches "stay" and "once", and "once" then goes; event 2 reaches "stay" and the
    // listener added meanwhile. The event with no listeners adds nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"stay1", "once", "stay2", "late"}));
    // Only "stay" answered false, so it alone is left.
    EXPECT_EQ(hub.listenerCount(MatchEvent::MATCH_EVENT), 1u);
}

} // namespace
} // namespace zarrow::testing
