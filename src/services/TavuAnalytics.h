#pragma once

#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

class OneShotTimer;
namespace platform {
class HttpCall;
}

// The analytics client: events wait in memory and go out together, one post at a time, as a JSON document to the
// collector's bulk interface, signed with an MD5 request hash. Without a collection endpoint the client stays off:
// nothing is queued and nothing leaves the machine.
class TavuAnalytics {
public:
    // Seconds between the end of one post attempt and the next.
    static inline double POST_INTERVAL = 30;
    static inline bool USE_MD5_HASH = false;
    // The oldest events give way beyond this many.
    static constexpr size_t MAX_QUEUED = 5000;
    // The longest wait after repeated failures.
    static constexpr double MAX_RETRY_DELAY = 600;

    // Settings naming the collection endpoint, the environment key and the request-hash secret.
    static inline const std::string ENDPOINT_SETTING = "ANALYTICS_ENDPOINT";
    static inline const std::string ENVIRONMENT_KEY_SETTING = "ANALYTICS_ENVIRONMENT_KEY";
    static inline const std::string HASH_SECRET_SETTING = "ANALYTICS_HASH_SECRET";

    static TavuAnalytics& i();
    static void resetForTests();
    ~TavuAnalytics();

    // Keeps the settings and the player (the logic facade's user id when none is given), makes the session id and
    // arms the first post. An endpoint that is neither https nor http on this machine leaves the client off.
    void init(const std::string& collectUrl, const std::string& environmentKey, const std::string& hashSecret,
              const std::string& userId = {});

    // Queues one event; sends nothing.
    void newEvent(const std::string& eventName, std::optional<platform::ObjectValue> eventParams,
                  std::optional<platform::ObjectValue> customParams, bool withGoals = true);

    // The goal counts most events carry. An event holds the record that was current when it was queued: a change
    // made in place shows in it, a record set later does not.
    struct Goals {
        int32_t hearts = 0;
        int32_t stars = 0;
        int32_t playerLevel = 0;
        int32_t friendsCount = 0;
        bool operator==(const Goals&) const = default;
    };
    // Zeros until the map set a record.
    const Goals& goals() const;
    void setGoals(const Goals& goals);
    // The current record, to change in place; null before the map set one.
    Goals* goalsRecord() { return m_goals.get(); }

    bool started() const { return m_started; }
    const std::string& endpoint() const { return m_collectUrl; }
    const std::string& userId() const { return m_userId; }
    const std::string& sessionId() const { return m_sessionId; }

    size_t queuedCount() const { return m_queue.size(); }
    // The queued event as it would be posted now.
    platform::ObjectValue queuedEvent(size_t index) const;
    bool posting() const { return m_call != nullptr; }
    // Seconds until the next attempt; negative while a post is under way or the client is off.
    double secondsToNextPost() const;

    // The body of a post of the first `count` queued events, and the address it goes to.
    std::string buildBody(size_t count) const;
    std::string requestUrl(const std::string& body) const;

private:
    struct Event {
        std::string name;
        std::optional<platform::ObjectValue> params;
        std::optional<platform::ObjectValue> custom;
        bool withGoals = true;
        std::shared_ptr<Goals> goals;
    };

    TavuAnalytics() = default;
    platform::ObjectValue toObject(const Event& event) const;
    void arm(double seconds);
    void onTimer();
    void posted(size_t count, const std::string& outcome, bool retry);

    std::shared_ptr<Goals> m_goals;
    bool m_started = false;
    std::string m_collectUrl;
    std::string m_environmentKey;
    // Kept only to sign requests; never sent, logged or written out.
    std::string m_hashSecret;
    std::string m_userId;
    std::string m_sessionId;
    std::deque<Event> m_queue;
    size_t m_sentCount = 0;
    int m_failures = 0;
    size_t m_dropped = 0;
    std::shared_ptr<OneShotTimer> m_timer;
    std::shared_ptr<platform::HttpCall> m_call;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
