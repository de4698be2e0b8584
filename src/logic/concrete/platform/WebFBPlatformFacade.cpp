/*
 * Serves profile, friends, requests and posts by sending graph calls and handling their answers in
 * callbacks. Callers' callbacks wait in members until an answer comes: a queue for the profile,
 * single slots for friends, one friend and the request dialog. The lambdas that use this object
 * after a graph, bridge or dialog answer first test a token of m_lifetime, so a late answer does
 * not touch a destroyed facade. Ids of sent requests go to the list kept by the base class.
 */
#include "logic/concrete/platform/WebFBPlatformFacade.h"

#include "Constants.h"
#include "logic/concrete/platform/GraphReader.h"
#include "logic/concrete/platform/SocialHost.h"
#include "platform/social/GraphClient.h"
#include "platform/social/ScriptBridge.h"
#include "services/ActionsDetails.h"

namespace zarrow {

namespace {

const std::string FIELDS = "id,name,gender,installed,picture";
const std::string PROFILE_FIELDS = "id,name,gender,installed,picture,email,first_name,last_name";

} // namespace

WebFBPlatformFacade::WebFBPlatformFacade(std::string accessToken, std::string socialId, std::function<void()>,
                                         std::shared_ptr<platform::GraphClient> graph,
                                         std::shared_ptr<platform::ScriptBridge> bridge, Dialog dialog,
                                         std::shared_ptr<SocialHost> host)
    : PlatformFacade(std::move(host)), m_accessToken(std::move(accessToken)), m_fbID(std::move(socialId)),
      m_graph(std::move(graph)), m_bridge(std::move(bridge)), m_dialog(std::move(dialog)) {
    // The parameter host hides the accessor of the same name and has already been moved from, so
    // the qualified call reads the base's host, which is not null.
    if (m_graph) m_graph->init(m_accessToken, PlatformFacade::host()->appId(), false);
}

void WebFBPlatformFacade::getMe(bool askPermissions, MeCallback onMe) {
    // A null callback is a reset: it drops the callers still waiting and fetches nothing.
    if (!onMe) {
        m_pendingProfile.clear();
        return;
    }
    m_pendingProfile.push_back(std::move(onMe));
    if (!m_graph) return;
    if (!askPermissions) {
        fetchProfile();
        return;
    }
    m_graph->get("/v2.0/me/permissions", {}, [this, alive = m_lifetime.token()](const auto& answer) {
        if (!alive) return;
        // No answer counts as nothing missing, so a failed permission check still leads to the
        // profile fetch.
        const auto missing = answer ? GraphReader::missingReadPermissions(*answer) : std::vector<std::string>{};
        if (missing.empty() || !m_bridge) {
            fetchProfile();
            return;
        }
        // Registered before the page is called, so that the reply finds its handler. The arguments
        // are read by position, email then birthday, and either may be absent.
        m_bridge->addCallback("ZarrowGame_onExtraPermissions", [this, alive](const std::vector<std::string>& args) {
            if (!alive) return;
            if (!args.empty()) m_email = args[0];
            if (args.size() > 1) m_birthday = args[1];
            fetchProfile();
        });
        std::string names;
        // The names travel as one argument: "a" and "b" are sent as "a,b".
        for (const auto& name : missing) names += (names.empty() ? "" : ",") + name;
        m_bridge->call("requestExtraPermissions", {names});
    });
}

void WebFBPlatformFacade::fetchProfile() {
    m_graph->get("/me", {{"fields", PROFILE_FIELDS}}, [this, alive = m_lifetime.token()](const auto& answer) {
        if (alive) onProfile(answer);
    });
}

void WebFBPlatformFacade::onProfile(const std::optional<platform::ObjectValue>& answer) {
    // A failed answer leaves the queue as it is, so the next good one serves those callers too. If
    // two calls are waiting, the first good answer serves both and the second finds the queue
    // empty.
    if (!answer || m_pendingProfile.empty()) return;
    auto me = GraphReader::profileOf(*answer);
    if (!me) return;
    m_playerName = me->name;
    // What the page handed over wins over the answer's own.
    if (!m_email.empty()) me->email = m_email;
    if (!m_birthday.empty()) me->birthday = m_birthday;
    // The queue is emptied before the callbacks run, so one that calls getMe again joins a new
    // queue instead of changing the list being walked. The newest caller is served first.
    auto pending = std::move(m_pendingProfile);
    m_pendingProfile.clear();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        try {
            (*it)(*me);
        } catch (const std::exception&) {
            // One caller's failure must not keep the profile from the others.
        }
    }
}

void WebFBPlatformFacade::friendsGet(const std::string& path, int32_t limit, int32_t offset, bool oneFriend) {
    if (!m_graph) return;
    platform::GraphClient::Params params{{"fields", FIELDS}};
    // A limit of 0 leaves out both paging fields, which is how getFriend asks for a single entry.
    if (limit > 0) params["limit"] = std::to_string(limit);
    if (limit > 0) params["offset"] = std::to_string(offset);
    m_graph->get(path, params, [this, oneFriend, alive = m_lifetime.token()](const auto& answer) {
        if (!alive || !answer) return;
        // The slot is read when the answer arrives, not when the call is made, so a callback set
        // in between is the one that runs.
        auto& slot = oneFriend ? m_oneFriend : m_friends;
        if (!slot) return;
        // Only the friends who play the game count here.
        auto friends = GraphReader::friendsOf(*answer, true, true);
        // Runs from a copy, because the callback may replace the slot while it is running. The
        // friends slot is cleared first and so serves one answer; the one-friend slot stays set
        // for later answers.
        auto fn = slot;
        if (!oneFriend) m_friends = nullptr;
        try {
            fn(friends);
        } catch (const std::exception&) {
        }
    });
}

void WebFBPlatformFacade::getFriends(FriendsCallback onFriends) {
    m_friends = std::move(onFriends);
    // For the id "42" this asks for "/42/friends" with limit 5000 and offset 0.
    friendsGet("/" + m_fbID.value_or("") + "/friends", DEFAULT_FRIENDS_LIMIT, 0, false);
}

void WebFBPlatformFacade::getFriendsWithOffset(int32_t offset, int32_t limit, FriendsCallback onFriends) {
    m_friends = std::move(onFriends);
    friendsGet("/" + m_fbID.value_or("") + "/friends", limit, offset, false);
}

void WebFBPlatformFacade::getFriend(const std::string& friendId, FriendsCallback onFriends) {
    // The same slot that setOnOneFriendObtained fills, so the later of the two calls wins.
    m_oneFriend = std::move(onFriends);
    friendsGet("/" + m_fbID.value_or("") + "/friends/" + friendId, 0, 0, true);
}

void WebFBPlatformFacade::performRequest(const std::string& title, const std::string& caption, const std::string& link,
                                         const std::string& message, const std::optional<Ids>& to,
                                         const std::optional<Ids>&, const std::optional<Ids>& filters,
                                         RecipientsCallback onComplete, Callback onCancel) {
    m_onRequest = std::move(onComplete);
    if (!m_dialog) {
        // No dialog can open: the caller hears it as a cancelled one.
        m_onRequest = nullptr;
        if (onCancel) onCancel();
        return;
    }
    platform::ObjectValue fields = {{"method", "apprequests"}, {"title", title}, {"caption", caption},
                                    {"link", link}, {"message", message}};
    if (filters) fields["filters"] = *filters;
    // An empty list is treated like none and the field is left out; "7" and "9" are sent as "7,
    // 9".
    if (to && !to->empty()) {
        std::string joined;
        for (const auto& id : *to) joined += (joined.empty() ? "" : ", ") + id;
        fields["to"] = joined;
    }
    m_dialog(fields, [this, alive = m_lifetime.token()](const std::string& text) {
        if (!alive) return;
        // Taken out of the slot before it runs, so a second answer finds nothing to call and the
        // callback can start a new request.
        auto fn = std::move(m_onRequest);
        m_onRequest = nullptr;
        if (!fn) return;
        const auto result = GraphReader::requestResultOf(text);
        if (result) {
            // Stored before the callback runs, so it can already look the new ids up; they are
            // appended to those stored earlier.
            if (const auto entries = GraphReader::requestEntries(*result)) setFacebookRequestIDs(*entries);
        }
        try {
            // A text that yields no result is reported as an empty list of recipients.
            fn(result ? result->recipients : Ids{});
        } catch (const std::exception&) {
        }
    });
}

void WebFBPlatformFacade::deleteAllFacebookRequest() {
    if (!m_graph) return;
    m_graph->get("/me/apprequests", {}, [this, alive = m_lifetime.token()](const auto& answer) {
        // The bridge is checked only here, since the list alone deletes nothing; each id then gets
        // its own call to the page.
        if (!alive || !answer || !m_bridge) return;
        m_bridge->addCallback("ZarrowGame_onDeletedZarrowRequests", [](const std::vector<std::string>&) {});
        // The page deletes them with its own session: the token stays out of the address handed over.
        for (const auto& id : GraphReader::requestsOfApp(*answer, host()->appId()))
            m_bridge->call("deleteZarrowRequests", {"/v2.1/" + id});
    });
}

void WebFBPlatformFacade::openGraphImpl(std::shared_ptr<const IOGEvent> event, Callback onSuccess, Callback onError) {
    ActionsDetails* details = host()->actionsDetails();
    if (!details || !event) {
        if (onError) onError();
        return;
    }
    // Built on the first post, with the player name known by then, and reused for later ones.
    if (!m_gameAction)
        m_gameAction = std::make_unique<GameAction>(m_fbID.value_or(""), m_playerName, m_graph, Constants::FB_APP_NAME);
    m_gameAction->callOpenGraph(*event, *details, [onSuccess, onError](bool ok) {
        if (ok && onSuccess) onSuccess();
        if (!ok && onError) onError();
    });
}

} // namespace zarrow
