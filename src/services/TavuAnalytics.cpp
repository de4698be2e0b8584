/*
 * Gathers analytics events in a queue and posts them in batches from a one-shot timer. A
 * successful init arms the timer, onTimer sends what is queued, and posted removes or keeps that
 * batch and arms the timer again, so the next post waits for the end of the last. m_sentCount
 * links these steps: it tells how many events at the front of the queue belong to the post under
 * way, while newEvent goes on adding at the back. Events that arrive before a successful init are
 * ignored.
 */
#include "services/TavuAnalytics.h"

#include "Zarrow.h"
#include "foundation/StringUtil.h"
#include "logic/LogicFacade.h"
#include "platform/core/Md5.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/HttpClient.h"
#include "util/OneShotTimer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>

namespace zarrow {

namespace {

std::unique_ptr<TavuAnalytics>& slot() {
    static std::unique_ptr<TavuAnalytics> analytics;
    return analytics;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Events travel in the clear only to a collector on this machine.
bool acceptableEndpoint(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (startsWith(lower, "https://")) return lower.size() > 8;
    if (!startsWith(lower, "http://")) return false;
    const std::string rest = lower.substr(7);
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    // This test comes before the cut at ':', which would leave just "[" of such an address.
    if (startsWith(host, "[::1]")) return true;
    host = host.substr(0, host.find(':'));
    return host == "localhost" || startsWith(host, "127.");
}

platform::ObjectValue goalsObject(const TavuAnalytics::Goals* goals) {
    platform::ObjectValue record = platform::ObjectValue::object();
    // With no record set, an event that asks for goals still carries goalCounts, as an empty
    // object.
    if (!goals) return record;
    record["hearts"] = goals->hearts;
    record["stars"] = goals->stars;
    record["playerLevel"] = goals->playerLevel;
    record["friendsCount"] = goals->friendsCount;
    return record;
}

} // namespace

TavuAnalytics& TavuAnalytics::i() {
    auto& analytics = slot();
    // The constructor is private, so std::make_unique could not reach it.
    if (!analytics) analytics.reset(new TavuAnalytics());
    return *analytics;
}

void TavuAnalytics::resetForTests() {
    // Destroying the client cancels a post under way. A reference taken from i() earlier must not
    // be used after this.
    slot().reset();
    USE_MD5_HASH = false;
    POST_INTERVAL = 30;
}

TavuAnalytics::~TavuAnalytics() {
    if (m_call) m_call->cancel();
}

void TavuAnalytics::init(const std::string& collectUrl, const std::string& environmentKey,
                         const std::string& hashSecret, const std::string& userId) {
    m_started = false;
    m_queue.clear();
    // The goal record goes with the old queue, so new events carry empty goal counts until
    // setGoals runs again.
    m_goals = nullptr;
    // A post of an earlier start covers events that are gone.
    if (auto call = std::move(m_call)) call->cancel();
    if (collectUrl.empty()) return;
    if (!acceptableEndpoint(collectUrl)) {
        std::cerr << "zarrow: analytics stay off: the setting " << ENDPOINT_SETTING
                  << " is neither an https address nor an http address on this machine\n";
        return;
    }
    m_collectUrl = collectUrl;
    m_environmentKey = environmentKey;
    m_hashSecret = hashSecret;
    m_userId = userId;
    if (m_userId.empty()) {
        if (LogicFacade* facade = Zarrow::i().playerIO()) m_userId = facade->getUserID();
    }
    m_sessionId = StringUtil::randomString();
    m_sentCount = 0;
    m_failures = 0;
    m_started = true;
    if (!m_timer) m_timer = OneShotTimer::make();
    arm(POST_INTERVAL);
}

void TavuAnalytics::newEvent(const std::string& eventName, std::optional<platform::ObjectValue> eventParams,
                             std::optional<platform::ObjectValue> customParams, bool withGoals) {
    if (!m_started) return;
    // With 5000 events queued and all of them in the post under way, one more event drops the
    // oldest and lowers m_sentCount to 4999. Success then erases 4999 events and leaves the new
    // one waiting.
    if (m_queue.size() >= MAX_QUEUED) {
        m_queue.pop_front();
        // The dropped event was part of the post under way: that post now covers one event less.
        if (m_sentCount > 0) --m_sentCount;
        // init does not reset m_dropped, so the message appears at the first drop and is not
        // repeated after a restart.
        if (m_dropped++ == 0) std::cerr << "zarrow: analytics: the queue is full; the oldest events give way\n";
    }
    m_queue.push_back({eventName, std::move(eventParams), std::move(customParams), withGoals,
                       withGoals ? m_goals : nullptr});
}

const TavuAnalytics::Goals& TavuAnalytics::goals() const {
    static const Goals none;
    return m_goals ? *m_goals : none;
}

void TavuAnalytics::setGoals(const Goals& goals) { m_goals = std::make_shared<Goals>(goals); }

// The user and session ids are read here, when the body is built, not when the event is queued. A
// retry builds the body anew, so a goal record changed in place after a failed post shows in the
// next one.
platform::ObjectValue TavuAnalytics::toObject(const Event& event) const {
    platform::ObjectValue record = platform::ObjectValue::object();
    record["eventName"] = event.name;
    record["userID"] = m_userId;
    record["sessionID"] = m_sessionId;
    if (event.params) record["eventParams"] = *event.params;
    if (event.custom) record["customParams"] = *event.custom;
    if (event.withGoals) record["goalCounts"] = goalsObject(event.goals.get());
    return record;
}

// An index beyond the queue throws std::out_of_range.
platform::ObjectValue TavuAnalytics::queuedEvent(size_t index) const { return toObject(m_queue.at(index)); }

std::string TavuAnalytics::buildBody(size_t count) const {
    platform::ObjectValue list = platform::ObjectValue::array();
    // Asking for 10 events when 3 are queued gives 3; an empty queue gives an empty eventList.
    count = std::min(count, m_queue.size());
    for (size_t k = 0; k < count; ++k) list.push_back(toObject(m_queue[k]));
    platform::ObjectValue body = platform::ObjectValue::object();
    body["eventList"] = std::move(list);
    // A text that is not UTF-8 must not stop every later post.
    return body.dump(-1, ' ', false, platform::ObjectValue::error_handler_t::replace);
}

std::string TavuAnalytics::requestUrl(const std::string& body) const {
    std::string url = m_collectUrl + m_environmentKey;
    // The hash covers the exact body text followed by the secret, so the body must be finished
    // before the address is made, and must be sent unchanged.
    if (USE_MD5_HASH) url += "/bulk/hash/" + platform::Md5::hex(body + m_hashSecret);
    return url;
}

double TavuAnalytics::secondsToNextPost() const {
    if (!m_started || m_call || !m_timer) return -1;
    return m_timer->remainingMs() / 1000.0;
}

void TavuAnalytics::arm(double seconds) {
    m_timer->start(seconds, [token = m_lifetime.token(), this] {
        if (token) onTimer();
    });
}

void TavuAnalytics::onTimer() {
    if (!m_started) return;
    if (m_queue.empty()) {
        arm(POST_INTERVAL);
        return;
    }
    m_sentCount = m_queue.size();
    platform::HttpRequest request;
    request.body = buildBody(m_sentCount);
    request.url = requestUrl(*request.body);
    request.contentType = "application/json";
    // The response handler below sorts the status codes itself, so an error status has to reach it
    // as a response.
    request.errorStatusIsAnswer = true;
    // Both handlers test this token before they touch the object, so an answer that arrives after
    // its destruction does nothing.
    const platform::Lifetime::Token token = m_lifetime.token();
    m_call = platform::HttpClient::i().get(
        request,
        [this, token](const platform::HttpResponse& response) {
            if (!token) return;
            const int32_t status = response.status;
            const std::string outcome = "HTTP status " + std::to_string(status);
            if (status >= 200 && status < 300) {
                posted(m_sentCount, {}, false);
            } else if (status == 429 || status >= 500) {
                posted(0, outcome, true);
            } else {
                // The collector will never take this batch; sending it again would block every later event.
                posted(m_sentCount, outcome, false);
            }
        },
        [this, token](const platform::HttpError& error) {
            if (token) posted(0, error.message, true);
        });
}

// Ends a post: count is how many events leave the front of the queue. A status of 503 comes with
// count 0 and retry, so the batch stays; a status of 400 comes with the whole batch and no retry,
// so it is removed.
void TavuAnalytics::posted(size_t count, const std::string& outcome, bool retry) {
    m_call = nullptr;
    count = std::min(count, m_queue.size());
    if (!outcome.empty()) {
        // The address holds the hash and the environment key: it is not told.
        std::cerr << "zarrow: analytics: a post of " << m_sentCount << " events " << (retry ? "failed" : "was refused")
                  << " (" << outcome << ")" << (retry ? "; it is tried again later" : "; those events are dropped")
                  << "\n";
    }
    m_queue.erase(m_queue.begin(), m_queue.begin() + static_cast<std::ptrdiff_t>(count));
    m_sentCount = 0;
    if (retry) {
        // At the default interval of 30 the waits after failures in a row are 30, 60, 120, 240 and
        // 480 seconds, then 600, because 960 exceeds the cap. The bound of 16 stops the exponent
        // from growing.
        m_failures = std::min(m_failures + 1, 16);
        arm(std::min(MAX_RETRY_DELAY, POST_INTERVAL * std::pow(2.0, m_failures - 1)));
    } else {
        m_failures = 0;
        arm(POST_INTERVAL);
    }
}

} // namespace zarrow

namespace {
// Initializing this constant performs the registration, so no other code has to call it.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "TavuAnalytics",
    [] {
        zarrow::TavuAnalytics::resetForTests();
    });
} // namespace
