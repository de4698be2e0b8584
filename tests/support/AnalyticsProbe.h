#pragma once

// The analytics client switched on for a test, pointed at a collector no request reaches unanswered: the test's
// scripted HTTP client holds every post. The events it queued, by name and as they would be posted.

#include "services/TavuAnalytics.h"

#include <string>
#include <vector>

namespace zarrow::test {

inline void startAnalytics() {
    TavuAnalytics::i().init("https://collector.test/collect/api/", "12345678901234567890123456789012", "s3cr3tsalt",
                            "player-1");
}

inline std::vector<std::string> analyticsEventNames() {
    std::vector<std::string> names;
    const TavuAnalytics& a = TavuAnalytics::i();
    for (size_t k = 0; k < a.queuedCount(); ++k) names.push_back(a.queuedEvent(k)["eventName"].get<std::string>());
    return names;
}

// The newest queued event called `name`, or null.
inline platform::ObjectValue lastAnalyticsEvent(const std::string& name) {
    const TavuAnalytics& a = TavuAnalytics::i();
    for (size_t k = a.queuedCount(); k-- > 0;) {
        platform::ObjectValue event = a.queuedEvent(k);
        if (event["eventName"] == name) return event;
    }
    return nullptr;
}

} // namespace zarrow::test
