/*
 * Logs users in over HTTP and hands out the client that then opens rooms, reports errors and
 * builds file addresses. The three log-in methods funnel into logIn(), which takes the fixed
 * addresses or reads the settings, sends the request and turns the answer into a
 * NetworkBackendClient. That client carries its own copy of the addresses, session and timing.
 * Configuration errors are posted to the network queue, so poll() must run for them to arrive.
 */
#include "platform/backend/NetworkBackend.h"

#include "platform/backend/LoginAnswer.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Settings.h"
#include "platform/object/ObjectValue.h"

namespace zarrow::platform {

namespace {

using Slot = ServiceSlot<Backend, NetworkBackend>;

constexpr int64_t kLoginTimeoutMs = 20'000;
constexpr size_t kMaxAnswerBytes = 64 * 1024;

// Strips every trailing slash so that a path can be appended with exactly one: "base//" becomes
// "base", and "/register" then gives "base/register".
std::string trimmedBase(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// Only a Security failure keeps its kind; every other HTTP failure becomes Network.
BackendError fromHttp(const HttpError& error) {
    const auto kind = error.kind == HttpError::Kind::Security ? BackendError::Kind::Security
                                                              : BackendError::Kind::Network;
    return {kind, error.message};
}

// It keeps no pointer to the backend, so it stays usable after the backend is replaced.
class NetworkBackendClient : public BackendClient {
public:
    NetworkBackendClient(NetworkBackend::Addresses addresses, LoginSession session, WebSocketRoom::Timing timing)
        : m_addresses(std::move(addresses)), m_session(std::move(session)), m_timing(timing) {}

    std::string userId() const override { return m_session.userId; }

    void createJoinRoom(const std::string& roomId, const std::string& roomType,
                        const std::map<std::string, std::string>& joinData, RoomCallback onRoom,
                        ErrorCallback onError) override {
        WebSocketRoom::open(m_addresses.room, m_session.token, roomId, roomType, joinData, std::move(onRoom),
                            std::move(onError), m_timing);
    }

    void writeError(const std::string& source, const std::string& message, const std::string& stackTrace) override {
        HttpRequest request;
        request.url = trimmedBase(m_addresses.backendUrl) + "/errorlog";
        request.timeoutMs = kLoginTimeoutMs;
        request.maxBytes = kMaxAnswerBytes;
        request.body = ObjectValue{{"source", source}, {"message", message}, {"stackTrace", stackTrace}}.dump();
        // This is the session token from the log-in answer, not the login key that logIn() sends.
        request.headers.push_back("Authorization: Bearer " + m_session.token);
        // Both callbacks are empty, so the caller never learns whether the report arrived.
        HttpClient::i().get(request, [](const HttpResponse&) {}, [](const HttpError&) {});
    }

    // The path must bring its own leading slash: "base/" with "/a.png" gives "base/a.png", but
    // "a.png" would give "basea.png".
    std::string fileStoreUrl(const std::string& path) const override {
        return trimmedBase(m_addresses.fileStoreUrl) + path;
    }

private:
    NetworkBackend::Addresses m_addresses;
    LoginSession m_session;
    WebSocketRoom::Timing m_timing;
};

// Adapts a callback without a social user id to the signature of logIn() by dropping the id. An
// empty callback is tolerated.
Backend::SocialClientCallback plain(Backend::ClientCallback onOk) {
    return [onOk = std::move(onOk)](std::shared_ptr<BackendClient> client, const std::string&) {
        if (onOk) onOk(std::move(client));
    };
}

} // namespace

Backend& Backend::i() { return Slot::get(); }

std::unique_ptr<Backend> Backend::install(std::unique_ptr<Backend> backend) { return Slot::install(std::move(backend)); }

// The fallback for a backend that does not override it. The error is posted, so it never runs
// inside this call.
void Backend::connectSocial(const SocialLogin&, SocialClientCallback, ErrorCallback onError) {
    postToNetwork([onError = std::move(onError)] {
        if (onError) onError({BackendError::Kind::Config, "no social log-in"});
    });
}

// Writes `why` only on failure. GAME_ID is required here although it is not part of Addresses,
// while an empty BACKEND_KEY is accepted.
std::optional<NetworkBackend::Addresses> NetworkBackend::fromSettings(std::string* why) {
    const Settings& settings = Settings::i();
    Addresses addresses;
    addresses.backendUrl = settings.get("BACKEND_URL");
    addresses.fileStoreUrl = settings.get("FILE_STORE_URL");
    addresses.loginKey = settings.get("BACKEND_KEY");
    const std::string room = settings.get("ROOM_URL");
    if (settings.get("GAME_ID").empty() || addresses.backendUrl.empty() || room.empty() ||
        addresses.fileStoreUrl.empty()) {
        if (why) *why = "no game server is configured";
        return std::nullopt;
    }
    std::string reason;
    // Parsed only to check them; the strings themselves are kept, because paths are appended to
    // them later.
    if (!BackendAddress::parse(addresses.backendUrl, true, &reason) ||
        !BackendAddress::parse(addresses.fileStoreUrl, true, &reason)) {
        if (why) *why = "a game-server address is refused: " + reason;
        return std::nullopt;
    }
    auto roomAddress = BackendAddress::parse(room, false, &reason);
    if (!roomAddress) {
        if (why) *why = "the room address is refused: " + reason;
        return std::nullopt;
    }
    addresses.room = *roomAddress;
    return addresses;
}

void NetworkBackend::registerUser(const Login& login, ClientCallback onOk, ErrorCallback onError) {
    logIn("/register", login.gameId, loginBody(login), plain(std::move(onOk)), std::move(onError));
}

void NetworkBackend::connect(const Login& login, ClientCallback onOk, ErrorCallback onError) {
    logIn("/connect", login.gameId, loginBody(login), plain(std::move(onOk)), std::move(onError));
}

void NetworkBackend::connectSocial(const SocialLogin& login, SocialClientCallback onOk, ErrorCallback onError) {
    // Turns a log-in that succeeded without a social user id into a Protocol error; the client is
    // dropped then. onError is copied because logIn() needs it too.
    SocialClientCallback checked = [onOk, onError](std::shared_ptr<BackendClient> client, const std::string& id) {
        if (id.empty()) {
            if (onError) onError({BackendError::Kind::Protocol, "log-in answer: no social user id"});
            return;
        }
        if (onOk) onOk(std::move(client), id);
    };
    logIn("/socialConnect", login.gameId, socialLoginBody(login), std::move(checked), std::move(onError));
}

// `gameId` is only checked for being empty; the request carries `body` as given.
void NetworkBackend::logIn(const char* path, const std::string& gameId, std::string body, SocialClientCallback onOk,
                           ErrorCallback onError) {
    std::string why;
    // Fixed addresses win; otherwise the settings are read anew for each log-in.
    std::optional<Addresses> addresses = m_fixed ? m_fixed : fromSettings(&why);
    if (!addresses || gameId.empty()) {
        BackendError error{BackendError::Kind::Config, addresses ? "no game id" : why};
        // Posted rather than called, so that a caller sees its callback run later here too, not
        // before this method returns.
        postToNetwork([onError = std::move(onError), error] {
            if (onError) onError(error);
        });
        return;
    }
    HttpRequest request;
    request.url = trimmedBase(addresses->backendUrl) + path;
    request.timeoutMs = kLoginTimeoutMs;
    request.maxBytes = kMaxAnswerBytes;
    request.noCache = true;
    request.body = std::move(body);
    // An error status comes with a body that tells the reason, so it has to reach
    // readLoginAnswer() to become, for example, a Refused error.
    request.errorStatusIsAnswer = true;
    if (!addresses->loginKey.empty()) request.headers.push_back("Authorization: Bearer " + addresses->loginKey);
    // Copied to a local so that the callbacks capture no `this`; the backend may be gone when the
    // answer arrives.
    const WebSocketRoom::Timing timing = m_timing;
    HttpClient::i().get(
        request,
        [addresses = *addresses, timing, onOk, onError](const HttpResponse& response) {
            auto answer = readLoginAnswer(response.status, response.text());
            if (auto* session = std::get_if<LoginSession>(&answer)) {
                // Copied out first, because the call below moves the session away and the
                // evaluation order of its arguments is not fixed.
                const std::string socialUserId = session->socialUserId;
                if (onOk)
                    onOk(std::make_shared<NetworkBackendClient>(addresses, std::move(*session), timing), socialUserId);
            } else if (onError) {
                onError(std::get<BackendError>(answer));
            }
        },
        [onError](const HttpError& error) {
            if (onError) onError(fromHttp(error));
        });
}

void NetworkBackend::poll() { pollNetwork(); }

} // namespace zarrow::platform
