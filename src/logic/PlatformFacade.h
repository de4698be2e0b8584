#pragma once

#include "logic/FriendVO.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// The social-platform facade the server worker takes from its authenticator. The desktop has no social network:
// the player is never logged in, so the profile and friend reads never call back and a log-in fails at once.
class PlatformFacade {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string&)>;

    virtual ~PlatformFacade() = default;

    // The social log-in and the profile fetch have finished.
    virtual bool ConnectedToSocialPlatform() const { return false; }
    virtual bool connectAtInitialization() const { return false; }
    // Calls exactly one of the three, at most once.
    virtual void connectToPlatform(Callback onSuccess, Callback onCancel, ErrorCallback onError);
    virtual void disconnect() {}
    // Never calls back while the player is not connected.
    virtual void getMe(bool askPermissions, std::function<void(const FriendVO&)> callback) {}
    // The player's own social id once the profile was read.
    virtual std::optional<std::string> fbID() const { return std::nullopt; }
    // Never calls back while the player is not connected.
    virtual void getFriends(std::function<void(const std::vector<FriendVO>&)> callback) {}
};

} // namespace zarrow
