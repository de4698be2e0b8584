#include "logic/concrete/pio/handlers/RecordHandlers.h"

#include "protocol/SyncMessages.h"

namespace zarrow {

using platform::GameMessage;
using platform::MessageReader;
using platform::ObjectValue;

namespace {

void expectEnd(const MessageReader& reader) {
    if (!reader.atEnd()) reader.fail("fields after the end");
}

// A statistic record may list more or fewer statistics than the keys; a cap keeps a hostile count small.
constexpr size_t MAX_STATISTICS = 64;

} // namespace

void GetLevelsHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const size_t n = r.readCount(3, sync::MAX_LEVELS);
    std::vector<LevelSummaryVO> levels;
    levels.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const int32_t stars = r.readNonNegative();
        if (stars > sync::MAX_STARS) r.fail("more than three stars");
        const int32_t score = r.readNonNegative();
        const size_t statistics = r.readCount(1, MAX_STATISTICS);
        std::vector<double> data;
        for (size_t s = 0; s < statistics; ++s) {
            const int32_t value = r.readInt();
            if (s < LevelSummaryVO::LEVEL_DATA().size()) data.push_back(value);
        }
        data.resize(LevelSummaryVO::LEVEL_DATA().size(), 0);
        levels.emplace_back(static_cast<int32_t>(k + 1), stars, score, data);
    }
    expectEnd(r);
    answer(levels);
}

void GetPlayerMaxScoreHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const int32_t score = r.readNonNegative();
    const int32_t level = r.readNonNegative();
    answer(static_cast<double>(score), static_cast<double>(level));
}

void GetSoundHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const std::string music = r.readText();
    const std::string effects = r.readText();
    answer(music, effects);
}

void GetPlayerAchivementsHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const std::vector<sync::Region> regions = sync::readRegionList(r);
    const std::vector<std::string> ids = sync::readTextList(r);
    const std::vector<sync::StreakEntry> streak = sync::readStreakList(r);
    expectEnd(r);
    std::vector<AchivementsVO::Region> vo;
    vo.reserve(regions.size());
    for (const sync::Region& region : regions) {
        AchivementsVO::Region entry{region.name, {}};
        for (const sync::Achievement& a : region.achievements) entry.achievements.emplace_back(a.id, a.progress, a.done);
        vo.push_back(std::move(entry));
    }
    std::vector<std::string> fresh;
    for (const std::string& id : ids)
        if (!id.empty()) fresh.push_back(id);
    std::vector<AchivementsVO::WonLevel> won;
    for (const sync::StreakEntry& entry : streak)
        if (entry.level != -1) won.push_back({entry.country, entry.level});
    answer(std::make_shared<AchivementsVO>(std::move(vo), std::move(fresh), std::move(won)));
}

void GetPowerupsHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    std::map<std::string, int32_t> counts;
    for (const char* key : {"hammer", "pavinaMachine", "movesPowerup", "timePowerup"}) counts[key] = r.readNonNegative();
    answer(PlayerPowerupsVO(std::move(counts)));
}

void QuorCouponsHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    ObjectValue coupons = ObjectValue::object();
    coupons["canPlay"] = r.readBool();
    coupons["stars"] = r.readNonNegative();
    coupons["minStarsForQuorShot"] = r.readNonNegative();
    coupons["newShotCount"] = r.readNonNegative();
    ObjectValue codes = ObjectValue::array();
    for (const std::string& code : sync::readTextList(r)) codes.push_back(code);
    coupons["coupons"] = std::move(codes);
    answer(coupons);
}

void UnlockGatesHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const int32_t result = r.readInt();
    if (result < KEY_FOR_NEXT_GATE) r.fail("a result below -2");
    std::optional<std::vector<std::string>> data;
    if (result != KEY_ALREADY_USED) {
        data.emplace();
        if (result > 0) {
            // The count is the result itself; it must fit the fields the message holds.
            if (static_cast<size_t>(result) > r.left()) r.fail("a result beyond the fields left");
            for (int32_t k = 0; k < result; ++k) data->push_back(r.readText());
        }
    }
    expectEnd(r);
    answer(result, data);
}

void RequestCurrentGateHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const bool open = r.readBool();
    const bool ready = r.readBool();
    // Up to three slots of a visibility and a code; a code field that is no text is a slot without code, and an
    // answer with fewer slots keeps those it has.
    std::vector<CurrentGateVO::Slot> slots;
    while (slots.size() < 3 && r.left() >= 2) {
        CurrentGateVO::Slot slot;
        slot.visible = r.readBool();
        const platform::MessageField& code = message.at(r.position());
        if (std::holds_alternative<std::string>(code)) slot.keyholeCode = r.readText();
        else if (std::holds_alternative<bool>(code)) r.readBool();
        else r.readNumber();
        slots.push_back(std::move(slot));
    }
    answer(CurrentGateVO(open, ready, std::move(slots)));
}

void LimitedTimeOfferHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const int32_t seconds = r.readInt();
    const std::string icon = r.readText();
    answer(seconds, icon);
}

void GetFyberRewardHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    r.readText();
    r.readInt();
    answer();
}

GameMessage GetGiftsCouponsHandler::createMessage(const std::string& giftType, const std::string& giftSubType,
                                                  const std::vector<std::string>& playerIds) {
    GameMessage m("askGiftCoupons");
    m.add(giftType).add(giftSubType).add(static_cast<int32_t>(playerIds.size()));
    for (const std::string& id : playerIds) m.add(id);
    return m;
}

void GetGiftsCouponsHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const size_t n = r.readCount(4, sync::MAX_LIST);
    ObjectValue gifts = ObjectValue::array();
    for (size_t k = 0; k < n; ++k) {
        ObjectValue gift = ObjectValue::object();
        for (const char* key : {"playerId", "giftType", "giftSubType", "coupon"}) gift[key] = r.readText();
        gifts.push_back(std::move(gift));
    }
    answer(gifts);
}

void GetUnlockedBooksHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const size_t n = r.readCount(4, sync::MAX_LIST);
    ObjectValue books = ObjectValue::array();
    for (size_t k = 0; k < n; ++k) {
        ObjectValue book = ObjectValue::object();
        book["name"] = r.readText();
        book["unlocked"] = r.readBool();
        book["enabled"] = r.readBool();
        book["level"] = r.readNonNegative();
        books.push_back(std::move(book));
    }
    answer(books);
}

void GetPuzzlesHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    ObjectValue puzzles = ObjectValue::array();
    for (const sync::Puzzle& puzzle : sync::readPuzzleList(r)) puzzles.push_back({{"id", puzzle.id}, {"data", puzzle.data}});
    answer(puzzles);
}

void GetChestsDataHandler::deliver(const GameMessage& message) {
    if (message.size() > MAX_CHESTS) MessageReader(message, MAX_CHESTS).fail("more chests than a level holds");
    MessageReader r(message);
    std::vector<TreasureChestsVO::Entry> opened;
    while (!r.atEnd()) opened.push_back({r.readInt(), true});
    TreasureChestsVO chests;
    chests.init(opened);
    answer(chests);
}

void OpenChestHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const int32_t chest = r.readInt();
    const std::string booster = r.readText();
    const int32_t amount = r.readNonNegative();
    TreasureRewardVO reward;
    reward.init(chest, booster, amount, 0);
    answer(reward);
}

void GetChallengeDataHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const bool showWinner = r.readBool();
    const int32_t number = r.readInt();
    const int32_t level = r.readInt();
    const int32_t endTime = r.readInt();
    if (endTime < -1) r.fail("an end time below -1");
    const std::string icon = r.readText();
    answer(showWinner, number, level, endTime, icon);
}

} // namespace zarrow
