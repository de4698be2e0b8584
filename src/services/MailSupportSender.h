#pragma once

#include <cstdint>

namespace zarrow {

// Composes the support mail; a call within 3 s of the one before is ignored. The desktop has no mail composer,
// so composing only counts.
class MailSupportSender {
public:
    static constexpr int64_t MIN_INTERVAL_MS = 3000;
    static MailSupportSender& instance();

    void send();
    int32_t composed() const { return m_composed; }

private:
    int64_t m_lastSend = 0;
    bool m_sent = false;
    int32_t m_composed = 0;
};

} // namespace zarrow
