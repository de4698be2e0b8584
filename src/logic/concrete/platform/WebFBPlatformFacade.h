#pragma once

#include "logic/FriendVO.h"
#include "logic/concrete/platform/GameAction.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

namespace platform {
class GraphClient;
class ScriptBridge;
} // namespace platform

// The social facade of a build that runs inside the social network's web page, where the page has logged the
// player in already: the graph client serves profile, friends and posts, the network's request dialog the requests,
// and the page's script bridge the extra permissions and the deletion of the game's requests. No build of this
// program makes one; its authenticator would.
class WebFBPlatformFacade : public PlatformFacade {
public:
    static constexpr int32_t DEFAULT_FRIENDS_LIMIT = 5000;
    // The network's request dialog: its fields, and the result's JSON text (empty when none came).
    using Dialog = std::function<void(const platform::ObjectValue& fields, std::function<void(const std::string&)>)>;

    WebFBPlatformFacade(std::string accessToken, std::string socialId, std::function<void()> onError,
                        std::shared_ptr<platform::GraphClient> graph, std::shared_ptr<platform::ScriptBridge> bridge,
                        Dialog dialog, std::shared_ptr<SocialHost> host = nullptr);

    bool ConnectedToSocialPlatform() const override { return true; }
    const std::optional<std::string>& fbID() const override { return m_fbID; }
    std::string accessToken() const override { return m_accessToken; }
    void getMe(bool askPermissions, MeCallback onMe) override;
    void getFriends(FriendsCallback onFriends) override;
    void getFriendsWithOffset(int32_t offset, int32_t limit, FriendsCallback onFriends) override;
    void getFriend(const std::string& friendId, FriendsCallback onFriends) override;
    void performRequest(const std::string& title, const std::string& caption, const std::string& link,
                        const std::string& message, const std::optional<Ids>& to, const std::optional<Ids>& suggestedIds,
                        const std::optional<Ids>& filters, RecipientsCallback onComplete,
                        Callback onCancel = nullptr) override;
    void deleteAllFacebookRequest() override;
    void setOnOneFriendObtained(FriendsCallback callback) override { m_oneFriend = std::move(callback); }
    std::string toString() const override { return "[object WebFBPlatformFacade]"; }

protected:
    void openGraphImpl(std::shared_ptr<const IOGEvent> event, Callback onSuccess, Callback onError) override;

private:
    void fetchProfile();
    void onProfile(const std::optional<platform::ObjectValue>& answer);
    void friendsGet(const std::string& path, int32_t limit, int32_t offset, bool oneFriend);

    std::string m_accessToken;
    std::optional<std::string> m_fbID;
    std::string m_playerName;
    std::string m_email;
    std::string m_birthday;
    std::shared_ptr<platform::GraphClient> m_graph;
    std::shared_ptr<platform::ScriptBridge> m_bridge;
    Dialog m_dialog;
    std::unique_ptr<GameAction> m_gameAction;
    FriendsCallback m_friends;
    FriendsCallback m_oneFriend;
    RecipientsCallback m_onRequest;
    std::vector<MeCallback> m_pendingProfile;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
