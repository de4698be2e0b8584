/*
 * Checks how the monitor samples a connection by pinging an address, and how a separate connection
 * test reports its outcome. Most tests step frames by hand with a manual clock and a scripted HTTP
 * client, so heartbeats and time-outs can be counted in frames of 50 ms. start() ties the monitor
 * to a stage, whose frame events drive the pings, while testConnection() works without it. The
 * last test repeats the main outcomes over real sockets and clocks.
 */
#include "util/URLMonitor.h"
#include "util/WebUrlMonitor.h"

#include "foundation/Time.h"
#include "platform/core/Clock.h"
#include "platform/device/CurlHttpClient.h"
#include "platform/device/HttpTestServer.h"
#include "platform/device/ScriptedHttpClient.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/WakeRequests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>

using zarrow::URLMonitor;
using zarrow::WebUrlMonitor;
using zarrow::platform::HttpClient;
using zarrow::platform::HttpError;
using zarrow::platform::ScriptedHttpClient;

namespace {

const std::string PING = "http://host.test/ping.txt";

// Frames of a stage driven by hand: each moves the manual clock, steps the frame clock, sends the stage's frame
// event and delivers the HTTP answers due.
class MonitorTest : public ::testing::Test {
protected:
    MonitorTest() {
        // m_clock is a member and so already in place when this body runs; the frame clock starts
        // afresh on manual time.
        zarrow::Time::resetForTests();
        auto http = std::make_unique<ScriptedHttpClient>();
        http_ = http.get();
        m_previousHttp = HttpClient::install(std::move(http));
    }
    ~MonitorTest() override {
        // The client that was installed before comes back here, and http_ must not be used after
        // this.
        HttpClient::install(std::move(m_previousHttp));
        zarrow::Time::resetForTests();
    }

    void frames(int count, int64_t ms = 50) {
        for (int k = 0; k < count; ++k) {
            m_clock->advance(ms);
            zarrow::Time::i().update();
            stage.dispatchEventWith(zarrow::platform::DisplayEvent::ENTER_FRAME);
            // Answers come after the frame event, so an answer scripted between two calls is
            // delivered at the end of the next frame, when the monitor has already taken its step.
            http_->poll();
        }
    }
    // Seconds of 50 ms frames until a new request goes out, or -1 when none does within `maxSeconds`.
    double secondsUntilNextPing(double maxSeconds) {
        // Counting from the present number of requests makes pings sent earlier irrelevant. With
        // 20 frames to a second, a ping in the 20th frame gives 20 * 0.05 = 1 s.
        const size_t before = http_->requestCount();
        for (int k = 1; k <= maxSeconds * 20; ++k) {
            frames(1);
            if (http_->requestCount() > before) return k * 0.05;
        }
        return -1;
    }

    zarrow::platform::ScopedManualClock m_clock;
    zarrow::platform::EventDispatcher stage;
    ScriptedHttpClient* http_ = nullptr;

private:
    std::unique_ptr<HttpClient> m_previousHttp;
};

} // namespace

TEST(URLMonitor, ThePlainMonitorIsNotImplemented) {
    URLMonitor plain;
    zarrow::platform::EventDispatcher stage;
    // Fails when the call returns normally as well as when the message differs; another type of
    // exception is not caught and fails the test too.
    const auto expectNotImplemented = [](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Not implemented yet");
        }
    };
    expectNotImplemented([&] { plain.start([] {}, stage); });
    expectNotImplemented([&] { plain.isConnected(); });
    expectNotImplemented([&] { plain.testConnection([] {}, [] {}, 1); });
    expectNotImplemented([&] { plain.toggleConnectionForTesting(); });
}

TEST_F(MonitorTest, TheFirstFramePingsAndTheFirstSampleIsReportedOnce) {
    WebUrlMonitor monitor(PING, 1, 2);
    int samples = 0;
    monitor.start([&] { ++samples; }, stage);
    EXPECT_EQ(http_->requestCount(), 0u);
    // A frame of 0 ms is enough for the first ping: it waits for a frame event, not for a
    // heartbeat to pass.
    frames(1, 0);
    ASSERT_EQ(http_->requestCount(), 1u);
    // rfind with position 0 tests whether the address starts with this text. The rest is a
    // changing fraction, so only the prefix can be compared.
    EXPECT_EQ(http_->request(0).url.rfind(PING + "?_=0.", 0), 0u) << http_->request(0).url;
    EXPECT_TRUE(http_->request(0).noCache);
    EXPECT_FALSE(monitor.isConnected());
    // A failed ping is a sample as well: the callback runs although the connection is down. The
    // successful ping later changes the flag but does not call it again.
    http_->fail(0, {HttpError::Kind::Security, "refused", 0});
    frames(1);
    EXPECT_EQ(samples, 1);
    EXPECT_FALSE(monitor.isConnected());

    secondsUntilNextPing(2);
    http_->answer(http_->lastPending(), "ok");
    frames(1);
    EXPECT_TRUE(monitor.isConnected());
    EXPECT_EQ(samples, 1);
    EXPECT_NE(http_->request(0).url, http_->request(1).url) << "every ping asks for a new address";
    // The test toggle changes nothing that callers see.
    EXPECT_FALSE(monitor.toggleConnectionForTesting());
    EXPECT_TRUE(monitor.toggleConnectionForTesting());
    EXPECT_TRUE(monitor.isConnected());
}

TEST_F(MonitorTest, ALateAnswerCountsAndAPingWithoutAnswerFailsAfterItsTimeOut) {
    WebUrlMonitor monitor(PING, 1, 2);
    monitor.start([] {}, stage);
    frames(1, 0);
    // The answer comes after the 1 s heartbeat but before the 2 s time-out, so it still counts.
    frames(30); // 1.5 s
    http_->answer(0, "ok");
    frames(1);
    EXPECT_TRUE(monitor.isConnected());

    // The heartbeat is measured from the answer, not from the ping. The bounds leave three 50 ms
    // frames on either side of 1 s.
    const double heartbeat = secondsUntilNextPing(3);
    EXPECT_GT(heartbeat, 0.85);
    EXPECT_LT(heartbeat, 1.15);
    const size_t unanswered = http_->lastPending();
    // The ping went out in the last frame of the search above. After 38 frames, 1.9 s, it is still
    // open and the old state holds; three more make 2.05 s, past the time-out.
    frames(38); // 1.9 s more
    EXPECT_TRUE(monitor.isConnected());
    frames(3);
    EXPECT_FALSE(monitor.isConnected());
    EXPECT_TRUE(http_->cancelled(unanswered));
    const double next = secondsUntilNextPing(3);
    EXPECT_GT(next, 0.85);
    EXPECT_LT(next, 1.15);
}

TEST_F(MonitorTest, SlowFramesCountAtMostATwelfthOfASecond) {
    WebUrlMonitor monitor(PING, 1, 2);
    int samples = 0;
    monitor.start([&] { ++samples; }, stage);
    frames(1, 0);
    // At a twelfth of a second per frame, 23 frames count 23/12 = 1.92 s, short of the 2 s
    // time-out. The two that follow make 25/12 = 2.08 s and end the ping.
    frames(23, 500); // 11.5 s of wall time, under 2 s of monitor time
    EXPECT_EQ(samples, 0);
    frames(2, 500);
    EXPECT_EQ(samples, 1);
    EXPECT_TRUE(http_->cancelled(0));
}

TEST_F(MonitorTest, WhileItsTimersRunItAsksForFramesAtItsOwnPace) {
    WebUrlMonitor monitor("", 1, 2);
    monitor.start([] {}, stage);
    // Discards what start() may have asked for, so that the next take() shows the request of the
    // frame alone.
    zarrow::platform::WakeRequests::take();
    frames(1, 0);
    // Each step counts at most MAX_STEP, so a resting loop must come back that often to keep the heartbeat.
    EXPECT_LE(zarrow::platform::WakeRequests::take(), WebUrlMonitor::MAX_STEP);
    // 21 frames are 1.05 s, past one heartbeat, so the request for frames must go on after the
    // timer has run out once.
    frames(21);
    EXPECT_EQ(http_->requestCount(), 0u);
    EXPECT_LE(zarrow::platform::WakeRequests::take(), WebUrlMonitor::MAX_STEP);
}

TEST_F(MonitorTest, WithoutAnAddressNothingIsSentAndEverySampleFails) {
    WebUrlMonitor monitor("", 1, 2);
    int samples = 0;
    monitor.start([&] { ++samples; }, stage);
    frames(1, 0);
    // With no request to wait for, the first sample fails within the frame that would have sent
    // the ping.
    EXPECT_EQ(samples, 1);
    EXPECT_FALSE(monitor.isConnected());
    int ok = 0;
    int errors = 0;
    monitor.testConnection([&] { ++ok; }, [&] { ++errors; }, 1);
    // 60 frames are 3 s, long enough for the 1 s time-out to add a second error if the test were
    // not already settled.
    frames(60);
    EXPECT_EQ(http_->requestCount(), 0u);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(errors, 1);
}

TEST_F(MonitorTest, AConnectionTestReportsOnceWhateverComesFirst) {
    WebUrlMonitor monitor(PING, 1, 2);
    struct Outcome {
        int ok = 0;
        int errors = 0;
    };
    // No answer: the time-out decides after about a second, and the request's late error adds nothing.
    Outcome unreachable;
    monitor.testConnection([&] { ++unreachable.ok; }, [&] { ++unreachable.errors; }, 1);
    // The request goes out during the call itself, before any frame. The three tests here share
    // one client, so their requests are numbers 0, 1 and 2.
    ASSERT_EQ(http_->requestCount(), 1u);
    frames(18); // 0.9 s
    EXPECT_EQ(unreachable.errors, 0);
    frames(4);
    EXPECT_EQ(unreachable.errors, 1);
    EXPECT_TRUE(http_->cancelled(0));

    // The answer first: onOk, and the time-out running out later calls nothing.
    Outcome answered;
    monitor.testConnection([&] { ++answered.ok; }, [&] { ++answered.errors; }, 1);
    http_->answer(1, "ok");
    // 40 frames are 2 s, twice the time-out, so a timer left running would show up as an error.
    frames(40);
    EXPECT_EQ(answered.ok, 1);
    EXPECT_EQ(answered.errors, 0);

    // An error first: onError once.
    Outcome failed;
    monitor.testConnection([&] { ++failed.ok; }, [&] { ++failed.errors; }, 1);
    http_->fail(2, {HttpError::Kind::Network, "refused", 0});
    frames(40);
    EXPECT_EQ(failed.errors, 1);
    EXPECT_EQ(failed.ok, 0);
    EXPECT_EQ(unreachable.errors + unreachable.ok, 1);
    EXPECT_FALSE(monitor.isConnected()) << "tests leave the flag alone";
}

// Over real loopback sockets and the real clocks.
TEST(WebUrlMonitorLoopback, SamplesALiveServerASlowOneAndARefusedPort) {
    HttpTestServer server;
    server.route("/ping.txt", "pong");
    server.route("/slow.txt", "pong", 200, 1500);
    auto previous = HttpClient::install(std::make_unique<zarrow::platform::CurlHttpClient>());
    // Makes the frame clock start anew, so time from an earlier test cannot leak into the first
    // step.
    zarrow::Time::resetForTests();
    zarrow::platform::EventDispatcher stage;
    // Every poll also plays a frame, since the monitor sends its pings and counts its time-outs
    // only when the clock and the stage move.
    const auto run = [&](const std::function<bool()>& done) {
        return pollUntil(HttpClient::i(), [&] {
            zarrow::Time::i().update();
            stage.dispatchEventWith(zarrow::platform::DisplayEvent::ENTER_FRAME);
            return done();
        }, 2500);
    };
    struct Case {
        const char* name;
        std::string url;
        bool connected;
    };
    const Case cases[] = {{"live", server.url("/ping.txt"), true},
                          {"slow", server.url("/slow.txt"), false},
                          {"refused", HttpTestServer::refusedUrl("/ping.txt"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 0.3 s time-out is well below the slow route's delay, so that case fails by time-out,
        // while the refused port fails by its error.
        WebUrlMonitor monitor(c.url, 1, 0.3);
        bool sampled = false;
        monitor.start([&] { sampled = true; }, stage);
        ASSERT_TRUE(run([&] { return sampled; }));
        EXPECT_EQ(monitor.isConnected(), c.connected);
    }
    EXPECT_GE(server.hitCount("/ping.txt"), 1u);

    WebUrlMonitor monitor(server.url("/slow.txt"), 1, 2);
    bool ok = false;
    bool error = false;
    const auto started = std::chrono::steady_clock::now();
    monitor.testConnection([&] { ok = true; }, [&] { error = true; }, 0.5);
    ASSERT_TRUE(run([&] { return ok || error; }));
    EXPECT_TRUE(error);
    // The lower bound is a little under the 0.5 s time-out to allow for frame steps; it shows that
    // the error came from waiting and not from an early failure.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(450));
    HttpClient::install(std::move(previous));
    zarrow::Time::resetForTests();
}
