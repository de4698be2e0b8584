/*
 * Keeps the opened chests of a level as a text of numbers joined by commas and draws the reward
 * for a new one. Both public methods read that text through openedChests; openChest writes the
 * longer text back through the account before it draws, and a chest that is already listed yields
 * no reward.
 */
#include "logic/concrete/offline/entities/ChestsDataHelper.h"

#include "gameplay/core/util/BoosterType.h"
#include "logic/RecordValue.h"
#include "logic/concrete/offline/entities/Account.h"
#include "platform/core/RuntimeRandom.h"
#include "progress/ProgressXml.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zarrow {

namespace {

std::vector<std::string> openedChests(Account& account, const std::string& book, int32_t level) {
    const platform::ObjectValue* entry = account.getChests(book, level);
    if (!entry) return {};
    return RecordValue::splitAtComma(RecordValue::textOf(RecordValue::field(*entry, "data")));
}

} // namespace

TreasureChestsVO ChestsDataHelper::getChestsData(Account& account, const std::string& book, int32_t level) {
    std::vector<TreasureChestsVO::Entry> entries;
    for (const std::string& chest : openedChests(account, book, level))
        entries.push_back({ProgressXml::number(chest), true});
    TreasureChestsVO chests;
    chests.init(entries);
    return chests;
}

std::optional<TreasureRewardVO> ChestsDataHelper::openChest(Account& account, const std::string& book, int32_t level,
                                                            int32_t chest, int32_t rewardLimit) {
    const std::string index = std::to_string(chest);
    const platform::ObjectValue* entry = account.getChests(book, level);
    if (!entry) {
        account.setChests(book, level, index);
    } else {
        const std::vector<std::string> opened = openedChests(account, book, level);
        // Whole elements are compared, not the joined text, so chest 1 is not taken for opened
        // when the text is 12,13.
        if (std::find(opened.begin(), opened.end(), index) != opened.end()) return std::nullopt;
        account.setChests(book, level, RecordValue::textOf(RecordValue::field(*entry, "data")) + "," + index);
    }

    platform::RuntimeRandom& random = platform::RuntimeRandom::i();
    const auto& boosters = BoosterType::BOOSTERS_USED();
    // Picks index 0, 1 or 2; the minimum keeps it inside a list of one or two boosters.
    const size_t pick = std::min(static_cast<size_t>(std::floor(random.random() * 3)), boosters.size() - 1);
    const std::string& key = boosters[pick]->name();
    const double limit = std::max(rewardLimit, 0);
    // A draw of 0.5 with a limit of 5 gives floor(2.5) + 1 = 3; a limit of zero or less gives 1.
    const auto amount = static_cast<int32_t>(std::floor(random.random() * limit)) + 1;
    TreasureRewardVO reward;
    reward.init(chest, key, account.powerupStock(key) + amount, amount);
    return reward;
}

} // namespace zarrow
