/*
 * Covers the small core services: clock, seeded and secure random numbers, lifetime guards, event
 * redispatch and MD5. Clock and RuntimeRandom are reached through shared instances, so the clock
 * test checks that its override is undone at scope end, and the random test seeds before it
 * compares. Checks on random output rely on sample sizes that make an accidental failure
 * negligible.
 */
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Md5.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/core/SecureRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

using namespace zarrow::platform;

TEST(Clock, ScopedManualClockMovesOnlyWhenToldAndRestoresThePreviousOne) {
    Clock* system = &Clock::i();
    {
        ScopedManualClock manual(5000, 1'000'000);
        EXPECT_EQ(Clock::i().timerMs(), 5000);
        manual->advance(250);
        EXPECT_EQ(Clock::i().timerMs(), 5250);
        // One advance moves both clocks: 1000000 + 250 here, 5000 + 250 for the timer.
        EXPECT_EQ(Clock::i().wallTimeMs(), 1'000'250);
        // The timer can also be set to an earlier value, here from 5250 back to 7.
        manual->setTimerMs(7);
        EXPECT_EQ(Clock::i().timerMs(), 7);
    }
    EXPECT_EQ(&Clock::i(), system);
    const int64_t a = Clock::i().timerMs();
    EXPECT_GE(Clock::i().timerMs(), a);
    EXPECT_GE(a, 0);
}

TEST(RuntimeRandom, SeededRunsRepeatAndStayInRange) {
    auto& r = RuntimeRandom::i();
    r.seed(42);
    std::vector<double> first;
    for (int k = 0; k < 5; ++k) first.push_back(r.random());
    r.seed(42);
    // Exact comparison of doubles is right here, since the same seed must reproduce the same
    // sequence bit for bit.
    for (double v : first) EXPECT_EQ(r.random(), v);

    std::set<int32_t> seen;
    for (int k = 0; k < 1000; ++k) {
        const double v = r.random();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        const int32_t n = r.nextInt(4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty or negative range gives 0 instead of failing.
    EXPECT_EQ(r.nextInt(0), 0);
    EXPECT_EQ(r.nextInt(-3), 0);
}

TEST(Lifetime, GuardedCallbacksStopWhenTheOwnerEnds) {
    int calls = 0;
    std::function<void(int)> guarded;
    Lifetime::Token token;
    {
        Lifetime owner;
        token = owner.token();
        guarded = owner.guard(std::function<void(int)>([&](int n) { calls += n; }));
        guarded(1);
        EXPECT_TRUE(token.alive());
        // Reset ends the tokens and guards handed out so far, yet the owner stays usable: a token
        // taken afterwards is alive again.
        owner.reset();
        EXPECT_FALSE(token.alive());
        guarded(10);
        EXPECT_TRUE(owner.token().alive());
    }
    // The owner is destroyed by now, but the wrapper can still be called and does nothing. Of 1,
    // 10 and 100 only the first is added.
    guarded(100);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(token);
}

TEST(EventDispatcher, RedispatchingAnEventFromItsListenerSendsACopy) {
    EventDispatcher outer;
    EventDispatcher inner;
    std::vector<EventDispatcher*> seen;
    inner.addEventListener("x", [&](Event& e) {
        seen.push_back(e.currentTarget());
        e.stopImmediatePropagation();
    });
    // Passes on the event that outer is still dispatching. As inner works on a copy, its
    // stopImmediatePropagation and its targets do not reach the original, so the second outer
    // listener still runs and sees outer.
    outer.addEventListener("x", [&](Event& e) { inner.dispatchEvent(e); });
    outer.addEventListener("x", [&](Event& e) { seen.push_back(e.currentTarget()); });
    Event event("x");
    outer.dispatchEvent(event);
    EXPECT_EQ(seen, (std::vector<EventDispatcher*>{&inner, &outer}));
    EXPECT_EQ(event.target(), &outer);
    // The current target is cleared once dispatch ends, while the target remains set.
    EXPECT_EQ(event.currentTarget(), nullptr);
}

TEST(Md5, KnownDigestsInLowercaseHex) {
    EXPECT_EQ(Md5::hex(std::string_view("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::hex(std::string_view("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    const std::array<uint8_t, 3> bytes = {0x00, 0xFF, 0x10};
    // The explicit length 3 is needed because the data starts with a zero byte, which would
    // otherwise end the string at once.
    EXPECT_EQ(Md5::hex(std::span<const uint8_t>(bytes)), Md5::hex(std::string_view("\x00\xFF\x10", 3)));
}

TEST(SecureRandom, FillsAndDrawsWithinBounds) {
    std::array<uint8_t, 64> a{};
    std::array<uint8_t, 64> b{};
    SecureRandom::fill(a);
    SecureRandom::fill(b);
    EXPECT_NE(a, b);
    std::set<uint32_t> seen;
    for (int k = 0; k < 200; ++k) {
        const uint32_t v = SecureRandom::uniform(3);
        ASSERT_LT(v, 3u);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(SecureRandom::uniform(0), 0u);
}
