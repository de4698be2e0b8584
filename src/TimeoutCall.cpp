#include "TimeoutCall.h"

#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"

namespace zarrow {

TimeoutCall::TimeoutCall(Completion completion, std::any defaultValue, double timeoutSeconds)
    : m_completion(std::move(completion)), m_default(std::move(defaultValue)), m_timeout(timeoutSeconds) {}

void TimeoutCall::start() {
    // The pending time-out keeps the call alive; a teardown's purge drops both.
    Time::i().deferredProcesses().addProcess(m_timeout, [self = shared_from_this()] { self->callback(self->m_default); });
}

void TimeoutCall::callback(const std::any& value) {
    if (!m_completion) return;
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    completion(value);
}

} // namespace zarrow
