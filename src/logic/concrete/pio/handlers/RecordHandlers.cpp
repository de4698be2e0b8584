/*
 * Converts parsed replies into the value objects or generic objects that the game's callbacks
 * take. Each received gets its reply by value, moves or copies the fields over, and ends in one
 * answer call. The handlers keep no state between replies, so the order in which replies arrive
 * does not matter here.
 */
#include "logic/concrete/pio/handlers/RecordHandlers.h"

#include <algorithm>

namespace zarrow {

using platform::ObjectValue;

void GetLevelsHandler::received(Reply reply) {
    const size_t keys = LevelSummaryVO::LEVEL_DATA().size();
    std::vector<LevelSummaryVO> levels;
    levels.reserve(reply.levels.size());
    for (size_t k = 0; k < reply.levels.size(); ++k) {
        const protocol::LevelStatistics& level = reply.levels[k];
        // Fits the statistics to the known keys: with 5 keys, 3 received values are followed by
        // two zeros, and of 8 received values the first 5 are kept.
        const size_t known = std::min(keys, level.statistics.size());
        std::vector<double> data(level.statistics.begin(), level.statistics.begin() + known);
        data.resize(keys, 0);
        // The reply carries no level number that is used here; the position gives it, so the first
        // entry is level 1.
        levels.emplace_back(static_cast<int32_t>(k + 1), level.stars, level.score, data);
    }
    answer(levels);
}

void GetPlayerAchivementsHandler::received(Reply reply) {
    std::vector<AchivementsVO::Region> regions;
    regions.reserve(reply.regions.size());
    for (sync::Region& region : reply.regions) {
        AchivementsVO::Region entry{std::move(region.name), {}};
        for (const sync::Achievement& a : region.achievements)
            entry.achievements.emplace_back(a.id, a.progress, a.done);
        regions.push_back(std::move(entry));
    }
    std::vector<std::string> fresh;
    // Empty ids are dropped, so an entry without text does not count as a new achievement.
    for (std::string& id : reply.newAchievements)
        if (!id.empty()) fresh.push_back(std::move(id));
    std::vector<AchivementsVO::WonLevel> won;
    for (sync::StreakEntry& entry : reply.streak)
        if (entry.level != -1) won.push_back({std::move(entry.country), entry.level});
    answer(std::make_shared<AchivementsVO>(std::move(regions), std::move(fresh), std::move(won)));
}

void GetPowerupsHandler::received(Reply reply) {
    // The reply's fields get the names under which the game looks up its boosters, so machine is
    // found as pavinaMachine.
    answer(PlayerPowerupsVO({{"hammer", reply.hammer},
                             {"pavinaMachine", reply.machine},
                             {"movesPowerup", reply.moves},
                             {"timePowerup", reply.time}}));
}

void QuorCouponsHandler::received(Reply reply) {
    ObjectValue coupons = ObjectValue::object();
    coupons["canPlay"] = reply.canPlay;
    coupons["stars"] = reply.stars;
    coupons["minStarsForQuorShot"] = reply.minStarsForQuorShot;
    coupons["newShotCount"] = reply.newShotCount;
    coupons["coupons"] = std::move(reply.coupons);
    answer(coupons);
}

void UnlockGatesHandler::received(Reply reply) {
    std::optional<std::vector<std::string>> keys;
    // For a key already used the callback gets no list at all; for other results it gets one, even
    // if it is empty. A caller has to test the optional before reading it.
    if (reply.result != KEY_ALREADY_USED) keys = std::move(reply.keys);
    answer(reply.result, keys);
}

void RequestCurrentGateHandler::received(Reply reply) {
    std::vector<CurrentGateVO::Slot> slots;
    // Slots that are not visible are passed on too, so positions match those in the reply.
    for (protocol::KeySlot& slot : reply.slots) slots.push_back({slot.visible, std::move(slot.keyholeCode)});
    answer(CurrentGateVO(reply.open, reply.isReadyToOpen, std::move(slots)));
}

void GetGiftsCouponsHandler::received(Reply reply) {
    ObjectValue gifts = ObjectValue::array();
    for (protocol::GiftCoupon& gift : reply.coupons)
        gifts.push_back({{"playerId", std::move(gift.playerId)},
                         {"giftType", std::move(gift.giftType)},
                         {"giftSubType", std::move(gift.giftSubType)},
                         {"coupon", std::move(gift.coupon)}});
    answer(gifts);
}

void GetUnlockedBooksHandler::received(Reply reply) {
    ObjectValue books = ObjectValue::array();
    for (sync::UnlockedBook& book : reply.books)
        books.push_back({{"name", std::move(book.name)},
                         {"unlocked", book.unlocked},
                         {"enabled", book.enabled},
                         {"level", book.level}});
    answer(books);
}

void GetPuzzlesHandler::received(Reply reply) {
    ObjectValue puzzles = ObjectValue::array();
    for (sync::Puzzle& puzzle : reply.puzzles)
        puzzles.push_back({{"id", std::move(puzzle.id)}, {"data", std::move(puzzle.data)}});
    answer(puzzles);
}

void GetChestsDataHandler::received(Reply reply) {
    std::vector<TreasureChestsVO::Entry> opened;
    opened.reserve(reply.opened.size());
    // The reply lists only the opened chests, hence the constant flag: 2 and 5 become {2, true}
    // and {5, true}, and other chests get no entry.
    for (int32_t chest : reply.opened) opened.push_back({chest, true});
    TreasureChestsVO chests;
    chests.init(opened);
    answer(chests);
}

void OpenChestHandler::received(Reply reply) {
    TreasureRewardVO reward;
    reward.init(reply.chest, std::move(reply.booster), reply.amount, 0);
    answer(reward);
}

} // namespace zarrow
