#include "services/MailSupportSender.h"

#include "platform/core/Clock.h"
#include "platform/core/ResetRegistry.h"

namespace zarrow {

namespace {
MailSupportSender*& slot() {
    static MailSupportSender* sender = new MailSupportSender();
    return sender;
}
const bool registered = platform::ResetRegistry::add("MailSupportSender", [] { *slot() = MailSupportSender(); });
} // namespace

MailSupportSender& MailSupportSender::instance() { return *slot(); }

void MailSupportSender::send() {
    const int64_t now = platform::Clock::i().timerMs();
    if (m_sent && now - m_lastSend < MIN_INTERVAL_MS) return;
    m_sent = true;
    m_lastSend = now;
    ++m_composed;
}

} // namespace zarrow
