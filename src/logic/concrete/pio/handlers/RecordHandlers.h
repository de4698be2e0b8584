#pragma once

#include "logic/AchivementsVO.h"
#include "logic/CurrentGateVO.h"
#include "logic/LevelSummaryVO.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/TreasureChestsVO.h"
#include "logic/TreasureRewardVO.h"
#include "logic/concrete/pio/handlers/ReplyHandler.h"
#include "platform/object/ObjectValue.h"

#include <optional>
#include <string>
#include <vector>

// The replies that carry a record: each reads its fields by position, checked, into the record its callback takes.
namespace zarrow {

// "getLevelsAck": a level record per level from 1, its statistics in the order of the level-statistics keys; a
// record with fewer statistics gives 0 for the missing ones, extra ones are ignored.
class GetLevelsHandler : public PendingReplyHandler<const std::vector<LevelSummaryVO>&> {
public:
    GetLevelsHandler() : PendingReplyHandler("getLevelsAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getPlayerMaxScoreAck": (best score, best level).
class GetPlayerMaxScoreHandler : public PendingReplyHandler<double, double> {
public:
    GetPlayerMaxScoreHandler() : PendingReplyHandler("getPlayerMaxScoreAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getSoundConfigAck": (music, effects), each "on" or "off".
class GetSoundHandler : public PendingReplyHandler<const std::string&, const std::string&> {
public:
    GetSoundHandler() : PendingReplyHandler("getSoundConfigAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getPlayerAchivementsAck": the regions' achievements, the new ones without empty ids and the levels won in a
// row without the entries of level -1.
class GetPlayerAchivementsHandler : public PendingReplyHandler<std::shared_ptr<AchivementsVO>> {
public:
    GetPlayerAchivementsHandler() : PendingReplyHandler("getPlayerAchivementsAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getPowerupsAck": the four stocks under their booster keys.
class GetPowerupsHandler : public PendingReplyHandler<const PlayerPowerupsVO&> {
public:
    GetPowerupsHandler() : PendingReplyHandler("getPowerupsAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getQuorCouponCodesAck": {canPlay, stars, minStarsForQuorShot, newShotCount, coupons}.
class QuorCouponsHandler : public PendingReplyHandler<const platform::ObjectValue&> {
public:
    QuorCouponsHandler() : PendingReplyHandler("getQuorCouponCodesAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "acceptUnlockGatesAck": the result and, unless it is -1, that many texts (none below 1). -1: this friend's key
// was already used for the gate; -2: the key is kept for the next gate.
class UnlockGatesHandler : public PendingReplyHandler<int32_t, const std::optional<std::vector<std::string>>&> {
public:
    static constexpr int32_t KEY_ALREADY_USED = -1;
    static constexpr int32_t KEY_FOR_NEXT_GATE = -2;

    UnlockGatesHandler() : PendingReplyHandler("acceptUnlockGatesAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "requestCurrentGateAck": open, ready to open and the three key slots.
class RequestCurrentGateHandler : public PendingReplyHandler<const CurrentGateVO&> {
public:
    RequestCurrentGateHandler() : PendingReplyHandler("requestCurrentGateAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "limitedTimeOfferAck": (seconds left, icon).
class LimitedTimeOfferHandler : public PendingReplyHandler<int32_t, const std::string&> {
public:
    LimitedTimeOfferHandler() : PendingReplyHandler("limitedTimeOfferAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getFyberRewardAck": a text and an int that no caller reads; the callback takes nothing.
class GetFyberRewardHandler : public PendingReplyHandler<> {
public:
    GetFyberRewardHandler() : PendingReplyHandler("getFyberRewardAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "askGiftCouponsAck": entries {playerId, giftType, giftSubType, coupon} in reply order.
class GetGiftsCouponsHandler : public PendingReplyHandler<const platform::ObjectValue&> {
public:
    GetGiftsCouponsHandler() : PendingReplyHandler("askGiftCouponsAck") {}
    static platform::GameMessage createMessage(const std::string& giftType, const std::string& giftSubType,
                                               const std::vector<std::string>& playerIds);

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getUnlockedBooksAck": entries {name, unlocked, enabled, level}.
class GetUnlockedBooksHandler : public PendingReplyHandler<const platform::ObjectValue&> {
public:
    GetUnlockedBooksHandler() : PendingReplyHandler("getUnlockedBooksAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getPuzzlesAck": entries {id, data}.
class GetPuzzlesHandler : public PendingReplyHandler<const platform::ObjectValue&> {
public:
    GetPuzzlesHandler() : PendingReplyHandler("getPuzzlesAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getChestsDataAck": every field is the number of an opened chest.
class GetChestsDataHandler : public PendingReplyHandler<const TreasureChestsVO&> {
public:
    // More chests than a level could hold make the reply faulty.
    static constexpr size_t MAX_CHESTS = 64;

    GetChestsDataHandler() : PendingReplyHandler("getChestsDataAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "openChestAck": chest id, booster key and amount; no extra units.
class OpenChestHandler : public PendingReplyHandler<const TreasureRewardVO&> {
public:
    OpenChestHandler() : PendingReplyHandler("openChestAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

// "getChallengeDataAck": (show winner, challenge number, level, end time, icon); the end time in seconds since
// 1970, -1 when no challenge runs.
class GetChallengeDataHandler
    : public PendingReplyHandler<bool, int32_t, int32_t, int32_t, const std::string&> {
public:
    GetChallengeDataHandler() : PendingReplyHandler("getChallengeDataAck") {}

protected:
    void deliver(const platform::GameMessage& message) override;
};

} // namespace zarrow
