#pragma once

#include "platform/backend/Backend.h"
#include "platform/backend/BackendAddress.h"
#include "platform/backend/WebSocketRoom.h"

#include <optional>
#include <string>

namespace zarrow::platform {

// The backend over the network, from the settings BACKEND_URL (log-in and error log: HTTPS POST of JSON to
// "/register", "/connect", "/errorlog"), ROOM_URL (the rooms' WebSocket) and FILE_STORE_URL (file downloads). With
// a setting missing or refused, every call fails with a Config error and nothing is sent. BACKEND_KEY, when set, is
// the key a server asks of every log-in (the game's own server makes one for each run); it travels as a bearer
// header and is never logged.
class NetworkBackend : public Backend {
public:
    struct Addresses {
        std::string backendUrl;
        BackendAddress room;
        std::string fileStoreUrl;
        std::string loginKey;
    };

    NetworkBackend() = default;
    // Fixed addresses instead of the settings; for tests and the server's own checks.
    explicit NetworkBackend(Addresses addresses, WebSocketRoom::Timing timing = {})
        : m_fixed(std::move(addresses)), m_timing(timing) {}

    // The addresses from the settings; none when one is missing or refused (`why` tells which).
    static std::optional<Addresses> fromSettings(std::string* why = nullptr);

    void registerUser(const Login& login, ClientCallback onOk, ErrorCallback onError) override;
    void connect(const Login& login, ClientCallback onOk, ErrorCallback onError) override;
    void connectSocial(const SocialLogin& login, SocialClientCallback onOk, ErrorCallback onError) override;
    void poll() override;

private:
    void logIn(const char* path, const std::string& gameId, std::string body, SocialClientCallback onOk,
               ErrorCallback onError);

    std::optional<Addresses> m_fixed;
    WebSocketRoom::Timing m_timing;
};

} // namespace zarrow::platform
