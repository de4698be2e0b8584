#include "services/TavuAnalytics.h"
#include "platform/core/ResetRegistry.h"

namespace zarrow {

namespace {
TavuAnalytics& instance() {
    static TavuAnalytics analytics;
    return analytics;
}
} // namespace

TavuAnalytics& TavuAnalytics::i() { return instance(); }

void TavuAnalytics::resetForTests() {
    instance() = TavuAnalytics();
    USE_MD5_HASH = false;
}

void TavuAnalytics::init(const std::string& endpoint, const std::string& environmentKey,
                         const std::string& hashSecret, const std::string& userId) {
    m_endpoint = endpoint;
    m_environmentKey = environmentKey;
    m_hashSecret = hashSecret;
    m_userId = userId;
    m_started = !endpoint.empty();
}

} // namespace zarrow

namespace {
// Set up once per run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "TavuAnalytics",
    [] {
        zarrow::TavuAnalytics::resetForTests();
    });
} // namespace
