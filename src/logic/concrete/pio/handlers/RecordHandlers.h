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

// The replies that carry a record: each is read whole into its protocol record, then turned into the values its
// callback takes.
namespace zarrow {

// "getLevelsAck": a level record per level from 1, its statistics in the order of the level-statistics keys; a
// record with fewer statistics gives 0 for the missing ones, extra ones are ignored.
class GetLevelsHandler : public RecordReplyHandler<protocol::GetLevelsAck, const std::vector<LevelSummaryVO>&> {
protected:
    void received(Reply reply) override;
};

// "getPlayerMaxScoreAck": (best score, best level).
class GetPlayerMaxScoreHandler : public RecordReplyHandler<protocol::GetPlayerMaxScoreAck, double, double> {
protected:
    void received(Reply reply) override { answer(reply.score, reply.level); }
};

// "getSoundConfigAck": (music, effects), each "on" or "off".
class GetSoundHandler
    : public RecordReplyHandler<protocol::GetSoundConfigAck, const std::string&, const std::string&> {
protected:
    void received(Reply reply) override { answer(reply.music, reply.effects); }
};

// "getPlayerAchivementsAck": the regions' achievements, the new ones without empty ids and the levels won in a
// row without the entries of level -1.
class GetPlayerAchivementsHandler
    : public RecordReplyHandler<protocol::GetPlayerAchivementsAck, std::shared_ptr<AchivementsVO>> {
protected:
    void received(Reply reply) override;
};

// "getPowerupsAck": the four stocks under their booster keys.
class GetPowerupsHandler : public RecordReplyHandler<protocol::GetPowerupsAck, const PlayerPowerupsVO&> {
protected:
    void received(Reply reply) override;
};

// "getQuorCouponCodesAck": {canPlay, stars, minStarsForQuorShot, newShotCount, coupons}.
class QuorCouponsHandler : public RecordReplyHandler<protocol::GetQuorCouponCodesAck, const platform::ObjectValue&> {
protected:
    void received(Reply reply) override;
};

// "acceptUnlockGatesAck": the result and, unless it is -1, the list of the key texts that follow it (empty below
// 1). -1: this friend's key was already used for the gate; -2: the key is kept for the next gate.
class UnlockGatesHandler
    : public RecordReplyHandler<protocol::AcceptUnlockGatesAck, int32_t,
                                const std::optional<std::vector<std::string>>&> {
public:
    static constexpr int32_t KEY_ALREADY_USED = Reply::KEY_ALREADY_USED;
    static constexpr int32_t KEY_FOR_NEXT_GATE = Reply::KEY_FOR_NEXT_GATE;

protected:
    void received(Reply reply) override;
};

// "requestCurrentGateAck": open, ready to open and the three key slots.
class RequestCurrentGateHandler : public RecordReplyHandler<protocol::RequestCurrentGateAck, const CurrentGateVO&> {
protected:
    void received(Reply reply) override;
};

// "limitedTimeOfferAck": (seconds left, icon).
class LimitedTimeOfferHandler
    : public RecordReplyHandler<protocol::LimitedTimeOfferAck, int32_t, const std::string&> {
protected:
    void received(Reply reply) override { answer(reply.secondsLeft, reply.icon); }
};

// "getFyberRewardAck": a text and an int that no caller reads; the callback takes nothing.
class GetFyberRewardHandler : public RecordReplyHandler<protocol::GetFyberRewardAck> {
protected:
    void received(Reply) override { answer(); }
};

// "askGiftCouponsAck": entries {playerId, giftType, giftSubType, coupon} in reply order.
class GetGiftsCouponsHandler : public RecordReplyHandler<protocol::AskGiftCouponsAck, const platform::ObjectValue&> {
public:
    static platform::GameMessage createMessage(const std::string& giftType, const std::string& giftSubType,
                                               const std::vector<std::string>& playerIds) {
        return protocol::write(protocol::AskGiftCoupons{giftType, giftSubType, playerIds});
    }

protected:
    void received(Reply reply) override;
};

// "getUnlockedBooksAck": entries {name, unlocked, enabled, level}.
class GetUnlockedBooksHandler
    : public RecordReplyHandler<protocol::GetUnlockedBooksAck, const platform::ObjectValue&> {
protected:
    void received(Reply reply) override;
};

// "getPuzzlesAck": entries {id, data}.
class GetPuzzlesHandler : public RecordReplyHandler<protocol::GetPuzzlesAck, const platform::ObjectValue&> {
protected:
    void received(Reply reply) override;
};

// "getChestsDataAck": every field is the number of an opened chest; more than a level could hold make the reply
// faulty.
class GetChestsDataHandler : public RecordReplyHandler<protocol::GetChestsDataAck, const TreasureChestsVO&> {
protected:
    void received(Reply reply) override;
};

// "openChestAck": chest id, booster key and amount; no extra units.
class OpenChestHandler : public RecordReplyHandler<protocol::OpenChestAck, const TreasureRewardVO&> {
protected:
    void received(Reply reply) override;
};

// "getChallengeDataAck": (show winner, challenge number, level, end time, icon); the end time in seconds since
// 1970, -1 when no challenge runs.
class GetChallengeDataHandler
    : public RecordReplyHandler<protocol::GetChallengeDataAck, bool, int32_t, int32_t, int32_t, const std::string&> {
protected:
    void received(Reply reply) override {
        answer(reply.showWinner, reply.challengeNumber, reply.level, reply.endTime, reply.icon);
    }
};

} // namespace zarrow
