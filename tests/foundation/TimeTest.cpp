/*
 * Drives the frame clock with a manual millisecond timer and checks the step, total and frame
 * count it reports, along with the delayed calls it runs. The clock is a process-wide singleton,
 * so the fixture resets it around each test. step() advances the timer and then updates, and that
 * one update both measures the step and runs the due calls. Tests of the queue alone build their
 * own DeferredProcessManager and feed it seconds directly, which keeps the clock's step cap out of
 * the sums.
 */
#include "foundation/Time.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zarrow::DeferredProcessManager;
using zarrow::Time;
using zarrow::platform::ScopedManualClock;

namespace {

class TimeTest : public ::testing::Test {
protected:
    // Members are built before this body runs and destroyed after the destructor's body, so both
    // resets happen while the manual clock is in place.
    TimeTest() { Time::resetForTests(); }
    ~TimeTest() override { Time::resetForTests(); }

    // Moves the runtime timer on by `ms` and steps the clock once.
    void step(int64_t ms) {
        // The timer must move first, because update() measures the distance from the previous
        // reading.
        clock->advance(ms);
        Time::i().update();
    }
    DeferredProcessManager& deferred() { return Time::i().deferredProcesses(); }

    ScopedManualClock clock{5000};
    std::vector<std::string> calls;
};

} // namespace

TEST_F(TimeTest, StepsAreTheTimerDifferenceCappedAtOneTwentyFourth) {
    Time& t = Time::i();
    t.update();
    EXPECT_DOUBLE_EQ(t.elapsedTime(), 1.0 / 24);
    EXPECT_DOUBLE_EQ(t.totalTime(), 5.0);
    EXPECT_EQ(t.frameCount(), 1);

    step(10);
    EXPECT_NEAR(t.elapsedTime(), 0.01, 1e-12);
    step(100);
    // 100 ms is 0.1 s, above the cap of about 0.0417 s, while the total still gains the full
    // amount: 5 + 0.01 + 0.1 = 5.11.
    EXPECT_EQ(t.elapsedTime(), 1.0 / 24);
    // The total follows the timer, not the sum of capped steps.
    EXPECT_DOUBLE_EQ(t.totalTime(), 5.11);
    EXPECT_EQ(t.frameCount(), 3);
}

TEST_F(TimeTest, DisabledClockDoesNothingAndResumesWithAFullStep) {
    Time& t = Time::i();
    t.update();
    step(10);
    int runs = 0;
    deferred().addProcess(-1, [&] { ++runs; });
    t.setEnable(false);
    // The timer moves 100 ms here, yet total, step and frame count keep their last values and the
    // pending call stays queued.
    for (int k = 0; k < 10; ++k) step(10);
    EXPECT_EQ(t.frameCount(), 2);
    EXPECT_NEAR(t.elapsedTime(), 0.01, 1e-12);
    EXPECT_DOUBLE_EQ(t.totalTime(), 5.01);
    EXPECT_EQ(runs, 0);

    t.setEnable(true);
    step(10);
    // The timer now stands 110 ms past the last counted update, so the step is the whole cap
    // rather than 0.01.
    EXPECT_EQ(t.elapsedTime(), 1.0 / 24);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimeTest, CallRunsAtTheFirstUpdateThatTakesItsDelayBelowZero) {
    Time::i().update();
    int at = 0;
    int frame = 0;
    deferred().addProcess(0.1, [&] { at = frame; });
    // The lambda captures frame by reference and so records the update that ran it. With 0.04 s
    // steps the delay goes 0.1, 0.06, 0.02, -0.02, which makes it the third.
    for (frame = 1; frame <= 4 && !at; ++frame) step(40);
    EXPECT_EQ(at, 3);

    // Steps that use a delay up to exactly zero leave it pending for one more update (binary-exact steps).
    int exact = 0;
    DeferredProcessManager manager;
    manager.addProcess(0.25, [&] { ++exact; });
    manager.update(0.125);
    manager.update(0.125);
    EXPECT_EQ(exact, 0);
    manager.update(0.125);
    EXPECT_EQ(exact, 1);
    EXPECT_EQ(manager.size(), 0);
}

TEST_F(TimeTest, CallsAddedDuringAnUpdateWaitForTheNextOne) {
    Time::i().update();
    deferred().addProcess(-1, [&] {
        calls.push_back("outer");
        // A delay of -1 is already below zero, so only the rule that new calls wait keeps "inner"
        // out of the running update.
        Time::i().deferredProcesses().addProcess(-1, [&] { calls.push_back("inner"); });
    });
    step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer"}));
    step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(deferred().size(), 0);
}

TEST_F(TimeTest, DueCallsRunInTheOrderAdded) {
    Time::i().update();
    deferred().addProcess(0.02, [&] { calls.push_back("a"); });
    deferred().addProcess(0.5, [&] { calls.push_back("late"); });
    deferred().addProcess(0.001, [&] { calls.push_back("b"); });
    deferred().addProcess(-1, [&] { calls.push_back("c"); });
    // After 0.03 s three delays are below zero and "late" has about 0.47 s left. "b" had less
    // delay than "a" but still runs second: insertion order decides, not how overdue a call is.
    step(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(deferred().size(), 1);
}

TEST_F(TimeTest, ValuesArePassedByTheUnsetRule) {
    struct Case {
        std::any first;
        std::any second;
        size_t passed;
    };
    const std::vector<Case> cases = {
        {{}, std::string("x"), 0},       // the second alone is never passed
        {nullptr, 7, 0},                 // null counts as unset
        {0, {}, 1},                      // 0 is a value
        {false, nullptr, 1},             // so is false
        {std::string(), 2.5, 2},         // and ""
        {std::string("a"), std::string("b"), 2},
    };
    DeferredProcessManager manager;
    std::vector<DeferredProcessManager::Params> got;
    for (const auto& c : cases) {
        // Calls run in the order added, so got[k] belongs to cases[k].
        manager.addProcess(-1, [&](const DeferredProcessManager::Params& p) { got.push_back(p); }, c.first, c.second);
    }
    manager.update(0.01);
    ASSERT_EQ(got.size(), cases.size());
    for (size_t k = 0; k < cases.size(); ++k) EXPECT_EQ(got[k].size(), cases[k].passed) << "case " << k;
    EXPECT_EQ(std::any_cast<int>(got[2][0]), 0);
    EXPECT_EQ(std::any_cast<std::string>(got[5][1]), "b");
}

TEST_F(TimeTest, MissingFunctionIsDroppedWithoutACall) {
    DeferredProcessManager manager;
    // Calling an empty std::function throws std::bad_function_call, so an update that returns
    // normally shows that both kinds of entry were skipped.
    manager.addProcess(-1, std::function<void()>{});
    manager.addProcess(-1, DeferredProcessManager::Process{}, 1);
    manager.update(0.01);
    EXPECT_EQ(manager.size(), 0);
}

TEST_F(TimeTest, PurgeFromACallLetsTheDueOnesOfThatUpdateRun) {
    Time::i().update();
    int later = 0;
    deferred().addProcess(-1, [&] {
        calls.push_back("purger");
        Time::i().purge();
        Time::i().deferredProcesses().addProcess(-1, [&] { calls.push_back("after purge"); });
    });
    deferred().addProcess(-1, [&] { calls.push_back("due too"); });
    deferred().addProcess(5, [&] { ++later; });
    step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"purger", "due too"}));
    // Each 42 ms step is capped at 1/24 s, so 200 of them make about 8.3 s, well past the 5 s
    // delay of the purged call.
    for (int k = 0; k < 200; ++k) step(42);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(calls.back(), "after purge");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TimeTest, AThrowingCallDoesNotRunTheOthersTwice) {
    DeferredProcessManager manager;
    int before = 0;
    manager.addProcess(-1, [&] { ++before; });
    manager.addProcess(-1, [] { throw std::runtime_error("boom"); });
    manager.addProcess(-1, [&] { calls.push_back("after"); });
    EXPECT_THROW(manager.update(0.01), std::runtime_error);
    // This update must not throw: the failed call is gone from the queue, and the one behind it
    // gets its turn now.
    manager.update(0.01);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(TimeTest, SelfReaddingStepRunsEveryUpdateWhenCapped) {
    Time::i().update();
    int runs = 0;
    // tick captures itself by reference to be able to queue itself again. Queued copies therefore
    // depend on this local variable and must not run once the test body has ended.
    std::function<void()> tick = [&] {
        ++runs;
        Time::i().deferredProcesses().addProcess(0.0416, tick);
    };
    deferred().addProcess(0.0416, tick);
    // A capped step of 0.04167 s is just longer than the 0.0416 s delay, so one step is enough
    // each time.
    for (int k = 0; k < 6; ++k) step(100);
    EXPECT_EQ(runs, 6);
    runs = 0;
    // 0.0416 - 2 * 0.017 leaves 0.0076, and the third step takes it below zero, so six steps give
    // two runs.
    for (int k = 0; k < 6; ++k) step(17); // ~60 frames a second: every third update
    EXPECT_EQ(runs, 2);
}
