#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

// The support mail: the device's mail composer with a subject and a body naming the player, the device, the
// language and the version, or a mailto link where there is no composer. A press within 3 s of the last accepted
// one is ignored.
class MailSupportSender {
public:
    static constexpr int64_t GUARD_MS = 3000;
    // The support mailbox (the same for every build).
    static inline const std::string SUPPORT_ADDRESS_SETTING = "SUPPORT_MAIL";

    static MailSupportSender& instance();

    void send();

    // The link that opens the mail where there is no composer: the address checked, subject and body encoded.
    static std::string mailtoLink(const std::string& address, const std::string& subject, const std::string& body);
    // A plain address: one "@", a dot in the domain, no blanks or controls, at most 254 characters.
    static bool isAddress(const std::string& address);
    std::string body() const;
    const std::string& meID() const { return m_meID; }
    const std::string& meName() const { return m_meName; }
    bool requested() const;

private:
    void compose();
    void clearRequested() { m_requested = false; }

    std::string m_meID = "unknown";
    std::string m_meName = "unknown";
    bool m_requested = false;
    int64_t m_requestedAt = 0;
};

} // namespace zarrow
