/*
 * Runs log-in, account linking, profile, friends, requests and story posts as chains of callbacks.
 * Answers come by two roads: the device's social extension reports through onExtensionEvent(), and
 * the graph client answers into lambdas. A fresh log-in on either road goes through loggedIn(),
 * which starts the graph client, reads the profile and links the game account before the caller
 * hears of success. Waiting callbacks sit in members and are moved out before they are called, so
 * a callback may start the same operation again. Lambdas that use the facade carry a lifetime
 * token and test it before touching any member.
 */
#include "logic/concrete/platform/MobileFBPlatformFacade.h"

#include "Constants.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/GraphReader.h"
#include "logic/concrete/platform/SocialHost.h"
#include "platform/device/KeyValueStore.h"
#include "platform/social/GraphClient.h"
#include "platform/social/SocialExtension.h"
#include "services/ActionsDetails.h"

namespace zarrow {

namespace {

using platform::SocialEvent;
using Kind = platform::SocialEvent::Kind;

platform::KeyValueStore& store() { return platform::KeyValueStore::getLocal(PlatformFacade::STORE); }

// No value means the key is removed, which is how a stored flag is switched off. The flush follows
// both branches, so a removal is flushed just like a new value.
void storeValue(const std::string& key, std::optional<platform::ObjectValue> value) {
    auto& s = store();
    if (value) s.set(key, std::move(*value));
    else s.remove(key);
    s.flushField(key);
}

// An absent list and an empty one both give no value, so whoever dereferences the result must rule
// out an empty list first, as postRequest() does. Ids "5" and "6" with the separator ", " give "5,
// 6".
std::optional<std::string> joined(const std::optional<PlatformFacade::Ids>& ids, const std::string& separator) {
    if (!ids || ids->empty()) return std::nullopt;
    std::string out;
    for (const auto& id : *ids) {
        if (!out.empty()) out += separator;
        out += id;
    }
    return out;
}

// The extension's friend queries ask for gender and the graph client's do not. The readers match
// this: friendsOf() gets true for the extension's answers and false for the graph client's, so a
// change to either list must keep the two in step.
const std::string FRIEND_FIELDS = "id,name,gender,installed,picture";
// Must stay above ALL_FRIENDS, which reads it while the file's constants are being initialised in
// order of definition.
const std::string GRAPH_FRIEND_FIELDS = "id,name,installed,picture";
// The graph's whole friends list, in one page.
const platform::GraphClient::Params ALL_FRIENDS = {
    {"fields", GRAPH_FRIEND_FIELDS},
    {"limit", std::to_string(MobileFBPlatformFacade::DEFAULT_FRIENDS_LIMIT)},
    {"offset", "0"}};

} // namespace

MobileFBPlatformFacade::MobileFBPlatformFacade(std::unique_ptr<platform::SocialExtension> extension,
                                               std::shared_ptr<platform::GraphClient> graph,
                                               std::shared_ptr<SocialHost> host)
    : PlatformFacade(std::move(host)), m_extension(std::move(extension)), m_graph(std::move(graph)) {
    if (!m_extension) return;
    // The listener outlives this constructor inside the extension, so it tests the token before it
    // uses the facade.
    m_extension->setListener([this, token = m_lifetime.token()](const SocialEvent& event) {
        if (token) onExtensionEvent(event);
    });
}

MobileFBPlatformFacade::~MobileFBPlatformFacade() {
    // The destructor's body runs before the members are destroyed, so the extension still exists
    // here and lets go of the listener first.
    if (m_extension) m_extension->setListener(nullptr);
}

bool MobileFBPlatformFacade::desktopHost() const { return !m_extension && host()->hasDevelopmentLogin(); }

// The two roads differ in what they ask. With an extension, its own log-in state decides, and that
// can already be true while m_connected is still false because loggedIn() has not run yet;
// connect() relies on this difference.
bool MobileFBPlatformFacade::fbConnected() const {
    if (desktopHost()) return m_connected;
    return m_extension && m_extension->isLoggedIn();
}

bool MobileFBPlatformFacade::connectAtInitialization() const {
    const auto& flag = store().get(CONNECT_AT_INITIALIZATION);
    // A missing key or a value of another type reads as false.
    return flag.is_boolean() && flag.get<bool>();
}

// Presence alone decides: any stored value other than null counts, whatever it holds.
bool MobileFBPlatformFacade::publishPermissionsObtained() { return !store().get(PERMISSIONS_UPDATED).is_null(); }

// Waiting profile and friends callbacks are dropped without a call. The game action goes too,
// since it was built with the old player's id and name. The merged account id stays in the store,
// so the same player can log in again without another merge.
void MobileFBPlatformFacade::disconnect() {
    storeValue(CONNECT_AT_INITIALIZATION, std::nullopt);
    if (m_extension) m_extension->logout();
    // A log-out ends the session here too: the merge-failure road relies on the player counting as logged out.
    m_connected = false;
    m_accessToken.clear();
    m_fbID.reset();
    m_gameAction.reset();
    m_pendingProfile.clear();
    m_friendsCallback = nullptr;
}

// Drops all three callbacks at once, since one outcome settles a log-in. A caller that wants to
// run one of them must move it out first.
void MobileFBPlatformFacade::forgetConnection() {
    m_onSuccess = nullptr;
    m_onCanceled = nullptr;
    m_onError = nullptr;
}

void MobileFBPlatformFacade::connect(Callback onSuccess, Callback onCanceled, ErrorCallback onError) {
    // Being offline is tested before anything is stored, so the callbacks of an earlier attempt
    // that still waits are left in place.
    if (!host()->isNetworkConnected()) {
        if (onError) onError({});
        return;
    }
    if (desktopHost()) {
        m_onSuccess = std::move(onSuccess);
        m_onCanceled = std::move(onCanceled);
        m_onError = std::move(onError);
        // The lambda keeps its own copy of this token, so the facade takes over exactly the one
        // that was used, and only once the log-in has succeeded.
        const std::string token = host()->developmentToken();
        host()->developmentLogin(
            token,
            [this, token, alive = m_lifetime.token()](const std::string& socialId) {
                if (!alive) return;
                m_fbID = socialId;
                m_accessToken = token;
                loggedIn();
            },
            [this, alive = m_lifetime.token()](const std::string& error) {
                if (!alive) return;
                auto fn = std::move(m_onError);
                forgetConnection();
                if (fn) fn(error);
            });
        return;
    }
    // On this road all three callbacks are required, which is why those moved out further down are
    // called without a null test.
    if (!onSuccess || !onCanceled || !onError) return;
    m_onSuccess = std::move(onSuccess);
    m_onCanceled = std::move(onCanceled);
    m_onError = std::move(onError);
    host()->initRateBox();
    if (!m_extension) {
        // No extension will ever answer: the log-in fails now rather than at the player's next tap.
        auto fn = std::move(m_onError);
        forgetConnection();
        fn("no social extension on this device");
        return;
    }
    if (m_extension->supportsFacebook()) {
        m_appId = host()->appId();
        m_extension->initFacebook(m_appId);
    }
    // The callbacks are stored by now, so even an event raised during login() finds them. The
    // outcome arrives as LoggedIn, LoginCancelled or LoginFailed.
    if (!m_extension->isLoggedIn()) {
        m_extension->login(READ_PERMISSIONS);
    } else if (m_connected) {
        auto fn = std::move(m_onSuccess);
        forgetConnection();
        fn();
    }
    // Logged in but not yet connected: the extension's logged-in event goes on.
}

// The order counts. The graph client needs the token and the app id before getMe() reads the
// profile through it, and getMe() returns at once unless the facade is connected or holds a token.
void MobileFBPlatformFacade::loggedIn() {
    removeBlocker();
    if (m_appId.empty()) m_appId = host()->appId();
    if (m_graph) m_graph->init(m_accessToken, m_appId, false);
    storeValue(CONNECT_AT_INITIALIZATION, true);
    m_connected = true;
    // Permissions are not asked for during log-in. The link step waits in the profile queue like
    // any other profile callback.
    getMe(false, [this, alive = m_lifetime.token()](const FriendVO& me) {
        if (alive) linkAccount(me);
    });
}

void MobileFBPlatformFacade::linkAccount(const FriendVO& me) {
    m_fbID = me.id;
    const auto& merged = store().get(MERGED_ACCOUNT_ID);
    // With "42" stored and a profile id of "42" the merge is skipped; any other id, or none
    // stored, leads to a merge if the host has a logic facade.
    const bool linked = merged.is_string() && merged.get<std::string>() == me.id;
    LogicFacade* logic = host()->logicFacade();
    if (linked || !logic) {
        linkDone();
        return;
    }
    logic->mergeAccount(me.id, [this, alive = m_lifetime.token()] {
        if (alive) linkDone();
    });
}

void MobileFBPlatformFacade::storeMergedAccountId(const std::string& socialId) {
    storeValue(MERGED_ACCOUNT_ID, socialId);
}

// Ends the log-in chain. The id is stored before the callback runs, so a log-in started from the
// callback already finds the account linked. The callback may be null, since the development road
// accepts null ones and a log-in event can arrive with no connect() waiting.
void MobileFBPlatformFacade::linkDone() {
    if (m_fbID) storeMergedAccountId(*m_fbID);
    auto fn = std::move(m_onSuccess);
    forgetConnection();
    if (fn) fn();
}

// ---- profile ----

void MobileFBPlatformFacade::getMe(bool askPermissions, MeCallback onMe) {
    if (!fbConnected() && m_accessToken.empty()) return;
    // A null callback asks for nothing: it empties the queue, so those waiting in it are never
    // called.
    if (!onMe) {
        m_pendingProfile.clear();
        return;
    }
    // Several callers can wait together. Each call sends its own request, but the first usable
    // answer serves the whole queue and later answers find it empty.
    m_pendingProfile.push_back(std::move(onMe));
    if (!m_graph) return;
    if (askPermissions) {
        m_graph->get("/v2.0/me/permissions", {},
                     [this, alive = m_lifetime.token()](const std::optional<platform::ObjectValue>& answer) {
                         if (alive) onPermissions(answer);
                     });
    } else {
        fetchProfile();
    }
}

void MobileFBPlatformFacade::fetchProfile() {
    if (!m_graph) return;
    m_graph->get("/me", {{"fields", PROFILE_FIELDS}},
                 [this, alive = m_lifetime.token()](const std::optional<platform::ObjectValue>& answer) {
                     if (alive) onProfile(answer);
                 });
}

void MobileFBPlatformFacade::onPermissions(const std::optional<platform::ObjectValue>& answer) {
    // Without a readable permission list the profile is still fetched, so a failed check does not
    // hold up the waiting callers.
    if (!answer) {
        fetchProfile();
        return;
    }
    const auto missing = GraphReader::missingReadPermissions(*answer);
    if (missing.empty()) {
        fetchProfile();
        return;
    }
    // Set before the request goes out, because the ReadPermissionGranted event fetches the profile
    // only if this flag is set.
    m_readPermissionsAsked = true;
    if (!m_extension) {
        // Nobody can grant them here: the profile comes without them.
        fetchProfile();
        return;
    }
    // Two missing permissions become "user_birthday,email"; the comma goes in only once the text
    // is no longer empty.
    std::string names;
    for (const auto& name : missing) names += (names.empty() ? "" : ",") + name;
    m_extension->requestReadPermissions(names);
}

void MobileFBPlatformFacade::onProfile(const std::optional<platform::ObjectValue>& answer) {
    // A failed answer, or one without an id further down, leaves the callbacks queued for a later
    // answer.
    if (!answer || m_pendingProfile.empty()) return;
    const auto me = GraphReader::profileOf(*answer);
    if (!me) return;
    m_fbID = me->id;
    m_playerName = me->name;
    // Two marks keep the host from being told again: the member spares the store lookup for the
    // rest of this object's life, and the stored key covers later runs. The stored value is only
    // tested for presence.
    if (!m_socialConnectReported) {
        m_socialConnectReported = true;
        if (store().get(SOCIAL_CONNECT).is_null()) {
            storeValue(SOCIAL_CONNECT, "true");
            host()->onSocialConnect(me->id, me->name, host()->platformName());
        }
    }
    // The queue is taken out before anyone is called, so a callback that calls getMe() adds to a
    // new queue and does not disturb the one being walked.
    auto pending = std::move(m_pendingProfile);
    m_pendingProfile.clear();
    // The newest caller is served first: if A asked before B, then B hears the profile before A.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        try {
            (*it)(*me);
        } catch (const std::exception&) {
            // One caller's failure must not keep the profile from the others.
        }
    }
}

// ---- friends ----

void MobileFBPlatformFacade::getFriends(FriendsCallback onFriends) {
    if (!fbConnected() && m_accessToken.empty()) return;
    // The three friends calls share this one slot, so a newer call takes the place of one still
    // waiting, and a null callback just empties the slot.
    m_friendsCallback = std::move(onFriends);
    if (!m_friendsCallback) return;
    if (m_extension && m_extension->isLoggedIn()) {
        m_extension->requestFriends(FRIEND_FIELDS, DEFAULT_FRIENDS_LIMIT, 0);
    } else if (m_graph) {
        m_graph->get("/me/friends",
                     ALL_FRIENDS,
                     [this, alive = m_lifetime.token()](const std::optional<platform::ObjectValue>& answer) {
                         if (!alive || !answer || !m_friendsCallback) return;
                         deliverFriends(GraphReader::friendsOf(*answer, false));
                     });
    }
}

void MobileFBPlatformFacade::getFriend(const std::string& friendId, FriendsCallback onFriends) {
    if (!fbConnected() && m_accessToken.empty()) return;
    m_friendsCallback = std::move(onFriends);
    if (!m_friendsCallback) return;
    const std::string path = "/me/friends/" + friendId;
    if (m_extension && m_extension->isLoggedIn()) {
        m_extension->graphRequest(path, {{"fields", FRIEND_FIELDS}}, false);
    } else if (m_graph) {
        m_graph->get(path, {{"fields", GRAPH_FRIEND_FIELDS}, {"limit", "1"}, {"offset", "0"}},
                     [this, alive = m_lifetime.token()](const std::optional<platform::ObjectValue>& answer) {
                         if (!alive || !m_friendsCallback) return;
                         // A failed lookup ends with no friend rather than never.
                         deliverFriends(answer ? GraphReader::friendsOf(*answer, false) : std::vector<FriendVO>{});
                     });
    }
}

void MobileFBPlatformFacade::getFriendsWithOffset(int32_t offset, int32_t limit, FriendsCallback onFriends) {
    // Paging exists only through the extension. Returning before the slot is touched leaves a
    // friends call that is already waiting undisturbed.
    if (!fbConnected() || !m_extension) return;
    m_friendsCallback = std::move(onFriends);
    if (!m_friendsCallback) return;
    m_extension->requestFriends(FRIEND_FIELDS, limit, offset);
}

void MobileFBPlatformFacade::deliverFriends(std::vector<FriendVO> friends) {
    auto fn = std::move(m_friendsCallback);
    // A moved-from std::function may hold anything valid, and other code tests this member for
    // null, so it is cleared explicitly.
    m_friendsCallback = nullptr;
    if (!fn) return;
    try {
        fn(friends);
    } catch (const std::exception&) {
        // The caller's failure stays the caller's.
    }
}

// ---- request dialog ----

void MobileFBPlatformFacade::performRequest(const std::string& title, const std::string&, const std::string&,
                                            const std::string& message, const std::optional<Ids>& to,
                                            const std::optional<Ids>& suggestedIds, const std::optional<Ids>& filters,
                                            RecipientsCallback onComplete, Callback onCancel) {
    // Raised before any early return, so every new call outdates the one before. If the first
    // development request carries 1 and a second call raises the count to 2, the first one's late
    // answer finds 1 != 2 and stops.
    ++m_requestSerial;
    m_onRequestComplete = std::move(onComplete);
    m_onRequestCancel = std::move(onCancel);
    if (!m_onRequestComplete) return;
    if (desktopHost() && fbConnected() && m_graph) {
        developmentRequest(title, message, to, suggestedIds, filters);
        return;
    }
    if (!fbConnected() || !m_extension) {
        // No dialog can open: the caller hears it as a cancelled one.
        cancelRequest();
        return;
    }
    // The counterpart is restoreIfNeccessary() in onExtensionEvent(), called when the dialog is
    // finished, cancelled or failed.
    if (host()->isKindle()) host()->preventRestore(SocialHost::NO_LOGO);
    m_extension->openRequestDialog(message, title, joined(to, ", "), joined(suggestedIds, ","));
}

// Both slots are emptied before the call, here and in completeRequest(), so a request ends in one
// way only: whichever comes first leaves nothing for the other.
void MobileFBPlatformFacade::cancelRequest() {
    m_onRequestComplete = nullptr;
    auto fn = std::move(m_onRequestCancel);
    m_onRequestCancel = nullptr;
    if (fn) fn();
}

void MobileFBPlatformFacade::onRequestResult(const std::string& text) {
    completeRequest(GraphReader::requestResultOf(text));
}

void MobileFBPlatformFacade::completeRequest(const std::optional<GraphReader::RequestResult>& result) {
    auto fn = std::move(m_onRequestComplete);
    m_onRequestComplete = nullptr;
    m_onRequestCancel = nullptr;
    if (!fn) return;
    if (!result) {
        // An unreadable result still completes the request, with an empty list of recipients, and
        // does not go to the cancel callback.
        fn(Ids{});
        return;
    }
    // The entries are recorded before the callback runs, and only when the result has both a
    // request id and a recipient.
    if (const auto entries = GraphReader::requestEntries(*result)) setFacebookRequestIDs(*entries);
    fn(result->recipients);
}

void MobileFBPlatformFacade::developmentRequest(const std::string& title, const std::string& message,
                                                const std::optional<Ids>& to, const std::optional<Ids>& suggestedIds,
                                                const std::optional<Ids>& filters) {
    // Copied into each lambda below, to be compared with the member when that lambda runs.
    const uint64_t serial = m_requestSerial;
    if (to && !to->empty()) {
        // The game's own screen chose the friends: the request goes out as it stands.
        postRequest(serial, title, message, *to);
        return;
    }
    // No friend given: the player confirms who gets it, as in the device's dialog.
    m_graph->get("/me/friends",
                 ALL_FRIENDS,
                 [this, alive = m_lifetime.token(), serial, title, message, suggested = suggestedIds.value_or(Ids{}),
                  filters = filters.value_or(Ids{})](const std::optional<platform::ObjectValue>& answer) {
                     // A newer request may have started while the friends list was on its way. The
                     // same test stands in both dialog lambdas, because the player can leave the
                     // dialog open for a while.
                     if (!alive || serial != m_requestSerial) return;
                     if (!answer) {
                         cancelRequest();
                         return;
                     }
                     const auto candidates = GraphReader::requestCandidates(*answer, filters, suggested);
                     // Filled in step and in the same order: the dialog shows the names, and the
                     // ids are what is sent once the player confirms.
                     Ids ids;
                     std::vector<std::string> names;
                     for (const auto& f : candidates) {
                         ids.push_back(f.id);
                         names.push_back(f.name);
                     }
                     host()->confirmRequest(
                         title, message, names,
                         [this, alive, serial, title, message, ids] {
                             if (alive && serial == m_requestSerial) postRequest(serial, title, message, ids);
                         },
                         [this, alive, serial] {
                             if (alive && serial == m_requestSerial) cancelRequest();
                         });
                 });
}

void MobileFBPlatformFacade::postRequest(uint64_t serial, const std::string& title, const std::string& message,
                                         const Ids& to) {
    // This is reached when the player confirms a dialog that had no candidates. It also guards the
    // dereference of joined() below, which gives no value for an empty list.
    if (to.empty()) {
        cancelRequest();
        return;
    }
    m_graph->post("/me/apprequests", {{"message", message}, {"title", title}, {"to", *joined(to, ",")}},
                  [this, alive = m_lifetime.token(), serial](const std::optional<platform::ObjectValue>& answer) {
                      if (!alive || serial != m_requestSerial) return;
                      // A request that did not go out is a failed dialog.
                      if (!answer) cancelRequest();
                      else completeRequest(GraphReader::requestResultIn(*answer));
                  });
}

// ---- deleting the game's requests ----

void MobileFBPlatformFacade::deleteAllFacebookRequest() {
    // Both roads meet in onRequestList(): the extension's answer arrives as an event whose path
    // contains "me/apprequests", the graph client's through the lambda.
    if (m_extension && m_extension->isLoggedIn()) {
        m_extension->graphRequest("me/apprequests", {}, true);
    } else if (m_graph) {
        m_graph->get("/me/apprequests", {},
                     [this, alive = m_lifetime.token()](const std::optional<platform::ObjectValue>& answer) {
                         if (alive) onRequestList(answer);
                     });
    }
}

void MobileFBPlatformFacade::onRequestList(const std::optional<platform::ObjectValue>& answer) {
    if (!answer || !m_graph) return;
    // The app id is otherwise filled in during log-in. With an empty one requestsOfApp() selects
    // nothing, so nothing would be deleted.
    if (m_appId.empty()) m_appId = host()->appId();
    // The graph client carries the token in a header: it never stands in the address.
    for (const auto& id : GraphReader::requestsOfApp(*answer, m_appId)) m_graph->remove("/v2.1/" + id, nullptr);
}

// ---- story posts ----

GameAction& MobileFBPlatformFacade::gameAction() {
    // Built on first use with the id and name known at that moment, then kept until disconnect().
    if (!m_gameAction) {
        m_gameAction = std::make_unique<GameAction>(m_fbID.value_or(""), m_playerName, m_graph, Constants::FB_APP_NAME);
    }
    return *m_gameAction;
}

void MobileFBPlatformFacade::openGraphImpl(std::shared_ptr<const IOGEvent> event, Callback onSuccess,
                                           Callback onError) {
    if (!m_extension && !desktopHost()) {
        if (onError) onError();
        return;
    }
    // Called for its effect: postPending() and the PublishPermissionGranted event both need the
    // game action to exist.
    gameAction();
    // The story and its callbacks are parked here because the permission answer may come much
    // later, as an event.
    m_pendingEvent = std::move(event);
    m_onPublishSuccess = std::move(onSuccess);
    m_onPublishError = std::move(onError);
    // The permission is asked for only through an extension; the development road goes straight to
    // the post. Once granted, the stored flag lets later stories skip this step.
    if (!publishPermissionsObtained() && m_extension) {
        m_extension->requestPublishPermissions(PUBLISH_PERMISSIONS);
        showBlocker();
        return;
    }
    postPending();
}

void MobileFBPlatformFacade::postPending() {
    auto event = std::move(m_pendingEvent);
    auto onSuccess = std::move(m_onPublishSuccess);
    auto onError = std::move(m_onPublishError);
    m_pendingEvent = nullptr;
    m_onPublishSuccess = nullptr;
    m_onPublishError = nullptr;
    ActionsDetails* details = host()->actionsDetails();
    // Covers a null story as well as a host without action details; the callbacks have already
    // left their slots, so the error is reported once.
    if (!event || !details || !m_gameAction) {
        if (onError) onError();
        return;
    }
    // The screens hear how the action's post ended.
    m_gameAction->callOpenGraph(*event, *details, [onSuccess, onError](bool ok) {
        // The callbacks are copies held by the lambda, which does not use the facade and so needs
        // no lifetime token.
        if (ok && onSuccess) onSuccess();
        if (!ok && onError) onError();
    });
}

// ---- the extension's events ----

void MobileFBPlatformFacade::showBlocker() {
    m_blockerShown = true;
    host()->showBlocker();
}

void MobileFBPlatformFacade::removeBlocker() {
    // Only a blocker shown by this facade is removed, so events that arrive without one do not
    // touch the host's screen.
    if (!m_blockerShown) return;
    m_blockerShown = false;
    host()->removeBlocker();
}

void MobileFBPlatformFacade::onExtensionEvent(const platform::SocialEvent& event) {
    // Done for every kind of event and before its handler, so that callbacks run with the screen
    // free again.
    removeBlocker();
    switch (event.kind) {
    case Kind::RequestDialogOpened:
    case Kind::FeedDialogOpened:
    case Kind::LoggedOut:
    case Kind::LoginInvalidated:
        break;
    case Kind::DialogCancelled:
    case Kind::DialogFailed: {
        if (host()->isKindle()) host()->restoreIfNeccessary();
        cancelRequest();
        break;
    }
    case Kind::DialogFinished:
        if (host()->isKindle()) host()->restoreIfNeccessary();
        // Other dialogs finish with this event too; only a request dialog's text is read as a
        // request result.
        if (event.requestDialog) onRequestResult(event.text);
        break;
    case Kind::LoggedIn: {
        const auto token = m_extension ? m_extension->accessToken() : std::nullopt;
        if (!token) break;
        // The token has to be stored first, since loggedIn() passes it to the graph client.
        m_accessToken = *token;
        loggedIn();
        break;
    }
    case Kind::LoginCancelled: {
        auto fn = std::move(m_onCanceled);
        forgetConnection();
        if (fn) fn();
        break;
    }
    case Kind::LoginFailed: {
        auto fn = std::move(m_onError);
        forgetConnection();
        if (fn) fn(event.text);
        break;
    }
    case Kind::PublishPermissionGranted:
        // Stored before the post, so the grant is remembered even when no story is waiting.
        storeValue(PERMISSIONS_UPDATED, true);
        if (m_gameAction) postPending();
        break;
    case Kind::PublishPermissionRefused: {
        // The story is given up: its slots are cleared first, so the error callback may post
        // another one.
        auto fn = std::move(m_onPublishError);
        m_onPublishSuccess = nullptr;
        m_onPublishError = nullptr;
        m_pendingEvent = nullptr;
        if (fn) fn();
        break;
    }
    case Kind::ReadPermissionGranted:
        // A grant counts only after onPermissions() has asked for one; the profile is then fetched
        // for the callers still queued.
        if (m_readPermissionsAsked) fetchProfile();
        break;
    case Kind::ReadPermissionRefused:
        // The profile callbacks wait for a later profile answer.
        break;
    case Kind::GraphRequestFailed:
        // Ends a waiting friends call with an empty list, and does nothing when none waits.
        deliverFriends({});
        break;
    case Kind::GraphRequestAnswered:
        // The path tells which query was answered. A search inside the text accepts it with or
        // without a leading slash, and "/me/friends/42" is matched as a friends query as well as
        // "/me/friends".
        if (event.path.find("me/apprequests") != std::string::npos) {
            onRequestList(platform::parseGraphText(event.text));
        } else if (event.path.find("me/friends") != std::string::npos) {
            const auto answer = platform::parseGraphText(event.text);
            if (!answer) {
                deliverFriends({});
            } else if (GraphReader::hasList(*answer)) {
                deliverFriends(GraphReader::friendsOf(*answer, true));
            }
        }
        break;
    }
}

} // namespace zarrow
