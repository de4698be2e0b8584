#pragma once

#include "logic/FriendVO.h"
#include "logic/concrete/platform/PlatformFacade.h"

#include <optional>
#include <string>
#include <vector>

// A social platform the test drives: logged in with a few friends; it answers at once unless told to hold the
// friend list, which it then keeps for one waiting caller, as the platform does.
class ScriptedPlatform : public zarrow::PlatformFacade {
public:
    std::vector<zarrow::FriendVO> friends;
    zarrow::FriendVO me;
    bool loggedIn = true;
    bool holdFriends = false;
    FriendsCallback waitingFriends;
    std::vector<std::shared_ptr<const zarrow::IOGEvent>> stories;

    ScriptedPlatform() {
        friends = {friendOf("11", "Ann"), friendOf("12", "Bob")};
        me = friendOf("99", "Me");
    }
    static zarrow::FriendVO friendOf(const std::string& id, const std::string& name) {
        return zarrow::FriendVO(id, name, "", "pic/" + id);
    }

    bool ConnectedToSocialPlatform() const override { return loggedIn; }
    void getFriends(FriendsCallback callback) override {
        if (!loggedIn) return;
        if (holdFriends) waitingFriends = std::move(callback);
        else callback(friends);
    }
    // Answers the caller that waits for the friend list.
    void releaseFriends() {
        auto callback = std::move(waitingFriends);
        waitingFriends = nullptr;
        if (callback) callback(friends);
    }
    void getMe(bool, MeCallback callback) override {
        if (!loggedIn) return;
        m_id = me.id;
        callback(me);
    }
    const std::optional<std::string>& fbID() const override { return m_id; }
    // The token of a test server's social users ("token-of-" + id + "-for-tests").
    std::string token;
    std::string accessToken() const override { return token; }
    void openGraph(std::shared_ptr<const zarrow::IOGEvent> event, Callback onComplete, Callback) override {
        stories.push_back(event);
        if (onComplete) onComplete();
    }

private:
    std::optional<std::string> m_id;
};
