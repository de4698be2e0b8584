#pragma once

#include "logic/concrete/platform/IOGEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class FriendVO;
class LogicFacade;
class SocialHost;

// The one object through which the game reaches the social network. The base gives harmless log-in defaults and
// throws std::logic_error for every operation that needs the network; each build installs a subclass.
class PlatformFacade {
public:
    using Callback = std::function<void()>;
    // The log-in's error report; empty when there is none.
    using ErrorCallback = std::function<void(const std::string& error)>;
    using MeCallback = std::function<void(const FriendVO&)>;
    using FriendsCallback = std::function<void(const std::vector<FriendVO>&)>;
    using Ids = std::vector<std::string>;
    // The ids the request reached; always a list, empty when nobody was chosen.
    using RecipientsCallback = std::function<void(const std::optional<Ids>& recipients)>;

    // The local store's key of the sent requests: request id, "_" and recipient, joined by ",".
    static inline const std::string REQUEST_IDS_KEY = "facebookRequestsIDs";
    static inline const std::string STORE = "Zarrow";

    explicit PlatformFacade(std::shared_ptr<SocialHost> host = nullptr);
    virtual ~PlatformFacade() = default;
    PlatformFacade(const PlatformFacade&) = delete;
    PlatformFacade& operator=(const PlatformFacade&) = delete;

    virtual bool ConnectedToSocialPlatform() const { return false; }
    // Logs in; at most one of the three runs, none when a graphics restore takes over.
    void connectToPlatform(Callback onSuccess, Callback onCanceled, ErrorCallback onError);
    virtual void disconnect() {}
    virtual bool connectAtInitialization() const { return true; }
    // Posts the story; at most one of the two runs. Offline, onError runs at once.
    virtual void openGraph(std::shared_ptr<const IOGEvent> event, Callback onComplete, Callback onError);
    virtual bool publishPermissionsObtained() { return true; }
    virtual void getMe(bool askPermissions, MeCallback onMe) { mustImplement("method getMe()"); }
    // onFriends runs at most once, with a list that may be empty; a later call replaces a waiting callback.
    virtual void getFriends(FriendsCallback onFriends) { mustImplement("method getFriends()"); }
    virtual void getFriend(const std::string& friendId, FriendsCallback onFriends) {
        mustImplement("method getFriend()");
    }
    virtual void getFriendsWithOffset(int32_t offset, int32_t limit, FriendsCallback onFriends) {
        mustImplement("method getFriendsWithOffset()");
    }
    // The request dialog: onComplete with the recipients, or onCancel when the dialog is cancelled, fails or cannot
    // open.
    virtual void performRequest(const std::string& title, const std::string& caption, const std::string& link,
                                const std::string& message, const std::optional<Ids>& to,
                                const std::optional<Ids>& suggestedIds, const std::optional<Ids>& filters,
                                RecipientsCallback onComplete, Callback onCancel = nullptr) {
        mustImplement("method performMultipleRecipientsRequest()");
    }
    // The log-in's access token, which proves the social id to the game server; "" while logged out.
    virtual std::string accessToken() const { return {}; }
    // The player's social id; none until the profile is known.
    virtual const std::optional<std::string>& fbID() const { mustImplement("getter method fbId"); }
    std::vector<std::string> getFacebookRequestIDs(const std::string& part) const;
    std::vector<std::string> spliceFacebookRequestIDs(const std::string& part);
    // None clears the key; else appended with "," unless replace.
    void setFacebookRequestIDs(const std::optional<std::string>& ids, bool replace = false);
    virtual void deleteAllFacebookRequest() { mustImplement("method deleteFacebookRequest()"); }
    virtual void setOnOneFriendObtained(FriendsCallback) { mustImplement("getter method onOneFriendObtained"); }

    virtual std::string toString() const { return "[object PlatformFacade]"; }
    const std::shared_ptr<SocialHost>& host() const { return m_host; }

    // The facade of the installed logic facade, or a logged-out one while it has none.
    static std::shared_ptr<PlatformFacade> of(const LogicFacade* facade);

protected:
    virtual void connect(Callback onSuccess, Callback onCanceled, ErrorCallback onError) {
        if (onSuccess) onSuccess();
    }
    virtual void openGraphImpl(std::shared_ptr<const IOGEvent> event, Callback onSuccess, Callback onError) {
        mustImplement("method callOpenGraph()");
    }
    virtual void onRequestDeleteCallBack() {}
    [[noreturn]] void mustImplement(const std::string& what) const;

private:
    std::shared_ptr<SocialHost> m_host;
};

// What both guards share: a dialog of the network may lose the graphics context, so restores are held back until
// the first click, which reports the operation failed; after a failure every later outcome is dropped, and a pending
// restore swallows the outcome it meets (it rebuilds the display instead).
class OutcomeGuard {
protected:
    explicit OutcomeGuard(std::shared_ptr<SocialHost> host);
    // False when the outcome is dropped.
    bool pass(bool error);
    const std::shared_ptr<SocialHost>& host() const { return m_host; }

private:
    std::shared_ptr<SocialHost> m_host;
    bool m_error = false;
};

// Wraps a log-in.
class ConnectHelper : public OutcomeGuard, public std::enable_shared_from_this<ConnectHelper> {
public:
    static std::shared_ptr<ConnectHelper> make(std::shared_ptr<SocialHost> host, PlatformFacade::Callback onSuccess,
                                               PlatformFacade::Callback onCanceled,
                                               PlatformFacade::ErrorCallback onError);
    void onConectionSuccess();
    void onConnectionCanceled();
    void onConnectionError(const std::string& error = {});

private:
    ConnectHelper(std::shared_ptr<SocialHost> host, PlatformFacade::Callback onSuccess,
                  PlatformFacade::Callback onCanceled, PlatformFacade::ErrorCallback onError);
    PlatformFacade::Callback m_onSuccess;
    PlatformFacade::Callback m_onCanceled;
    PlatformFacade::ErrorCallback m_onError;
};

// Wraps a story post the same way.
class OpenGraphHelper : public OutcomeGuard, public std::enable_shared_from_this<OpenGraphHelper> {
public:
    static std::shared_ptr<OpenGraphHelper> make(std::shared_ptr<SocialHost> host, PlatformFacade::Callback onSuccess,
                                                 PlatformFacade::Callback onError);
    void onSuccess();
    void onError();

private:
    OpenGraphHelper(std::shared_ptr<SocialHost> host, PlatformFacade::Callback onSuccess,
                    PlatformFacade::Callback onError);
    PlatformFacade::Callback m_onSuccess;
    PlatformFacade::Callback m_onError;
};

} // namespace zarrow
