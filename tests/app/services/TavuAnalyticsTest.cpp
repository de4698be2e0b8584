/*
 * Drives the analytics queue from newEvent() to the signed HTTP post and on to the answer that
 * empties the queue, keeps it for a retry or drops the batch. Time comes from a manual clock, and
 * the answers come from a scripted client, except in the last test, which posts to a real server
 * on the loopback address. A test queues events, advances the clock to the next 30 s check,
 * inspects the request and then settles it. The settled answer reaches the analytics only at the
 * next poll.
 */
#include "support/AnalyticsProbe.h"
#include "support/AppFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/Md5.h"
#include "platform/device/CurlHttpClient.h"
#include "util/OneShotTimer.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace zarrow::test {
namespace {

const std::string URL = "https://collector.test/collect/api/";
const std::string KEY = "12345678901234567890123456789012";
const std::string SECRET = "s3cr3tsalt";

class TavuAnalyticsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The flag is static and one test switches it off, so it is set again before every test.
        TavuAnalytics::USE_MD5_HASH = true;
    }
    TavuAnalytics& analytics() { return TavuAnalytics::i(); }
    void start() { analytics().init(URL, KEY, SECRET, "player-1"); }
    // Moves the clock and runs what a frame runs: the timers, then the network's answers.
    void advance(double seconds) {
        // The clock has to move before the timers are polled, or a check that is due would not
        // fire. Polling the network last delivers answers the test has already scripted, which is
        // why advance(0) is enough to settle a post without any time passing.
        m_clock->advance(static_cast<int64_t>(seconds * 1000));
        OneShotTimer::pollAll();
        m_http->poll();
    }
    void event(const std::string& name) { analytics().newEvent(name, platform::ObjectValue{{"platform", "Android"}}, std::nullopt); }
    // Returns the event names in the order they were posted, which lets the retry test check order
    // as well as content.
    std::vector<std::string> postedNames(size_t request) {
        std::vector<std::string> names;
        const auto body = platform::ObjectValue::parse(*m_http->request(request).body);
        for (const auto& e : body["eventList"]) names.push_back(e["eventName"]);
        return names;
    }

    platform::ScopedManualClock m_clock;
};

TEST_F(TavuAnalyticsTest, WithoutAnEndpointOrWithAPlainRemoteOneNothingIsQueuedOrSent) {
    for (const std::string endpoint : {"", "http://collector.example.org/collect/api/", "ftp://x/"}) {
        testing::internal::CaptureStderr();
        analytics().init(endpoint, KEY, SECRET, "player-1");
        const std::string told = testing::internal::GetCapturedStderr();
        event("gameStarted");
        // Two minutes cover four of the 30 s checks, so a post that was merely delayed would be
        // seen.
        advance(120);
        EXPECT_FALSE(analytics().started()) << endpoint;
        EXPECT_EQ(analytics().queuedCount(), 0u) << endpoint;
        EXPECT_EQ(told.find("collector.example.org"), std::string::npos) << "the setting's value is not told";
    }
    EXPECT_EQ(m_http->requestCount(), 0u);
}

TEST_F(TavuAnalyticsTest, APostCarriesEveryQueuedEventSignedByTheHashOfTheBodyAndTheSecret) {
    start();
    advance(30);
    EXPECT_EQ(m_http->requestCount(), 0u) << "an empty queue sends nothing";
    event("gameStarted");
    analytics().newEvent("whaleOfferPurchased", platform::ObjectValue{{"platform", "Android"}}, std::nullopt, false);
    // The empty check at 30 s does not post but still starts the next interval: 30 + 29.9 = 59.9 s
    // sends nothing, and the last 0.1 s reaches the check at 60 s.
    advance(29.9);
    EXPECT_EQ(m_http->requestCount(), 0u) << "the next check is 30 s after the last";
    advance(0.1);
    ASSERT_EQ(m_http->requestCount(), 1u);
    const platform::HttpRequest& post = m_http->request(0);
    ASSERT_TRUE(post.body);
    // The hash covers the exact bytes of the body followed by the secret, so it must be computed
    // from the text that is sent and not from a body serialized again.
    EXPECT_EQ(post.url, URL + KEY + "/bulk/hash/" + platform::Md5::hex(*post.body + SECRET));
    EXPECT_EQ(post.contentType, "application/json");
    EXPECT_EQ(post.body->find(SECRET), std::string::npos);
    const auto body = platform::ObjectValue::parse(*post.body);
    ASSERT_EQ(body["eventList"].size(), 2u);
    const auto& first = body["eventList"][0];
    EXPECT_EQ(first["eventName"], "gameStarted");
    EXPECT_EQ(first["userID"], "player-1");
    EXPECT_EQ(first["sessionID"], analytics().sessionId());
    EXPECT_EQ(first["goalCounts"], platform::ObjectValue::object()) << "no goals set yet: an empty record";
    EXPECT_FALSE(first.contains("customParams"));
    // This event was queued with false as its last argument, which leaves the goals member out
    // altogether instead of sending an empty record.
    EXPECT_FALSE(body["eventList"][1].contains("goalCounts"));

    TavuAnalytics::USE_MD5_HASH = false;
    EXPECT_EQ(analytics().requestUrl("{}"), URL + KEY);
}

TEST_F(TavuAnalyticsTest, EventsQueuedDuringAPostWaitForTheNextOne) {
    start();
    event("first");
    advance(30);
    ASSERT_EQ(m_http->requestCount(), 1u);
    event("second");
    // Success removes only what the post carried. Clearing the whole queue here would lose
    // "second", which has not been sent yet.
    m_http->answer(0, "", 200);
    advance(0);
    EXPECT_EQ(analytics().queuedCount(), 1u);
    advance(30);
    ASSERT_EQ(m_http->requestCount(), 2u);
    EXPECT_EQ(postedNames(1), std::vector<std::string>{"second"});
}

TEST_F(TavuAnalyticsTest, FailuresRetryTheSameEventsLaterAndARefusedBatchIsDropped) {
    struct Case {
        const char* what;
        std::function<void(platform::ScriptedHttpClient&, size_t)> settle;
        bool retried;
    };
    const Case cases[] = {
        {"network", [](auto& http, size_t k) { http.fail(k, {platform::HttpError::Kind::Network, "no route", 0}); }, true},
        {"503", [](auto& http, size_t k) { http.answer(k, "", 503); }, true},
        {"429", [](auto& http, size_t k) { http.answer(k, "", 429); }, true},
        {"400", [](auto& http, size_t k) { http.answer(k, "bad", 400); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TavuAnalytics::resetForTests();
        TavuAnalytics::USE_MD5_HASH = true;
        // The scripted client keeps its requests across the cases while the analytics are reset,
        // so request numbers are counted from this base.
        const size_t base = m_http->requestCount();
        start();
        event("a");
        event("b");
        advance(30);
        ASSERT_EQ(m_http->requestCount(), base + 1);
        // Queued while the post is under way, this event shows the difference between the
        // outcomes: a retry sends a, b and c in that order, while a refusal drops a and b and
        // leaves c.
        event("c");
        testing::internal::CaptureStderr();
        c.settle(*m_http, base);
        advance(0);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(told.find(SECRET), std::string::npos);
        EXPECT_EQ(told.find("collector.test"), std::string::npos) << "the address is not told";
        if (c.retried) {
            advance(30);
            ASSERT_EQ(m_http->requestCount(), base + 2);
            EXPECT_EQ(postedNames(base + 1), (std::vector<std::string>{"a", "b", "c"}));
            // Each further failure waits longer.
            c.settle(*m_http, base + 1);
            advance(0);
            // The first retry came 30 s after the failure; the second comes after 60 s, so 59.9 s
            // is still too early.
            advance(59.9);
            EXPECT_EQ(m_http->requestCount(), base + 2);
            advance(0.1);
            EXPECT_EQ(m_http->requestCount(), base + 3);
            m_http->answer(base + 2, "", 200);
            advance(0);
        } else {
            // A 400 is not retried: the posted a and b are gone and only c is left for the next
            // check.
            EXPECT_EQ(analytics().queuedCount(), 1u);
            advance(30);
            ASSERT_EQ(m_http->requestCount(), base + 2);
            EXPECT_EQ(postedNames(base + 1), std::vector<std::string>{"c"});
            m_http->answer(base + 1, "", 200);
            advance(0);
        }
    }
}

TEST_F(TavuAnalyticsTest, AnEventHoldsTheGoalsRecordOfItsTimeAndSeesItsChangesInPlace) {
    start();
    analytics().setGoals({3, 12, 6, 0});
    event("a");
    // Event "a" shares this record, so its friendsCount turns from 0 to 4 even though it is
    // already queued. The setGoals() that follows brings in a new record, so "a" keeps its 3
    // hearts and "b" gets 1.
    analytics().goalsRecord()->friendsCount = 4;
    analytics().setGoals({1, 1, 1, 1});
    event("b");
    EXPECT_EQ(analytics().queuedEvent(0)["goalCounts"],
              (platform::ObjectValue{{"hearts", 3}, {"stars", 12}, {"playerLevel", 6}, {"friendsCount", 4}}));
    EXPECT_EQ(analytics().queuedEvent(1)["goalCounts"]["hearts"], 1);
}

TEST_F(TavuAnalyticsTest, TheQueueKeepsTheNewestEventsWithinItsCapAndAPostUnderWayCoversWhatIsLeft) {
    start();
    for (size_t k = 0; k < TavuAnalytics::MAX_QUEUED; ++k) event("old");
    advance(30);
    ASSERT_EQ(m_http->requestCount(), 1u);
    testing::internal::CaptureStderr();
    // The queue is full, so the two new events push out the two oldest, which belong to the post
    // under way. Its answer may then remove only the MAX_QUEUED - 2 events that remain of it;
    // removing MAX_QUEUED from the front would take new1 and new2 too.
    event("new1");
    event("new2");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(analytics().queuedCount(), TavuAnalytics::MAX_QUEUED);
    m_http->answer(0, "", 204);
    advance(0);
    EXPECT_EQ(analytics().queuedCount(), 2u) << "what the post carried is gone, the newest events stay";
}

TEST_F(TavuAnalyticsTest, ACollectorOnThisMachineReceivesTheSignedPostOverTheNetwork) {
    httplib::Server server;
    // The handler runs on a server thread, so what it shares with the test is guarded by this
    // mutex.
    std::mutex mutex;
    std::vector<std::string> received;
    bool hashOk = false;
    server.Post(R"(/collect/api/(\w+)/bulk/hash/(\w+))", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex);
        hashOk = req.matches[1] == KEY && req.matches[2] == platform::Md5::hex(req.body + SECRET);
        received.push_back(req.body);
        res.status = hashOk ? 200 : 403;
    });
    // Binding before the thread starts makes the port known for the endpoint below and lets the
    // system pick a free one.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    platform::HttpClient::install(std::make_unique<platform::CurlHttpClient>());
    analytics().init("http://127.0.0.1:" + std::to_string(port) + "/collect/api/", KEY, SECRET, "player-1");
    event("missionCompleted");
    // The steps of advance() are written out because it polls the scripted client, which has just
    // been replaced. The manual clock fires the 30 s check at once, but the network needs real
    // time, so the loop below polls for about 400 x 5 ms = 2 s at most.
    m_clock->advance(30'000);
    OneShotTimer::pollAll();
    for (int k = 0; k < 400 && analytics().queuedCount() > 0; ++k) {
        platform::HttpClient::i().poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    server.stop();
    thread.join();
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(hashOk);
    EXPECT_EQ(analytics().queuedCount(), 0u) << "the collector's 200 ends the post";
    EXPECT_NE(received[0].find("\"missionCompleted\""), std::string::npos);
}

} // namespace
} // namespace zarrow::test
