#pragma once

#include "platform/backend/GameMessage.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {

// Why a backend call failed. UnknownUser and InvalidPassword are the log-in refusals the device account acts on;
// Config means a setting is missing or refused, so nothing was sent.
struct BackendError {
    enum class Kind { Config, Network, Security, UnknownUser, InvalidPassword, Refused, Protocol };

    Kind kind = Kind::Network;
    std::string message;
};

// A joined service room. Messages and the disconnect notification are delivered only from Backend::poll(). The
// disconnect handlers run only when the far side or the network closed the room, never after disconnect().
class RoomConnection {
public:
    using MessageHandler = std::shared_ptr<const std::function<void(const GameMessage&)>>;
    using DisconnectHandler = std::shared_ptr<const std::function<void()>>;

    virtual ~RoomConnection() = default;

    // Queues the message; a room that is closed drops it.
    virtual void send(const GameMessage& message) = 0;
    // Handlers are known by their pointer; one pointer registered twice for a type is called once.
    virtual void addMessageHandler(const std::string& type, MessageHandler handler) = 0;
    virtual void removeMessageHandler(const std::string& type, const MessageHandler& handler) = 0;
    virtual void addDisconnectHandler(DisconnectHandler handler) = 0;
    virtual void removeDisconnectHandler(const DisconnectHandler& handler) = 0;
    virtual void disconnect() = 0;
    virtual bool connected() const = 0;
};

// A logged-in backend session: the room service, the error log and the file store.
class BackendClient {
public:
    using RoomCallback = std::function<void(std::shared_ptr<RoomConnection>)>;
    using ErrorCallback = std::function<void(const BackendError&)>;

    virtual ~BackendClient() = default;

    virtual std::string userId() const = 0;
    // Joins the room, creating it when it does not exist. Exactly one callback runs, from a later poll().
    virtual void createJoinRoom(const std::string& roomId, const std::string& roomType,
                                const std::map<std::string, std::string>& joinData, RoomCallback onRoom,
                                ErrorCallback onError) = 0;
    // One entry of the backend's error log; failures are ignored.
    virtual void writeError(const std::string& source, const std::string& message, const std::string& stackTrace) = 0;
    // The download address of a file-store path such as "/ZarrowProd/content/v1.65/descriptor.xml".
    virtual std::string fileStoreUrl(const std::string& path) const = 0;
};

// The hosted game backend as the game reaches it: simple-user registration and log-in.
class Backend {
public:
    struct Login {
        std::string gameId;
        std::string userName;
        std::string password;
        std::vector<std::string> segments;
    };
    // A log-in by a social network's access token, which the backend verifies with the network.
    struct SocialLogin {
        std::string gameId;
        std::string accessToken;
        std::vector<std::string> segments;
    };
    using ClientCallback = std::function<void(std::shared_ptr<BackendClient>)>;
    using SocialClientCallback =
        std::function<void(std::shared_ptr<BackendClient>, const std::string& socialUserId)>;
    using ErrorCallback = BackendClient::ErrorCallback;

    virtual ~Backend() = default;

    // The backend in use: a NetworkBackend over the settings unless another was installed.
    static Backend& i();
    static std::unique_ptr<Backend> install(std::unique_ptr<Backend> backend);

    // Exactly one callback runs, from a later poll(). Without the settings the error is Config and nothing is sent.
    virtual void registerUser(const Login& login, ClientCallback onOk, ErrorCallback onError) = 0;
    virtual void connect(const Login& login, ClientCallback onOk, ErrorCallback onError) = 0;
    // The token's holder logs in; the answer names their social user id. A backend without the social log-in
    // answers Config.
    virtual void connectSocial(const SocialLogin& login, SocialClientCallback onOk, ErrorCallback onError);
    // One non-blocking step of every room; the frame loop calls it once per frame.
    virtual void poll() = 0;
};

} // namespace zarrow::platform
