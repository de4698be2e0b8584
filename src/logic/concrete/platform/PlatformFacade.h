#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class FriendVO;
class LogicFacade;

// The social platform as the game reaches it. This build has no social network: the player is never logged in, a
// log-in attempt ends on its error road, and nothing that needs the network ever calls back.
class PlatformFacade {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using MeCallback = std::function<void(const FriendVO&)>;
    using FriendsCallback = std::function<void(const std::vector<FriendVO>&)>;

    // A social story the platform posts.
    struct OGEvent {
        std::string type;
        int32_t level = 0;
    };
    // The story of a won level.
    static OGEvent OGEventWinLevel(int32_t level) { return {"winLevel", level}; }
    // The story of a player asking friends for something (SEND_ME_LIVES: lives).
    static inline const std::string SEND_ME_LIVES = "sendMeLives";
    static OGEvent OGEventAskFriend(const std::string& askType) { return {"askFriend:" + askType, 0}; }

    static inline const std::string NOT_AVAILABLE = "No social platform in this build";

    virtual ~PlatformFacade() = default;

    virtual bool ConnectedToSocialPlatform() const { return false; }
    // Whether the player allowed the game to post stories; a player never logged in did not.
    virtual bool publishPermissionsObtained() const { return false; }
    // The "connectAtInitialization" flag of the local store "Zarrow"; false when absent or unreadable.
    virtual bool connectAtInitialization() const;
    // Calls exactly one of the three once.
    virtual void connectToPlatform(Callback onSuccess, Callback onCancel, ErrorCallback onError);
    virtual void disconnect() {}
    // Never calls back while the player is not connected.
    virtual void getMe(bool askPermissions, MeCallback callback) {}
    virtual const std::optional<std::string>& fbID() const { return m_fbID; }
    // The player's friends in the network's order, once; a second call before the answer replaces the first. Never
    // calls back while the player is not connected.
    virtual void getFriends(FriendsCallback callback) {}
    using RecipientsCallback = std::function<void(const std::optional<std::vector<std::string>>& recipients)>;
    // The network's request dialog; the completion gets the ids the request reached. Nothing opens without a
    // network.
    virtual void performRequest(const std::string& title, const std::string& caption, const std::string& link,
                                const std::string& message, const std::optional<std::vector<std::string>>& recipients,
                                const std::optional<std::vector<std::string>>& secondIds,
                                const std::optional<std::vector<std::string>>& filters, RecipientsCallback onComplete,
                                Callback onCancel) {}
    // Posts the story; with no network to post it on, the error callback runs at once.
    virtual void openGraph(const OGEvent& event, Callback onComplete, ErrorCallback onError);

    // The facade of the installed logic facade, or a never-connected one while it has none.
    static std::shared_ptr<PlatformFacade> of(const LogicFacade* facade);

private:
    std::optional<std::string> m_fbID;
};

} // namespace zarrow
