/*
 * Builds the JSON bodies of the log-in requests and turns the answer into a session or a
 * BackendError. The checks run from the outside in: status, size, JSON form, refusal, then each
 * member. A session is returned only when everything in it has passed, and failures are returned
 * rather than thrown. Texts taken from the answer are not repeated in the error messages.
 */
#include "platform/backend/LoginAnswer.h"

#include "platform/object/ObjectValue.h"

#include <algorithm>

namespace zarrow::platform {

namespace {

// These limits count bytes.
constexpr size_t kMaxAnswerBytes = 16 * 1024;
constexpr size_t kMaxIdLength = 256;
constexpr size_t kMaxTokenLength = 1024;

// Accepts ASCII from "!" to "~", so spaces, control characters and bytes above 127 fail whether
// char is signed or not. An empty text passes, so callers that need content test for it
// separately.
bool printable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

BackendError protocol(const std::string& what) {
    return {BackendError::Kind::Protocol, "log-in answer: " + what};
}

} // namespace

std::variant<LoginSession, BackendError> readLoginAnswer(int32_t status, std::string_view body) {
    // A server in trouble is no refusal of this account.
    if (status >= 500) return BackendError{BackendError::Kind::Network, "server error " + std::to_string(status)};
    // Comes before the parse, so an oversized body is never turned into a tree of values.
    if (body.size() > kMaxAnswerBytes) return protocol("too large");
    // Parsing with exceptions off yields a discarded value for bad JSON, which the next line
    // reports as a protocol error.
    ObjectValue answer = ObjectValue::parse(body.begin(), body.end(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return protocol("not a JSON object");
    // Anything but 200 counts as a refusal here, even another success status such as 204 if it
    // came with a JSON object. A body that is not an object has already been reported as Protocol,
    // whatever its status below 500.
    if (status != 200) {
        const auto it = answer.find("error");
        // A missing "error", or one that is no text, becomes "" and falls through to the general
        // refusal.
        const std::string error = it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
        if (error == "UnknownUser") return BackendError{BackendError::Kind::UnknownUser, "unknown user"};
        if (error == "InvalidPassword") return BackendError{BackendError::Kind::InvalidPassword, "invalid password"};
        return BackendError{BackendError::Kind::Refused, "refused with status " + std::to_string(status)};
    }
    const auto user = answer.find("userId");
    const auto token = answer.find("token");
    // The end() tests must come first, since the iterators may not be dereferenced when a member
    // is missing.
    if (user == answer.end() || token == answer.end() || !user->is_string() || !token->is_string())
        return protocol("userId and token must be texts");
    LoginSession session{user->get<std::string>(), token->get<std::string>(), {}};
    if (session.userId.empty() || session.userId.size() > kMaxIdLength || !printable(session.userId))
        return protocol("bad user id");
    if (session.token.empty() || session.token.size() > kMaxTokenLength || !printable(session.token))
        return protocol("bad token");
    // Optional: without the member the id stays empty and the log-in still succeeds. If present it
    // must be a text within the limits, though an empty one is accepted.
    if (const auto social = answer.find("socialUserId"); social != answer.end()) {
        if (!social->is_string()) return protocol("socialUserId must be a text");
        session.socialUserId = social->get<std::string>();
        if (session.socialUserId.size() > kMaxIdLength || !printable(session.socialUserId))
            return protocol("bad social user id");
    }
    return session;
}

// Serialising through ObjectValue escapes quotes and control characters in the name or password,
// which joining texts by hand would not. No segments gives an empty array, not a missing member.
std::string loginBody(const Backend::Login& login) {
    ObjectValue body = {{"gameId", login.gameId},
                        {"userName", login.userName},
                        {"password", login.password},
                        {"segments", login.segments}};
    return body.dump();
}

// Carries an access token instead of a name and password; the answer is where the user's id first
// becomes known.
std::string socialLoginBody(const Backend::SocialLogin& login) {
    ObjectValue body = {{"gameId", login.gameId}, {"accessToken", login.accessToken}, {"segments", login.segments}};
    return body.dump();
}

} // namespace zarrow::platform
