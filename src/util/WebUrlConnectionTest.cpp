/*
 * Races one HTTP request against a countdown and reports the first outcome through finish. The
 * countdown is a deferred check that books its successor until the time is used up.
 */
#include "util/WebUrlConnectionTest.h"

#include "foundation/Time.h"
#include "platform/core/Clock.h"
#include "util/WebUrlMonitor.h"

namespace zarrow {

WebUrlConnectionTest::WebUrlConnectionTest(std::function<void()> onOk, std::function<void()> onError, double timeout,
                                           std::string url)
    : m_onOk(std::move(onOk)), m_onError(std::move(onError)), m_timeoutLeft(timeout), m_url(std::move(url)) {}

void WebUrlConnectionTest::performTest() {
    // The object must already be owned by a shared_ptr. The callbacks capture `self`, which keeps
    // the test alive without its caller holding it.
    auto self = shared_from_this();
    if (!m_url.empty()) {
        m_request = platform::HttpClient::i().get(
            WebUrlMonitor::sampleRequest(m_url, m_timeoutLeft), [self](const platform::HttpResponse&) { self->finish(true); },
            [self](const platform::HttpError&) { self->finish(false); });
    }
    m_lastCheck = platform::Clock::i().wallTimeMs();
    Time::i().deferredProcesses().addProcess(CHECK_INTERVAL, [self] { self->check(); });
}

void WebUrlConnectionTest::check() {
    const int64_t now = platform::Clock::i().wallTimeMs();
    // Subtracts the time that really passed, not the nominal interval: with 2.0 seconds left and
    // 500 ms gone, 1.5 remain.
    m_timeoutLeft -= static_cast<double>(now - m_lastCheck) / 1000.0;
    m_lastCheck = now;
    // Without an address there is nothing to wait for: the first check fails the test.
    if (m_timeoutLeft < 0 || m_url.empty()) {
        if (m_request) {
            m_request->cancel();
            m_request.reset();
        }
        finish(false);
        return;
    }
    auto self = shared_from_this();
    // An answer does not end the checks; they go on until the time runs out, and finish ignores
    // the late failure.
    Time::i().deferredProcesses().addProcess(CHECK_INTERVAL, [self] { self->check(); });
}

void WebUrlConnectionTest::finish(bool ok) {
    // The first result wins. The flag is set before the callback runs, so a second call from
    // within it does nothing.
    if (m_finished) return;
    m_finished = true;
    const auto& callback = ok ? m_onOk : m_onError;
    if (callback) callback();
}

} // namespace zarrow
