// Hostile requests over the real socket: the server answers nothing it should not, applies nothing of a request
// out of its layout, credits a replayed or unasked claim at most once, and keeps the room serving.
#include "GameServer.h"
#include "ServerTestOptions.h"
#include "NetworkPoll.h"
#include "SocialUsers.h"
#include "platform/backend/NetworkBackend.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace zarrow;
using platform::BackendError;
using platform::GameMessage;

namespace {

class Hostile : public ::testing::Test {
protected:
    struct Player {
        std::shared_ptr<platform::BackendClient> client;
        std::shared_ptr<platform::RoomConnection> room;
        std::vector<GameMessage> received;
        bool disconnected = false;
        std::vector<std::shared_ptr<const std::function<void(const GameMessage&)>>> handlers;
    };

    Hostile() : peer(withSocialUsers({"100", "200"}, testServerOptions())) {
        peer.start();
        backend = backendFor(peer);
    }
    ~Hostile() override {
        // A closed room calls none of its handlers, which go with the players.
        for (auto* p : {alice.get(), bob.get()})
            if (p && p->room) p->room->disconnect();
        platform::ResetRegistry::resetAll();
    }

    bool pollUntil(const std::function<bool()>& done, double seconds = 10) {
        return pollNetworkUntil(*backend, done, seconds);
    }

    // A player in their room, merged with a social id; every reply of the types asked for is recorded.
    std::unique_ptr<Player> player(const std::string& name, const std::string& socialId) {
        auto p = std::make_unique<Player>();
        backend->registerUser({"any", name, "password-" + name, {}}, [&](auto c) { p->client = c; },
                              [](const BackendError& e) { ADD_FAILURE() << e.message; });
        EXPECT_TRUE(pollUntil([&] { return p->client != nullptr; }));
        p->client->createJoinRoom(p->client->userId(), "ServiceRoom_v1_65", {}, [&](auto r) { p->room = r; },
                                  [](const BackendError& e) { ADD_FAILURE() << e.message; });
        EXPECT_TRUE(pollUntil([&] { return p->room != nullptr; }));
        Player* raw = p.get();
        for (const char* type : {"mergeAccountAck", "getPowerupsAck", "requestLivesAck", "sendMessagesAck",
                                 "acceptLifeAck", "getMessagesAck", "getLevelsAck"}) {
            auto h = std::make_shared<const std::function<void(const GameMessage&)>>(
                [raw](const GameMessage& m) { raw->received.push_back(m); });
            p->handlers.push_back(h);
            p->room->addMessageHandler(type, h);
        }
        p->room->addDisconnectHandler(std::make_shared<const std::function<void()>>([raw] { raw->disconnected = true; }));
        request(*p, GameMessage("mergeAccount").add(socialId).add(socialToken(socialId)));
        return p;
    }

    // Sends the request and waits for one more message; none within the time given is an empty answer.
    std::optional<GameMessage> request(Player& p, const GameMessage& message, double seconds = 5) {
        const size_t before = p.received.size();
        p.room->send(message);
        if (!pollUntil([&] { return p.received.size() > before || p.disconnected; }, seconds) || p.disconnected)
            return std::nullopt;
        return p.received.back();
    }
    // The room still answers.
    bool serving(Player& p) {
        const auto answer = request(p, GameMessage("getPowerups"));
        return answer && answer->type() == "getPowerupsAck";
    }
    // The data of the newest entry of that kind in the player's box; "" when there is none.
    std::string newestData(Player& p, const std::string& kind) {
        const auto box = request(p, GameMessage("getMessages").add(false));
        platform::MessageReader r(*box);
        std::string data;
        const size_t n = r.readCount(5);
        for (size_t k = 0; k < n; ++k) {
            r.readInt();
            r.readText();
            const std::string d = r.readText();
            r.readBool();
            if (r.readText() == kind) data = d;
        }
        return data;
    }

    server::GameServer peer;
    std::unique_ptr<platform::NetworkBackend> backend;
    std::unique_ptr<Player> alice;
    std::unique_ptr<Player> bob;
};

} // namespace

// Requests out of their layout get nothing and change nothing; the room goes on serving.
TEST_F(Hostile, MalformedAndTruncatedRequestsAreAnsweredByNothing) {
    alice = player("alice", "100");
    bob = player("bob", "200");
    const std::vector<std::pair<std::string, GameMessage>> cases = {
        {"a field of the wrong kind", GameMessage("requestLives").add(true)},
        {"a count beyond the fields", GameMessage("requestLives").add(int32_t(40)).add("200")},
        {"a negative count", GameMessage("sendMessages").add(int32_t(-3))},
        {"an entry cut short", GameMessage("sendMessages").add(int32_t(1)).add("200").add("LiveResponse")},
        {"fields after the layout", GameMessage("getPowerups").add("more")},
        {"an unknown type", GameMessage("grantEverything").add(int32_t(99))},
        {"an unknown book", GameMessage("getLevels").add("NoSuchBook")},
        {"a statistics count above the level's", [] {
             GameMessage m("levelPassed");
             m.add("Vellumar").add(int32_t(1)).add(int32_t(3)).add(int32_t(10)).add(int32_t(17));
             for (int k = 0; k < 17; ++k) m.add(int32_t(1));
             return m;
         }()},
    };
    for (const auto& [what, message] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(request(*bob, message, 0.3));
        EXPECT_TRUE(serving(*bob));
    }
    EXPECT_EQ(request(*alice, GameMessage("getMessages").add(false))->at(0), platform::MessageField(int32_t(0)))
        << "nothing reached alice's box";
    const auto stored = peer.accountOfUser("bob");
    EXPECT_TRUE(!stored->books.count("Vellumar") || stored->books.at("Vellumar").levels.empty());
}

TEST_F(Hostile, AnOversizedRequestClosesOnlyItsOwnRoom) {
    alice = player("alice", "100");
    bob = player("bob", "200");
    bob->room->send(GameMessage("requestLives").add(int32_t(1)).add(std::string(platform::kMaxFrameBytes + 16, '1')));
    ASSERT_TRUE(pollUntil([&] { return bob->disconnected; }));
    EXPECT_TRUE(serving(*alice));
    EXPECT_EQ(request(*alice, GameMessage("getMessages").add(false))->at(0), platform::MessageField(int32_t(0)));
}

// Claims nobody asked for, replays and answers out of order credit nothing, or once.
TEST_F(Hostile, UnaskedReplayedAndOutOfOrderClaimsCreditAtMostOnce) {
    alice = player("alice", "100");
    bob = player("bob", "200");
    // Out of order: an answer before any request, and an acceptance before any answer.
    request(*bob, GameMessage("sendMessages").add(int32_t(1)).add("100").add("LiveResponse").add("guess"));
    request(*alice, GameMessage("acceptLife").add("guess"));
    EXPECT_EQ(peer.accountOfUser("alice")->grantedLives, 0);
    EXPECT_EQ(newestData(*alice, "LiveResponse"), "") << "no answer reached alice";

    request(*alice, GameMessage("requestLives").add(int32_t(1)).add("200"));
    const std::string asked = newestData(*bob, "LiveRequest");
    const std::string code = asked.substr(asked.find(';') + 1);
    ASSERT_FALSE(code.empty());
    // Replayed answer: one life travels.
    for (int k = 0; k < 3; ++k) request(*bob, GameMessage("sendMessages").add(int32_t(1)).add("100").add("LiveResponse").add(code));
    const std::string life = newestData(*alice, "LiveResponse");
    ASSERT_FALSE(life.empty());
    // Replayed and unasked acceptances: one life is credited.
    for (const std::string& data : {life, life, std::string("unasked"), life}) request(*alice, GameMessage("acceptLife").add(data));
    EXPECT_EQ(peer.accountOfUser("alice")->grantedLives, 1);
    // Bob cannot accept what was sent to alice.
    request(*bob, GameMessage("acceptLife").add(life));
    EXPECT_EQ(peer.accountOfUser("bob")->grantedLives, 0);
    EXPECT_TRUE(serving(*alice) && serving(*bob));
}
