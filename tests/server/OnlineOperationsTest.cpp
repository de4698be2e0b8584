// The installed facade against the game server over the real network: the online-only operations answer as the
// server's state says, a free gate opens after level 18 and level 19 can start, and a server that reports invalid
// data stops the game with the critical message and receives the report.
#include "ClientFixture.h"

#include "GameServer.h"
#include "ServerTestOptions.h"
#include "SocialUsers.h"
#include "logic/CurrentGateVO.h"
#include "logic/FriendSummaryVO.h"
#include "logic/FriendVO.h"
#include "logic/LeaderboardSaver.h"
#include "logic/ScriptedPlatform.h"
#include "logic/concrete/pio/messages/MessageVO.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"

#include <algorithm>

using namespace zarrow;

namespace {

// A client connected to a server in the same process, which also takes the game's issue reports.
// Tests play levels through the facade, synchronise, and then compare the facade's answers with
// the server's state.
class Online : public ClientFixture {
protected:
    Online() : peer(withSocialUsers({"100"}, testServerOptions())) {
        peer.start();
        pointAt(peer.backendUrl(), peer.roomUrl(), peer.fileStoreUrl());
        // Set after pointAt, which installs a whole new settings object and would drop a value set
        // earlier.
        platform::Settings::i().set("ISSUE_REPORT_URL", peer.issueReportUrl());
        startGame();
    }
    // Runs before the members and the base fixture are destroyed. One test has stopped the server
    // by then, so stop has to bear a second call.
    ~Online() override { peer.stop(); }

    // Waits for the callback that `call` hands over; false when it never runs.
    bool answered(const std::function<void(std::function<void()>)>& call, double seconds = 10) {
        // The callback may run inside `call` itself or in a later frame; both count, since
        // runUntil looks at the flag before its first frame.
        bool done = false;
        call([&] { done = true; });
        return runUntil([&] { return done; }, seconds);
    }

    server::GameServer peer;
};

const std::vector<double> STATS(16, 1.0);

} // namespace

TEST_F(Online, TheFreeGateAfterLevel18OpensAndLevel19IsNext) {
    // As a player does: each level started (a life taken), then won (the life given back).
    for (int32_t level = 1; level <= 18; ++level) {
        // These calls run no frames between them, so the eighteen results gather on the device and
        // go out with the synchronisation below.
        facade->startLevel("Vellumar", level, nullptr);
        facade->finishLevel("Vellumar", level, 3, 1000, STATS, nullptr);
    }
    ASSERT_EQ(synchronise(), "ok");
    ASSERT_TRUE(facade->connected());

    // Empty until the answer comes, and read only after the assertion that it came.
    std::optional<CurrentGateVO> gate;
    ASSERT_TRUE(answered([&](auto done) {
        // `done` is captured by copy because the parameter it comes from is gone when the reply
        // arrives in a later frame.
        facade->requestCurrentGate("Vellumar", 1, [&, done](const CurrentGateVO& g) { gate = g; done(); });
    }));
    EXPECT_FALSE(gate->open());
    ASSERT_EQ(gate->slots().size(), 3u);
    EXPECT_TRUE(gate->slots()[1].visible) << "a free gate's one keyhole";
    EXPECT_FALSE(gate->slots()[0].visible || gate->slots()[2].visible);

    // Asks for the statistics and runs frames until they arrive. The level stays 0 if nothing
    // comes within ten seconds, which then fails the comparison.
    const auto currentLevel = [&] {
        int32_t level = 0;
        facade->getStats("Vellumar", [&](const StatsVO& stats) { level = stats.currentLevel(); });
        runUntil([&] { return level > 0; });
        return level;
    };
    // Level 18 is already won, so without the gate the next level would be 19.
    EXPECT_EQ(currentLevel(), 18) << "the closed gate holds the player at level 18";

    ASSERT_TRUE(answered([&](auto done) { facade->requestOpenGate("Vellumar", 1, [done] { done(); }); }));
    // The opened gate is read from the device's account below, so the account is brought up to
    // date with the server first.
    ASSERT_EQ(synchronise(), "ok");
    const auto gates = facade->account().getGatesFormat("Vellumar");
    ASSERT_FALSE(gates.empty());
    // The gate asked for as number 1 is the first entry, index 0, of this list.
    EXPECT_TRUE(gates[0].open());
    EXPECT_EQ(gates[0].type(), 0);
    EXPECT_EQ(currentLevel(), 19) << "level 19 is the one to play";
}

// A player logged in to the social network (id "100") with one friend ("200") who has won the first 18 levels
// of the book and sent the player a life, a booster and a key.
class SocialOnline : public Online {
protected:
    // The base constructor has already started a game without a social platform; this prepares
    // one, starts the game again with it, and then writes the friend straight into the server's
    // store. The player's own account is not on the server yet: it is registered by the first
    // synchronisation of each test and gets its social id by mergeAccount.
    SocialOnline() {
        platform->me = ScriptedPlatform::friendOf("100", "Me");
        platform->token = socialToken("100");
        platform->friends = {ScriptedPlatform::friendOf("200", "Pal")};
        // A local copy of the pointer, so the factory holds the platform itself and not the
        // fixture. Each worker the facade makes is given this same object, and a reconnection
        // finds the same friends.
        auto shared = platform;
        startGame([shared] { return shared; });
        peer.testEdit([](server::AccountStore& store) {
            std::string pal;
            // Fills `pal` with the new user's id, which the calls below use as the key.
            store.registerUser("pal", "password-pal", pal);
            // A copy of the stored account: the changes below reach the server only through the
            // save at the end.
            server::ServerAccount account = store.account(pal);
            server::BookState& book = account.book("Vellumar", server::defaultBooks().at("Vellumar"));
            // Eighteen equal records of 3 stars and 100 points. They give the friend a progress
            // score of 18 x 100 = 1800 and 100 points in each level's ranking, below the player's
            // scores of 1000 and more.
            book.levels.resize(18, sync::LevelRecord{3, 100, {}});
            book.lastProgress = 1;
            account.currentBook = "Vellumar";
            account.socialId = "200";
            // Lets the server find the friend by social id; the challenge row later looks the
            // account up this way.
            store.bindSocialId("200", pal);
            store.save(account);
            // One entry of each kind the player can accept: a life, a hammer and a gate key. Their
            // codes L1, P1 and G1 are what the tests hand to the accept calls.
            for (const auto& [kind, code, booster] : {std::tuple{"LiveResponse", "L1", ""},
                                                      std::tuple{"PowerupResponse", "P1", "hammer"},
                                                      std::tuple{"UnlockGateResponse", "G1", ""}}) {
                server::BoxEntry e;
                // Addressed by social id and not by user id, so the entries can wait in the box
                // before the player has an account.
                e.recipient = "100";
                // Senders carry the "fb" prefix while recipients do not; the comparisons in the
                // tests follow the same split.
                e.sender = "fb200";
                e.senderUser = pal;
                e.kind = kind;
                // Code and data are the same text, so one short string identifies the entry
                // whichever of the two is looked at.
                e.code = e.data = code;
                e.booster = booster;
                e.book = "Vellumar";
                e.gate = 1;
                store.addEntry(e);
            }
        });
    }
    // In seconds: 604,800.
    static constexpr int32_t WEEK = 7 * 24 * 3600;

    // The entries of a kind in a player's box on the server, by their senders.
    std::vector<std::string> boxOf(const std::string& socialId, const std::string& kind) {
        std::vector<std::string> senders;
        // Copies the senders out while the store is at hand; the result relies on testEdit having
        // run the function when it returns.
        peer.testEdit([&](server::AccountStore& store) {
            for (const server::BoxEntry& e : store.entriesOf(socialId))
                if (e.kind == kind) senders.push_back(e.sender);
        });
        return senders;
    }
    // A fresh copy at each call, so it shows the server's state of that moment and changing it
    // alters nothing there. The user must be registered already.
    server::ServerAccount mine() { return *peer.accountOfUser(userName()); }

    // Made before the constructor's body runs, which fills it in. The tests still reach the
    // namespace of the same name, because a name followed by :: is looked up among namespaces and
    // types only.
    std::shared_ptr<ScriptedPlatform> platform = std::make_shared<ScriptedPlatform>();
};

// Every operation that only the server answers, called as the screens call it: online, it answers from what the
// server holds; with the server gone, it reports its error text and never calls back.
TEST_F(SocialOnline, EveryOnlineOnlyOperationAnswersOnlineAndReportsItsErrorOffline) {
    for (int32_t level = 1; level <= 18; ++level) {
        facade->startLevel("Vellumar", level, nullptr);
        // Each level has its own score, so a ranking shows which level it belongs to: 1003 can
        // only be level 3.
        facade->finishLevel("Vellumar", level, 3, 1000 + level, STATS, nullptr);
    }
    ASSERT_EQ(synchronise(), "ok");
    // Gives the player's account the social id 100; the friend's entries and the rankings among
    // friends depend on it.
    ASSERT_TRUE(answered([&](auto done) { facade->mergeAccount("100", done); }));
    ASSERT_EQ(mine().socialId, "100");

    using Done = std::function<void()>;
    // One operation, called twice: first online, where the answer and `check` are verified, then
    // with the server stopped, where only the error text counts.
    struct Row {
        std::string error;           // reported offline
        // Gets a callback that counts; the row calls it when its answer has arrived and passed its
        // own assertions.
        std::function<void(Done)> call;
        // May be null when the callback itself has compared all there is to compare.
        std::function<void()> check; // online, after the answer
        // False for an operation that calls nobody back even online.
        bool answers = true;
    };
    // The pieces of the error texts: c1 gives "OnlineData::getLeaderboard Connection Error", c2
    // gives "OnlineData::forceItem::Connection Error", and c3 stands alone. The comparison is
    // exact, so a row must pick the separator of its own operation.
    const std::string form1 = "OnlineData::", c1 = " Connection Error", c2 = "::Connection Error", c3 = "Connection Error";
    // Values that one row obtains and later rows use, such as the coupon spent by giftToFriend.
    // The order of the rows is therefore part of the test. The lambdas hold these by reference,
    // and the offline pass reuses what the online pass left in them.
    std::string coupon, quorCoupon;
    int32_t week = 0, challengeLevel = 0, hammers = 0;
    const std::vector<Row> rows = {
        {form1 + "getGiftsCoupons" + c1,
         [&](Done done) {
             // The list holds the friend and the player, fb100; only the friend gets a coupon.
             facade->getGiftsCoupons("LiveResponse", "", {"fb200", "fb100"}, [&, done](const platform::ObjectValue& gifts) {
                 // A failed ASSERT here leaves only this lambda, so `done` is not called and the
                 // row also ends as "never answered".
                 ASSERT_EQ(gifts.size(), 1u) << "none for the player";
                 EXPECT_EQ(gifts[0]["playerId"], "fb200");
                 coupon = gifts[0]["coupon"].get<std::string>();
                 done();
             });
         },
         [&] { EXPECT_FALSE(coupon.empty()); }},
        {form1 + "giftToFriend" + c1,
         [&](Done done) { facade->giftToFriend("fb200", coupon, "LiveResponse", "", done); },
         [&] { EXPECT_EQ(boxOf("200", "LiveResponse"), std::vector<std::string>{"fb100"}); }},
        {form1 + "getQuorCouponCodes" + c1,
         [&](Done done) {
             // The player's 18 levels of 3 stars make the 54, above the minimum of 30.
             facade->getQuorCouponCodes("Vellumar", [&, done](const platform::ObjectValue& codes) {
                 EXPECT_EQ(codes["canPlay"], true);
                 EXPECT_EQ(codes["minStarsForQuorShot"], 30);
                 ASSERT_EQ(codes["coupons"].size(), 1u) << "54 stars are one shot";
                 quorCoupon = codes["coupons"][0].get<std::string>();
                 done();
             });
         },
         nullptr},
        {form1 + "consumeCoupon" + c1,
         [&](Done done) {
             facade->consumeCoupon("Vellumar", quorCoupon, [done](const std::string& booster) {
                 // Which booster comes out is not fixed, so any of the four will do.
                 EXPECT_TRUE(booster == "hammer" || booster == "pavinaMachine" || booster == "movesPowerup" ||
                             booster == "timePowerup") << booster;
                 done();
             });
         },
         [&] {
             EXPECT_EQ(mine().books.at("Vellumar").shotsUsed, 1);
             // Noted after the coupon was spent, because that may itself have given a hammer;
             // acceptPowerup is then checked against this number plus one.
             hammers = mine().hammer;
         }},
        {form1 + "updateItem" + c1, [&](Done done) { facade->updateItem("lives_pack", done); }, nullptr},
        {form1 + "forceItem" + c2, [&](Done done) { facade->forceItem("lives_pack", "GPA.1", done); }, nullptr},
        {c3,
         [&](Done done) {
             // The friend, the player and a text that is no id: only the friend comes back.
             facade->getPotentialKeyRequestees({"200", "100", "no such id!"}, [done](const std::vector<std::string>& ids) {
                 EXPECT_EQ(ids, std::vector<std::string>{"200"});
                 done();
             });
         },
         nullptr},
        {form1 + "requestKeysGate" + c1, [&](Done done) { facade->requestKeysGate({"200"}, done); },
         [&] { EXPECT_EQ(boxOf("200", "UnlockGateRequest"), std::vector<std::string>{"fb100"}); }},
        {form1 + "requestLives" + c1, [&](Done done) { facade->requestLives({"200"}, done); },
         [&] { EXPECT_EQ(boxOf("200", "LiveRequest"), std::vector<std::string>{"fb100"}); }},
        {form1 + "requestPowerups" + c1, [&](Done done) { facade->requestPowerups("Vellumar", done); },
         [&] { EXPECT_EQ(boxOf("200", "PowerupRequest"), std::vector<std::string>{"fb100"}); }},
        {form1 + "getLeaderboard" + c1,
         [&](Done done) {
             // The player's 1000 + 3 beats the friend's 100, so the player stands first, at index
             // 0.
             facade->getLeaderboard("Vellumar", 3, [done](const std::vector<FriendSummaryVO>& ranking, int32_t myIndex) {
                 ASSERT_EQ(ranking.size(), 2u);
                 EXPECT_EQ(ranking[0].id(), "100");
                 EXPECT_EQ(ranking[0].score(), 1003);
                 EXPECT_EQ(ranking[1].id(), "200");
                 EXPECT_EQ(myIndex, 0);
                 done();
             });
         },
         nullptr},
        {form1 + "cancelLeaderboardRequest" + c1,
         [&](Done done) {
             // Offline both calls report an error; the row compares the last one, which belongs to
             // the cancellation.
             facade->getLeaderboard("Vellumar", 4, [done](const std::vector<FriendSummaryVO>&, int32_t) { done(); });
             facade->cancelLeaderboardRequest();
         },
         nullptr, false},
        {form1 + "acceptLife" + c1, [&](Done done) { facade->acceptLife("L1", done); },
         [&] { EXPECT_EQ(mine().grantedLives, 1); }},
        {form1 + "acceptPowerup" + c1, [&](Done done) { facade->acceptPowerup("P1", done); },
         [&] { EXPECT_EQ(mine().hammer, hammers + 1) << "the friend's hammer"; }},
        {form1 + "acceptUnlockGate" + c1,
         [&](Done done) {
             // The friend's key G1 is accepted here, and the row for requestCurrentGate then looks
             // for it in the gate.
             facade->acceptUnlockGate("G1", "Vellumar", 19, [done](int32_t result, const auto& keys) {
                 EXPECT_EQ(result, 1);
                 EXPECT_EQ(keys, std::optional(std::vector<std::string>{"fb200"}));
                 done();
             });
         },
         nullptr},
        {c3,
         [&](Done done) {
             facade->requestCurrentGate("Vellumar", 1, [done](const CurrentGateVO& gate) {
                 EXPECT_FALSE(gate.open());
                 ASSERT_EQ(gate.slots().size(), 3u);
                 // Exactly one visible keyhole has to hold the friend's code; this depends on the
                 // key accepted in the row before.
                 EXPECT_EQ(std::count_if(gate.slots().begin(), gate.slots().end(),
                                         [](const auto& slot) { return slot.visible && slot.keyholeCode == "fb200"; }),
                           1)
                     << "the friend's key in a keyhole";
                 done();
             });
         },
         nullptr},
        {form1 + "requestOpenGate" + c1, [&](Done done) { facade->requestOpenGate("Vellumar", 1, done); }, nullptr},
        {form1 + "cheat" + c1,
         [&](Done done) {
             facade->cheat("Vellumar", "stars 99", [done](const std::string& text) {
                 // The refusal is itself an answer, so the callback still runs online.
                 EXPECT_EQ(text, "refused");
                 done();
             });
         },
         nullptr},
        {form1 + "getFriendsProgress" + c1,
         [&](Done done) {
             // Shared between the two callbacks, which both run after this function has returned.
             auto platformFriends = std::make_shared<size_t>(0);
             facade->getFriendsProgress(
                 "Vellumar", [platformFriends](const std::vector<FriendVO>& friends) { *platformFriends = friends.size(); },
                 [platformFriends, done](const std::vector<FriendSummaryVO>& progress) {
                     // Still 0 if the progress had arrived before the friend list.
                     EXPECT_EQ(*platformFriends, 1u) << "the friend list came first";
                     ASSERT_EQ(progress.size(), 1u);
                     EXPECT_EQ(progress[0].id(), "200");
                     // The friend's 18 levels of 100 points.
                     EXPECT_EQ(progress[0].score(), 1800);
                     done();
                 });
         },
         nullptr},
        {form1 + "getChallengeData" + c2,
         [&](Done done) {
             facade->getChallengeData([&, done](bool, int32_t number, int32_t level, int32_t end, const std::string&) {
                 // Weeks are numbered from zero: week 0 ends at 604,800, week 1 at 1,209,600.
                 EXPECT_EQ(end, (number + 1) * WEEK) << "the challenge ends with its week";
                 EXPECT_GE(level, 1);
                 // Kept for the two rows below, which finish this challenge and ask for its
                 // ranking.
                 week = number, challengeLevel = level;
                 // The friend has played this week's challenge.
                 peer.testEdit([&](server::AccountStore& store) {
                     // The account is found through the social id bound in the fixture; without
                     // that binding there would be nothing to dereference.
                     server::ServerAccount pal = store.account(*store.userOfSocialId("200"));
                     pal.challengeScores[week] = 500;
                     store.save(pal);
                 });
                 done();
             });
         },
         nullptr},
        {form1 + "finishChallengeLevel" + c2,
         [&](Done done) { facade->finishChallengeLevel(week, challengeLevel, 700, done); },
         [&] { EXPECT_EQ(mine().challengeScores[week], 700); }},
        {form1 + "getLeaderboardChallenge" + c2,
         [&](Done done) {
             facade->getLeaderboardChallenge(false, week, [done](const std::vector<FriendSummaryVO>& ranking,
                                                                 int32_t myIndex, const auto& reward) {
                 ASSERT_EQ(ranking.size(), 2u);
                 // The player's 700 comes from finishChallengeLevel in the row above and the
                 // friend's 500 from the edit made in getChallengeData, so both rows must have run
                 // first.
                 EXPECT_EQ(ranking[0].score(), 700);
                 EXPECT_EQ(ranking[1].score(), 500);
                 EXPECT_EQ(myIndex, 0);
                 EXPECT_FALSE(reward) << "the week is not over";
                 done();
             });
         },
         nullptr},
        {c3,
         [&](Done done) {
             facade->getShopItems("shop_tree_bundles", "android", [done](const std::string&, const platform::ObjectValue& offers) {
                 EXPECT_EQ(offers.size(), 3u);
                 done();
             });
         },
         nullptr},
        {c3,
         [&](Done done) {
             facade->specialOffer([done](bool show) {
                 // Compared with the server's built-in offers and not with fixed values, so the
                 // row still holds when those are changed; the next two rows do the same.
                 EXPECT_EQ(show, server::ServerOffers::builtIn().specialOffer);
                 done();
             });
         },
         nullptr},
        {c3,
         [&](Done done) {
             facade->whaleOffer([done](bool show) {
                 EXPECT_EQ(show, server::ServerOffers::builtIn().whaleOffer);
                 done();
             });
         },
         nullptr},
        {c3,
         [&](Done done) {
             facade->limitedTimeOffer([done](int32_t seconds, const std::string& icon) {
                 EXPECT_EQ(seconds, server::ServerOffers::builtIn().limitedTimeSeconds);
                 EXPECT_EQ(icon, server::ServerOffers::builtIn().limitedTimeIcon);
                 done();
             });
         },
         nullptr},
        {c3,
         [&](Done done) {
             facade->getCountryResidence([done](const std::string& country) {
                 EXPECT_EQ(country, "XXX");
                 done();
             });
         },
         nullptr},
        {c3, [&](Done) { facade->log("a line for the server's log"); }, nullptr, false},
        {c3,
         [&](Done done) {
             facade->getStuckedFriends("Vellumar", [done](const platform::ObjectValue& stuck) {
                 ASSERT_EQ(stuck.size(), 1u);
                 EXPECT_EQ(stuck[0]["id"], "fb200");
                 // The friend has won 18 levels, so the next one, 19, is where he is stuck.
                 EXPECT_EQ(stuck[0]["stuckedLevel"], 19);
                 EXPECT_EQ(stuck[0]["name"], "Pal");
                 done();
             });
         },
         nullptr},
        {c3, [&](Done done) { facade->sendHelp("Vellumar", {"fb200"}, done); },
         [&] { EXPECT_EQ(boxOf("200", "UnlockGateResponse"), std::vector<std::string>{"fb100"}); }},
    };

    // A lost connection would turn each row below into an error, so it is ruled out first.
    ASSERT_TRUE(facade->connected());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        int calls = 0;
        row.call([&] { ++calls; });
        if (!row.answers) {
            // A condition that is never true simply runs frames for the given time, here half a
            // second in which a stray callback would be counted.
            runUntil([] { return false; }, 0.5);
            EXPECT_EQ(calls, 0);
            continue;
        }
        // Frames run until the first callback; `check` comes after it, when the server has dealt
        // with the request.
        ASSERT_TRUE(runUntil([&] { return calls > 0; })) << "never answered";
        if (row.check) row.check();
    }
    // The online pass must not have reported a single error. Those of the offline pass are
    // gathered row by row below.
    EXPECT_EQ(errors, std::vector<std::string>{});

    peer.stop();
    // The client notices the closed connection only while frames run; calling the rows earlier
    // could still find it connected.
    ASSERT_TRUE(runUntil([&] { return !facade->connected(); }, 20));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        // Cleared for each row, so an error left by the previous one cannot satisfy the check.
        errors.clear();
        int calls = 0;
        row.call([&] { ++calls; });
        runUntil([] { return false; }, 0.05);
        ASSERT_FALSE(errors.empty());
        // The last error is compared, since a row may make more than one call.
        EXPECT_EQ(errors.back(), row.error);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(Online, AServerThatReportsInvalidDataStopsTheGameAndGetsTheReport) {
    ASSERT_EQ(synchronise(), "ok");
    // Set after the first synchronisation and for this one request, so that logging in and joining
    // the room go through as usual.
    peer.testSwitch().set("getChallengeData", server::Fault::ValidationError);
    bool called = false;
    facade->getChallengeData([&](bool, int32_t, int32_t, int32_t, const std::string&) { called = true; });
    // The report travels to the server by itself, so its arrival there is what the frames wait
    // for.
    ASSERT_TRUE(runUntil([&] { return peer.issueReports() > 0; }));
    EXPECT_FALSE(called);
    ASSERT_FALSE(services->shown.empty());
    // The first message shown has to be the critical one.
    EXPECT_EQ(services->shown.front(),
              "critical: There has been an error retrieving your data. Please close the game and load it again.");
}

// The server at fault, reply type by reply type, over the real socket: a faulty reply calls nobody, and no reply
// calls back more than once, whether it comes unasked, replayed or out of order.
TEST_F(SocialOnline, FaultyRepliesCallNobodyAndNoReplyCallsTwice) {
    // No fault here waits for a time-out, and the reconnection after an oversized reply must not lose to the game's
    // own time-outs on a machine slowed by a sanitizer.
    timeFollowsWall = true;
    for (int32_t level = 1; level <= 18; ++level) {
        facade->startLevel("Vellumar", level, nullptr);
        facade->finishLevel("Vellumar", level, 3, 1000, STATS, nullptr);
    }
    // After this and the merge the player has levels, a social id and the friend's entries, so
    // each operation below has something to answer with.
    ASSERT_EQ(synchronise(), "ok");
    ASSERT_TRUE(answered([&](auto done) { facade->mergeAccount("100", done); }));
    using Done = std::function<void()>;
    struct Operation {
        // The request's name as the server's switch knows it, which may differ from the facade's
        // method: "askGiftCoupons" is sent by getGiftsCoupons.
        const char* request;
        std::function<void(Done)> call;
        // Whether the reply's first int is a list's count; in the others a huge value is still a reply.
        bool countFirst = true;
    };
    const std::vector<Operation> operations = {
        {"getShopItems", [&](Done done) { facade->getShopItems("shop_tree_bundles", "android", [done](const std::string&, const platform::ObjectValue&) { done(); }); }},
        {"getPotentialKeyRequestees", [&](Done done) { facade->getPotentialKeyRequestees({"200"}, [done](const std::vector<std::string>&) { done(); }); }},
        {"askGiftCoupons", [&](Done done) { facade->getGiftsCoupons("LiveResponse", "", {"fb200"}, [done](const platform::ObjectValue&) { done(); }); }},
        {"getFriendsProgress", [&](Done done) { facade->getFriendsProgress("Vellumar", nullptr, [done](const std::vector<FriendSummaryVO>&) { done(); }); }},
        {"getStuckedFriends", [&](Done done) { facade->getStuckedFriends("Vellumar", [done](const platform::ObjectValue&) { done(); }); }},
        {"getLeaderboardChallenge", [&](Done done) { facade->getLeaderboardChallenge(false, 1, [done](const std::vector<FriendSummaryVO>&, int32_t, const auto&) { done(); }); }, false},
        {"acceptUnlockGate", [&](Done done) { facade->acceptUnlockGate("G1", "Vellumar", 19, [done](int32_t, const auto&) { done(); }); }},
        {"getQuorCouponCodes", [&](Done done) { facade->getQuorCouponCodes("Vellumar", [done](const platform::ObjectValue&) { done(); }); }, false},
        {"requestCurrentGate", [&](Done done) { facade->requestCurrentGate("Vellumar", 1, [done](const CurrentGateVO&) { done(); }); }, false},
        // The message box of the room joined now.
        {"getMessages", [&](Done done) { facade->persistentMessagesHandler()->getMessages(false, [done](const std::vector<MessageVO>&) { done(); }); }},
        {"getMessagesCount", [&](Done done) { facade->persistentMessagesHandler()->getMessagesCount({"LiveResponse"}, [done](int32_t) { done(); }); }, false},
    };
    // Each fault with the number of callbacks it may cause. A reply that cannot be used gives 0; a
    // good reply accompanied by an extra one gives 1, so the extra one has to be dropped.
    // Oversized stands last because it closes the room.
    const std::vector<std::pair<server::Fault, int>> faults = {
        {server::Fault::Malformed, 0}, {server::Fault::Overcount, 0}, {server::Fault::Unasked, 1},
        {server::Fault::Replayed, 1},  {server::Fault::OutOfOrder, 1}, {server::Fault::Oversized, 0},
    };
    // Eleven operations by six faults, 66 faulty exchanges, all in one game and against one
    // server.
    for (const Operation& op : operations) {
        // One good exchange first, so the replayed and out-of-order faults have an earlier reply to send.
        ASSERT_TRUE(answered(op.call)) << op.request;
        for (const auto& [fault, calls] : faults) {
            SCOPED_TRACE(std::string(op.request) + " with fault " + std::to_string(int(fault)));
            // The switch is not cleared before the good exchange that ends this round, which
            // relies on the fault being spent on a single reply.
            peer.testSwitch().set(op.request, fault);
            int called = 0;
            op.call([&] { ++called; });
            // Runs the full 0.4 s even after a first callback, so a second one would still be
            // counted.
            runUntil([] { return false; }, 0.4);
            // A huge number is an error only where it counts a list: with Overcount, getMessages
            // calls nobody, while getMessagesCount passes the number on and calls once.
            EXPECT_EQ(called, fault == server::Fault::Overcount && !op.countFirst ? 1 : calls);
            if (fault == server::Fault::Oversized) {
                // The room closed; the game reconnects, to the player's social room once the profile was read.
                ASSERT_EQ(synchronise(30), "ok");
            }
            // The game goes on talking to the server.
            EXPECT_TRUE(answered(op.call));
        }
    }
}

// Two rankings asked for one after the other: the first reply answers a request no longer the newest, so it reaches
// nobody and nothing is kept for its level; the newer one gets its own level's ranking.
TEST_F(SocialOnline, ARankingIsNeverShownOrKeptForAnotherLevel) {
    for (int32_t level = 1; level <= 4; ++level) {
        facade->startLevel("Vellumar", level, nullptr);
        facade->finishLevel("Vellumar", level, 3, 1000 + level, STATS, nullptr);
    }
    ASSERT_EQ(synchronise(), "ok");
    ASSERT_TRUE(answered([&](auto done) { facade->mergeAccount("100", done); }));

    // The older request only needs a count, which must stay 0; the newer one keeps each ranking it
    // is given, so a second answer would show as well.
    int older = 0;
    std::vector<std::vector<FriendSummaryVO>> newer;
    // Both requests are made before a frame runs, so the first is still unanswered when the second
    // takes its place.
    facade->getLeaderboard("Vellumar", 3, [&](const std::vector<FriendSummaryVO>&, int32_t) { ++older; });
    facade->getLeaderboard("Vellumar", 4, [&](const std::vector<FriendSummaryVO>& ranking, int32_t) { newer.push_back(ranking); });
    ASSERT_TRUE(runUntil([&] { return !newer.empty(); }));
    // More frames after the newer answer, in which a late reply to the older request would be
    // counted.
    runUntil([] { return false; }, 0.4);
    EXPECT_EQ(older, 0);
    ASSERT_EQ(newer.size(), 1u);
    ASSERT_FALSE(newer[0].empty());
    // 1000 + 4 is the player's score in level 4; 1003 would mean the ranking of level 3 had been
    // passed on.
    EXPECT_EQ(newer[0][0].score(), 1004);
    // The book the game has open, under which the rankings are looked up below.
    const std::string book = services->book();
    // The dropped reply must not be kept either, or level 3 would later show a ranking that came
    // from a request no longer wanted.
    EXPECT_FALSE(LeaderboardSaver::loadLeaderboard(book, 3));
    ASSERT_TRUE(LeaderboardSaver::loadLeaderboard(book, 4));
    // The saved ranking agrees with the one handed to the callback.
    EXPECT_EQ(LeaderboardSaver::loadLeaderboard(book, 4)->front().score(), 1004);
}
