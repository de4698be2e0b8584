#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {

// The device's mail composer. A desktop has none: it is not available, and callers fall back to a mailto link.
class MailComposer {
public:
    enum class Outcome { Sent, Cancelled, Failed };

    virtual ~MailComposer() = default;

    static MailComposer& i();
    static std::unique_ptr<MailComposer> install(std::unique_ptr<MailComposer> composer);

    virtual bool isAvailable() const { return false; }
    // Opens the composer with a plain-text mail; onOutcome runs once when the player is done.
    virtual void compose(const std::string& subject, const std::string& recipient, const std::string& body,
                         std::function<void(Outcome)> onOutcome) {}
};

} // namespace zarrow::platform
