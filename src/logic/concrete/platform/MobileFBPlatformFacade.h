#pragma once

#include "logic/FriendVO.h"
#include "logic/concrete/platform/GameAction.h"
#include "logic/concrete/platform/GraphReader.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "platform/social/SocialExtension.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

namespace platform {
class GraphClient;
} // namespace platform

// The device build's social facade: it logs in through the device's social extension, links the social id to the
// game account, reads the profile and the friends, opens the request dialog, asks for publish permission before
// the first story and deletes the game's pending requests. A host without the extension logs in only through the
// development road (the game backend's social log-in with a development token), and the graph client then serves
// the profile, the friends and the request list; without that road the facade stays logged out.
class MobileFBPlatformFacade : public PlatformFacade {
public:
    static constexpr int32_t DEFAULT_FRIENDS_LIMIT = 5000;
    static inline const std::string CONNECT_AT_INITIALIZATION = "connectAtInitialization";
    static inline const std::string MERGED_ACCOUNT_ID = "mergedAccountId";
    static inline const std::string PERMISSIONS_UPDATED = "permissionsUpdated";
    static inline const std::string SOCIAL_CONNECT = "socialConnect";
    static inline const std::string READ_PERMISSIONS = "public_profile,user_friends,email";
    static inline const std::string PUBLISH_PERMISSIONS = "publish_actions,status_update";
    static inline const std::string PROFILE_FIELDS = "id,name,gender,installed,picture,email,first_name,last_name";
    static inline const std::string READ_PERMISSION_ERROR =
        "MobileFBPlatformFacede: Error on request new facebook permissions";

    // Either may be null: no extension, or no graph client (then nothing is read through it).
    MobileFBPlatformFacade(std::unique_ptr<platform::SocialExtension> extension,
                           std::shared_ptr<platform::GraphClient> graph, std::shared_ptr<SocialHost> host = nullptr);
    ~MobileFBPlatformFacade() override;

    bool ConnectedToSocialPlatform() const override { return m_connected; }
    void disconnect() override;
    bool connectAtInitialization() const override;
    bool publishPermissionsObtained() override;
    void getMe(bool askPermissions, MeCallback onMe) override;
    void getFriends(FriendsCallback onFriends) override;
    void getFriend(const std::string& friendId, FriendsCallback onFriends) override;
    void getFriendsWithOffset(int32_t offset, int32_t limit, FriendsCallback onFriends) override;
    void performRequest(const std::string& title, const std::string& caption, const std::string& link,
                        const std::string& message, const std::optional<Ids>& to, const std::optional<Ids>& suggestedIds,
                        const std::optional<Ids>& filters, RecipientsCallback onComplete,
                        Callback onCancel = nullptr) override;
    const std::optional<std::string>& fbID() const override { return m_fbID; }
    std::string accessToken() const override { return m_accessToken; }
    void deleteAllFacebookRequest() override;
    void setOnOneFriendObtained(FriendsCallback) override {}
    std::string toString() const override { return "[object MobileFBPlatformFacade]"; }

    // The social id the game account is linked to, as the merge's answer confirmed it.
    static void storeMergedAccountId(const std::string& socialId);

    // Logged in: through the extension, or on the development road by the connected flag.
    bool fbConnected() const;
    // The development road is this host's way in.
    bool desktopHost() const;
    // The social extension's events.
    void onExtensionEvent(const platform::SocialEvent& event);

protected:
    void connect(Callback onSuccess, Callback onCanceled, ErrorCallback onError) override;
    void openGraphImpl(std::shared_ptr<const IOGEvent> event, Callback onSuccess, Callback onError) override;

private:
    void loggedIn();
    void linkAccount(const FriendVO& me);
    void linkDone();
    void fetchProfile();
    void onPermissions(const std::optional<platform::ObjectValue>& answer);
    void onProfile(const std::optional<platform::ObjectValue>& answer);
    void deliverFriends(std::vector<FriendVO> friends);
    void onRequestList(const std::optional<platform::ObjectValue>& answer);
    void onRequestResult(const std::string& text);
    void completeRequest(const std::optional<GraphReader::RequestResult>& result);
    void cancelRequest();
    // The development road: the request goes through the graph client, to the given friends or to those the player
    // confirms in the host's dialog.
    void developmentRequest(const std::string& title, const std::string& message, const std::optional<Ids>& to,
                            const std::optional<Ids>& suggestedIds, const std::optional<Ids>& filters);
    void postRequest(uint64_t serial, const std::string& title, const std::string& message, const Ids& to);
    void postPending();
    void forgetConnection();
    void removeBlocker();
    void showBlocker();
    GameAction& gameAction();

    std::unique_ptr<platform::SocialExtension> m_extension;
    std::shared_ptr<platform::GraphClient> m_graph;
    Callback m_onSuccess;
    Callback m_onCanceled;
    ErrorCallback m_onError;
    std::optional<std::string> m_fbID;
    std::string m_accessToken;
    bool m_connected = false;
    std::string m_appId;
    std::string m_playerName;
    std::unique_ptr<GameAction> m_gameAction;
    std::shared_ptr<const IOGEvent> m_pendingEvent;
    FriendsCallback m_friendsCallback;
    RecipientsCallback m_onRequestComplete;
    Callback m_onRequestCancel;
    // Counts requests, so that an answer to one that a newer request replaced reaches nobody.
    uint64_t m_requestSerial = 0;
    bool m_blockerShown = false;
    Callback m_onPublishSuccess;
    Callback m_onPublishError;
    bool m_socialConnectReported = false;
    std::vector<MeCallback> m_pendingProfile;
    // The profile's permission test took over the read-permission answers.
    bool m_readPermissionsAsked = false;
    // Answers that arrive after the facade is gone change nothing.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
