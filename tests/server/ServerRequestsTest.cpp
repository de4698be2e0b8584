// The server's answers from its stored state, and its policies: free gates without a social log-in, friends'
// requests and answers through the message box, credits only against what the server wrote, once.
#include "AccountStore.h"
#include "ServerTestOptions.h"
#include "ServerRequests.h"
#include "SocialGraph.h"

#include "logic/concrete/pio/handlers/GetShopItemsHandler.h"
#include "platform/core/ResetRegistry.h"
#include "protocol/MessageTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zarrow;
using platform::GameMessage;
using platform::MessageReader;
using server::BoxEntry;
using server::ServerRequests;

namespace {

// Puts game requests straight to ServerRequests::answer, with no socket between, and checks both
// the reply and what the store holds afterwards. Players are seeded directly in the store,
// requests are then asked in their name, and accounts, gates and message boxes are read back from
// the same store. An exchange between friends runs in a fixed order: a request leaves an entry in
// the friend's box, the friend's answer quotes a part of that entry, and the asker accepts by
// quoting the data of the answer. Requests are made under a user id, while boxes go by social id.
const std::string TOKEN_100 = "token-of-100-xxxxxxxx";


// Has to be a key of `books`: player() and gate() look it up with at(), which throws for an
// unknown name.
constexpr const char* BOOK = "Vellumar";

// Holds the store, books, offers and social network that a request's context is made of.
// GoogleTest builds a new fixture for each test, so tests can use the same player names and social
// ids without meeting each other's state.
class Server : public ::testing::Test {
protected:
    ~Server() override { platform::ResetRegistry::resetAll(); }

    // A player who has won `won` levels of the first book, with a social id when one is given.
    std::string player(const std::string& name, int32_t won, const std::string& socialId = "") {
        std::string id;
        store.registerUser(name, "password-" + name, id);
        auto account = store.account(id);
        auto& book = account.book(BOOK, books.at(BOOK));
        // One record per level won, with index 0 for level 1: a player made with 18 has won levels
        // 1 to 18 and goes on to level 19.
        book.levels.assign(size_t(won), sync::LevelRecord{3, 1000, {}});
        account.currentBook = BOOK;
        account.socialId = socialId;
        // The social id stands in two places, the account and the store's binding of id to user.
        // Both are set here, as the requests of friends name a player by social id; without one
        // there is no binding.
        if (!socialId.empty()) store.bindSocialId(socialId, id);
        // `account` is a local value, so the edits above reach the store only with this call.
        store.save(account);
        return id;
    }

    // Gives an empty optional when the server has no reply to a request, and lets the
    // MessageFormatError of a malformed one pass to the caller. The context is built anew for each
    // call, so what one request leaves for the next lies in the fixture's members.
    std::optional<GameMessage> ask(const std::string& user, const GameMessage& request) {
        ServerRequests::Context context{store, books, offers, user, nullptr, nullptr, &social};
        return ServerRequests::answer(context, request);
    }
    server::ServerAccount account(const std::string& user) { return store.account(user); }
    // Works the gates out again from the stored account at each call, so it shows the effect of
    // the request just made. An id the book does not have throws, which fails the test instead of
    // comparing against a default gate.
    sync::Gate gate(const std::string& user, int32_t id) {
        auto a = account(user);
        for (const auto& g : a.gatesFor(a.book(BOOK, books.at(BOOK))))
            if (g.id == id) return g;
        throw std::logic_error("no such gate");
    }
    // Takes the bare social id, such as "200"; in the entries themselves a sender carries the
    // prefix, as "fb200".
    std::vector<BoxEntry> box(const std::string& socialId) { return store.entriesOf(socialId); }

    server::AccountStore store{std::filesystem::path(), testStoreOptions()};
    // Book name to its length, with the barrier after the last level counted in: Pavina's 120
    // levels make 121.
    std::map<std::string, int32_t> books = server::defaultBooks();
    const server::ServerOffers& offers = server::ServerOffers::builtIn();
    // The social network that proves the ids merged.
    server::SocialGraph social{{{"100", "Ana Lima", "female", TOKEN_100}, {"101", "Bo", "male", "token-of-101-xxxxxxxx"}}};
};

// Starts a message for a chain of add() calls. Fields are typed, and a number, a flag and a text
// never compare equal, so the tests write integers as int32_t to match the layout.
GameMessage msg(const char* type) { return GameMessage(type); }

} // namespace

// A well-formed request of every type the table lists gets a reply of the table's reply type.
TEST_F(Server, EveryRequestIsAnsweredWithItsReplyType) {
    // Eighteen levels and a social id, with a bound friend beside, so that the requests about
    // levels, gates and friends have something to work on.
    const std::string me = player("me", 18, "100");
    player("friend", 30, "200");
    // One well-formed request for each type the loop below asks, found by its type name. A type
    // the server handles but that has no sample here fails the test, so a new request needs a new
    // entry.
    const std::map<std::string, GameMessage> samples = {
        {"startLevel", msg("startLevel").add(BOOK).add(int32_t(3))},
        {"levelPassed", [] {
             GameMessage m("levelPassed");
             // The last field is a count, and exactly that many numbers have to follow it: 16,
             // then sixteen times 1.5.
             m.add(BOOK).add(int32_t(2)).add(int32_t(3)).add(int32_t(500)).add(int32_t(16));
             for (int k = 0; k < 16; ++k) m.addNumber(1.5);
             return m;
         }()},
        {"getLevels", msg("getLevels").add(BOOK)},
        {"getPlayerMaxScore", msg("getPlayerMaxScore").add(BOOK)},
        {"updateLevelsWonInARow", msg("updateLevelsWonInARow").add(BOOK).add("").add(int32_t(-1))},
        {"getPowerups", msg("getPowerups")},
        {"setPowerups", msg("setPowerups").add("hammer").add(int32_t(0))},
        {"consumePowerups", msg("consumePowerups").add("hammer")},
        {"getTutorials", msg("getTutorials")},
        {"showTutorial", msg("showTutorial").add("t1")},
        {"getSoundConfig", msg("getSoundConfig")},
        {"setSoundConfig", msg("setSoundConfig").add("off").add("on")},
        {"getPlayerAchivements", msg("getPlayerAchivements").add(BOOK)},
        {"updatePlayerAchivements", msg("updatePlayerAchivements").add(BOOK).add("a1").add(int32_t(2)).add(true)},
        {"removePlayerNewAchivements", msg("removePlayerNewAchivements").add(BOOK).add("a1")},
        {"getUnlockedBooks", msg("getUnlockedBooks")},
        {"setBookCompleted", msg("setBookCompleted").add(BOOK)},
        {"getBooksCompleted", msg("getBooksCompleted")},
        {"getPuzzles", msg("getPuzzles").add(BOOK)},
        {"setPuzzle", msg("setPuzzle").add(BOOK).add("p1").add(int32_t(3)).add(int32_t(3)).add(int32_t(1)).add("abc")},
        {"getChestsData", msg("getChestsData").add(BOOK).add(int32_t(1))},
        {"openChest", msg("openChest").add(BOOK).add(int32_t(1)).add(int32_t(0)).add(int32_t(3))},
        {"mergeAccount", msg("mergeAccount").add("100").add(TOKEN_100)},
        {"getCountryResidence", msg("getCountryResidence")},
        {"keepAlive", msg("keepAlive")},
        {"cheat", msg("cheat").add(BOOK).add("lives 99")},
        {"requestLives", msg("requestLives").add(int32_t(1)).add("200")},
        {"requestKeysGate", msg("requestKeysGate").add(int32_t(1)).add("200")},
        {"requestsPowerups", msg("requestsPowerups").add(BOOK).add(int32_t(1)).add("200")},
        {"getFriendsProgress", msg("getFriendsProgress").add(BOOK).add(int32_t(1)).add("200")},
        {"getStuckedFriends", msg("getStuckedFriends").add(BOOK).add(int32_t(1)).add("fb200")},
        {"sendHelp", msg("sendHelp").add(BOOK).add(int32_t(1)).add("fb200")},
        {"getLeaderboard", msg("getLeaderboard").add(BOOK).add(int32_t(1)).add(int32_t(2)).add("200").add("100")},
        {"getLeaderboardChallenge", msg("getLeaderboardChallenge").add(false).add(int32_t(1)).add(int32_t(1)).add("100")},
        {"acceptLife", msg("acceptLife").add("x")},
        {"acceptPowerup", msg("acceptPowerup").add("x;hammer")},
        {"acceptUnlockGate", msg("acceptUnlockGate").add("x").add(BOOK).add(int32_t(19))},
        {"requestOpenGates", msg("requestOpenGates").add(BOOK).add(int32_t(1))},
        {"requestCurrentGate", msg("requestCurrentGate").add(BOOK).add(int32_t(1))},
        {"getPotentialKeyRequestees", msg("getPotentialKeyRequestees").add(int32_t(1)).add("200")},
        {"askGiftCoupons", msg("askGiftCoupons").add("LiveResponse").add("").add(int32_t(1)).add("fb200")},
        {"gift", msg("gift").add("fb200").add("nocoupon").add("LiveResponse").add("")},
        {"updateItem", msg("updateItem").add("lives")},
        {"forceItem", msg("forceItem").add("lives").add("GPA.1")},
        {"getPrice", msg("getPrice").add("lives").add("Android")},
        {"validateReceipt", msg("validateReceipt").add("googleplayv2").add(int32_t(0))},
        {"getShopItems", msg("getShopItems").add("shop_tree_bundles").add("android")},
        {"specialOffer", msg("specialOffer")},
        {"whaleOffer", msg("whaleOffer")},
        {"limitedTimeOffer", msg("limitedTimeOffer")},
        {"getQuorCouponCodes", msg("getQuorCouponCodes").add(BOOK)},
        {"getFyberReward", msg("getFyberReward").add("offer")},
        {"isEligibleForInterstitial", msg("isEligibleForInterstitial").add(BOOK).add(int32_t(1)).add(int32_t(2))},
        {"getChallengeData", msg("getChallengeData")},
        {"finishChallengeLevel", msg("finishChallengeLevel").add(int32_t(1)).add(int32_t(5)).add(int32_t(100))},
        {"emailSubscribe", msg("emailSubscribe").add("a@b.c").add("A").add("B").add("f").add("android").add("2000-01-01")},
        {"isEmailSubscribed", msg("isEmailSubscribed").add("a@b.c")},
        {"sendMessages", msg("sendMessages").add(int32_t(0))},
        {"getMessages", msg("getMessages").add(true)},
        {"removeMessages", msg("removeMessages").add(int32_t(0))},
        {"getMessagesCount", msg("getMessagesCount").add(int32_t(1)).add("LiveRequest")},
    };
    // The requests run in the order of the table on the same player, so a sample meets the state
    // left by those before it. The checks therefore stay with type and layout and do not look at
    // values.
    for (const RequestRow& row : MessageTable::requests()) {
        // Types the server does not handle are passed over, and so is the coupon request, whose
        // code is known only once the server has issued it; it is tried at the end.
        if (!ServerRequests::handles(std::string(row.type)) || row.type == "consumeQUORCoupon") continue;
        SCOPED_TRACE(std::string(row.type));
        const auto sample = samples.find(std::string(row.type));
        ASSERT_NE(sample, samples.end()) << "no sample request";
        // The sample is held to the table first, so that a mistake in the sample is not taken for
        // one in the server's answer.
        ASSERT_TRUE(MessageTable::matches(row, sample->second));
        const auto reply = ask(me, sample->second);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->type(), row.replyType);
        // In the layout the game reads.
        if (row.replyFields != "*") {
            // Reached only for rows whose reply fields are spelt out; with "*" the reply type is
            // all that is compared.
            EXPECT_TRUE(MessageTable::matches(*MessageTable::findReply(row.replyType), *reply));
        }
    }
    // Read with the game's own handler, so the offers are seen as the client will see them.
    const auto shop = GetShopItemsHandler::read(*ask(me, samples.at("getShopItems")));
    ASSERT_EQ(shop.offers.size(), 3u);
    EXPECT_EQ(shop.offers[1]["boosters"].size(), 3u);
    EXPECT_EQ(shop.offers[2]["descount"], "40%");
    // "consumeQUORCoupon" needs a coupon the server issued: one per shot, each good once.
    const auto coupons = ask(me, msg("getQuorCouponCodes").add(BOOK));
    // The code in field 5 is made by the server and cannot be known here, so it is copied from the
    // reply into the expected message; the five fields before it are compared in earnest.
    ASSERT_EQ(*coupons, msg("getQuorCouponCodesAck").add(true).add(int32_t(24)).add(int32_t(30)).add(int32_t(1))
                            .add(int32_t(1)).add(std::get<std::string>(coupons->at(5))));
    const auto consume = msg("consumeQUORCoupon").add(BOOK).add(std::get<std::string>(coupons->at(5)));
    EXPECT_EQ(ask(me, consume)->type(), "consumeQUORCouponAck");
    // A spent coupon gets no reply at all, not a reply that says no.
    EXPECT_FALSE(ask(me, consume));
    EXPECT_EQ(ask(me, msg("getQuorCouponCodes").add(BOOK))->at(0), platform::MessageField(false));
}

// Without a social log-in every gate is a free gate: its middle keyhole only, opened by the companion's key once
// the player stands before it, and the next level can then be started.
TEST_F(Server, APlayerWithoutSocialLogInOpensEveryGateForFree) {
    const std::string me = player("solo", 10);
    for (int32_t id = 1; id <= 4; ++id) {
        const sync::Gate g = gate(me, id);
        // Type 0 is the free gate; a gate that needs friends' keys has type 1, as the second gate
        // of a player with a social id does.
        EXPECT_EQ(g.type, 0) << id;
        EXPECT_FALSE(g.keyholes[0].visible || g.keyholes[2].visible);
        EXPECT_TRUE(g.keyholes[1].visible);
    }
    // Not before the player reaches it.
    ask(me, msg("requestOpenGates").add(BOOK).add(int32_t(1)));
    // Gate 1 stands behind level 18, and this player has won ten.
    EXPECT_FALSE(gate(me, 1).open);

    auto a = account(me);
    // Eight records are added to the ten, which brings the player to the gate. They are set by
    // hand, so no levelPassed request takes part, and need the save() that follows.
    a.book(BOOK, 88).levels.resize(18);
    store.save(a);
    EXPECT_TRUE(gate(me, 1).touchable);
    const auto current = ask(me, msg("requestCurrentGate").add(BOOK).add(int32_t(1)));
    ASSERT_TRUE(current);
    // Two flags, then a flag and a text for each of the three keyholes: whether it is shown, and
    // which friend's key is in it. Here only the middle one is shown, and no friend has given a
    // key.
    EXPECT_EQ(*current, msg("requestCurrentGateAck").add(false).add(false).add(false).add("").add(true).add("").add(false).add(""));
    // Level 19 is the first behind the gate. The reply's first field says whether it may be
    // started: false while the gate is shut, true after it was opened.
    EXPECT_EQ(ask(me, msg("startLevel").add(BOOK).add(int32_t(19)))->at(0), platform::MessageField(false));

    ask(me, msg("requestOpenGates").add(BOOK).add(int32_t(1)));
    EXPECT_TRUE(gate(me, 1).open);
    EXPECT_TRUE(gate(me, 1).keyholes[1].enabled);
    EXPECT_FALSE(gate(me, 2).open) << "only the gate asked for";
    EXPECT_EQ(ask(me, msg("startLevel").add(BOOK).add(int32_t(19)))->at(0), platform::MessageField(true));
}

// A friend's key: asked for, answered through the friend's box, accepted once into the gate; then the gate opens.
TEST_F(Server, AFriendsKeyTravelsThroughTheMessageBoxOnce) {
    const std::string me = player("me", 18, "100");
    const std::string pal = player("pal", 40, "200");
    player("other", 40, "300");
    EXPECT_EQ(gate(me, 1).type, 0) << "the first gate stays free";
    auto a = account(me);
    // Thirty-six levels put the player before gate 2, with level 37 as the next. Gate 1 would not
    // do for this test, as it is free even with a social login.
    a.book(BOOK, 88).levels.resize(36);
    store.save(a);
    ASSERT_EQ(gate(me, 2).type, 1);

    ask(me, msg("requestKeysGate").add(int32_t(2)).add("200").add("300"));
    // Player 200 already has an open request from the line before, so this one adds no second
    // entry, although it names another gate.
    ask(me, msg("requestKeysGate").add(int32_t(1)).add("200"));
    ASSERT_EQ(box("200").size(), 1u) << "one open request per friend";
    const BoxEntry request = box("200")[0];
    EXPECT_EQ(request.kind, "UnlockGateRequest");
    EXPECT_EQ(request.sender, "fb100");
    // Takes all that follows the first ';', the part the friend's answer has to quote. Without a
    // ';' find() gives npos, npos + 1 wraps to 0, and the whole text would be taken.
    const std::string answer = request.data.substr(request.data.find(';') + 1);

    // Forged answers are dropped: another recipient, other data, and a player who was never asked.
    ask(pal, msg("sendMessages").add(int32_t(2)).add("300").add("UnlockGateResponse").add(answer)
                 .add("100").add("UnlockGateResponse").add("made-up"));
    // Player 300 was asked for a key too, but quotes "x", which belongs to no request.
    ask(store.userOfSocialId("300").value(), msg("sendMessages").add(int32_t(1)).add("100").add("UnlockGateResponse").add("x"));
    EXPECT_TRUE(box("100").empty());
    // Of the two boxes only 300's holds anything, and that is the request of the asker; pal's
    // answer sent there did not arrive, though the data it quoted was right.
    EXPECT_TRUE(box("300").size() == 1u && box("300")[0].kind == "UnlockGateRequest");

    // The forged tries did not use up the request: the right answer to the right player still goes
    // through, and the same answer a second time does not.
    ask(pal, msg("sendMessages").add(int32_t(1)).add("100").add("UnlockGateResponse").add(answer));
    ask(pal, msg("sendMessages").add(int32_t(1)).add("100").add("UnlockGateResponse").add(answer));
    ASSERT_EQ(box("100").size(), 1u) << "a request is answered once";
    const BoxEntry key = box("100")[0];
    EXPECT_EQ(key.sender, "fb200");

    // The key is named by the data of the answer, and the gate by the level behind it: 37 for gate
    // 2.
    const auto accepted = ask(me, msg("acceptUnlockGate").add(key.data).add(BOOK).add(int32_t(37)));
    EXPECT_EQ(*accepted, msg("acceptUnlockGatesAck").add(int32_t(1)).add("fb200"));
    const auto again = ask(me, msg("acceptUnlockGate").add(key.data).add(BOOK).add(int32_t(37)));
    EXPECT_EQ(again->at(0), platform::MessageField(int32_t(0))) << "a replayed key adds nothing";
    const auto current = ask(me, msg("requestCurrentGate").add(BOOK).add(int32_t(2)));
    // The first keyhole now holds pal's key, the middle one is hidden, and the third is shown but
    // still empty.
    EXPECT_EQ(*current, msg("requestCurrentGateAck").add(false).add(false).add(true).add("fb200").add(false).add("").add(true).add(""));
    ask(me, msg("requestOpenGates").add(BOOK).add(int32_t(2)));
    EXPECT_FALSE(gate(me, 2).open) << "a small gate needs both keys";
}

// Lives and boosters from friends are credited once, against the answer the server wrote; a gift needs the
// coupon issued to its giver for its recipient.
TEST_F(Server, LivesAndGiftsAreCreditedOnceAgainstTheServersOwnEntries) {
    const std::string me = player("me", 5, "100");
    const std::string pal = player("pal", 5, "200");
    ask(me, msg("requestLives").add(int32_t(1)).add("200"));
    const BoxEntry request = box("200").at(0);
    // An answer is made up of the recipient, the kind and the quoted part of the request, with the
    // number of answers in front.
    ask(pal, msg("sendMessages").add(int32_t(1)).add("100").add("LiveResponse").add(request.data.substr(request.data.find(';') + 1)));
    const BoxEntry life = box("100").at(0);
    ask(me, msg("acceptLife").add(life.data));
    ask(me, msg("acceptLife").add(life.data));
    ask(me, msg("acceptLife").add("forged"));
    // Three tries, one credit: the first counts, the replay and the invented data do not.
    EXPECT_EQ(account(me).grantedLives, 1);

    auto coupons = ask(pal, msg("askGiftCoupons").add("LiveResponse").add("").add(int32_t(1)).add("fb100"));
    ASSERT_EQ(coupons->at(0), platform::MessageField(int32_t(1)));
    // The coupon's code is in field 4; std::get throws if that field is not a text.
    const std::string coupon = std::get<std::string>(coupons->at(4));
    EXPECT_EQ(ask(pal, msg("askGiftCoupons").add("LiveResponse").add("").add(int32_t(1)).add("fb100"))->at(0),
              platform::MessageField(int32_t(0)))
        << "one gift a day";
    // The coupon was issued to pal, so it does nothing in the hands of its recipient; the next
    // request has the right giver but a recipient it was not issued for.
    ask(me, msg("gift").add("fb200").add(coupon).add("LiveResponse").add(""));
    ask(pal, msg("gift").add("fb300").add(coupon).add("LiveResponse").add(""));
    // The one entry is the life accepted above, which stays in the box after it was credited.
    EXPECT_EQ(box("100").size(), 1u) << "the coupon is neither the recipient's nor good for another";
    ask(pal, msg("gift").add("fb100").add(coupon).add("LiveResponse").add(""));
    ask(pal, msg("gift").add("fb100").add(coupon).add("LiveResponse").add(""));
    // The life and one gift: the second use of the same coupon added nothing, and the two refused
    // tries had not spent it.
    EXPECT_EQ(box("100").size(), 2u);

    // Boosters: the answer names the booster the server asked for.
    ask(me, msg("requestsPowerups").add(BOOK).add(int32_t(1)).add("200"));
    // Index 1, as the life request from the start of the test is still at index 0.
    const BoxEntry asked = box("200").at(1);
    ASSERT_EQ(asked.kind, "PowerupRequest");
    EXPECT_EQ(asked.data.substr(asked.data.find(';') + 1, 7), "hammer;");
    // A booster request has a field more than a life request: the booster's key stands between two
    // ';'. The part to quote is therefore found from the end with rfind(), where find() would give
    // "hammer;" and the rest.
    ask(pal, msg("sendMessages").add(int32_t(1)).add("100").add("PowerupResponse").add(asked.data.substr(asked.data.rfind(';') + 1)));
    const BoxEntry booster = box("100").back();
    EXPECT_EQ(booster.data.substr(booster.data.find(';') + 1), "hammer") << "field 1 is the booster key";
    // Read beforehand, so that the check holds for whatever stock a new account begins with.
    const int32_t before = account(me).hammer;
    ask(me, msg("acceptPowerup").add(booster.data));
    ask(me, msg("acceptPowerup").add(booster.data));
    EXPECT_EQ(account(me).hammer, before + 1);
}

// The client's word changes nothing it may not change.
TEST_F(Server, ClaimsAboutStockAndProgressAreRefused) {
    const std::string me = player("me", 3);
    // Each request is well formed, so that it is refused for what it claims and not for its
    // layout; the text beside it only names the case in a failure. With three levels won the next
    // is 4: level 9 skips ahead, while the case for level 4 is wrong in its stars alone.
    const auto cases = std::vector<std::pair<GameMessage, std::string>>{
        {msg("cheat").add(BOOK).add("lives 99"), "cheat"},
        {msg("setPowerups").add("hammer").add(int32_t(500)), "raise a stock"},
        {msg("levelPassed").add(BOOK).add(int32_t(9)).add(int32_t(3)).add(int32_t(10)).add(int32_t(0)), "skip levels"},
        {msg("levelPassed").add(BOOK).add(int32_t(4)).add(int32_t(7)).add(int32_t(10)).add(int32_t(0)), "seven stars"},
        {msg("setBookCompleted").add(BOOK), "complete an unplayed book"},
        {msg("openChest").add(BOOK).add(int32_t(20)).add(int32_t(0)).add(int32_t(3)), "a chest of a level not won"},
        {msg("consumeQUORCoupon").add(BOOK).add("made-up"), "a coupon never issued"},
        {msg("updateItem").add("lives"), "an unpaid item"},
    };
    // The whole account as one object, so that a change to any value it lists shows up. One copy
    // serves all cases, as none of them may change anything.
    const auto before = account(me).toObject();
    for (const auto& [request, what] : cases) {
        SCOPED_TRACE(what);
        ask(me, request);
        EXPECT_EQ(account(me).toObject(), before);
    }
    EXPECT_EQ(*ask(me, msg("cheat").add(BOOK).add("x")), msg("cheatAck").add("refused"));
}

// A won level's statistics are held to the counters' range; one that is not a number counts as none.
TEST_F(Server, LevelStatisticsAreHeldToTheCountersRange) {
    const std::string me = player("me", 3);
    // Level 4 is the next one for a player who has won three, so the request is accepted and only
    // its four statistics are out of the ordinary.
    GameMessage passed = msg("levelPassed").add(BOOK).add(int32_t(4)).add(int32_t(2)).add(int32_t(500)).add(int32_t(4));
    // In turn: not a number gives 0, a negative one gives 0, 3e12 is cut to the largest int32_t,
    // and 41.9 loses its fraction.
    passed.addNumber(std::nan("")).addNumber(-7).addNumber(3e12).addNumber(41.9);
    ASSERT_TRUE(ask(me, passed));
    // Index 3 is level 4, the record the request has just added.
    const auto counters = account(me).book(BOOK, books.at(BOOK)).levels.at(3).counters;
    EXPECT_EQ(counters[0], 0);
    EXPECT_EQ(counters[1], 0);
    EXPECT_EQ(counters[2], 2147483647);
    EXPECT_EQ(counters[3], 41);
}

// Follows two entries through counting, listing and removal. Listing them marks them as read, and
// a removal works only when the owner, the kind and the id all fit.
TEST_F(Server, TheMessageBoxListsCountsAndRemovesOnlyThePlayersEntries) {
    const std::string me = player("me", 5, "100");
    const std::string pal = player("pal", 5, "200");
    ask(pal, msg("requestLives").add(int32_t(1)).add("100"));
    ask(pal, msg("requestsPowerups").add(BOOK).add(int32_t(1)).add("100"));
    const auto count = ask(me, msg("getMessagesCount").add(int32_t(2)).add("LiveRequest").add("PowerupRequest"));
    EXPECT_EQ(count->at(0), platform::MessageField(int32_t(2)));
    const auto list = ask(me, msg("getMessages").add(true));
    // The count of entries, then five fields for each: id, sender, a text, the read flag and the
    // kind. Two entries make 11.
    ASSERT_EQ(list->size(), 1u + 2 * 5);
    MessageReader r(*list);
    // The 5 is the number of fields an entry takes up. The reads below have to follow the order of
    // the fields, as each one moves the reader on.
    ASSERT_EQ(r.readCount(5), 2u);
    const int32_t id = r.readInt();
    EXPECT_EQ(r.readText(), "fb200");
    r.readText();
    EXPECT_FALSE(r.readBool()) << "read only after this listing";
    EXPECT_EQ(r.readText(), "LiveRequest");
    // This was an unread entry before the listing; the count leaves out those already read.
    EXPECT_EQ(ask(me, msg("getMessagesCount").add(int32_t(1)).add("LiveRequest"))->at(0), platform::MessageField(int32_t(0)));

    // The kind and id are right, but pal is asking and the entry is in the box of player 100.
    ask(pal, msg("removeMessages").add(int32_t(1)).add("LiveRequest").add(id));
    EXPECT_EQ(box("100").size(), 2u) << "nobody removes another's entries";
    ask(me, msg("removeMessages").add(int32_t(1)).add("PowerupRequest").add(id));
    EXPECT_EQ(box("100").size(), 2u) << "the kind must match";
    ask(me, msg("removeMessages").add(int32_t(1)).add("LiveRequest").add(id));
    EXPECT_EQ(box("100").size(), 1u);
}

// Requests out of their layout are refused whole: nothing of them is applied.
TEST_F(Server, ARequestOutOfItsLayoutAppliesNothing) {
    const std::string me = player("me", 5, "100");
    player("pal", 5, "200");
    const auto before = store.entriesOf("200").size();
    // In turn: a count larger than the list, a negative count, an answer without its data, an
    // unknown book, a sound setting that is neither on nor off, a social id with spaces, a merge
    // without a token, one with a wrong token, and one with the token of another person.
    const std::vector<GameMessage> cases = {
        msg("requestLives").add(int32_t(3)).add("200"),
        msg("requestLives").add(int32_t(-1)),
        msg("sendMessages").add(int32_t(1)).add("200").add("LiveResponse"),
        msg("getStuckedFriends").add("NoSuchBook").add(int32_t(0)),
        msg("setSoundConfig").add("loud").add("on"),
        msg("mergeAccount").add("has spaces").add(TOKEN_100),
        msg("mergeAccount").add("100"),
        msg("mergeAccount").add("100").add("not-the-token-of-100"),
        msg("mergeAccount").add("101").add(TOKEN_100),
    };
    for (const GameMessage& request : cases) {
        SCOPED_TRACE(request.type());
        EXPECT_THROW(ask(me, request), platform::MessageFormatError);
    }
    EXPECT_EQ(store.entriesOf("200").size(), before);
    // The player was bound to 100 from the start, so the failed merges, the one for 101 among
    // them, have not moved the binding.
    EXPECT_EQ(account(me).socialId, "100");
}

// The book selection's list: the five catalogue books in order, the two with levels playable in turn with each one's
// offset the levels of the books before it, the other three coming soon.
TEST_F(Server, TheUnlockedBooksListTheCatalogueWithLevelOffsets) {
    struct Row {
        std::string name;
        bool unlocked, enabled;
        int32_t level;
    };
    auto list = [this](const std::string& user) {
        const auto reply = ask(user, msg("getUnlockedBooks"));
        // EXPECT and a plain return, as GoogleTest's ASSERT macros return void and cannot stand in
        // a lambda that gives a value. The empty list then fails the size check of the caller.
        EXPECT_TRUE(reply);
        std::vector<Row> rows;
        if (!reply) return rows;
        MessageReader r(*reply);
        const int32_t n = r.readInt();
        for (int32_t i = 0; i < n; ++i) {
            // Filled field by field, since the order of the reads is the order of the reply; each
            // book takes four fields after the leading count.
            Row row;
            row.name = r.readText();
            row.unlocked = r.readBool();
            row.enabled = r.readBool();
            row.level = r.readInt();
            rows.push_back(row);
        }
        return rows;
    };
    const std::string fresh = player("fresh", 0);
    // All 87 levels of the first book, which is what lets setBookCompleted succeed here while it
    // is refused to a player who has won three.
    const std::string done = player("done", 87);
    ASSERT_TRUE(ask(done, msg("setBookCompleted").add(BOOK)));
    const std::vector<std::string> names = {"Vellumar", "Pavina", "Tobrel", "Corvessa", "Ombrast"};
    // The two players differ in one thing only: Pavina is open to the one who has completed
    // Vellumar. Its offset of 87 is the same for both, as it depends on the length of the first
    // book and not on progress.
    for (const auto& [user, pavinaOpen] : {std::pair{fresh, false}, std::pair{done, true}}) {
        const auto rows = list(user);
        ASSERT_EQ(rows.size(), names.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(rows[i].name, names[i]);
            EXPECT_EQ(rows[i].enabled, i < 2);
        }
        EXPECT_TRUE(rows[0].unlocked);
        EXPECT_EQ(rows[0].level, 0);
        EXPECT_EQ(rows[1].unlocked, pavinaOpen);
        EXPECT_EQ(rows[1].level, 87) << "Pavina's level 1 is the game's level 88";
        EXPECT_FALSE(rows[2].unlocked);
    }
    EXPECT_EQ(books.at("Pavina"), 121) << "Pavina's 120 levels and the construction barrier after them";
}
