// The server's stand-in for the social network over the real socket: the social log-in verifies the token, the
// graph answers its holder only, and friends are the other users linked to accounts here.
#include "GameServer.h"
#include "NetworkPoll.h"
#include "SocialUsers.h"
#include "platform/backend/NetworkBackend.h"
#include "platform/core/ResetRegistry.h"
#include "platform/social/GraphClient.h"

#include <gtest/gtest.h>

using namespace zarrow;

namespace {

// Runs a real GameServer with two social users, 100 and 200, and reaches it in two ways: logIn
// goes through a NetworkBackend, while get and post open a fresh HttpGraphClient on the server's
// /graph path for the token they are given. Replies come through callbacks, so these helpers poll
// the network until the callback has run and then return a plain value. Logging in also changes
// the server's state: 200 shows up among the friends of 100 only after its own logIn, so the order
// of calls within a test matters.
class SocialGraphTest : public ::testing::Test {
protected:
    SocialGraphTest() : peer(withSocialUsers({"100", "200"})) {
        peer.start();
        backend = backendFor(peer);
    }
    ~SocialGraphTest() override {
        peer.stop();
        platform::ResetRegistry::resetAll();
    }

    // The social log-in's social user id, or the error's kind.
    std::string logIn(const std::string& token) {
        // Doubles as the done flag: the wait below ends once either callback has left text here.
        std::string outcome;
        backend->connectSocial({"zarrow-test", token, {}},
                               [&](std::shared_ptr<platform::BackendClient> client, const std::string& id) {
                                   // A client without a user id is reported as "no client", so a
                                   // half-finished log-in cannot pass for the expected id.
                                   outcome = client && !client->userId().empty() ? id : "no client";
                               },
                               [&](const platform::BackendError& e) { outcome = "error " + std::to_string(int(e.kind)); });
        EXPECT_TRUE(pollNetworkUntil(*backend, [&] { return !outcome.empty(); }));
        return outcome;
    }
    std::optional<platform::ObjectValue> get(const std::string& token, const std::string& path) {
        auto graph = platform::HttpGraphClient::at(peer.backendUrl() + "/graph");
        graph->init(token, "", false);
        // A flag apart from the answer, because nullopt is itself a reply: it is what a token
        // nobody holds gets, and waiting for a value would then wait in vain.
        bool done = false;
        std::optional<platform::ObjectValue> answer;
        graph->get(path, {}, [&](const std::optional<platform::ObjectValue>& a) {
            answer = a;
            done = true;
        });
        EXPECT_TRUE(pollNetworkUntil(*backend, [&] { return done; }));
        return answer;
    }
    std::optional<platform::ObjectValue> post(const std::string& token, const std::string& path,
                                              const platform::GraphClient::Params& params) {
        auto graph = platform::HttpGraphClient::at(peer.backendUrl() + "/graph");
        graph->init(token, "", false);
        bool done = false;
        std::optional<platform::ObjectValue> answer;
        graph->post(path, params, [&](const std::optional<platform::ObjectValue>& a) {
            answer = a;
            done = true;
        });
        EXPECT_TRUE(pollNetworkUntil(*backend, [&] { return done; }));
        return answer;
    }
    // Empty both when there is no answer and when nobody is listed, so a test that expects no
    // friends should first show that the token is accepted, as the "/me" request does below.
    std::vector<std::string> friendIds(const std::string& token) {
        std::vector<std::string> ids;
        const auto answer = get(token, "/me/friends");
        if (answer && (*answer)["data"].is_array())
            for (const auto& f : (*answer)["data"]) ids.push_back(f["id"]);
        return ids;
    }

    server::GameServer peer;
    std::unique_ptr<platform::NetworkBackend> backend;
};

TEST_F(SocialGraphTest, TheLogInTakesOnlyAKnownTokenAndNamesItsHolder) {
    EXPECT_EQ(logIn(socialToken("100")), "100");
    EXPECT_EQ(logIn(socialToken("100") + "x"), "error " + std::to_string(int(platform::BackendError::Kind::Refused)));
    EXPECT_EQ(logIn(""), "error " + std::to_string(int(platform::BackendError::Kind::Refused)));
}

TEST_F(SocialGraphTest, TheGraphAnswersTheTokensHolderAndFriendsAreLinkedPlayers) {
    const auto me = get(socialToken("100"), "/me");
    ASSERT_TRUE(me.has_value());
    EXPECT_EQ((*me)["id"], "100");
    EXPECT_FALSE(get("a-token-nobody-holds", "/me").has_value());
    EXPECT_TRUE(friendIds(socialToken("100")).empty()) << "200 has no account here yet";
    ASSERT_EQ(logIn(socialToken("200")), "200");
    EXPECT_EQ(friendIds(socialToken("100")), std::vector<std::string>{"200"});
    // Asking for one friend by id gives the same shape as the whole list, a "data" array, here
    // with one entry.
    const auto one = get(socialToken("100"), "/me/friends/200");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ((*one)["data"].size(), 1u);
}

TEST_F(SocialGraphTest, ARequestGoesOnlyToTheSendersFriendsEachOnce) {
    ASSERT_EQ(logIn(socialToken("100")), "100");
    ASSERT_EQ(logIn(socialToken("200")), "200");
    // Of the four entries in "to" one is left: 200 is named twice and kept once, 300 and 100 are
    // dropped, and the request still succeeds.
    const auto sent = post(socialToken("100"), "/me/apprequests",
                           {{"message", "Request a life"}, {"title", "Get Lifes"}, {"to", "200, 300,100,200"}});
    ASSERT_TRUE(sent.has_value());
    EXPECT_FALSE((*sent)["request"].get<std::string>().empty());
    EXPECT_EQ((*sent)["to"], platform::ObjectValue::array({"200"})) << "300 is nobody, 100 the sender";
    EXPECT_FALSE(post("a-token-nobody-holds", "/me/apprequests", {{"to", "200"}}).has_value());
}

} // namespace
