#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"

#include <string>

namespace zarrow {

// "validationError", which the server sends on its own when the player's data is invalid: the critical message
// first, then an issue report posted to ISSUE_REPORT_URL; a message its record refuses is reported without
// description. The report's answer is ignored and any failure of it is
// swallowed; the address must be https (plain http only to this machine), and no tracker key goes with it.
class ValidationErrorHandler : public PendingReplyHandler<> {
public:
    static inline const std::string REPORT_URL_SETTING = "ISSUE_REPORT_URL";
    static inline const std::string TEXT_KEY = "validation.error";
    static inline const std::string DEFAULT_TEXT =
        "There has been an error retrieving your data. Please close the game and load it again.";

    ValidationErrorHandler() : PendingReplyHandler(std::string(protocol::ValidationError::TYPE)) {}

    // The report's JSON text for the server's description.
    static std::string reportBody(const std::string& description);
    // An address the report may go to.
    static bool reportAddressAllowed(const std::string& url);

protected:
    void deliver(const platform::GameMessage& message) override { received(message); }
    void unasked(const platform::GameMessage& message) override { received(message); }

private:
    static void received(const platform::GameMessage& message);
};

} // namespace zarrow
