#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class AchivementsVO;
class CurrentGateVO;
class FriendSummaryVO;
class FriendVO;
class LevelSummaryVO;
class PIOMessagesHandler;
class PIOPayments;
class PlatformFacade;
class PlayerPowerupsVO;
class StatsVO;
class TreasureChestsVO;
class TreasureRewardVO;

// Options of the reads that can wait for the server: forceOnline answers only after a synchronisation (whatever
// its outcome); synchronize false asks for none.
struct LogicOptions {
    bool forceOnline = false;
    std::optional<bool> synchronize;
};

// The one interface through which the game reaches player data and the game server. Results come through
// callbacks, never as return values (except the getters), and a callback may run before the call returns, at the
// next frame, after a synchronisation or when a server reply arrives. Plain server objects travel as object
// values. An operation a subclass does not override throws std::logic_error " must implement method <name>()".
class LogicFacade {
public:
    using Callback = std::function<void()>;
    using ErrorHandler = std::function<void(const std::string&)>;
    using BoolCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(const std::string&)>;
    using TextsCallback = std::function<void(const std::vector<std::string>&)>;
    using ObjectCallback = std::function<void(const platform::ObjectValue&)>;
    using StatsCallback = std::function<void(const StatsVO&)>;
    using LevelsCallback = std::function<void(const std::vector<LevelSummaryVO>&)>;
    using PowerupsCallback = std::function<void(const PlayerPowerupsVO&)>;
    using RankingCallback = std::function<void(const std::vector<FriendSummaryVO>&, int32_t myIndex)>;
    using FriendsCallback = std::function<void(const std::vector<FriendVO>&)>;
    using FriendSummariesCallback = std::function<void(const std::vector<FriendSummaryVO>&)>;
    using MaxScoreCallback = std::function<void(double bestScore, double playedLevels)>;
    using AchivementsCallback = std::function<void(std::shared_ptr<AchivementsVO>)>;
    using SoundCallback = std::function<void(const std::string& music, const std::string& effects)>;
    using UnlockGateCallback =
        std::function<void(int32_t result, const std::optional<std::vector<std::string>>& data)>;
    using CurrentGateCallback = std::function<void(const CurrentGateVO&)>;
    using ShopItemsCallback = std::function<void(const std::string& imagePath, const platform::ObjectValue& offers)>;
    using ChestsCallback = std::function<void(const TreasureChestsVO&)>;
    using RewardCallback = std::function<void(const TreasureRewardVO&)>;
    using OfferCallback = std::function<void(int32_t secondsLeft, const std::string& icon)>;
    using ChallengeDataCallback = std::function<void(bool showWinner, int32_t challengeNumber, int32_t level,
                                                     int32_t endTime, const std::string& icon)>;
    struct ChallengeReward {
        int32_t units = 0;
        std::string boosterKey;
    };
    using ChallengeRankingCallback = std::function<void(const std::vector<FriendSummaryVO>&, int32_t myIndex,
                                                        const std::optional<ChallengeReward>& reward)>;
    // A listener the server worker calls on its own; it is known by the pointer.
    using SecondaryHandler = std::shared_ptr<const std::function<void()>>;
    using FriendIds = std::vector<std::string>;

    virtual ~LogicFacade() = default;

    // ---- connection and life cycle ----
    // The server worker has joined its room and the connection monitor reports a network.
    virtual bool connected() const { notImplemented("connected"); }
    virtual void init(Callback onReady, ErrorHandler onError) { notImplemented("init"); }
    virtual void disconnect() { notImplemented("disconnect"); }
    virtual void update() { notImplemented("update"); }
    virtual void synchronizeData(Callback onOk = nullptr, Callback onError = nullptr) {
        notImplemented("synchronizeData");
    }
    virtual void performReconnection(Callback onOk, Callback onError) { notImplemented("performReconnection"); }
    virtual void keepAlive(Callback onOk, ErrorHandler onError) { notImplemented("keepAlive"); }
    virtual std::shared_ptr<PlatformFacade> getPlatformFacade() const { notImplemented("getPlatformFacade"); }
    // None before the first room join.
    virtual std::shared_ptr<PIOPayments> payments() const { notImplemented("payments"); }
    virtual std::shared_ptr<PIOMessagesHandler> persistentMessagesHandler() const {
        notImplemented("persistentMessagesHandler");
    }
    virtual std::string getUserID() const { notImplemented("getUserID"); }
    virtual void reportException(const std::string& source, const std::string& error) {
        notImplemented("reportException");
    }
    virtual void log(const std::string& text) { notImplemented("log"); }
    virtual void cheat(const std::string& book, const std::string& text, TextCallback callback) {
        notImplemented("cheat");
    }

    // ---- lives, stats and levels (levels from 1) ----
    virtual void getStats(const std::string& book, StatsCallback callback, LogicOptions options = {}) {
        notImplemented("getStats");
    }
    // Answers whether the level may start; starting takes a life.
    virtual void startLevel(const std::string& book, int32_t level, BoolCallback callback) {
        notImplemented("startLevel");
    }
    // Returns the life a started level took when that level could not be played at all.
    virtual void giveBackLife(Callback callback = nullptr) {
        if (callback) callback();
    }
    // levelData: the 16 counters in LevelSummaryVO::LEVEL_DATA order.
    virtual void finishLevel(const std::string& book, int32_t level, int32_t stars, int32_t score,
                             const std::vector<double>& levelData, Callback callback) {
        notImplemented("finishLevel");
    }
    virtual void getLevelsData(const std::string& book, LevelsCallback callback) { notImplemented("getLevelsData"); }
    virtual void getPlayerMaxScore(const std::string& book, MaxScoreCallback callback) {
        notImplemented("getPlayerMaxScore");
    }

    // ---- boosters (keyed by BoosterType names) ----
    virtual void getPlayerPowerups(PowerupsCallback callback, LogicOptions options = {}) {
        notImplemented("getPlayerPowerups");
    }
    virtual void setPlayerPowerups(const std::string& boosterKey, int32_t amount, Callback callback = nullptr) {
        notImplemented("setPlayerPowerups");
    }
    virtual void consumePowerup(const std::string& boosterKey, BoolCallback callback) {
        notImplemented("consumePowerup");
    }

    // ---- sound and tutorials ----
    virtual void getSoundData(SoundCallback callback) { notImplemented("getSoundData"); }
    virtual void setSoundData(const std::string& music, const std::string& effects, Callback callback) {
        notImplemented("setSoundData");
    }
    virtual void getShownTutorials(TextsCallback callback) { notImplemented("getShownTutorials"); }
    virtual void adviseTutorialShown(const std::string& tutorialId, Callback callback) {
        notImplemented("adviseTutorialShown");
    }

    // ---- achievements and streaks ----
    virtual void getPlayerAchivements(const std::string& book, AchivementsCallback callback) {
        notImplemented("getPlayerAchivements");
    }
    virtual void updatePlayerAchivements(const std::string& book, const std::string& id, int32_t progress, bool done,
                                         Callback callback = nullptr) {
        notImplemented("updatePlayerAchivements");
    }
    virtual void removePlayerNewAchivements(const std::string& book, const std::string& id,
                                            Callback callback = nullptr) {
        notImplemented("removePlayerNewAchivements");
    }
    // An achievement's collection: it leaves the book's new list and its reward joins the stock, then the
    // callback. The two steps by default; a facade with one store makes them one write.
    virtual void collectAchievement(const std::string& book, const std::string& id, const std::string& boosterKey,
                                    int32_t units, Callback callback) {
        removePlayerNewAchivements(book, id, [this, boosterKey, units, callback] {
            setPlayerPowerups(boosterKey, units, callback);
        });
    }
    // Level -1 ends the streak; a level above 0 extends it.
    virtual void updateLevelsWonInARow(const std::string& book, const std::string& country, int32_t level,
                                       Callback callback = nullptr) {
        notImplemented("updateLevelsWonInARow");
    }

    // ---- books and puzzles ----
    // Entries {name, unlocked, enabled, level}.
    virtual void getUnlockedBooks(ObjectCallback callback) { notImplemented("getUnlockedBooks"); }
    virtual void setBookCompleted(const std::string& book, Callback callback = nullptr) {
        notImplemented("setBookCompleted");
    }
    virtual void getBooksCompleted(TextsCallback callback) { notImplemented("getBooksCompleted"); }
    // Entries {id, data}.
    virtual void getPuzzles(const std::string& book, ObjectCallback callback) { notImplemented("getPuzzles"); }
    virtual void setPuzzleUpdate(const std::string& book, const std::string& puzzleId, int32_t rows, int32_t columns,
                                 int32_t enabled, const std::string& board, Callback callback = nullptr) {
        notImplemented("setPuzzleUpdate");
    }

    // ---- treasure chests ----
    virtual void getChestsData(const std::string& book, int32_t level, ChestsCallback callback) {
        notImplemented("getChestsData");
    }
    virtual void openChest(const std::string& book, int32_t level, int32_t chest, int32_t largestReward,
                           RewardCallback callback) {
        notImplemented("openChest");
    }

    // ---- star minigame ----
    // The object {canPlay, stars, minStarsForQuorShot, newShotCount, coupons}.
    virtual void getQuorCouponCodes(const std::string& book, ObjectCallback callback) {
        notImplemented("getQuorCouponCodes");
    }
    // Answers the booster key won.
    virtual void consumeCoupon(const std::string& book, const std::string& coupon, TextCallback callback) {
        notImplemented("consumeCoupon");
    }

    // ---- store items and offers ----
    virtual void updateItem(const std::string& itemId, Callback callback) { notImplemented("updateItem"); }
    // A purchase the inventory does not show yet, by its item and the order id the payment vault credited.
    virtual void forceItem(const std::string& itemId, const std::string& orderId, Callback callback) {
        notImplemented("forceItem");
    }
    virtual void getShopItems(const std::string& shopType, const std::string& platform, ShopItemsCallback callback) {
        notImplemented("getShopItems");
    }
    virtual void specialOffer(BoolCallback callback) { notImplemented("specialOffer"); }
    virtual void whaleOffer(BoolCallback callback) { notImplemented("whaleOffer"); }
    virtual void limitedTimeOffer(OfferCallback callback) { notImplemented("limitedTimeOffer"); }
    virtual void addUpdateItemSecondaryHandler(SecondaryHandler listener) {
        notImplemented("addUpdateItemSecondaryHandler");
    }
    virtual void removeUpdateItemSecondaryHandler(SecondaryHandler listener) {
        notImplemented("removeUpdateItemSecondaryHandler");
    }
    virtual void addLevelPassedSecondaryHandler(SecondaryHandler listener) {
        notImplemented("addLevelPassedSecondaryHandler");
    }
    virtual void removeLevelPassedSecondaryHandler(SecondaryHandler listener) {
        notImplemented("removeLevelPassedSecondaryHandler");
    }

    // ---- friends, gifts and requests ----
    virtual void requestLives(const FriendIds& friendIds, Callback callback) { notImplemented("requestLives"); }
    virtual void requestKeysGate(const FriendIds& friendIds, Callback callback) { notImplemented("requestKeysGate"); }
    virtual void requestPowerups(const std::string& book, Callback callback) { notImplemented("requestPowerups"); }
    virtual void acceptLife(const std::string& messageData, Callback callback) { notImplemented("acceptLife"); }
    virtual void acceptPowerup(const std::string& messageData, Callback callback) {
        notImplemented("acceptPowerup");
    }
    virtual void acceptUnlockGate(const std::string& messageData, const std::string& book, int32_t currentLevel,
                                  UnlockGateCallback callback) {
        notImplemented("acceptUnlockGate");
    }
    virtual void getLeaderboard(const std::string& book, int32_t level, RankingCallback callback) {
        notImplemented("getLeaderboard");
    }
    virtual void cancelLeaderboardRequest() { notImplemented("cancelLeaderboardRequest"); }
    virtual void getFriendsProgress(const std::string& book, FriendsCallback onPlatformFriends,
                                    FriendSummariesCallback callback) {
        notImplemented("getFriendsProgress");
    }
    virtual void mergeAccount(const std::string& socialId, Callback callback) { notImplemented("mergeAccount"); }
    virtual void giftToFriend(const std::string& recipientId, const std::string& coupon, const std::string& giftType,
                              const std::string& giftSubtype, Callback callback) {
        notImplemented("giftToFriend");
    }
    // Entries {playerId, giftType, giftSubType, coupon}.
    virtual void getGiftsCoupons(const std::string& giftType, const std::string& giftSubtype,
                                 const FriendIds& playerIds, ObjectCallback callback) {
        notImplemented("getGiftsCoupons");
    }
    virtual void sendHelp(const std::string& book, const FriendIds& friendIds, Callback callback) {
        notImplemented("sendHelp");
    }
    // Entries {id, stuckedLevel, daysStucked, name, picture}.
    virtual void getStuckedFriends(const std::string& book, ObjectCallback callback) {
        notImplemented("getStuckedFriends");
    }
    virtual void getCountryResidence(TextCallback callback) { notImplemented("getCountryResidence"); }

    // ---- gates ----
    virtual void requestOpenGate(const std::string& book, int32_t gateId, Callback callback) {
        notImplemented("requestOpenGate");
    }
    virtual void requestCurrentGate(const std::string& book, int32_t gateId, CurrentGateCallback callback) {
        notImplemented("requestCurrentGate");
    }
    virtual void getPotentialKeyRequestees(const FriendIds& friendIds, TextsCallback callback) {
        notImplemented("getPotentialKeyRequestees");
    }

    // ---- weekly challenge ----
    virtual void finishChallengeLevel(int32_t challengeNumber, int32_t level, int32_t score, Callback callback) {
        notImplemented("finishChallengeLevel");
    }
    // endTime: seconds since 1970, or -1.
    virtual void getChallengeData(ChallengeDataCallback callback) { notImplemented("getChallengeData"); }
    virtual void getLeaderboardChallenge(bool finished, int32_t challengeNumber, ChallengeRankingCallback callback) {
        notImplemented("getLeaderboardChallenge");
    }

    // ---- mail, ads and notifications ----
    virtual void isEligibleForInterstitial(const std::string& text, int32_t first, int32_t second,
                                           BoolCallback callback) {
        notImplemented("isEligibleForInterstitial");
    }
    virtual void emailSubscribe(const std::string& email, const std::string& firstName, const std::string& lastName,
                                const std::string& gender, const std::string& platform, const std::string& birthday,
                                BoolCallback callback) {
        notImplemented("emailSubscribe");
    }
    virtual void isEmailSubscribed(const std::string& email, BoolCallback callback) {
        notImplemented("isEmailSubscribed");
    }
    virtual void getFyberReward(const std::string& text, Callback callback) { notImplemented("getFyberReward"); }
    virtual void scheduleLifeNotification(int32_t lives, int32_t minutesPerLife) {
        notImplemented("scheduleLifeNotification");
    }
    virtual void scheduleNoPlayedNotifications() { notImplemented("scheduleNoPlayedNotifications"); }

protected:
    [[noreturn]] static void notImplemented(const char* method);
};

} // namespace zarrow
