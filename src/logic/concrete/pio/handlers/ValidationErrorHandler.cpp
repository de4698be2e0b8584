/*
 * Shows the player a critical message and then tries to post a report of the invalid data. The
 * message comes first and outside the try block, so trouble with the report cannot hold it back.
 */
#include "logic/concrete/pio/handlers/ValidationErrorHandler.h"

#include "foundation/Locale.h"
#include "logic/LogicServices.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Settings.h"
#include "platform/object/ObjectValue.h"

#include <iostream>

namespace zarrow {

std::string ValidationErrorHandler::reportBody(const std::string& description) {
    platform::ObjectValue report = platform::ObjectValue::object();
    report["project_id"] = 3;
    report["subject"] = "Invalid data error report";
    report["description"] = description;
    // A description that is not UTF-8 is sent with its faulty bytes replaced.
    return report.dump(-1, ' ', false, platform::ObjectValue::error_handler_t::replace);
}

// The match is on exact, case-sensitive prefixes. Each local form ends in a colon or slash so that
// the host name must end there; a longer name that merely begins with localhost does not match. An
// empty address matches nothing, which ends the report quietly.
bool ValidationErrorHandler::reportAddressAllowed(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return true;
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                              "http://[::1]:", "http://[::1]/"})
        if (url.rfind(local, 0) == 0) return true;
    return false;
}

void ValidationErrorHandler::received(const platform::GameMessage& message) {
    // The locale may not exist yet when this message arrives, so the built-in text stands in for
    // it.
    const std::string text = Locale::hasInstance() ? Locale::i().getString(TEXT_KEY, DEFAULT_TEXT) : DEFAULT_TEXT;
    LogicServices::i().showCriticalError(text);
    try {
        std::string description;
        // Has its own try so that an unreadable message leaves the description empty instead of
        // cancelling the report.
        try {
            description = protocol::readBody<protocol::ValidationError>(message).description;
        } catch (const platform::MessageFormatError&) {
        }
        const std::string url = platform::Settings::i().get(REPORT_URL_SETTING);
        if (!reportAddressAllowed(url)) return;
        platform::HttpRequest request;
        request.url = url;
        request.body = reportBody(description);
        request.contentType = "application/json";
        request.timeoutMs = 10'000;
        request.maxBytes = 64 * 1024;
        platform::HttpClient::i().get(request, [](const platform::HttpResponse&) {}, [](const platform::HttpError&) {});
    } catch (const std::exception& e) {
        std::cerr << "game server: the invalid-data report was not sent: " << e.what() << "\n";
    }
}

} // namespace zarrow
