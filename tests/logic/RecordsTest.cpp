/*
 * Checks the small record classes the logic passes around: powerup counts, chests, level results,
 * stats, friend summaries and gates. Most tests build a record from literal values and read it
 * back, with attention to absent, malformed or out-of-range input. The fixture's `services` object
 * is the shared state: making a stats record writes lives and country into it, while gate records
 * must leave it alone. The tests that touch it therefore set or read it around each construction
 * and copy.
 */
#include "logic/FriendSummaryVO.h"
#include "logic/LevelSummaryVO.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/StatsVO.h"
#include "logic/TreasureChestsVO.h"
#include "logic/RecordValue.h"
#include "logic/CurrentGateVO.h"
#include "logic/GateSummaryValueObject.h"

#include "LogicTest.h"

#include <cmath>
#include <limits>

using namespace zarrow;

namespace {

using Keyhole = GateSummaryValueObject::Keyhole;

// Varies just the two values that a new stats record passes on to the services; the rest are fixed
// fillers. Calling it has that side effect even when the result is dropped.
StatsVO statsWithHearts(int32_t hearts, const std::string& country) {
    return StatsVO(1, "Pellanland", 0, 30, hearts, 0, 1200, 0, 0, 0, false, 1, 88, country, 0, {});
}

} // namespace

using Records = LogicTest;

TEST_F(Records, LookupsOfAbsentEntriesReadAsNothing) {
    const PlayerPowerupsVO powerups({{"hammer", 2}});
    EXPECT_EQ(powerups.getPowerupCount("hammer"), 2);
    EXPECT_EQ(powerups.getPowerupCount("timePowerup"), 0);

    TreasureChestsVO chests;
    chests.init({{2, false}, {4, true}});
    EXPECT_FALSE(chests.isChestOpened(2));
    EXPECT_TRUE(chests.isChestOpened(4));
    EXPECT_FALSE(chests.isChestOpened(7));
}

TEST_F(Records, LevelDataReadsAsWholeNumbers) {
    // The values are matched to keys by position. Cutting goes towards zero, so 7.9 gives 7 and
    // -2.5 gives -2, not -3.
    LevelSummaryVO level(3, 2, 900, {7.9, -2.5, std::numeric_limits<double>::quiet_NaN()});
    EXPECT_EQ(level.getData("comboScore"), 7);
    EXPECT_EQ(level.getData("createBombGems"), -2);
    EXPECT_EQ(level.getData("clearPavinaBubbles"), 0) << "not a number";
    EXPECT_EQ(level.getData("tilesCleared"), 0) << "not given";
    EXPECT_EQ(level.getData("no such key"), 0);
    level.setData("tilesCleared", 12);
    EXPECT_EQ(level.getData("tilesCleared"), 12);
    EXPECT_EQ(LevelSummaryVO::LEVEL_DATA().size(), 16u);
    EXPECT_EQ(LevelSummaryVO::LEVEL_DATA()[12], "freeMagicalObjectWidthVellumarGems");
}

TEST_F(Records, NumbersAreCutLikeTheRuntime) {
    // 4294967297 is 2^32 + 1 and wraps round to 1; 2147483648 is 2^31, one past the largest int32,
    // and wraps to the smallest.
    EXPECT_EQ(RecordValue::toInt32(4294967297.0), 1);
    EXPECT_EQ(RecordValue::toInt32(2147483648.0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(RecordValue::toInt32(-1.9), -1);
    EXPECT_EQ(RecordValue::toInt32(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(RecordValue::intOf("12"), 0) << "a text is no number";
}

TEST_F(Records, EveryNewStatsSetsTheCentralLivesAndCountry) {
    statsWithHearts(3, "ES");
    EXPECT_EQ(services->totalLifes(), 3);
    EXPECT_EQ(services->countryResidence(), "ES");
    const StatsVO kept = statsWithHearts(4, "FR");
    // Making `kept` set the total to 4. Zero is put in by hand so that a copy writing its hearts
    // again would show up as 4.
    services->setTotalLifes(0);
    const StatsVO copy = kept;
    EXPECT_EQ(services->totalLifes(), 0) << "a copy is not a new record";
}

TEST_F(Records, FriendSummaryComesBackFromItsObjectForm) {
    const FriendSummaryVO friendVO("http://p/1.jpg", "Ann", 1234, 17, "100042");
    EXPECT_EQ(FriendSummaryVO::fromObject(friendVO.toObject()), friendVO);
    EXPECT_EQ(friendVO.toObject().dump(),
              R"({"pictureUrl":"http://p/1.jpg","name":"Ann","score":1234,"level":17,"id":"100042"})");
    // A number where a text belongs reads as an empty text, and missing fields take their empty or
    // zero defaults.
    EXPECT_EQ(FriendSummaryVO::fromObject({{"name", 5}}), FriendSummaryVO("", "", 0, 0, ""));
}

// The key total is the makers' to set (the account, the gates adaptation, the stats reply); a record is a value.
TEST_F(Records, AGateSummaryChangesNoServiceAndItsListCountsItsKeys) {
    // Seven matches none of the sums these records can give, so a write from a constructor would
    // be noticed.
    services->setTotalKeys(7);
    const std::vector<Keyhole> keyholes = {{true, true}, {false, false}, {true, true}};
    const GateSummaryValueObject shut(1, GateSummaryValueObject::GATE_SMALL, false, true, 19, keyholes);
    const GateSummaryValueObject open(2, GateSummaryValueObject::GATE_BIG, true, false, 37, keyholes);
    const GateSummaryValueObject copy = shut;
    EXPECT_EQ(services->totalKeys(), 7) << "making or copying records changes no service";
    EXPECT_EQ(GateSummaryValueObject::keys({shut}), 2);
    EXPECT_EQ(GateSummaryValueObject::keys({shut, open}), 4) << "an open gate still counts";
    EXPECT_EQ(GateSummaryValueObject::keys({}), 0);
}

TEST_F(Records, AKeyholeCodeNamesAFriendAfterItsPrefix) {
    // The id is what follows "fb": "fb100042" gives "100042", and a bare "fb" gives an empty id.
    const CurrentGateVO gate(false, false, {{true, "fb100042"}, {true, "fb"}, {false, ""}, {true, std::nullopt}});
    EXPECT_EQ(gate.slots()[0].friendID(), "100042");
    EXPECT_EQ(gate.slots()[1].friendID(), "");
    EXPECT_EQ(gate.slots()[2].friendID(), "");
    // A slot without code is not a slot with an empty one.
    EXPECT_FALSE(gate.slots()[3].keyholeCode.has_value());
    EXPECT_TRUE(gate.slots()[2].keyholeCode.has_value());
    EXPECT_FALSE(gate.slots()[2].hasKey());
    EXPECT_TRUE(gate.slots()[0].hasKey());
}
