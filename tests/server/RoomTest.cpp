// The room transport against the game server: joining, refusals and a network gone dead.
#include "GameServer.h"
#include "ServerTestOptions.h"
#include "NetworkPoll.h"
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

// Runs the client's NetworkBackend against a GameServer held by the same fixture. Login, join and
// messages answer through callbacks that fill locals captured by reference, so a step polls the
// backend until its callback has come. A test logs in, joins a room by its id, adds its handlers
// and only then sends, since a handler added later could miss the answer. Faults are switched on
// after the join, so that login and joining go undisturbed.
class Room : public ::testing::Test {
protected:
    Room() : peer(testServerOptions()) {
        peer.start();
        platform::NetworkBackend::Addresses addresses;
        addresses.backendUrl = peer.backendUrl();
        addresses.room = *platform::BackendAddress::parse(peer.roomUrl(), false);
        addresses.fileStoreUrl = peer.fileStoreUrl();
        platform::WebSocketRoom::Timing timing;
        // One second, well under the three seconds in which ADeadNetworkIsNoticedByThePings
        // expects the dead room to be reported.
        timing.idleTimeout = std::chrono::milliseconds(1000);
        backend = std::make_unique<platform::NetworkBackend>(addresses, timing);
    }
    ~Room() override { platform::ResetRegistry::resetAll(); }

    bool pollUntil(const std::function<bool()>& done, double seconds = 10) {
        return pollNetworkUntil(*backend, done, seconds);
    }

    // An error adds a test failure but does not end the wait, which then lasts to the poll's time
    // limit and gives null; callers assert on the client before they use it.
    std::shared_ptr<platform::BackendClient> logIn(const std::string& name) {
        std::shared_ptr<platform::BackendClient> client;
        backend->registerUser({"any", name, "password-" + name, {}}, [&](auto c) { client = c; },
                              [](const BackendError& e) { ADD_FAILURE() << e.message; });
        EXPECT_TRUE(pollUntil([&] { return client != nullptr; }));
        return client;
    }

    // Either callback sets `ended`, so a refusal ends the wait as soon as a success does. A
    // refused join gives null and, where the caller passed `error`, the reason.
    std::shared_ptr<platform::RoomConnection> join(platform::BackendClient& client, const std::string& roomId,
                                                   std::optional<BackendError>* error = nullptr) {
        std::shared_ptr<platform::RoomConnection> room;
        bool ended = false;
        client.createJoinRoom(roomId, "ServiceRoom_v1_65", {{"device", "mobile"}},
                              [&](auto r) {
                                  room = r;
                                  ended = true;
                              },
                              [&](const BackendError& e) {
                                  if (error) *error = e;
                                  ended = true;
                              });
        EXPECT_TRUE(pollUntil([&] { return ended; }));
        return room;
    }

    // Declared before the backend and so destroyed after it: members go in reverse order, and the
    // client is gone before its server is.
    server::GameServer peer;
    std::unique_ptr<platform::NetworkBackend> backend;
};

} // namespace

TEST_F(Room, APlayerJoinsOnlyTheirOwnRoom) {
    auto alice = logIn("alice");
    auto bob = logIn("bob");
    ASSERT_TRUE(alice && bob);
    std::optional<BackendError> refused;
    EXPECT_FALSE(join(*alice, bob->userId(), &refused));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, BackendError::Kind::Refused);

    auto room = join(*alice, alice->userId());
    ASSERT_TRUE(room);
    std::optional<GameMessage> answer;
    auto handler = std::make_shared<const std::function<void(const GameMessage&)>>(
        [&](const GameMessage& m) { answer = m; });
    room->addMessageHandler("prepareAccountAck", handler);
    room->send(GameMessage("prepareAccount"));
    ASSERT_TRUE(pollUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->size(), 1u);

    // A closed room delivers nothing more and reports no disconnection of its own.
    int notified = 0;
    room->addDisconnectHandler(std::make_shared<const std::function<void()>>([&] { ++notified; }));
    room->disconnect();
    EXPECT_FALSE(room->connected());
    // The condition is never true, so this polls for the whole 0.2 seconds and gives a late
    // notification time to arrive; the result is of no interest.
    pollUntil([] { return false; }, 0.2);
    EXPECT_EQ(notified, 0);
}

TEST_F(Room, ADeadNetworkIsNoticedByThePings) {
    auto client = logIn("carol");
    ASSERT_TRUE(client);
    auto room = join(*client, client->userId());
    ASSERT_TRUE(room);
    int notified = 0;
    room->addDisconnectHandler(std::make_shared<const std::function<void()>>([&] { ++notified; }));
    peer.testSwitch().set("prepareAccount", server::Fault::Freeze);
    room->send(GameMessage("prepareAccount"));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(pollUntil([&] { return notified > 0; }, 5));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "within the idle time-out";
    EXPECT_FALSE(room->connected());
    EXPECT_EQ(notified, 1);
}

TEST_F(Room, AnOversizedFrameClosesTheRoom) {
    auto client = logIn("dave");
    ASSERT_TRUE(client);
    auto room = join(*client, client->userId());
    ASSERT_TRUE(room);
    int notified = 0;
    int delivered = 0;
    room->addDisconnectHandler(std::make_shared<const std::function<void()>>([&] { ++notified; }));
    room->addMessageHandler("prepareAccountAck",
                            std::make_shared<const std::function<void(const GameMessage&)>>([&](auto&) { ++delivered; }));
    peer.testSwitch().set("prepareAccount", server::Fault::Oversized);
    room->send(GameMessage("prepareAccount"));
    ASSERT_TRUE(pollUntil([&] { return notified > 0; }));
    // The handler was in place before the oversized answer was asked for, so zero means that the
    // frame was not handed on.
    EXPECT_EQ(delivered, 0);
}

// After a merge the player's room is named by their social id; another player's social id, or one bound to nobody,
// names no room of theirs.
TEST_F(Room, AMergedPlayerJoinsTheRoomOfTheirOwnSocialIdOnly) {
    auto alice = logIn("alice");
    auto bob = logIn("bob");
    ASSERT_TRUE(alice && bob);
    // The bindings are written straight into the store, in place of the merge request a player
    // would send.
    peer.testEdit([&](server::AccountStore& store) {
        store.bindSocialId("100", alice->userId());
        store.bindSocialId("200", bob->userId());
    });
    // Refused in turn: bob's social id, an id bound to nobody, the prefix with no id behind it,
    // and alice's own id without the prefix.
    for (const std::string& roomId : {std::string("fb200"), std::string("fb300"), std::string("fb"), std::string("100")}) {
        SCOPED_TRACE(roomId);
        std::optional<BackendError> refused;
        EXPECT_FALSE(join(*alice, roomId, &refused));
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->kind, BackendError::Kind::Refused);
    }
    // The same client joins after four refusals, so a refused join does not spoil its login.
    auto room = join(*alice, "fb100");
    ASSERT_TRUE(room);
    room->disconnect();
}
