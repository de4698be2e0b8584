#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// The analytics client's start-up: where events go, the build's environment key, the request-hash secret and the
// player. With no collection endpoint set the client stays off.
class TavuAnalytics {
public:
    static inline bool USE_MD5_HASH = false;

    // Settings naming the collection endpoint, the environment key and the request-hash secret.
    static inline const std::string ENDPOINT_SETTING = "ANALYTICS_ENDPOINT";
    static inline const std::string ENVIRONMENT_KEY_SETTING = "ANALYTICS_ENVIRONMENT_KEY";
    static inline const std::string HASH_SECRET_SETTING = "ANALYTICS_HASH_SECRET";

    static TavuAnalytics& i();
    static void resetForTests();

    void init(const std::string& endpoint, const std::string& environmentKey, const std::string& hashSecret,
              const std::string& userId);

    // The goal counts attached to every event.
    struct Goals {
        int32_t hearts = 0;
        int32_t stars = 0;
        int32_t playerLevel = 0;
        int32_t friendsCount = 0;
        bool operator==(const Goals&) const = default;
    };
    const Goals& goals() const { return m_goals; }
    void setGoals(const Goals& goals) { m_goals = goals; }

    bool started() const { return m_started; }
    const std::string& endpoint() const { return m_endpoint; }
    const std::string& userId() const { return m_userId; }

private:
    Goals m_goals;
    bool m_started = false;
    std::string m_endpoint;
    std::string m_environmentKey;
    // Kept only to sign requests; never logged or written out.
    std::string m_hashSecret;
    std::string m_userId;
};

} // namespace zarrow
