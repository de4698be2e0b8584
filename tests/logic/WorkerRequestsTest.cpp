/*
 * Plays the requests of a logged-in worker against a scripted room and checks the exact message
 * sent and what the callback receives from the reply. One table of operations feeds a generic
 * test; the other tests cover overlapping requests, kept rankings, the wait for the friend list,
 * faulty replies, rejoins, the message box and recorded frames. `start` takes the worker through
 * log-in, join and account preparation. A test then reads `sent` on the room and hands in replies
 * with `deliver`, which runs the callbacks before it returns, so results can be checked on the
 * next line.
 */
#include "ScriptedPlatform.h"
#include "SyncFixture.h"

#include "Zarrow.h"
#include "logic/LeaderboardSaver.h"
#include "platform/device/ScriptedHttpClient.h"
#include "platform/device/Settings.h"
#include "protocol/MessageTable.h"
#include "protocol/WireFrames.h"
#include "services/PushNotifications.h"

#include <set>
#include <sstream>

using namespace zarrow;
using platform::GameMessage;
using platform::ObjectValue;

namespace {

// An empty list gives "[]", which the unlock rows need in order to tell an empty list from no list
// at all.
std::string texts(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& t : list) out += (out.empty() ? "" : ",") + t;
    return "[" + out + "]";
}

// Writes name:score/level, so Ann with 120 points on level 4 becomes "Ann:120/4". The order of the
// list is kept, so one string comparison checks both the entries and their sorting.
std::string ranking(const std::vector<FriendSummaryVO>& list) {
    std::string out;
    for (const FriendSummaryVO& f : list)
        out += (out.empty() ? "" : ",") + f.name() + ":" + std::to_string(f.score()) + "/" + std::to_string(f.level());
    return "[" + out + "]";
}

class Requests : public SyncFixture {
protected:
    // The authenticator's factory copies the shared pointer, so it hands out the very platform
    // that the tests change, and does not depend on the fixture object.
    Requests()
        : platform(std::make_shared<ScriptedPlatform>()),
          worker(std::make_shared<PIOLogicFacade>(
              std::make_shared<SimpleUsersAuthenticator>([p = platform] { return p; }, "mobile"), nullptr)) {
        // Challenge rankings take their level from here, which is why the expected challenge texts
        // end in "/7".
        Zarrow::i().setLevelChallenge(7);
    }

    // Brings the worker to the point where it can send requests, in the order the scripted backend
    // needs: log-in, join, then the reply that ends account preparation. The room returned is the
    // first one; after a drop a test has to take the new room from acceptJoin.
    std::shared_ptr<ScriptedRoom> start() {
        worker->init([] {}, [this](const std::string& e) { errors.push_back(e); });
        backend->acceptLogIn("user-42");
        auto joined = backend->acceptJoin();
        joined->deliver(GameMessage("prepareAccountAck").add("1"));
        // Drops what the start itself sent, so that a test counts its own requests from zero.
        joined->sent.clear();
        return joined;
    }

    // Declared before `worker` because members are built in this order, and the worker's
    // initialiser copies this pointer.
    std::shared_ptr<ScriptedPlatform> platform;
    std::shared_ptr<PIOLogicFacade> worker;
    std::vector<std::string> errors;
};

// One operation: the call (its callback writes what it got into `got`), the message it must send, a well-formed
// reply and what the callback must receive from it.
struct Row {
    const char* name;
    // The callback keeps a reference to `got`, so the string must live until the reply has been
    // delivered, and through a replayed one too.
    std::function<void(PIOLogicFacade&, std::string& got)> call;
    GameMessage request;
    // Empty for a request that the server does not answer.
    std::optional<GameMessage> reply;
    // Stays "" where no callback may run, be it because there is no reply or because the reply is
    // refused.
    std::string expected;
};

GameMessage msg(const char* type) { return GameMessage(type); }

// Builds the table anew on every call. The kind of a field matters as well as its value: a whole
// number, a truth value and a text are different fields, so `add(1)` cannot stand in for
// `add(true)`.
std::vector<Row> operations() {
    using W = PIOLogicFacade;
    using S = std::string;
    // Five leading fields (country, level, stars, score and the count 16) and 16 statistics make
    // 21 fields. The worker is given doubles, and whole ones are expected as ints in the message.
    const std::vector<double> stats16(16, 2.0);
    GameMessage levelPassed("levelPassed");
    levelPassed.add("Vellumar").add(3).add(2).add(900).add(16);
    for (int k = 0; k < 16; ++k) levelPassed.add(2);
    // Built through the reply's own record, so this test does not repeat its layout.
    // `freeLifeTime` has to be set, because a reply with a life time of 0 is refused.
    GameMessage statsAck = [] {
        sync::StatsReply r;
        r.currentLevel = 4;
        r.hearts = 3;
        r.freeLifeTime = 1200;
        return r.toMessage();
    }();
    // A reply's type is not always the request's type plus "Ack": forceItem is answered by
    // "updateItemAck" and acceptUnlockGate by "acceptUnlockGatesAck". The message table holds the
    // link, and the test checks each row against it.
    return {
        // levels and stats
        {"getStats", [](W& w, S& g) { w.getStats("Vellumar", [&g](const StatsVO& s) { g = std::to_string(s.currentLevel()); }, {}); },
         msg("getStats").add("Vellumar"), statsAck, "4"},
        {"startLevel", [](W& w, S& g) { w.startLevel("Vellumar", 3, [&g](bool b) { g = b ? "yes" : "no"; }); },
         msg("startLevel").add("Vellumar").add(3), msg("startLevelAck").add(true), "yes"},
        {"finishLevel with 16 statistics: 21 fields",
         [stats16](W& w, S& g) { w.finishLevel("Vellumar", 3, 2, 900, stats16, [&g] { g = "done"; }); }, levelPassed,
         msg("levelPassedAck"), "done"},
        {"getLevelsData: indexes from 1, missing statistics 0",
         [](W& w, S& g) {
             w.getLevelsData("Vellumar", [&g](const std::vector<LevelSummaryVO>& l) {
                 // The reply counts 2 levels. The first reads 3 stars, score 500 and 1 statistic,
                 // 8; the second reads 1 star, score 90 and 0 statistics. The place in the reply
                 // gives the index, starting from 1, and statistics that were not sent read as 0:
                 // "1:3:8:0 2:1:0:0 ".
                 for (const auto& v : l)
                     g += std::to_string(v.index()) + ":" + std::to_string(v.stars()) + ":" +
                          std::to_string(v.getData(LevelSummaryVO::LEVEL_DATA()[0])) + ":" +
                          std::to_string(v.getData(LevelSummaryVO::LEVEL_DATA()[15])) + " ";
             });
         },
         msg("getLevels").add("Vellumar"), msg("getLevelsAck").add(2).add(3).add(500).add(1).add(8).add(1).add(90).add(0),
         "1:3:8:0 2:1:0:0 "},
        {"getPlayerMaxScore", [](W& w, S& g) { w.getPlayerMaxScore("Vellumar", [&g](double s, double l) { g = std::to_string(int(s)) + "@" + std::to_string(int(l)); }); },
         msg("getPlayerMaxScore").add("Vellumar"), msg("getPlayerMaxScoreAck").add(5000).add(12), "5000@12"},
        {"updateLevelsWonInARow clearing", [](W& w, S& g) { w.updateLevelsWonInARow("Vellumar", "", -1, [&g] { g = "done"; }); },
         msg("updateLevelsWonInARow").add("Vellumar").add("").add(-1), msg("updateLevelsWonInARowAck"), "done"},
        // boosters
        {"getPlayerPowerups",
         [](W& w, S& g) {
             w.getPlayerPowerups([&g](const PlayerPowerupsVO& p) {
                 // The reply carries four bare counts, so their order is the only thing that ties
                 // them to a booster. The values 1 to 4 differ so that a swapped pair would show.
                 for (const char* k : {"hammer", "pavinaMachine", "movesPowerup", "timePowerup"}) g += std::to_string(p.getPowerupCount(k));
             }, {});
         },
         msg("getPowerups"), msg("getPowerupsAck").add(1).add(2).add(3).add(4), "1234"},
        {"setPlayerPowerups", [](W& w, S& g) { w.setPlayerPowerups("hammer", 5, [&g] { g = "done"; }); },
         msg("setPowerups").add("hammer").add(5), msg("setPowerupsAck"), "done"},
        {"consumePowerup", [](W& w, S& g) { w.consumePowerup("hammer", [&g](bool b) { g = b ? "yes" : "no"; }); },
         msg("consumePowerups").add("hammer"), msg("consumePowerupsAck").add(false), "no"},
        // tutorials, sound and achievements
        {"getShownTutorials", [](W& w, S& g) { w.getShownTutorials([&g](const std::vector<S>& t) { g = texts(t); }); },
         msg("getTutorials"), msg("getTutorialsAck").add(2).add("t1").add("t2"), "[t1,t2]"},
        {"adviseTutorialShown", [](W& w, S& g) { w.adviseTutorialShown("t3", [&g] { g = "done"; }); },
         msg("showTutorial").add("t3"), msg("showTutorialAck"), "done"},
        {"getSoundData", [](W& w, S& g) { w.getSoundData([&g](const S& m, const S& e) { g = m + "/" + e; }); },
         msg("getSoundConfig"), msg("getSoundConfigAck").add("on").add("off"), "on/off"},
        {"setSoundData", [](W& w, S& g) { w.setSoundData("off", "on", [&g] { g = "done"; }); },
         msg("setSoundConfig").add("off").add("on"), msg("setSoundConfigAck"), "done"},
        {"getPlayerAchivements drops empty new ids and level -1 streaks",
         [](W& w, S& g) {
             // The reply reads as 1 region, "north", with 1 achievement (a1, progress 2, done); 2
             // new ids, "" and "a1"; and 2 streaks, north -1 and south 4. The empty id and the -1
             // streak are left out, which gives "north:1 [a1] south4".
             w.getPlayerAchivements("Vellumar", [&g](std::shared_ptr<AchivementsVO> a) {
                 for (const auto& r : a->regions()) g += r.name + ":" + std::to_string(r.achievements.size()) + " ";
                 g += texts(a->newachivements()) + " ";
                 for (const auto& l : a->levelsWonInARow()) g += l.country + std::to_string(l.level);
             });
         },
         msg("getPlayerAchivements").add("Vellumar"),
         msg("getPlayerAchivementsAck").add(1).add("north").add(1).add("a1").add(2).add(true).add(2).add("").add("a1")
             .add(2).add("north").add(-1).add("south").add(4),
         "north:1 [a1] south4"},
        {"updatePlayerAchivements", [](W& w, S& g) { w.updatePlayerAchivements("Vellumar", "a1", 3, true, [&g] { g = "done"; }); },
         msg("updatePlayerAchivements").add("Vellumar").add("a1").add(3).add(true), msg("updatePlayerAchivementsAck"), "done"},
        {"removePlayerNewAchivements", [](W& w, S& g) { w.removePlayerNewAchivements("Vellumar", "a1", [&g] { g = "done"; }); },
         msg("removePlayerNewAchivements").add("Vellumar").add("a1"), msg("removePlayerNewAchivementsAck"), "done"},
        // books, puzzles and chests
        {"getUnlockedBooks", [](W& w, S& g) { w.getUnlockedBooks([&g](const ObjectValue& b) { g = b.dump(); }); },
         msg("getUnlockedBooks"), msg("getUnlockedBooksAck").add(1).add("Pavina").add(true).add(false).add(3),
         R"([{"name":"Pavina","unlocked":true,"enabled":false,"level":3}])"},
        {"setBookCompleted", [](W& w, S& g) { w.setBookCompleted("Vellumar", [&g] { g = "done"; }); },
         msg("setBookCompleted").add("Vellumar"), msg("setBookCompletedAck"), "done"},
        {"getBooksCompleted", [](W& w, S& g) { w.getBooksCompleted([&g](const std::vector<S>& t) { g = texts(t); }); },
         msg("getBooksCompleted"), msg("getBooksCompletedAck").add(1).add("Vellumar"), "[Vellumar]"},
        {"getPuzzles", [](W& w, S& g) { w.getPuzzles("Vellumar", [&g](const ObjectValue& p) { g = p.dump(); }); },
         msg("getPuzzles").add("Vellumar"), msg("getPuzzlesAck").add(1).add("p1").add("0101"), R"([{"id":"p1","data":"0101"}])"},
        {"setPuzzleUpdate", [](W& w, S& g) { w.setPuzzleUpdate("Vellumar", "p1", 2, 3, 1, "010101", [&g] { g = "done"; }); },
         msg("setPuzzle").add("Vellumar").add("p1").add(2).add(3).add(1).add("010101"), msg("setPuzzleAck"), "done"},
        {"getChestsData",
         [](W& w, S& g) {
             // The reply lists the ids of the opened chests after their count-free start, here 1
             // and 3, so positions 0 to 3 read "-o-o".
             w.getChestsData("Vellumar", 5, [&g](const TreasureChestsVO& c) {
                 for (int k = 0; k < 4; ++k) g += c.isChestOpened(k) ? "o" : "-";
             });
         },
         msg("getChestsData").add("Vellumar").add(5), msg("getChestsDataAck").add(1).add(3), "-o-o"},
        {"getChestsData with no fields opens none",
         [](W& w, S& g) { w.getChestsData("Vellumar", 5, [&g](const TreasureChestsVO& c) { g = c.isChestOpened(0) ? "o" : "none"; }); },
         msg("getChestsData").add("Vellumar").add(5), msg("getChestsDataAck"), "none"},
        {"openChest",
         [](W& w, S& g) {
             // The reply holds chest 2, "hammer" and the amount 3. It has no field for the extra
             // amount, which therefore reads 0 and ends the text: "2" "hammer" "3" "0".
             w.openChest("Vellumar", 5, 2, 3, [&g](const TreasureRewardVO& r) {
                 g = std::to_string(r.chestId()) + r.awardedBoosterType() + std::to_string(r.awardedBoosterAmount()) +
                     std::to_string(r.extraBoosterAmount());
             });
         },
         msg("openChest").add("Vellumar").add(5).add(2).add(3), msg("openChestAck").add(2).add("hammer").add(3), "2hammer30"},
        // account and service
        {"getCountryResidence", [](W& w, S& g) { w.getCountryResidence([&g](const S& c) { g = c; }); },
         msg("getCountryResidence"), msg("getCountryResidenceAck").add("ES"), "ES"},
        {"keepAlive", [](W& w, S& g) { w.keepAlive([&g] { g = "alive"; }, [&g](const S& e) { g = e; }); },
         msg("keepAlive"), msg("keepAliveAck"), "alive"},
        {"cheat", [](W& w, S& g) { w.cheat("Vellumar", "stars 30", [&g](const S& t) { g = t; }); },
         msg("cheat").add("Vellumar").add("stars 30"), msg("cheatAck").add("ok"), "ok"},
        {"log", [](W& w, S&) { w.log("text"); }, msg("log").add("text"), std::nullopt, ""},
        {"scheduleLifeNotification", [](W& w, S&) { w.scheduleLifeNotification(2, 20); },
         msg("scheduleLifeNotification").add(2).add(20), std::nullopt, ""},
        {"scheduleNoPlayedNotifications", [](W& w, S&) { w.scheduleNoPlayedNotifications(); },
         msg("scheduleNoPlayedDaysNotifications"), std::nullopt, ""},
        // friends and requests to friends
        {"requestLives with no ids: one field", [](W& w, S& g) { w.requestLives({}, [&g] { g = "done"; }); },
         msg("requestLives").add(0), msg("requestLivesAck"), "done"},
        {"requestKeysGate", [](W& w, S& g) { w.requestKeysGate({"11", "12"}, [&g] { g = "done"; }); },
         msg("requestKeysGate").add(2).add("11").add("12"), msg("requestKeysGateAck"), "done"},
        {"requestPowerups: every friend's plain id", [](W& w, S& g) { w.requestPowerups("Vellumar", [&g] { g = "done"; }); },
         msg("requestsPowerups").add("Vellumar").add(2).add("11").add("12"), msg("requestsPowerupsAck"), "done"},
        {"getFriendsProgress: reply order, no negative score, never the player",
         [](W& w, S& g) {
             // Both callbacks append to the same text, which also checks their order: first the
             // platform's two friends, then the ranking. Of the reply's four entries, 11 with -1
             // is dropped and 99 is the player. Bob's 50 stays ahead of Ann's 80 because this list
             // is not sorted by score.
             w.getFriendsProgress("Vellumar", [&g](const std::vector<FriendVO>& f) { g += std::to_string(f.size()) + " "; },
                                  [&g](const std::vector<FriendSummaryVO>& f) { g += ranking(f); });
         },
         msg("getFriendsProgress").add("Vellumar").add(2).add("11").add("12"),
         msg("getFriendsProgressAck").add(4).add("12").add(50).add(9).add("11").add(-1).add(4).add("99").add(70).add(3)
             .add("11").add(80).add(6),
         "2 [Bob:50/9,Ann:80/6]"},
        {"getStuckedFriends: fb ids; an unknown friend is skipped",
         [](W& w, S& g) { w.getStuckedFriends("Vellumar", [&g](const ObjectValue& o) { g = o.dump(); }); },
         msg("getStuckedFriends").add("Vellumar").add(2).add("fb11").add("fb12"),
         msg("getStuckedFriendsAck").add(2).add("fb12").add(18).add(4).add("fb77").add(3).add(1),
         R"([{"id":"fb12","stuckedLevel":18,"daysStucked":4,"name":"Bob","picture":"pic/12"}])"},
        {"sendHelp", [](W& w, S& g) { w.sendHelp("Vellumar", {"fb11"}, [&g] { g = "done"; }); },
         msg("sendHelp").add("Vellumar").add(1).add("fb11"), msg("sendHelpAck"), "done"},
        {"getLeaderboard: friends then the player; skips negative and unknown",
         [](W& w, S& g) {
             // The request names the friends 11 and 12 and then the player, 99. Of the reply, 12
             // is dropped for its -1 and 77 because nobody here has that id. The rest is sorted by
             // falling score, so the player's 300 comes first and the index passed as `me` is 0.
             w.getLeaderboard("Vellumar", 4, [&g](const std::vector<FriendSummaryVO>& r, int32_t me) { g = ranking(r) + std::to_string(me); });
         },
         msg("getLeaderboard").add("Vellumar").add(4).add(3).add("11").add("12").add("99"),
         msg("getLeaderboardAck").add(4).add("11").add(120).add("12").add(-1).add("99").add(300).add("77").add(50),
         "[Me:300/4,Ann:120/4]0"},
        {"getLeaderboardChallenge finished: negative scores are 0; reward",
         [](W& w, S& g) {
             // Unlike a level's ranking, a challenge's keeps Bob: his -1 becomes 0, and he comes
             // last. The unknown 77 is dropped here as well. The reward, 3 and "hammer", stands
             // before the ranking in the reply.
             w.getLeaderboardChallenge(true, 5, [&g](const std::vector<FriendSummaryVO>& r, int32_t me, const std::optional<LogicFacade::ChallengeReward>& rw) {
                 g = ranking(r) + std::to_string(me) + (rw ? " " + std::to_string(rw->units) + rw->boosterKey : S(" none"));
             });
         },
         msg("getLeaderboardChallenge").add(true).add(5).add(3).add("11").add("12").add("99"),
         msg("getLeaderboardChallengeAck").add(3).add("hammer").add(4).add("11").add(120).add("12").add(-1).add("99").add(300)
             .add("77").add(50),
         "[Me:300/7,Ann:120/7,Bob:0/7]0 3hammer"},
        {"getLeaderboardChallenge running: no reward",
         [](W& w, S& g) {
             // The reply carries the same reward fields as that of a finished challenge, but the
             // callback gets none while the challenge runs. The index is -1, because the ranking
             // returned holds Bob alone and not the player.
             w.getLeaderboardChallenge(false, 5, [&g](const std::vector<FriendSummaryVO>& r, int32_t me, const std::optional<LogicFacade::ChallengeReward>& rw) {
                 g = ranking(r) + std::to_string(me) + (rw ? S(" reward") : S(" none"));
             });
         },
         msg("getLeaderboardChallenge").add(false).add(5).add(3).add("11").add("12").add("99"),
         msg("getLeaderboardChallengeAck").add(3).add("hammer").add(1).add("12").add(10), "[Bob:10/7]-1 none"},
        // gates and gifts
        {"acceptLife", [](W& w, S& g) { w.acceptLife("1;0", [&g] { g = "done"; }); },
         msg("acceptLife").add("1;0"), msg("acceptLifeAck"), "done"},
        {"acceptPowerup", [](W& w, S& g) { w.acceptPowerup("hammer;1", [&g] { g = "done"; }); },
         msg("acceptPowerup").add("hammer;1"), msg("acceptPowerupAck"), "done"},
        {"acceptUnlockGate with 3", [](W& w, S& g) {
             // A positive result is also the number of texts that follow it, here 3 and then a, b,
             // c.
             w.acceptUnlockGate("g;1", "Vellumar", 18, [&g](int32_t r, const std::optional<std::vector<S>>& d) { g = std::to_string(r) + (d ? texts(*d) : S("none")); });
         },
         msg("acceptUnlockGate").add("g;1").add("Vellumar").add(18), msg("acceptUnlockGatesAck").add(3).add("a").add("b").add("c"), "3[a,b,c]"},
        {"acceptUnlockGate with -1: no list", [](W& w, S& g) {
             // With -1 the optional itself is empty, so a caller must test it before reading the
             // list.
             w.acceptUnlockGate("g;1", "Vellumar", 18, [&g](int32_t r, const std::optional<std::vector<S>>& d) { g = std::to_string(r) + (d ? texts(*d) : S("none")); });
         },
         msg("acceptUnlockGate").add("g;1").add("Vellumar").add(18), msg("acceptUnlockGatesAck").add(-1), "-1none"},
        {"acceptUnlockGate with -2: an empty list", [](W& w, S& g) {
             // With -2 the optional holds a list with nothing in it, which prints as "[]" and not
             // as "none".
             w.acceptUnlockGate("g;1", "Vellumar", 18, [&g](int32_t r, const std::optional<std::vector<S>>& d) { g = std::to_string(r) + (d ? texts(*d) : S("none")); });
         },
         msg("acceptUnlockGate").add("g;1").add("Vellumar").add(18), msg("acceptUnlockGatesAck").add(-2), "-2[]"},
        {"requestOpenGate", [](W& w, S& g) { w.requestOpenGate("Vellumar", 2, [&g] { g = "done"; }); },
         msg("requestOpenGates").add("Vellumar").add(2), msg("requestOpenGatesAck"), "done"},
        {"requestCurrentGate",
         [](W& w, S& g) {
             // After the open and ready flags come three pairs of visibility and keyhole code. The
             // second slot's code is present but empty and so prints as nothing; a code that is
             // absent would print as "-".
             w.requestCurrentGate("Vellumar", 2, [&g](const CurrentGateVO& c) {
                 g = S(c.open() ? "open" : "shut") + (c.isReadyToOpen() ? "+ready" : "");
                 for (const auto& s : c.slots()) g += " " + S(s.visible ? "v" : "h") + s.keyholeCode.value_or("-");
             });
         },
         msg("requestCurrentGate").add("Vellumar").add(2),
         msg("requestCurrentGateAck").add(false).add(true).add(true).add("fb11").add(true).add("").add(false).add(""),
         "shut+ready vfb11 v h"},
        {"requestCurrentGate answered without three slots: refused, no callback",
         [](W& w, S& g) {
             // After its two flags this reply has fields for two slots, and the first slot's code
             // is a number where a text belongs. The callback must not run with part of a gate, so
             // `got` stays empty.
             w.requestCurrentGate("Vellumar", 2, [&g](const CurrentGateVO& c) {
                 g = S(c.open() ? "open" : "shut");
                 for (const auto& s : c.slots()) g += " " + S(s.visible ? "v" : "h") + s.keyholeCode.value_or("-");
             });
         },
         msg("requestCurrentGate").add("Vellumar").add(2),
         msg("requestCurrentGateAck").add(false).add(false).add(true).add(0).add(true).add(""),
         ""},
        {"getPotentialKeyRequestees", [](W& w, S& g) { w.getPotentialKeyRequestees({"11", "12"}, [&g](const std::vector<S>& t) { g = texts(t); }); },
         msg("getPotentialKeyRequestees").add(2).add("11").add("12"), msg("getPotentialKeyRequesteesAck").add(1).add("12"), "[12]"},
        {"getGiftsCoupons", [](W& w, S& g) { w.getGiftsCoupons("life", "1", {"fb11"}, [&g](const ObjectValue& o) { g = o.dump(); }); },
         msg("askGiftCoupons").add("life").add("1").add(1).add("fb11"),
         msg("askGiftCouponsAck").add(1).add("fb11").add("life").add("1").add("C1"),
         R"([{"playerId":"fb11","giftType":"life","giftSubType":"1","coupon":"C1"}])"},
        {"giftToFriend", [](W& w, S& g) { w.giftToFriend("fb11", "C1", "life", "1", [&g] { g = "done"; }); },
         msg("gift").add("fb11").add("C1").add("life").add("1"), msg("giftAck"), "done"},
        // shop, offers and coupons
        {"updateItem", [](W& w, S& g) { w.updateItem("item1", [&g] { g = "done"; }); },
         msg("updateItem").add("item1"), msg("updateItemAck"), "done"},
        {"forceItem", [](W& w, S& g) { w.forceItem("item1", "GPA.1", [&g] { g = "done"; }); },
         msg("forceItem").add("item1").add("GPA.1"), msg("updateItemAck"), "done"},
        {"getShopItems with no offers",
         [](W& w, S& g) { w.getShopItems("main", "Android", [&g](const S& i, const ObjectValue& o) { g = i + o.dump(); }); },
         msg("getShopItems").add("main").add("Android"), msg("getShopItemsAck").add(0).add("img/shop.png"), "img/shop.png[]"},
        {"specialOffer", [](W& w, S& g) { w.specialOffer([&g](bool b) { g = b ? "yes" : "no"; }); },
         msg("specialOffer"), msg("specialOfferAck").add(true), "yes"},
        {"whaleOffer", [](W& w, S& g) { w.whaleOffer([&g](bool b) { g = b ? "yes" : "no"; }); },
         msg("whaleOffer"), msg("whaleOfferAck").add(false), "no"},
        {"limitedTimeOffer", [](W& w, S& g) { w.limitedTimeOffer([&g](int32_t s, const S& i) { g = std::to_string(s) + i; }); },
         msg("limitedTimeOffer"), msg("limitedTimeOfferAck").add(3600).add("icon"), "3600icon"},
        {"getQuorCouponCodes", [](W& w, S& g) { w.getQuorCouponCodes("Vellumar", [&g](const ObjectValue& o) { g = o.dump(); }); },
         msg("getQuorCouponCodes").add("Vellumar"),
         msg("getQuorCouponCodesAck").add(true).add(40).add(30).add(1).add(2).add("Q1").add("Q2"),
         R"({"canPlay":true,"stars":40,"minStarsForQuorShot":30,"newShotCount":1,"coupons":["Q1","Q2"]})"},
        {"consumeCoupon", [](W& w, S& g) { w.consumeCoupon("Vellumar", "Q1", [&g](const S& t) { g = t; }); },
         msg("consumeQUORCoupon").add("Vellumar").add("Q1"), msg("consumeQUORCouponAck").add("hammer"), "hammer"},
        {"getFyberReward", [](W& w, S& g) { w.getFyberReward("offer", [&g] { g = "done"; }); },
         msg("getFyberReward").add("offer"), msg("getFyberRewardAck").add("x").add(1), "done"},
        {"isEligibleForInterstitial", [](W& w, S& g) { w.isEligibleForInterstitial("Vellumar", 1, 2, [&g](bool b) { g = b ? "yes" : "no"; }); },
         msg("isEligibleForInterstitial").add("Vellumar").add(1).add(2), msg("isEligibleForInterstitialAck").add(true), "yes"},
        // weekly challenge and mailing list
        {"getChallengeData",
         [](W& w, S& g) {
             // The fields are handed over in the reply's order. An end time of -1 is accepted
             // here, while anything below it is refused as a faulty reply.
             w.getChallengeData([&g](bool s, int32_t n, int32_t l, int32_t e, const S& i) {
                 g = S(s ? "winner " : "") + std::to_string(n) + " " + std::to_string(l) + " " + std::to_string(e) + " " + i;
             });
         },
         msg("getChallengeData"), msg("getChallengeDataAck").add(false).add(5).add(7).add(-1).add("icon"), "5 7 -1 icon"},
        {"finishChallengeLevel", [](W& w, S& g) { w.finishChallengeLevel(5, 7, 1200, [&g] { g = "done"; }); },
         msg("finishChallengeLevel").add(5).add(7).add(1200), msg("finishChallengeLevelAck"), "done"},
        {"emailSubscribe",
         [](W& w, S& g) { w.emailSubscribe("a@b.c", "A", "B", "f", "android", "1990", [&g](bool b) { g = b ? "yes" : "no"; }); },
         msg("emailSubscribe").add("a@b.c").add("A").add("B").add("f").add("android").add("1990"), msg("emailSubscribeAck").add(true), "yes"},
        {"isEmailSubscribed", [](W& w, S& g) { w.isEmailSubscribed("a@b.c", [&g](bool b) { g = b ? "yes" : "no"; }); },
         msg("isEmailSubscribed").add("a@b.c"), msg("isEmailSubscribedAck").add(false), "no"},
    };
}

} // namespace

// Runs the whole table over one room. A row that left a request open or registered a second
// handler would disturb the rows after it, so the rows also check each other.
TEST_F(Requests, EveryOperationSendsItsLayoutAndItsReplyReachesTheCallback) {
    auto room = start();
    for (const Row& row : operations()) {
        SCOPED_TRACE(row.name);
        // Makes the check for exactly one message hold for this row alone.
        room->sent.clear();
        std::string got;
        row.call(*worker, got);
        ASSERT_EQ(room->sent.size(), 1u);
        EXPECT_EQ(room->sent[0], row.request);
        // Looks the operation up by the type of its message. The lookup gives null for an unknown
        // type, so this is asserted before the row is used.
        const RequestRow* table = MessageTable::find(row.request.type());
        ASSERT_NE(table, nullptr);
        // Tests the message against the shared layout table as well, so that the expected message
        // above and the table cannot drift apart.
        EXPECT_TRUE(MessageTable::matches(*table, room->sent[0]));
        // For a one-way request the table must agree that there is no reply; there is nothing to
        // deliver, so the row ends here.
        if (!row.reply) {
            EXPECT_TRUE(table->replyType.empty());
            continue;
        }
        EXPECT_EQ(row.reply->type(), table->replyType);
        ASSERT_EQ(room->handlerCount(row.reply->type()), 1u) << "one registration per reply type";
        room->deliver(*row.reply);
        EXPECT_EQ(got, row.expected);
        // The first reply ended the request. Delivered once more, the same message finds no
        // request waiting, so the cleared text must stay empty.
        got.clear();
        room->deliver(*row.reply);
        EXPECT_EQ(got, "") << "a replayed reply reaches nobody";
    }
}

// Replies carry no request id, so they are matched by their order: the first reply belongs to the
// first request. As a newer request of the same kind is still open, "ES" is dropped, and "FR" goes
// to the second callback.
TEST_F(Requests, AReplyGoesToTheRequestItAnswers) {
    auto room = start();
    std::vector<std::string> got;
    worker->getCountryResidence([&](const std::string& c) { got.push_back("first " + c); });
    worker->getCountryResidence([&](const std::string& c) { got.push_back("second " + c); });
    room->deliver(GameMessage("getCountryResidenceAck").add("ES"));
    EXPECT_TRUE(got.empty()) << "the first request's reply: a newer one is outstanding";
    room->deliver(GameMessage("getCountryResidenceAck").add("FR"));
    EXPECT_EQ(got, std::vector<std::string>{"second FR"});

    // Item updates share one handler: the reply to updateItem goes to nobody, forceItem's to its caller.
    got.clear();
    worker->updateItem("a", [&] { got.push_back("update"); });
    worker->forceItem("b", "GPA.1", [&] { got.push_back("force"); });
    // Two requests were sent, so two replies are due although they look alike. The first is used
    // up for updateItem and the second reaches forceItem.
    room->deliver(GameMessage("updateItemAck"));
    room->deliver(GameMessage("updateItemAck"));
    EXPECT_EQ(got, std::vector<std::string>{"force"});
}

// The reply to a ranking request does not say which level it is for, so the worker must know which
// request it answers. A mix-up would show wrong scores and also store them under the wrong level.
TEST_F(Requests, ARankingIsNeverShownOrSavedForAnotherLevel) {
    auto room = start();
    std::vector<std::string> got;
    worker->getLeaderboard("Vellumar", 4, [&](const std::vector<FriendSummaryVO>& r, int32_t) { got.push_back("4 " + ranking(r)); });
    worker->getLeaderboard("Vellumar", 5, [&](const std::vector<FriendSummaryVO>& r, int32_t) { got.push_back("5 " + ranking(r)); });
    // This answers the request for level 4 while the one for level 5 is open, so it must be
    // neither shown nor saved.
    room->deliver(GameMessage("getLeaderboardAck").add(1).add("11").add(40));
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(LeaderboardSaver::loadLeaderboard("Vellumar", 5)) << "level 4's ranking is not kept as level 5's";
    room->deliver(GameMessage("getLeaderboardAck").add(1).add("12").add(50));
    // The "/5" comes from the request, as the reply holds just the id and the score.
    EXPECT_EQ(got, std::vector<std::string>{"5 [Bob:50/5]"});
    ASSERT_TRUE(LeaderboardSaver::loadLeaderboard("Vellumar", 5));
    EXPECT_EQ(ranking(*LeaderboardSaver::loadLeaderboard("Vellumar", 5)), "[Bob:50/5]");
}

// A ranking that was saved earlier is shown before the server has answered, then the reply
// replaces it on screen and in the store.
TEST_F(Requests, AKeptRankingComesAtOnceThenTheFreshOne) {
    auto room = start();
    // Asks the platform for the player first, as the index 0 expected below can be found just when
    // the player's id 99 is known at once.
    platform->getMe(false, [](const FriendVO&) {});
    LeaderboardSaver::saveLeaderboard("Vellumar", 6, {FriendSummaryVO("pic/99", "Me", 10, 6, "99")});
    std::vector<std::string> got;
    worker->getLeaderboard("Vellumar", 6, [&](const std::vector<FriendSummaryVO>& r, int32_t me) {
        got.push_back(ranking(r) + std::to_string(me));
    });
    // The whole list is compared, so the kept ranking must have come exactly once before any reply
    // was delivered.
    EXPECT_EQ(got, std::vector<std::string>{"[Me:10/6]0"}) << "before getLeaderboard returned";
    // The reply has the player at 20 and Ann at 30. Sorting puts Ann first, so the player's index
    // moves from 0 to 1, and the sorted ranking is what is saved.
    room->deliver(GameMessage("getLeaderboardAck").add(2).add("99").add(20).add("11").add(30));
    EXPECT_EQ(got.back(), "[Ann:30/6,Me:20/6]1");
    EXPECT_EQ(ranking(*LeaderboardSaver::loadLeaderboard("Vellumar", 6)), "[Ann:30/6,Me:20/6]");

    // A cancelled request's reply reaches nobody and is not kept.
    got.clear();
    worker->getLeaderboard("Vellumar", 6, [&](const std::vector<FriendSummaryVO>& r, int32_t) { got.push_back(ranking(r)); });
    // The call above has already passed on the kept ranking. It is cleared so that the next check
    // sees nothing but the effect of the late reply.
    got.clear();
    // Cancelling must also keep the late reply out of the store; otherwise Bob's 90 would replace
    // the two kept entries.
    worker->cancelLeaderboardRequest();
    room->deliver(GameMessage("getLeaderboardAck").add(1).add("12").add(90));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(ranking(*LeaderboardSaver::loadLeaderboard("Vellumar", 6)), "[Ann:30/6,Me:20/6]");
}

TEST_F(Requests, FriendListRequestsWaitForThePlatform) {
    auto room = start();
    platform->loggedIn = false;
    // Ann's entry is in the store, so it can be shown without the platform. The player is not in
    // it, hence the index -1 in the callback.
    LeaderboardSaver::saveLeaderboard("Vellumar", 8, {FriendSummaryVO("pic/11", "Ann", 10, 8, "11")});
    int calls = 0;
    worker->getLeaderboard("Vellumar", 8, [&](const std::vector<FriendSummaryVO>&, int32_t me) {
        ++calls;
        EXPECT_EQ(me, -1) << "the player is not in the kept ranking";
    });
    // The callback for the friend list may be null; the later tests call it this way too.
    worker->getFriendsProgress("Vellumar", nullptr, [&](const std::vector<FriendSummaryVO>&) { ++calls; });
    worker->getStuckedFriends("Vellumar", [&](const ObjectValue&) { ++calls; });
    worker->requestPowerups("Vellumar", [&] { ++calls; });
    worker->getLeaderboardChallenge(false, 1, [&](const std::vector<FriendSummaryVO>&, int32_t, const std::optional<LogicFacade::ChallengeReward>&) { ++calls; });
    // Five operations were called and each one needs the friend list for its message. They stay
    // silent instead of sending a request without friends.
    EXPECT_TRUE(room->sent.empty()) << "not logged in to the social platform: nothing is sent";
    EXPECT_EQ(calls, 1) << "only the kept ranking";

    // Two overlapping requests: the platform answers the later one only, and only it is sent, once.
    platform->loggedIn = true;
    // From here the platform keeps its answers back, which lets the second request start before
    // the first has its friends.
    platform->holdFriends = true;
    worker->getStuckedFriends("Vellumar", [](const ObjectValue&) {});
    worker->getStuckedFriends("Pavina", [](const ObjectValue&) {});
    // Whatever the two releases hand out, a single message may result, and its first field must be
    // "Pavina", the later request.
    platform->releaseFriends();
    platform->releaseFriends();
    ASSERT_EQ(room->sent.size(), 1u);
    EXPECT_EQ(room->sent[0].at(0), platform::MessageField(std::string("Pavina")));
}

// The requests that name every friend the platform lists stay requests the server reads at a platform's 5,000
// friends, the player added.
TEST_F(Requests, AWholeFriendListIsARequestItsRecordReads) {
    auto room = start();
    platform->friends.clear();
    // The ids run from 1000 to 5999, so no two friends share one.
    for (int k = 0; k < 5000; ++k) platform->friends.push_back(ScriptedPlatform::friendOf(std::to_string(1000 + k), "F"));
    worker->getLeaderboard("Vellumar", 4, [](const std::vector<FriendSummaryVO>&, int32_t) {});
    worker->getLeaderboardChallenge(false, 5, [](const std::vector<FriendSummaryVO>&, int32_t,
                                                 const std::optional<LogicFacade::ChallengeReward>&) {});
    worker->getFriendsProgress("Vellumar", nullptr, [](const std::vector<FriendSummaryVO>&) {});
    worker->getStuckedFriends("Vellumar", [](const ObjectValue&) {});
    worker->requestPowerups("Vellumar", [] {});
    // The five requests are of different types, so none of them replaces another, and all may be
    // open at once.
    ASSERT_EQ(room->sent.size(), 5u);
    for (const GameMessage& sent : room->sent) {
        SCOPED_TRACE(sent.type());
        // Even the shortest has more than 5,000 fields: getFriendsProgress sends the country, the
        // count and 5,000 ids, which makes 5,002. The rankings add the player's id and one further
        // leading field, which makes 5,004.
        EXPECT_GE(sent.size(), 5001u);
        // Reads the message back through its own record, which throws when it refuses one; this is
        // how a limit that is too low for such lists would show.
        EXPECT_NO_THROW(MessageTable::find(sent.type())->reread(sent));
    }
}

// Covers the two calls that may finish without the server: keepAlive without a room, and a cheat
// that the worker handles by itself.
TEST_F(Requests, KeepAliveAndCheatTakeTheirOwnRoads) {
    std::vector<std::string> got;
    // No room has been joined yet, so the error callback runs at once with a fixed text.
    worker->keepAlive([&] { got.push_back("ok"); }, [&](const std::string& e) { got.push_back(e); });
    EXPECT_EQ(got, std::vector<std::string>{"OnlineData::keepAlive Connection Error"});

    auto room = start();
    got.clear();
    // A cheat such as "stars 30" goes to the server, but one that starts with "opengraph"
    // publishes a story through the platform. Nothing is sent, and the callback gets its text
    // before the call returns.
    worker->cheat("Vellumar", "opengraph 12", [&](const std::string& t) { got.push_back(t); });
    EXPECT_TRUE(room->sent.empty());
    EXPECT_EQ(got, std::vector<std::string>{"opengraph ok"});
    ASSERT_EQ(platform->stories.size(), 1u);
    // The platform keeps the story as its base type, so the cast checks that the event is a won
    // level. The 12 from the cheat's text must come back as that level.
    const auto* won = dynamic_cast<const zarrow::OGEventWinLevel*>(platform->stories[0].get());
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->level(), 12u);
}

TEST_F(Requests, TheServersOwnItemUpdatesReachTheListenersAfterTheIndicator) {
    auto room = start();
    std::vector<std::string> calls;
    // Handlers are passed as shared pointers because two std::function objects cannot be compared;
    // the pointer says which one is to be removed.
    auto a = std::make_shared<const std::function<void()>>([&] { calls.push_back("a"); });
    auto b = std::make_shared<const std::function<void()>>([&] {
        // Notes the wrong order in the text itself, because once the listeners have run, both the
        // indicator and the calls are there and their order can no longer be seen.
        calls.push_back(services->shown.empty() ? "b before the indicator" : "b");
    });
    // No updateItem request is open, so this reply counts as the server's own update.
    room->deliver(GameMessage("updateItemAck"));
    EXPECT_TRUE(services->shown.empty()) << "no listener: no indicator";

    worker->addUpdateItemSecondaryHandler(b);
    worker->addUpdateItemSecondaryHandler(a);
    // Added twice on purpose: a listener is called once for every time it was added, in the order
    // of adding, which gives b, a, a.
    worker->addUpdateItemSecondaryHandler(a);
    room->deliver(GameMessage("updateItemAck"));
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "a"}));
    EXPECT_EQ(services->shown, std::vector<std::string>{"indicator"});

    calls.clear();
    // Takes away one of the two entries for `a`, so one call to it remains.
    worker->removeUpdateItemSecondaryHandler(a);
    worker->updateItem("x", [&] { calls.push_back("callback"); });
    // The first reply belongs to the open request and goes to its callback, without the listeners.
    // The second finds no request open and reaches the listeners, hence "callback", "b", "a".
    room->deliver(GameMessage("updateItemAck"));
    room->deliver(GameMessage("updateItemAck"));
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "b", "a"}));

    // Level passed: the same rule; the listeners survive a rejoin.
    calls.clear();
    worker->addLevelPassedSecondaryHandler(a);
    // The worker joins again by itself after the drop. The new room has its own handlers, while
    // the listeners were added to the worker and must still be called.
    room->drop();
    auto rejoined = backend->acceptJoin();
    rejoined->deliver(GameMessage("levelPassedAck"));
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

// The order is: merge request, its reply, a new push registration and account preparation, that
// preparation's reply, and last the caller's callback. Called any earlier, the caller would go on
// with an account that is not ready.
TEST_F(Requests, AMergePreparesTheAccountAgainBeforeItCallsBack) {
    auto room = start();
    int merged = 0;
    worker->mergeAccount("555", [&] { ++merged; });
    EXPECT_EQ(room->sent.back(), GameMessage("mergeAccount").add("555").add("")) << "logged out: no token";
    // The counter belongs to a process-wide object and may already have grown, so the test
    // compares with its value at this point.
    const int pushStarts = PushNotifications::instance().initCalls();
    room->deliver(GameMessage("mergeAccountAck"));
    EXPECT_EQ(PushNotifications::instance().initCalls(), pushStarts + 1);
    EXPECT_EQ(platform::KeyValueStore::getLocal("Zarrow").get("pnFBID"), "555");
    EXPECT_EQ(room->sent.back().type(), "prepareAccount");
    // The merge's reply alone must not call back; the second preparation is still open.
    EXPECT_EQ(merged, 0);
    room->deliver(GameMessage("prepareAccountAck").add("2"));
    EXPECT_EQ(merged, 1);

    // Without a callback the account is still prepared again; a reply nothing asked for prepares nothing.
    room->sent.clear();
    // A null callback is allowed and must not stop the steps that follow the merge.
    worker->mergeAccount("556", nullptr);
    room->deliver(GameMessage("mergeAccountAck"));
    EXPECT_EQ(room->sent.back().type(), "prepareAccount");
    room->deliver(GameMessage("prepareAccountAck").add("2"));
    room->sent.clear();
    // No merge is open here, so this reply must not send another prepareAccount.
    room->deliver(GameMessage("mergeAccountAck"));
    EXPECT_EQ(PushNotifications::instance().initCalls(), pushStarts + 3);
    EXPECT_TRUE(room->sent.empty());
}

TEST_F(Requests, AValidationErrorShowsTheCriticalMessageThenReportsIt) {
    auto room = start();
    auto scripted = std::make_unique<platform::ScriptedHttpClient>();
    // Taken before the move empties the unique_ptr; the installed client stays the owner.
    auto* http = scripted.get();
    platform::HttpClient::install(std::move(scripted));
    struct Case {
        const char* url;
        bool posted;
    };
    // Decides whether a report goes out by its URL: https is accepted, and so is plain http to the
    // loopback address. Plain http to another host and an empty setting send nothing, though the
    // message is still shown.
    for (const Case& c : {Case{"https://issues.example/issues.json", true}, Case{"http://127.0.0.1:9/issues.json", true},
                          Case{"http://issues.example/issues.json", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        services->shown.clear();
        // One client serves all the rounds, so a round looks at how far the count has grown. The
        // number before is also the index of the new request.
        const size_t before = http->requestCount();
        platform::Settings::i().set("ISSUE_REPORT_URL", c.url);
        // The text holds quotation marks, so it must be escaped in the body. The check parses the
        // body and compares values, so the order of the keys and the spacing do not matter.
        room->deliver(GameMessage("validationError").add("level 12 \"stars\""));
        EXPECT_EQ(services->shown, std::vector<std::string>{"critical: " + ValidationErrorHandler::DEFAULT_TEXT});
        ASSERT_EQ(http->requestCount(), before + (c.posted ? 1 : 0));
        if (!c.posted) continue;
        const platform::HttpRequest& report = http->request(before);
        EXPECT_EQ(report.url, c.url);
        EXPECT_TRUE(report.headers.empty()) << "no tracker key goes with it";
        EXPECT_EQ(platform::ObjectValue::parse(*report.body),
                  (ObjectValue{{"project_id", 3}, {"subject", "Invalid data error report"},
                               {"description", "level 12 \"stars\""}}));
        // Ends the report with a network failure, which `poll` then passes on, so no request is
        // left open for the next round.
        http->fail(before, {platform::HttpError::Kind::Network, "down"});
        http->poll();
    }
    // A report that cannot be sent changes nothing on screen; a message with no text still shows the message.
    services->shown.clear();
    // The text field is missing here, yet the player still has to see the message.
    room->deliver(GameMessage("validationError"));
    EXPECT_EQ(services->shown.size(), 1u);
    // The client was installed for the whole process, so it is taken out again; `http` must not be
    // used after this.
    platform::HttpClient::install(nullptr);
}

// Replies that are not what they must be: none reaches its callback, and the request ends.
TEST_F(Requests, AFaultyReplyCallsNobody) {
    auto room = start();
    // The callback does nothing but count, so any call at all, even with empty values, fails the
    // case.
    struct Case {
        const char* name;
        std::function<void(PIOLogicFacade&, int&)> call;
        GameMessage reply;
    };
    // Counts are checked against the fields that are left: 3 with one text after it, -1 and
    // 2147483647 are all refused. Other cases have one field too many or too few, or a value
    // outside its range, such as 4 stars, a stock of -2 or 65 chests. The stats reply with a field
    // too many sets a valid life time, so that the extra field is the one reason to refuse it.
    const std::vector<Case> cases = {
        {"a count beyond the fields left", [](PIOLogicFacade& w, int& n) { w.getShownTutorials([&n](const std::vector<std::string>&) { ++n; }); },
         GameMessage("getTutorialsAck").add(3).add("t1")},
        {"a negative count", [](PIOLogicFacade& w, int& n) { w.getBooksCompleted([&n](const std::vector<std::string>&) { ++n; }); },
         GameMessage("getBooksCompletedAck").add(-1)},
        {"a huge count", [](PIOLogicFacade& w, int& n) { w.getPotentialKeyRequestees({}, [&n](const std::vector<std::string>&) { ++n; }); },
         GameMessage("getPotentialKeyRequesteesAck").add(2147483647)},
        {"a field of the wrong kind", [](PIOLogicFacade& w, int& n) { w.startLevel("Vellumar", 1, [&n](bool) { ++n; }); },
         GameMessage("startLevelAck").add(1)},
        {"a missing field", [](PIOLogicFacade& w, int& n) { w.getSoundData([&n](const std::string&, const std::string&) { ++n; }); },
         GameMessage("getSoundConfigAck").add("on")},
        {"fields after the end", [](PIOLogicFacade& w, int& n) { w.specialOffer([&n](bool) { ++n; }); },
         GameMessage("specialOfferAck").add(true).add(true)},
        {"an unlock result below -2", [](PIOLogicFacade& w, int& n) { w.acceptUnlockGate("d", "Vellumar", 1, [&n](int32_t, const std::optional<std::vector<std::string>>&) { ++n; }); },
         GameMessage("acceptUnlockGatesAck").add(-3)},
        {"an unlock count beyond the fields left", [](PIOLogicFacade& w, int& n) { w.acceptUnlockGate("d", "Vellumar", 1, [&n](int32_t, const std::optional<std::vector<std::string>>&) { ++n; }); },
         GameMessage("acceptUnlockGatesAck").add(1000000).add("a")},
        {"more chests than a level holds", [](PIOLogicFacade& w, int& n) { w.getChestsData("Vellumar", 1, [&n](const TreasureChestsVO&) { ++n; }); },
         [] { GameMessage m("getChestsDataAck"); for (int k = 0; k < 65; ++k) m.add(k); return m; }()},
        {"four stars", [](PIOLogicFacade& w, int& n) { w.getLevelsData("Vellumar", [&n](const std::vector<LevelSummaryVO>&) { ++n; }); },
         GameMessage("getLevelsAck").add(1).add(4).add(10).add(0)},
        {"a negative stock", [](PIOLogicFacade& w, int& n) { w.getPlayerPowerups([&n](const PlayerPowerupsVO&) { ++n; }, {}); },
         GameMessage("getPowerupsAck").add(1).add(-2).add(0).add(0)},
        {"a truncated ranking", [](PIOLogicFacade& w, int& n) { w.getLeaderboard("Vellumar", 2, [&n](const std::vector<FriendSummaryVO>&, int32_t) { ++n; }); },
         GameMessage("getLeaderboardAck").add(2).add("11").add(3).add("12")},
        {"a truncated offer", [](PIOLogicFacade& w, int& n) { w.getShopItems("main", "Android", [&n](const std::string&, const ObjectValue&) { ++n; }); },
         GameMessage("getShopItemsAck").add(1).add("").add("o").add("e").add("t").add("d").add("-").add("i").add(1).add(0)},
        {"fields after a stats reply's gates",
         [](PIOLogicFacade& w, int& n) { w.getStats("Vellumar", [&n](const StatsVO&) { ++n; }, {}); },
         [] { sync::StatsReply r; r.freeLifeTime = 1200; return r.toMessage().add("more"); }()},
        {"a life time of 0", [](PIOLogicFacade& w, int& n) { w.getStats("Vellumar", [&n](const StatsVO&) { ++n; }, {}); },
         sync::StatsReply{}.toMessage()},
        {"an end time below -1", [](PIOLogicFacade& w, int& n) { w.getChallengeData([&n](bool, int32_t, int32_t, int32_t, const std::string&) { ++n; }); },
         GameMessage("getChallengeDataAck").add(false).add(1).add(1).add(-5).add("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        c.call(*worker, calls);
        // An exception that escaped from here would fail the test, so a faulty reply must be dealt
        // with inside the worker.
        room->deliver(c.reply);
        EXPECT_EQ(calls, 0);
        // The handler is found by the reply's type. No longer pending means that the refused reply
        // has used up its request, so the next reply of that type is not matched to it by mistake.
        ReplyHandler* handler = worker->handlers().find(c.reply.type());
        ASSERT_NE(handler, nullptr);
        EXPECT_FALSE(handler->pending());
    }
}

// Replies are matched by order, so a request left open by the lost room must not be counted on the
// new one. Otherwise the new room's first reply would go to a caller who asked elsewhere.
TEST_F(Requests, ARequestSentOnTheOldRoomGetsNoReplyOnTheNewOne) {
    auto room = start();
    int calls = 0;
    worker->whaleOffer([&](bool) { ++calls; });
    room->drop();
    auto rejoined = backend->acceptJoin();
    rejoined->deliver(GameMessage("whaleOfferAck").add(true));
    EXPECT_EQ(calls, 0) << "nothing was asked on this room";
    // Shows that the handler still works after the rejoin: a request made on this room gets its
    // reply.
    worker->whaleOffer([&](bool) { ++calls; });
    rejoined->deliver(GameMessage("whaleOfferAck").add(true));
    EXPECT_EQ(calls, 1);
}

TEST_F(Requests, TheMessageBoxIsMadeAtEveryJoin) {
    // There is no box before the first join, so a caller has to expect null.
    EXPECT_EQ(worker->persistentMessagesHandler(), nullptr);
    auto room = start();
    auto box = worker->persistentMessagesHandler();
    ASSERT_NE(box, nullptr);

    // A message made on this side starts out as read and with the id 0; the id and the unread
    // state come from the server.
    const MessageVO local("LiveRequest", "1;0");
    EXPECT_TRUE(local.read());
    EXPECT_EQ(local.id(), 0);

    std::vector<MessageVO> got;
    bool listed = false;
    box->getMessages(true, [&](const std::vector<MessageVO>& m) { got = m; listed = true; });
    EXPECT_EQ(room->sent.back(), GameMessage("getMessages").add(true));
    // After the count 1 the fields are id, sender, data, read flag and type. The data stands
    // before the type here, while the constructor of MessageVO takes the type first.
    room->deliver(GameMessage("getMessagesAck").add(1).add(7).add("fb11").add("1;0").add(false).add("LiveRequest"));
    ASSERT_TRUE(listed);
    ASSERT_EQ(got.size(), 1u);
    MessageVO expected("LiveRequest", "1;0");
    expected.setId(7);
    expected.setFrom("fb11");
    expected.setRead(false);
    EXPECT_EQ(got[0], expected);
    EXPECT_EQ(got[0].to(), "");

    // Starts from the list of one message received above, so an empty result proves that the
    // callback ran with an empty list.
    box->getMessages(false, [&](const std::vector<MessageVO>& m) { got = m; });
    room->deliver(GameMessage("getMessagesAck").add(0));
    EXPECT_TRUE(got.empty());

    MessageVO second("PowerupRequest", "hammer");
    second.setId(9);
    bool removed = false;
    // A message is named by its type and id, two fields each after the count: "LiveRequest" 7,
    // then "PowerupRequest" 9.
    box->removeMessages({expected, second}, [&] { removed = true; });
    EXPECT_EQ(room->sent.back(), GameMessage("removeMessages").add(2).add("LiveRequest").add(7).add("PowerupRequest").add(9));
    room->deliver(GameMessage("removeMessagesAck"));
    EXPECT_TRUE(removed);

    MessageVO response("LiveResponse", "1");
    response.setTo("11");
    bool sent = false;
    // Outgoing messages need no id; the receiver, the type and the data are sent, in this order.
    box->sendMessages({response}, [&] { sent = true; });
    EXPECT_EQ(room->sent.back(), GameMessage("sendMessages").add(1).add("11").add("LiveResponse").add("1"));
    room->deliver(GameMessage("sendMessagesAck"));
    EXPECT_TRUE(sent);

    // Starts at a value that the reply does not hold, so the 4 must come from the reply.
    int32_t count = -1;
    box->getMessagesCount({"LiveRequest", "PowerupRequest"}, [&](int32_t n) { count = n; });
    EXPECT_EQ(room->sent.back(), GameMessage("getMessagesCount").add(2).add("LiveRequest").add("PowerupRequest"));
    room->deliver(GameMessage("getMessagesCountAck").add(4));
    EXPECT_EQ(count, 4);
    // Checks everything sent on this room against the layout table in one go, before the room is
    // dropped.
    for (const GameMessage& m : room->sent) EXPECT_TRUE(MessageTable::matches(*MessageTable::find(m.type()), m)) << m.type();

    // A rejoin makes a new box; the old one is destroyed and neither sends nor calls back.
    room->drop();
    auto rejoined = backend->acceptJoin();
    // The test still holds the old box, so the new one cannot lie at the same address and
    // comparing the pointers is enough.
    EXPECT_NE(worker->persistentMessagesHandler(), box);
    // Removes what the rejoin itself sent, so that a message from the old box would stand out.
    rejoined->sent.clear();
    // `listed` is still true from the first list; a call back from the old box would turn it to
    // false.
    box->getMessages(true, [&](const std::vector<MessageVO>&) { listed = false; });
    EXPECT_TRUE(rejoined->sent.empty());
    EXPECT_TRUE(listed);
}

// The frames the 1.65 build wrote: the worker's operations write its request frames byte for byte, and its reply
// frames reach the callbacks as the values that build sent. The synchronisation's two frames are written and read
// by their records alone, which the protocol's own fixture test holds to them.
TEST_F(Requests, TheWorkerWritesAndReadsTheFramesOfThePreviousBuild) {
    using W = PIOLogicFacade;
    using S = std::string;
    struct Frames {
        const char* name;
        // Takes `got` by reference, like the rows of the operations table: it must outlive the
        // delivery of the reply.
        std::function<void(W&, S& got)> call;
        const char* request; // the fixture's frame the call writes; null when the fixture holds none
        const char* reply;   // the fixture's frame delivered after the call; null for none
        std::string expected;
    };
    // Turns a gate into text in the same form as the gate rows of the operations table, with an
    // absent code as "-".
    const auto slots = [](const CurrentGateVO& c) {
        S g = S(c.open() ? "open" : "shut") + (c.isReadyToOpen() ? "+ready" : "");
        for (const auto& s : c.slots()) g += " " + S(s.visible ? "v" : "h") + s.keyholeCode.value_or("-");
        return g;
    };
    // The rows leave out either side for which no frame was recorded. The statistics of
    // finishLevel include 2.5, which is not whole, and 3e9, which is above 2147483647, the largest
    // 32-bit int; these check how values that do not fit an int are written.
    const std::vector<Frames> rows = {
        // the game's requests
        {"startLevel", [](W& w, S&) { w.startLevel("Vellumar", 3, [](bool) {}); }, "startLevel", nullptr, ""},
        {"finishLevel, whole statistics as ints",
         [](W& w, S&) { w.finishLevel("Vellumar", 3, 2, 900, {2, 2.5, 0, 7, 1, 0, 3e9, 4, 0, 0, 1, 2, 3, 4, 5, 6}, [] {}); },
         "levelPassed", nullptr, ""},
        {"updatePlayerAchivements", [](W& w, S&) { w.updatePlayerAchivements("Vellumar", "a1", 3, true, [] {}); },
         "updatePlayerAchivements", nullptr, ""},
        {"setPuzzleUpdate", [](W& w, S&) { w.setPuzzleUpdate("Vellumar", "p1", 2, 3, 1, "010101", [] {}); }, "setPuzzle",
         nullptr, ""},
        {"getLeaderboardChallenge",
         [](W& w, S&) {
             w.getLeaderboardChallenge(true, 5, [](const std::vector<FriendSummaryVO>&, int32_t,
                                                   const std::optional<LogicFacade::ChallengeReward>&) {});
         },
         "getLeaderboardChallenge", nullptr, ""},
        {"getGiftsCoupons", [](W& w, S&) { w.getGiftsCoupons("LiveResponse", "1", {"fb11", "fb12"}, [](const ObjectValue&) {}); },
         "askGiftCoupons", nullptr, ""},
        {"scheduleLifeNotification", [](W& w, S&) { w.scheduleLifeNotification(2, 20); }, "scheduleLifeNotification",
         nullptr, ""},
        {"getStuckedFriends", [](W& w, S&) { w.getStuckedFriends("Vellumar", [](const ObjectValue&) {}); },
         "getStuckedFriends", nullptr, ""},
        {"sendMessages",
         [](W& w, S&) {
             MessageVO response("LiveResponse", "c0de");
             response.setTo("200");
             // The box is fetched when the row runs, because it does not exist before the worker
             // has joined.
             w.persistentMessagesHandler()->sendMessages({response}, [] {});
         },
         "sendMessages", nullptr, ""},
        {"removeMessages",
         [](W& w, S&) {
             MessageVO request("LiveRequest", "fb200;c0de");
             request.setId(7);
             w.persistentMessagesHandler()->removeMessages({request}, [] {});
         },
         "removeMessages", nullptr, ""},
        // both ways
        {"getLeaderboard: friends, then the player; the reply names none of them",
         [](W& w, S& g) {
             // The recorded ids are not among this platform's friends, so every entry is dropped
             // and the player is not found: "[]-1". The end of the test plays the same frame with
             // matching friends.
             w.getLeaderboard("Vellumar", 4, [&g](const std::vector<FriendSummaryVO>& r, int32_t me) { g = ranking(r) + std::to_string(me); });
         },
         "getLeaderboard", "getLeaderboardAck", "[]-1"},
        {"acceptUnlockGate: one key",
         [](W& w, S& g) {
             w.acceptUnlockGate("g;1", "Vellumar", 18, [&g](int32_t r, const std::optional<std::vector<S>>& d) {
                 g = std::to_string(r) + (d ? texts(*d) : S("none"));
             });
         },
         "acceptUnlockGate", "acceptUnlockGatesAck", "1[fb200]"},
        {"getMessages",
         [](W& w, S& g) {
             w.persistentMessagesHandler()->getMessages(true, [&g](const std::vector<MessageVO>& box) {
                 // Writes every field of a message, the receiver just where there is one, so the
                 // second message's data "fb200;hammer;beef" shows that the data is passed on
                 // whole, separators included.
                 for (const MessageVO& m : box)
                     g += std::to_string(m.id()) + " " + m.from() + " " + m.messageType() + " " + m.messageData() +
                          (m.read() ? " read" : " unread") + (m.to().empty() ? "" : " to " + m.to()) + "; ";
             });
         },
         "getMessages", "getMessagesAck",
         "3 fb200 LiveRequest fb200;c0de unread; 4 fb200 PowerupRequest fb200;hammer;beef read; "},
        // the server's replies
        {"getStats: the stats, the gates and their key total",
         [this](W& w, S& g) {
             w.getStats("Vellumar", [&g, this](const StatsVO& s) {
                 // Puts the values into one text with a label before most of them, so that two
                 // fields read in the wrong order show up as a difference. The register date is
                 // cast so that it prints as a bare whole number.
                 g = std::to_string(s.currentLevel()) + " " + s.currentCountry() + " " + std::to_string(s.stars()) + "/" +
                     std::to_string(s.totalStars()) + " hearts " + std::to_string(s.hearts()) + " " +
                     std::to_string(s.nextLife()) + "/" + std::to_string(s.freeLifeTime()) + " last " +
                     std::to_string(s.lastLevelPassed()) + ":" + std::to_string(s.lastStarsObtained()) + " shots " +
                     std::to_string(s.quorShots()) + (s.firstTime() ? " first" : "") + " played " +
                     std::to_string(s.lastLevelPlayed()) + " of " + std::to_string(s.levelsAvailable()) + " " +
                     s.countryResidence() + " " + std::to_string(int64_t(s.registerDate())) + " gates";
                 for (const GateSummaryValueObject& gate : s.gatesData()) {
                     // Writes a gate as id:type, then "o" for open and "t" for touchable, then "@"
                     // and the first level after it. "2:1t@37" is thus gate 2 of type 1, closed
                     // and touchable, before level 37.
                     g += " " + std::to_string(gate.id()) + ":" + std::to_string(gate.type()) + (gate.open() ? "o" : "") +
                          (gate.touchable() ? "t" : "") + "@" + std::to_string(gate.firstLevelAfterGate());
                     // Two characters for a keyhole: "ve--v-" means one visible and enabled, one
                     // neither, and one visible but not enabled.
                     for (const auto& k : gate.keyholes()) g += S(k.visible ? "v" : "-") + (k.enabled ? "e" : "-");
                 }
                 // The total is read from the game services and not from the stats passed in,
                 // which shows that handling the reply has also updated it there.
                 g += " keys " + std::to_string(services->totalKeys());
             }, {});
         },
         nullptr, "getStatsAck",
         "20 Hollisar 3/54 hearts 4 600/1800 last 19:2 shots 1 first played 19 of 88 ES 1700000000 gates "
         "1:0o@19--ve-- 2:1t@37ve--v- keys 2"},
        {"getPlayerAchivements",
         [](W& w, S& g) {
             w.getPlayerAchivements("Vellumar", [&g](std::shared_ptr<AchivementsVO> a) {
                 for (const auto& r : a->regions()) {
                     // The name is put in quotes because the recorded region has an empty one,
                     // which could not be seen otherwise.
                     g += "'" + r.name + "':";
                     for (const AchivementVO& v : r.achievements) g += " " + std::to_string(v.progress()) + (v.done() ? "done" : "");
                 }
                 g += " " + texts(a->newachivements()) + " ";
                 for (const auto& l : a->levelsWonInARow()) g += l.country + std::to_string(l.level);
             });
         },
         nullptr, "getPlayerAchivementsAck", "'': 3done 1 [a1] Pellanland5"},
        {"getLevelsData: 36 levels, the fourth with its statistics",
         [](W& w, S& g) {
             w.getLevelsData("Vellumar", [&g](const std::vector<LevelSummaryVO>& levels) {
                 g = std::to_string(levels.size()) + " levels";
                 for (const LevelSummaryVO& l : levels) {
                     // Prints the first level, the last one and the one with statistics; the size
                     // written above covers the rest of the 36.
                     if (l.index() != 1 && l.index() != 4 && l.index() != 36) continue;
                     g += "; " + std::to_string(l.index()) + ":" + std::to_string(l.stars()) + ":" + std::to_string(l.score());
                     // Walks the keys in their fixed order. Level 4 holds the values 1 to 16, so
                     // each key must read the value at its own place, while levels without
                     // statistics give sixteen zeros.
                     for (const S& key : LevelSummaryVO::LEVEL_DATA()) g += " " + std::to_string(l.getData(key));
                 }
             });
         },
         nullptr, "getLevelsAck",
         "36 levels; 1:1:100 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0; 4:1:400 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16; "
         "36:3:3600 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
        {"getPlayerPowerups",
         [](W& w, S& g) {
             w.getPlayerPowerups([&g](const PlayerPowerupsVO& p) {
                 for (const char* k : {"hammer", "pavinaMachine", "movesPowerup", "timePowerup"}) g += std::to_string(p.getPowerupCount(k));
             }, {});
         },
         nullptr, "getPowerupsAck", "1111"},
        {"getUnlockedBooks", [](W& w, S& g) { w.getUnlockedBooks([&g](const ObjectValue& b) { g = b.dump(); }); }, nullptr,
         "getUnlockedBooksAck",
         R"([{"name":"Vellumar","unlocked":true,"enabled":true,"level":1},)"
         R"({"name":"Pavina","unlocked":false,"enabled":true,"level":89}])"},
        {"getShopItems",
         [](W& w, S& g) { w.getShopItems("main", "Android", [&g](const S& i, const ObjectValue& o) { g = i + " " + o.dump(); }); },
         nullptr, "getShopItemsAck",
         R"(img/shop.png [{"offer":"o1","eventID":"e1","title":"Keys","description":"Three keys","descount":"20%",)"
         R"("image":"img/keys.png","price":199,"boosters":[{"image":"img/hammer.png","units":"3","description":"Hammers"}],)"
         R"("items":[{"platform":"android","id":"keys3","title":"Keys","description":"Three"},)"
         R"({"platform":"ios","id":"keys3i","title":"Keys","description":"Three"}],"bundleID":"bundle.keys"}])"},
        {"getChestsData",
         [](W& w, S& g) {
             // The frame opens chests 0 and 2, which gives "o-o-".
             w.getChestsData("Vellumar", 5, [&g](const TreasureChestsVO& c) {
                 for (int k = 0; k < 4; ++k) g += c.isChestOpened(k) ? "o" : "-";
             });
         },
         nullptr, "getChestsDataAck", "o-o-"},
        {"requestCurrentGate", [slots](W& w, S& g) { w.requestCurrentGate("Vellumar", 2, [&g, slots](const CurrentGateVO& c) { g = slots(c); }); },
         nullptr, "requestCurrentGateAck", "shut vfb200 h v"},
        {"getMessagesCount",
         [](W& w, S& g) { w.persistentMessagesHandler()->getMessagesCount({"LiveRequest"}, [&g](int32_t n) { g = std::to_string(n); }); },
         nullptr, "getMessagesCountAck", "1"},
    };

    const std::map<std::string, test::Bytes> frames = test::previousBuildFrames();
    // Collects the types of the frames that the rows have used, for the check at the end.
    std::set<std::string> seen;
    // `at` throws for a type that the fixture does not hold, so a mistyped name in a row fails the
    // test. The reference returned stays valid because `frames` lives as long as the test.
    const auto frame = [&](const char* type) -> const test::Bytes& {
        seen.insert(type);
        return frames.at(type);
    };
    auto room = start();
    for (const Frames& row : rows) {
        SCOPED_TRACE(row.name);
        room->sent.clear();
        std::string got;
        row.call(*worker, got);
        // Asserted, as the next step reads the first message.
        ASSERT_EQ(room->sent.size(), 1u);
        if (row.request) {
            // Compares the encoded bytes, not the fields, so a change in how a number or a text is
            // written is found too.
            EXPECT_EQ(platform::encodeFrame(room->sent[0]), frame(row.request));
        }
        // The request stays open without a reply. This does not disturb later rows, because no
        // other row waits for the same type of reply.
        if (!row.reply) continue;
        room->deliver(platform::decodeFrame(frame(row.reply)));
        EXPECT_EQ(got, row.expected);
    }

    // A ranking of the previous build's friends 200 and 100, the player: equal scores keep the reply's order.
    platform->friends = {ScriptedPlatform::friendOf("200", "Pal")};
    // The friends are changed while the worker runs, so the ids in the recorded ranking now belong
    // to somebody.
    platform->me = ScriptedPlatform::friendOf("100", "Me");
    std::string got;
    // Assigns instead of appending, so a ranking kept from the earlier row may be passed on first
    // without changing the result.
    worker->getLeaderboard("Vellumar", 4, [&](const std::vector<FriendSummaryVO>& r, int32_t me) { got = ranking(r) + std::to_string(me); });
    room->deliver(platform::decodeFrame(frame("getLeaderboardAck")));
    // Both have 400 points, so the order of the reply decides: Pal first, and the player at index
    // 1.
    EXPECT_EQ(got, "[Pal:400/4,Me:400/4]1");

    // A frame that is added to the fixture without a row that uses it fails here, so the rows
    // cannot fall behind the recorded frames unnoticed.
    for (const auto& [type, bytes] : frames) {
        if (type == "sync" || type == "syncAck") continue;
        EXPECT_TRUE(seen.count(type)) << type << " is not played";
    }
}
