// The frames the 1.65 build wrote (tests/data/protocol/frames-1.65.txt): the records read them to the values that
// build wrote and write the same bytes, so stored records and a running server of that build still understand
// this one.
#include "protocol/MessageTable.h"
#include "protocol/Messages.h"
#include "protocol/WireFrames.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zarrow;
using namespace zarrow::protocol;

namespace {

using test::Bytes;

// Counting up from 1 gives every counter a different value, so two counters in the wrong order
// would change the bytes.
sync::LevelRecord level(int32_t stars, int32_t score, bool counted) {
    sync::LevelRecord l{stars, score, {}};
    if (counted)
        for (size_t k = 0; k < l.counters.size(); ++k) l.counters[k] = int32_t(k + 1);
    return l;
}

// Used by both the sync reply and the stats reply, so a change here must agree with two stored
// frames. The two gates differ in type and have opposite flags, and the keyholes cover both flags
// unset, both set and only the first set.
std::vector<sync::Gate> gates() {
    sync::Gate first{1, sync::Gate::FREE, true, false, 19, {}};
    first.keyholes = {sync::Keyhole{false, false}, sync::Keyhole{true, true}, sync::Keyhole{false, false}};
    sync::Gate second{2, sync::Gate::SMALL, false, true, 37, {}};
    second.keyholes = {sync::Keyhole{true, true}, sync::Keyhole{false, false}, sync::Keyhole{true, false}};
    return {first, second};
}

// The values must equal those in the stored frame, so they cannot be changed on their own. They
// include negative ints, a region without achievements and a streak under an empty name, which
// have to survive the trip like ordinary entries. The sync reply takes its levels and regions from
// here.
Sync syncRequest() {
    Sync s;
    s.version = "1.65";
    s.book = "Vellumar";
    s.lives = 4;
    s.offlineLives = -1;
    s.lifeInterval = 20;
    s.attempts = 6;
    s.hammerUsed = 1;
    s.machineUsed = -2;
    s.timeUsed = 0;
    s.movesUsed = 3;
    s.levels = {level(3, 1200, true), level(1, 80, false)};
    s.regions = {{"Pellanland", {{"a1", 3, true}, {"a2", 0, false}}}, {"Hollisar", {}}};
    s.newAchievements = {"a1"};
    s.streak = {{"Pellanland", 2}, {"", -1}};
    s.puzzles = {{"p1", "0101"}};
    s.syncId = "sync-1";
    return s;
}

SyncAck syncAck() {
    SyncAck a;
    a.book = "Vellumar";
    a.lives = 5;
    a.lifeInterval = 30;
    a.country = "ES";
    a.registerTime = 1000;
    a.hammer = 1;
    a.machine = 2;
    a.moves = 3;
    a.time = 4;
    a.levels = syncRequest().levels;
    a.quorMinStars = 30;
    a.quorSpentStars = 3;
    a.quorShots = 1;
    a.regions = syncRequest().regions;
    a.newAchievements = {"a1", "a3"};
    a.streak = {{"Pellanland", 2}};
    a.levelsAvailable = 88;
    a.gates = gates();
    a.completedBooks = {"Vellumar"};
    a.unlockedBooks = {{"Vellumar", true, true, 0}, {"Pavina", true, false, 88}};
    // Differs from the request's 0101, so the two samples cannot be mistaken for one another.
    a.puzzles = {{"p1", "0111"}};
    a.syncId = "sync-1";
    return a;
}

GetStatsAck stats() {
    GetStatsAck s;
    s.currentLevel = 20;
    s.currentCountry = "Hollisar";
    s.stars = 3;
    s.totalStars = 54;
    s.hearts = 4;
    s.nextLife = 600;
    s.freeLifeTime = 1800;
    s.lastLevelPassed = 19;
    s.lastStarsObtained = 2;
    s.quorShots = 1;
    s.firstTime = true;
    s.lastLevelPlayed = 19;
    s.levelsAvailable = 88;
    s.countryResidence = "ES";
    // Whole and small enough for an int, but this field is written as a real whatever its value.
    s.registerDate = 1700000000.0;
    s.gates = gates();
    return s;
}

// Builds 36 levels whose stars cycle through 1, 2, 3 and whose scores rise by 100: k = 4 gives 2
// stars and 500 points. Only k = 3 has numbered counters.
GetLevelsAck levels() {
    GetLevelsAck a;
    for (int32_t k = 0; k < 36; ++k) {
        const sync::LevelRecord l = level(1 + k % 3, 100 * (k + 1), k == 3);
        a.levels.push_back({l.stars, l.score, {l.counters.begin(), l.counters.end()}});
    }
    return a;
}

GetShopItemsAck shop() {
    // The two empty braces are the boosters and the items, filled below with one and two entries,
    // so that exchanged list counts would show.
    ShopOffer offer{"o1", "e1", "Keys", "Three keys", "20%", "img/keys.png", 199, {}, {}, "bundle.keys"};
    offer.boosters = {{"img/hammer.png", "3", "Hammers"}};
    offer.items = {{"android", "keys3", "Keys", "Three"}, {"ios", "keys3i", "Keys", "Three"}};
    return {"img/shop.png", {offer}};
}

// Each test gets a new fixture object, so the frames are loaded again and the set of seen types
// starts empty.
class WireFixture : public ::testing::Test {
protected:
    // The record reads the frame of its type to the sample and writes the sample to the frame's bytes.
    template <class R>
    void expectFrame(const R& sample) {
        SCOPED_TRACE(std::string(R::TYPE));
        const auto it = m_frames.find(std::string(R::TYPE));
        // A fatal check leaves only this helper, not the calling test, so the remaining records
        // are still compared after a type is not found.
        ASSERT_NE(it, m_frames.end());
        // Noted before the comparisons, so a record that reads or writes wrongly still counts as
        // covered and the final size check reports only frames that no record claimed.
        m_seen.insert(it->first);
        const platform::GameMessage message = platform::decodeFrame(it->second);
        EXPECT_EQ(read<R>(message), sample);
        // Comparing with the stored bytes, not with a second read, catches a mistake that reading
        // and writing share, such as two fields swapped in both.
        EXPECT_EQ(platform::encodeFrame(write(sample)), it->second);
        EXPECT_TRUE(MessageTable::matchesLayout(layout<R>(), message));
    }

    std::map<std::string, Bytes> m_frames = test::previousBuildFrames();
    std::set<std::string> m_seen;
};

TEST_F(WireFixture, TheRecordsReadAndWriteTheFramesOfThePreviousBuild) {
    // The game's requests.
    expectFrame(StartLevel{"Vellumar", 3});
    // The statistics mix whole numbers with 2.5 and 3e9, so ints and reals alternate within one
    // list.
    expectFrame(LevelPassed{"Vellumar", 3, 2, 900, {2, 2.5, 0, 7, 1, 0, 3e9, 4, 0, 0, 1, 2, 3, 4, 5, 6}});
    expectFrame(UpdatePlayerAchivements{"Vellumar", "a1", 3, true});
    expectFrame(SetPuzzle{"Vellumar", "p1", 2, 3, 1, "010101"});
    expectFrame(GetLeaderboard{"Vellumar", 4, {"11", "12", "99"}});
    expectFrame(GetLeaderboardChallenge{true, 5, {"11", "12", "99"}});
    expectFrame(AcceptUnlockGate{"g;1", "Vellumar", 18});
    expectFrame(AskGiftCoupons{"LiveResponse", "1", {"fb11", "fb12"}});
    expectFrame(ScheduleLifeNotification{2, 20});
    expectFrame(GetStuckedFriends{"Vellumar", {"fb11", "fb12"}});
    expectFrame(SendMessages{{{"200", "LiveResponse", "c0de"}}});
    expectFrame(RemoveMessages{{{"LiveRequest", 7}}});
    expectFrame(GetMessages{true});
    expectFrame(syncRequest());
    // The server's replies.
    expectFrame(syncAck());
    expectFrame(stats());
    expectFrame(GetPlayerAchivementsAck{{{"", {{"a1", 3, true}, {"a2", 1, false}}}}, {"a1"}, {{"Pellanland", 5}}});
    expectFrame(levels());
    expectFrame(GetPowerupsAck{1, 1, 1, 1});
    // Both scores are 400, and the entries must stay in the order given, not be sorted by id.
    expectFrame(GetLeaderboardAck{{{"200", 400}, {"100", 400}}});
    expectFrame(GetUnlockedBooksAck{{{"Vellumar", true, true, 1}, {"Pavina", false, true, 89}}});
    expectFrame(shop());
    expectFrame(GetChestsDataAck{{2, 0}});
    expectFrame(AcceptUnlockGatesAck{1, {"fb200"}});
    expectFrame(RequestCurrentGateAck{false, false, {KeySlot{true, "fb200"}, KeySlot{false, ""}, KeySlot{true, ""}}});
    expectFrame(GetMessagesAck{{{3, "fb200", "fb200;c0de", false, "LiveRequest"},
                                {4, "fb200", "fb200;hammer;beef", true, "PowerupRequest"}}});
    expectFrame(GetMessagesCountAck{1});
    // Seen types are all keys of the frame map, so equal sizes mean equal sets. A frame added to
    // the fixture fails here until a sample for its type is passed above.
    EXPECT_EQ(m_seen.size(), m_frames.size()) << "every frame of the fixture has its record";
}

} // namespace
