/*
 * Turns graph calls into HTTP requests and hands each answer back as parsed JSON or as nothing.
 * The calls build their address with urlOf and meet in send, which adds the token, issues the
 * request and leads both success and failure to the one callback. The token is read when a call is
 * sent, so init has to come before the calls that need it; without a token the request simply
 * carries no Authorization header.
 */
#include "platform/social/GraphClient.h"

#include "platform/backend/BackendAddress.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Settings.h"

namespace zarrow::platform {


std::optional<ObjectValue> parseGraphText(std::string_view text) {
    if (text.size() > HttpGraphClient::kMaxAnswerBytes) return std::nullopt;
    // Exceptions are turned off here, so malformed text comes back as a discarded value, which the
    // next test turns into none.
    ObjectValue value = ObjectValue::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::unique_ptr<HttpGraphClient> HttpGraphClient::fromSettings(const Settings& settings, std::string* why) {
    const std::string url = settings.get("SOCIAL_GRAPH_URL");
    if (url.empty()) {
        if (why) *why = "no SOCIAL_GRAPH_URL";
        return nullptr;
    }
    return at(url, why);
}

std::unique_ptr<HttpGraphClient> HttpGraphClient::at(const std::string& baseUrl, std::string* why) {
    if (!BackendAddress::parse(baseUrl, true, why)) return nullptr;
    // urlOf puts the slash before the path itself, so a base ending in "/v1//" is kept as "/v1".
    std::string base = baseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return std::unique_ptr<HttpGraphClient>(new HttpGraphClient(std::move(base)));
}

// Only the token is kept; the app id and the debug flag have no effect on this client.
void HttpGraphClient::init(const std::string& accessToken, const std::string&, bool) { m_accessToken = accessToken; }

// The map is ordered, so pairs come out by key: b=2 and a=1 give "a=1&b=2". Empty parameters give
// an empty string.
std::string HttpGraphClient::formEncode(const Params& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        if (!out.empty()) out += '&';
        out += percentEncode(key) + "=" + percentEncode(value);
    }
    return out;
}

std::string HttpGraphClient::urlOf(const std::string& path, const Params& params) const {
    std::string url = m_baseUrl + (path.starts_with('/') ? path : "/" + path);
    if (!params.empty()) url += "?" + formEncode(params);
    return url;
}

void HttpGraphClient::get(const std::string& path, const Params& params, Answer onAnswer) {
    send(urlOf(path, params), 0, std::nullopt, std::move(onAnswer));
}

// The parameters travel in the body, so the address gets none. Even an empty map makes a body, and
// send then still sets the form content type.
void HttpGraphClient::post(const std::string& path, const Params& params, Answer onAnswer) {
    send(urlOf(path, {}), 0, formEncode(params), std::move(onAnswer));
}

void HttpGraphClient::remove(const std::string& path, Answer onAnswer) {
    send(urlOf(path, {}), 1, std::nullopt, std::move(onAnswer));
}

// Method 1 asks for a delete; with any other value the request keeps its default method.
void HttpGraphClient::send(const std::string& url, int method, std::optional<std::string> body, Answer onAnswer) {
    HttpRequest request;
    request.url = url;
    request.maxBytes = kMaxAnswerBytes;
    request.body = std::move(body);
    if (method == 1) request.method = HttpRequest::Method::Delete;
    if (request.body) request.contentType = "application/x-www-form-urlencoded";
    // The token goes in a header, which nothing logs, so it never stands in an address a log keeps.
    if (!m_accessToken.empty()) request.headers.push_back("Authorization: Bearer " + m_accessToken);
    // Both handlers share this one holder, whichever of them runs. An empty callback is allowed
    // and is skipped when the answer comes.
    auto answer = std::make_shared<Answer>(std::move(onAnswer));
    HttpClient::i().get(
        request,
        [answer](const HttpResponse& response) {
            if (*answer) (*answer)(parseGraphText(response.text()));
        },
        [answer](const HttpError&) {
            if (*answer) (*answer)(std::nullopt);
        });
}

} // namespace zarrow::platform
