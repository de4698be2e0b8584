#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/device/HttpClient.h"
#include "util/URLMonitor.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace zarrow {

// Pings one small file on the backend's web host, one heartbeat after the previous ping ended, and keeps the last
// result as the connected flag. A ping not answered within the time-out fails. Times come from the wall clock, with
// each frame counting at most 1/12 second. Without an address every ping fails at once and nothing is sent.
class WebUrlMonitor : public URLMonitor {
public:
    // The deployment setting holding the address to ping.
    static inline const std::string PING_URL_SETTING = "PING_URL";
    static constexpr double MAX_STEP = 1.0 / 12.0;
    static constexpr size_t kMaxPingBytes = 1024 * 1024;

    // `heartbeatInterval` and `timeout` in seconds.
    WebUrlMonitor(std::string url, double heartbeatInterval, double timeout);
    ~WebUrlMonitor() override;

    // The monitor of start-up: the address from the settings, a heartbeat of 1 second and a time-out of 2.
    static std::unique_ptr<WebUrlMonitor> fromSettings();
    // The request of one ping or test with a time-out of `timeout` seconds: the file's address with a random query
    // that no cache has seen, caching off. Its own time-out lies a second later, so that the caller's decides.
    static platform::HttpRequest sampleRequest(const std::string& url, double timeout);

    void start(std::function<void()> onFirstSample, platform::EventDispatcher& stage) override;
    bool isConnected() const override { return m_connected; }
    void testConnection(std::function<void()> onOk, std::function<void()> onError, double timeout) override;
    bool toggleConnectionForTesting() override;

    // One step; start() runs it on every frame of the stage.
    void step();

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    void ping();
    void sampled(bool connected);

    std::string m_url;
    double m_heartbeatInterval;
    double m_heartbeatLeft = -1;
    double m_timeout;
    double m_timeoutLeft = kInfinity;
    double m_lastTime = -1;
    bool m_connected = false;
    std::shared_ptr<platform::HttpCall> m_request;
    std::function<void()> m_onFirstSample;
    bool m_testToggle = true;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
