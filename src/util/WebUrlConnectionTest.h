#pragma once

#include "platform/device/HttpClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// One test of the connection: a request for the monitor's file, and checks every 1/30 second of frame time that
// count the wall-clock time down from the time-out. The first of answer, failure or time-out decides; onOk or
// onError runs once. The checks are deferred calls of the frame clock, so a purge leaves only the request's own end.
class WebUrlConnectionTest : public std::enable_shared_from_this<WebUrlConnectionTest> {
public:
    static constexpr double CHECK_INTERVAL = 1.0 / 30.0;

    // `timeout` in seconds.
    WebUrlConnectionTest(std::function<void()> onOk, std::function<void()> onError, double timeout, std::string url);

    // Needs the test to be held by a shared pointer; it keeps itself alive until it has ended.
    void performTest();

private:
    void check();
    void finish(bool ok);

    std::function<void()> m_onOk;
    std::function<void()> m_onError;
    double m_timeoutLeft;
    std::string m_url;
    std::shared_ptr<platform::HttpCall> m_request;
    int64_t m_lastCheck = 0;
    bool m_finished = false;
};

} // namespace zarrow
