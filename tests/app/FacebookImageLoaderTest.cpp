/*
 * Drives FacebookImageLoader through scripted HTTP answers on a hand-advanced clock and checks
 * what reaches its callbacks. Each case loads a fresh answer queue, starts one loader and steps
 * frames, so the one-second wait before the retry passes without real time. The first test covers
 * delivery and the error report after two failed tries; the second ends or disturbs a loader at
 * various moments and checks that nothing more arrives. The HTTP client is shared by the cases of
 * a test, so requests are counted from a number taken at the start of each case.
 */
#include "support/AppFixture.h"

#include "FacebookImageLoader.h"
#include "foundation/Time.h"
#include "platform/core/Clock.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PngCodec.h"

#include <deque>
#include <optional>
#include <stdexcept>

namespace zarrow::test {
namespace {

using Outcome = platform::ScriptedHttpClient::Outcome;

class FacebookImageLoaderTest : public AppFixture {
protected:
    static constexpr const char* kUrl = "https://graph.example/1234/picture";

    // Requests are answered in order from the list; once it runs out they wait.
    void script(std::deque<std::optional<Outcome>> outcomes) {
        // Replacing the queue drops answers the previous case left unused, such as the picture
        // after two failures.
        m_outcomes = std::move(outcomes);
        m_http->setAutoAnswer([this](const platform::HttpRequest&) -> std::optional<Outcome> {
            // An empty queue and a queued nullopt both leave the request pending; the nullopt
            // entry is also used up.
            if (m_outcomes.empty()) return std::nullopt;
            auto next = m_outcomes.front();
            m_outcomes.pop_front();
            return next;
        });
    }
    static Outcome picture() {
        platform::HttpResponse r;
        r.status = 200;
        // A real encoded PNG, since the loader has to decode it; the width of 3 is what the
        // delivery check looks for.
        r.body = platform::PngCodec::encode(platform::Bitmap(3, 2, 0xFF00FF00));
        return r;
    }
    static Outcome failure() { return platform::HttpError{platform::HttpError::Kind::Network, "down", 0}; }
    // The request itself succeeds with status 200, so only decoding can fail. The loader must
    // count that as a failed try, like a network error.
    static Outcome notAPicture() {
        platform::HttpResponse r;
        r.status = 200;
        const std::string html = "<html>moved</html>";
        r.body.assign(html.begin(), html.end());
        return r;
    }

    // Frames of 40 ms, each polling HTTP and the loader queues as the main loop does.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame before the cast cuts off the fraction: 0.8 s
        // gives 20 frames, 2 s gives 50.
        for (int i = 0; i < static_cast<int>(seconds / 0.04 + 0.5); ++i) {
            // The clock moves before Time updates, so calls due in this frame see the new time.
            m_clock.clock().advance(40);
            Time::i().update();
            m_http->poll();
            platform::LoaderQueue::pollAll();
        }
    }

    platform::ScopedManualClock m_clock;
    std::deque<std::optional<Outcome>> m_outcomes;
};

// What one completion call carried, copied out of the event; a width of 0 means it had no raw
// content.
struct Got {
    std::string type;
    int32_t width = 0;
    std::optional<int32_t> index;
};

TEST_F(FacebookImageLoaderTest, DeliversThePictureOnTheFirstOrSecondTryAndReportsTwoFailuresOnce) {
    struct Case {
        const char* name;
        std::deque<std::optional<Outcome>> outcomes;
        int32_t index;
        size_t requests;
        bool delivered;
    };
    // An index of -1 selects the constructor without an index. The picture queued behind two
    // failures would be delivered if a third request were made.
    const Case cases[] = {
        {"first try, no index", {picture()}, -1, 1, true},
        {"first try, index", {picture()}, 4, 1, true},
        {"second try", {failure(), picture()}, 2, 2, true},
        {"two failures", {failure(), failure(), picture()}, -1, 2, false},
        {"two answers that are no picture", {notAPicture(), notAPicture()}, 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.outcomes);
        const size_t before = m_http->requestCount();
        std::vector<Got> got;
        auto record = [&](const FacebookImageLoaderEvent& e, std::optional<int32_t> index) {
            const auto& raw = e.target().rawContent;
            got.push_back({e.type(), raw ? raw->width() : 0, index});
        };
        int32_t errors = 0;
        auto onError = [&] { ++errors; };
        std::unique_ptr<FacebookImageLoader> loader;
        if (c.index == -1) {
            loader = std::make_unique<FacebookImageLoader>(
                kUrl, [&](const FacebookImageLoaderEvent& e) { record(e, std::nullopt); }, onError);
        } else {
            loader = std::make_unique<FacebookImageLoader>(
                kUrl, [&](const FacebookImageLoaderEvent& e, int32_t index) { record(e, index); }, onError, c.index);
        }
        loader->load();
        // The retry waits a second of frame time, not a frame.
        run(0.8);
        EXPECT_EQ(m_http->requestCount() - before, 1u);
        run(2);
        EXPECT_EQ(m_http->requestCount() - before, c.requests);
        // The count taken before loading is also the position of this case's first request.
        EXPECT_EQ(m_http->request(before).url, kUrl);
        // Stops here on a wrong count, because got[0] is read below.
        ASSERT_EQ(got.size(), c.delivered ? 1u : 0u);
        EXPECT_EQ(errors, c.delivered ? 0 : 1);
        if (c.delivered) {
            EXPECT_EQ(got[0].type, platform::LoaderQueue::COMPLETE);
            EXPECT_EQ(got[0].width, 3);
            EXPECT_EQ(got[0].index, c.index == -1 ? std::nullopt : std::optional<int32_t>(c.index));
        }
    }
}

TEST_F(FacebookImageLoaderTest, DisposedOrFailingLoadersDeliverNothingAndRaiseNothing) {
    enum class Step { DisposeBeforeAnswer, DisposeDuringRetry, DestroyDuringRetry, PurgeDuringRetry, Throw, DestroyInCompletion };
    struct Case {
        const char* name;
        Step step;
        std::deque<std::optional<Outcome>> outcomes;
        size_t requests;
    };
    const Case cases[] = {
        {"picture after dispose", Step::DisposeBeforeAnswer, {std::nullopt}, 1},
        {"dispose while the retry waits", Step::DisposeDuringRetry, {failure(), picture()}, 1},
        {"destroyed while the retry waits", Step::DestroyDuringRetry, {failure(), picture()}, 1},
        {"deferred calls purged while the retry waits", Step::PurgeDuringRetry, {failure(), picture()}, 1},
        {"throwing completion", Step::Throw, {picture()}, 1},
        {"completion destroys its loader", Step::DestroyInCompletion, {picture()}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script(c.outcomes);
        const size_t before = m_http->requestCount();
        int32_t calls = 0;
        std::unique_ptr<FacebookImageLoader> loader;
        // Declared before it is assigned, so that the callback can capture the variable and
        // destroy the loader from inside its own call.
        loader = std::make_unique<FacebookImageLoader>(kUrl, [&](const FacebookImageLoaderEvent&) {
            ++calls;
            if (c.step == Step::Throw) throw std::runtime_error("handler failed");
            if (c.step == Step::DestroyInCompletion) loader.reset();
        });
        loader->load();
        run(0.2);
        // After 0.2 s a failed first try has been answered, but its retry is still waiting.
        switch (c.step) {
            case Step::DisposeBeforeAnswer:
                loader->dispose();
                EXPECT_TRUE(m_http->cancelled(before));
                break;
            case Step::DisposeDuringRetry: loader->cancel(); break;
            case Step::DestroyDuringRetry: loader.reset(); break;
            // Drops the deferred calls held by Time, the waiting retry among them, while the
            // loader itself stays alive.
            case Step::PurgeDuringRetry: Time::i().purge(); break;
            case Step::Throw:
            case Step::DestroyInCompletion: break;
        }
        // Two seconds outlast the retry wait, so a retry that survived the step would show up as a
        // second request.
        EXPECT_NO_THROW(run(2));
        EXPECT_EQ(m_http->requestCount() - before, c.requests);
        const bool delivers = c.step == Step::Throw || c.step == Step::DestroyInCompletion;
        EXPECT_EQ(calls, delivers ? 1 : 0);
    }
}

} // namespace
} // namespace zarrow::test
