/*
 * Registers an iOS device token with the push provider by one HTTP PUT and turns the answer into
 * onComplete or onError. Unusable settings fail before any request is made, and an empty token or
 * another platform ends the call with neither callback run.
 */
#include "logic/pushnotifications/UrbanAirShip.h"

#include "Constants.h"
#include "logic/pushnotifications/PushSettings.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Settings.h"
#include "platform/object/ObjectValue.h"
#include "services/MobileUtils.h"

namespace zarrow {

void UrbanAirShip::registerDevice(const std::string& token, const std::string& alias, std::function<void()> onComplete,
                                  std::function<void()> onError) {
    if (token.empty() || !MobileUtils::isIOS()) return;
    const std::string base = platform::Settings::i().get(PushSettings::REST_URL);
    // Sent as it stands after "Basic ", so the constant must already be in encoded form.
    const std::string credentials = Constants::UA_KEY();
    // The credentials travel only over https.
    if (base.rfind("https://", 0) != 0 || credentials.empty()) {
        if (onError) onError();
        return;
    }
    platform::HttpRequest request;
    request.method = platform::HttpRequest::Method::Put;
    request.url = base + "device_tokens" + "/" + token;
    request.headers = {"Authorization: Basic " + credentials};
    // Without an alias the PUT has no body and only names the token in its address.
    if (!alias.empty()) {
        platform::ObjectValue body = platform::ObjectValue::object();
        body["alias"] = alias;
        request.body = body.dump();
        request.contentType = "application/json";
    }
    // The member keeps the handle of the latest call; a new registration replaces it.
    m_call = platform::HttpClient::i().get(
        request,
        [onComplete, onError](const platform::HttpResponse& response) {
            const bool ok = response.status >= 200 && response.status < 300;
            if (ok && onComplete) onComplete();
            if (!ok && onError) onError();
        },
        [onError](const platform::HttpError&) {
            if (onError) onError();
        });
}

} // namespace zarrow
