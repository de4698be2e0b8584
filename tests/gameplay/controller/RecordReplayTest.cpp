/*
 * Checks that the instructions the controller carries out are reported as XML, and that such a
 * report can be fed back to restore the board it describes. listen() stores each report with the
 * frame it arrived on, playUntilHeard() swaps until enough have come in, and boardNow() gives the
 * present board in the same text form for comparison. The last test instead gathers the
 * ModelSnapshot objects that the controller hands to its snapshot listener.
 */
#include "gameplay/support/RunnerFixture.h"

#include "gameplay/core/Controller/IModelSnapshotListener.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelSnapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

using ::testing::HasSubstr;

class RecordReplayTest : public ::testing::Test, public RunnerFixture {
protected:
    // Every instruction heard, kept as documents of their own.
    void listen() {
        controller().setUserInputCallback([this](const platform::XmlElement& command) {
            heard.push_back(platform::XmlDocument::parse(command.serialize(true), "heard"));
            // Grows in step with heard, so one index gives both an instruction and its frame.
            frameHeard.push_back(runner->frame());
        });
    }
    // Swaps until the instruction count grows past n.
    void playUntilHeard(size_t n) {
        // n is a total that includes what was heard before the call, so playUntilHeard(2) after
        // one instruction waits for one more. The guard gives up after 5000 steps, and the
        // assertion then reports the shortfall.
        for (int32_t guard = 0; heard.size() < n && guard < 5000; ++guard) {
            if (runner->readyForInput()) runner->swipe(runner->legalSwaps().at(0).swap);
            runner->step();
        }
        ASSERT_GE(heard.size(), n);
    }
    std::string boardNow() {
        // The snapshot is written below a throwaway root and only that child is serialised, with
        // the same flag as the recorded one, so the two strings can be compared directly.
        platform::XmlDocument document;
        model().board().createXMLSnapshot(document.createRoot("r"));
        return document.root().child("snapshot").serialize(true);
    }

    std::vector<platform::XmlDocument> heard;
    std::vector<int32_t> frameHeard;
};

TEST_F(RecordReplayTest, EachInstructionIsHeardWithItsArgumentsTheWindowAndItsRecords) {
    start(SampleLevels::magic());
    listen();
    settle();
    const RunnerSwap swap = runner->legalSwaps().at(0).swap;
    runner->swipe(swap);
    // The swipe only queues the swap; this frame carries it out and reports it.
    frames(1);
    ASSERT_EQ(heard.size(), 1u);
    const platform::XmlElement first = heard[0].root();
    EXPECT_EQ(first.name(), "serialized-command");
    EXPECT_EQ(first.attribute("type"), "swap");
    // The first instruction has none before it to measure from.
    EXPECT_EQ(first.attribute("elapsedTime"), "0");
    EXPECT_EQ(first.attributeInt("xGridA"), swap.x1);
    EXPECT_EQ(first.attributeInt("yGridB"), swap.y2);
    EXPECT_EQ(first.child("snapshot").serialize(true), boardNow()) << "the board right after the swap";
    EXPECT_EQ(first.child("sub-commands").child().attribute("type"), "SwapCommand");
    playUntilHeard(2);
    const platform::XmlElement second = heard[1].root();
    EXPECT_EQ(second.attribute("type"), "forceBoardProcess");
    // Seconds on the runtime's millisecond timer since the swap.
    const double seconds = (frameHeard[1] - frameHeard[0]) / 60.0;
    // The timer counts whole milliseconds while the frames give exact sixtieths, so the two may
    // differ by up to about a millisecond; the tolerance leaves room for that.
    EXPECT_NEAR(second.attributeNumber("elapsedTime"), seconds, 0.0015);
}

TEST_F(RecordReplayTest, AReplayedInstructionPutsItsTilesBackAndShowsItsRecordsAgain) {
    start(SampleLevels::magic());
    listen();
    settle();
    runner->swipe(runner->legalSwaps().at(0).swap);
    frames(1);
    const std::string recorded = heard[0].root().child("snapshot").serialize(true);
    playUntilHeard(6);
    // The board must have moved on by now, or finding the recorded one again after the replay
    // would prove nothing.
    ASSERT_NE(boardNow(), recorded);
    const size_t swapsShown = calls("swapPiece").size();

    // Under the replay lock the player's touches and the idle steps are dropped; the replay goes through.
    controller().lockUserBySimulation();
    controller().consumeSerializedCommand(heard[0].root());
    // Made under the lock, so it must leave no trace: one more swapPiece call and an empty queue
    // below account for the replay alone.
    runner->swipe(runner->legalSwaps().at(0).swap);
    for (int32_t i = 0; i < 3; ++i) runner->step();
    EXPECT_EQ(boardNow(), recorded);
    EXPECT_EQ(calls("swapPiece").size(), swapsShown + 1);
    EXPECT_EQ(controller().queuedInstructions(), 0u);
}

class Listener : public IModelSnapshotListener {
public:
    // Stores a copy, so the snapshots can still be read after the callback has returned.
    void onSnapshotReady(const ModelSnapshot& snapshot) override { heard.push_back(snapshot); }
    std::vector<ModelSnapshot> heard;
};

TEST_F(RecordReplayTest, ASnapshotListenerHearsWhatTheHandlersDidWithEachRecord) {
    start(SampleLevels::magic());
    settle();
    Listener listener;
    controller().setSnapshotListener(&listener);
    // Setting a listener is enough to switch the model's debug snapshots on.
    EXPECT_TRUE(model().debugSnapshotsEnabled());
    const RunnerSwap swap = runner->legalSwaps().at(0).swap;
    runner->swipe(swap);
    frames(1);
    ASSERT_FALSE(listener.heard.empty());
    const ModelSnapshot& first = listener.heard.front();
    EXPECT_THAT(first.title(), HasSubstr("requested in [ModelCommand SwapCommand]"));
    ASSERT_EQ(first.messages().size(), 1u);
    EXPECT_THAT(first.messages()[0], HasSubstr("swapPiece "));
    EXPECT_THAT(first.messages()[0], HasSubstr(" to " + std::to_string(swap.x2) + "," + std::to_string(swap.y2)));
    EXPECT_EQ(first.rows().size(), static_cast<size_t>(model().board().boardHeight()));
    // The listener is a local of this test while the controller belongs to the fixture and lives
    // longer, so the pointer is cleared before the listener is destroyed.
    controller().setSnapshotListener(nullptr);
}

} // namespace
} // namespace zarrow::testing
