/*
 * Keeps the connected flag fresh with two countdowns run on the stage's frames: one to the next
 * ping, one to the time-out of the ping under way. While one runs, the other stands at infinity.
 * step() lowers both, ping() hands over from the first to the second, and sampled() hands back
 * after an answer, a failure or a time-out alike.
 */
#include "util/WebUrlMonitor.h"

#include "platform/core/Clock.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/device/Settings.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/WakeRequests.h"
#include "util/WebUrlConnectionTest.h"

#include <algorithm>
#include <cstdio>

namespace zarrow {

WebUrlMonitor::WebUrlMonitor(std::string url, double heartbeatInterval, double timeout)
    : m_url(std::move(url)), m_heartbeatInterval(heartbeatInterval), m_timeout(timeout) {}

WebUrlMonitor::~WebUrlMonitor() {
    if (m_request) m_request->cancel();
}

std::unique_ptr<WebUrlMonitor> WebUrlMonitor::fromSettings() {
    return std::make_unique<WebUrlMonitor>(platform::Settings::i().get(PING_URL_SETTING), 1.0, 2.0);
}

platform::HttpRequest WebUrlMonitor::sampleRequest(const std::string& url, double timeout) {
    char number[32];
    // Seventeen significant digits keep different doubles different as text. The address must
    // bring no query of its own, since "?_=" is simply appended.
    std::snprintf(number, sizeof number, "%.17g", platform::RuntimeRandom::i().random());
    platform::HttpRequest request;
    request.url = url + "?_=" + number;
    request.noCache = true;
    // A time-out of 2 gives 3000 ms; a negative one counts as 0 and gives 1000.
    request.timeoutMs = static_cast<int64_t>((std::max(timeout, 0.0) + 1.0) * 1000.0);
    request.maxBytes = kMaxPingBytes;
    return request;
}

void WebUrlMonitor::start(std::function<void()> onFirstSample, platform::EventDispatcher& stage) {
    m_onFirstSample = std::move(onFirstSample);
    // The stage may outlive the monitor: the listener stays and does nothing then.
    stage.addEventListener(platform::DisplayEvent::ENTER_FRAME,
                           platform::EventListener([alive = m_lifetime.token(), this](platform::Event&) {
                               if (alive) step();
                           }));
}

void WebUrlMonitor::step() {
    const double now = static_cast<double>(platform::Clock::i().wallTimeMs());
    if (m_lastTime < 0) m_lastTime = now;
    // After a pause of 10 seconds the frame counts only 1/12 second, so a ping under way does not
    // time out merely because no frames ran.
    const double dt = std::min((now - m_lastTime) / 1000.0, MAX_STEP);
    m_lastTime = now;
    m_heartbeatLeft -= dt;
    if (m_heartbeatLeft < 0) ping();
    m_timeoutLeft -= dt;
    if (m_timeoutLeft < 0) sampled(false);
    // The step counts at most MAX_STEP a frame: the heartbeat and time-out keep real time only with frames that often.
    if (m_heartbeatLeft != kInfinity || m_timeoutLeft != kInfinity) platform::WakeRequests::within(MAX_STEP);
}

void WebUrlMonitor::ping() {
    m_heartbeatLeft = kInfinity;
    m_timeoutLeft = m_timeout;
    if (m_url.empty()) {
        sampled(false);
        return;
    }
    auto alive = m_lifetime.token();
    m_request = platform::HttpClient::i().get(
        sampleRequest(m_url, m_timeout), [this, alive](const platform::HttpResponse&) { if (alive) sampled(true); },
        [this, alive](const platform::HttpError&) { if (alive) sampled(false); });
}

void WebUrlMonitor::sampled(bool connected) {
    if (m_request) {
        m_request->cancel();
        m_request.reset();
    }
    // Counted from the end of the ping: with a heartbeat of 1 and a time-out of 2, pings that time
    // out start about 3 seconds apart.
    m_heartbeatLeft = m_heartbeatInterval;
    m_timeoutLeft = kInfinity;
    m_connected = connected;
    if (m_onFirstSample) {
        // Emptied before the call, so that it runs for the first result only and a callback set
        // during the call is kept.
        auto callback = std::move(m_onFirstSample);
        m_onFirstSample = nullptr;
        callback();
    }
}

void WebUrlMonitor::testConnection(std::function<void()> onOk, std::function<void()> onError, double timeout) {
    std::make_shared<WebUrlConnectionTest>(std::move(onOk), std::move(onError), timeout, m_url)->performTest();
}

bool WebUrlMonitor::toggleConnectionForTesting() {
    // The first call gives false, the next true; the connected flag is not touched.
    m_testToggle = !m_testToggle;
    return m_testToggle;
}

} // namespace zarrow
