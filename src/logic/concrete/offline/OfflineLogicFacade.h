#pragma once

#include "logic/LogicFacade.h"
#include "logic/concrete/offline/OnlineData.h"
#include "logic/concrete/offline/entities/Account.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

// The installed logic facade: player data is answered from the local account without waiting for the network,
// and every change asks the online data for a synchronisation; what only the server can answer goes to the
// server worker while it is connected and otherwise reports its connection error to the handler given to init.
// Every request's callback runs at most once, and the ones that wait for a synchronisation run once it ends.
class OfflineLogicFacade : public LogicFacade {
public:
    static constexpr int32_t MAX_LIVES = 5;

    // `userID` gives the authenticator's user id; `workerFactory` builds the server workers.
    explicit OfflineLogicFacade(OnlineData::WorkerFactory workerFactory = nullptr,
                                std::function<std::string()> userID = nullptr);

    Account& account() { return *m_account; }
    OnlineData& onlineData() { return *m_onlineData; }

    // ---- connection and life cycle ----
    bool connected() const override;
    void init(Callback onReady, ErrorHandler onError) override;
    void disconnect() override;
    void update() override;
    void synchronizeData(Callback onOk = nullptr, Callback onError = nullptr) override;
    void performReconnection(Callback onOk, Callback onError) override;
    void keepAlive(Callback onOk, ErrorHandler onError) override;
    std::shared_ptr<PlatformFacade> getPlatformFacade() const override;
    std::shared_ptr<PIOPayments> payments() const override;
    std::shared_ptr<PIOMessagesHandler> persistentMessagesHandler() const override;
    std::string getUserID() const override;
    void reportException(const std::string& source, const std::string& error) override;
    void log(const std::string& text) override;
    void cheat(const std::string& book, const std::string& text, TextCallback callback) override;

    // ---- lives, stats and levels ----
    // Answers at the next frame, after regenerating lives and sending STATS_UPDATED; then asks for a
    // synchronisation unless options.synchronize is false. With forceOnline, answers once a synchronisation ends.
    void getStats(const std::string& book, StatsCallback callback, LogicOptions options = {}) override;
    // Answer at once, then a synchronisation (none when no life was left to start with).
    void startLevel(const std::string& book, int32_t level, BoolCallback callback) override;
    // A level that is neither played nor the next one throws std::out_of_range and changes nothing.
    void finishLevel(const std::string& book, int32_t level, int32_t stars, int32_t score,
                     const std::vector<double>& levelData, Callback callback) override;
    void getLevelsData(const std::string& book, LevelsCallback callback) override;
    void getPlayerMaxScore(const std::string& book, MaxScoreCallback callback) override;

    // ---- boosters ----
    // Answered at once; reads and uses ask for a synchronisation, grants wait for the next one.
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions options = {}) override;
    void setPlayerPowerups(const std::string& boosterKey, int32_t amount, Callback callback = nullptr) override;
    void consumePowerup(const std::string& boosterKey, BoolCallback callback) override;

    // ---- sound and tutorials: answered at once, then a synchronisation; setSoundData never answers ----
    void getSoundData(SoundCallback callback) override;
    void setSoundData(const std::string& music, const std::string& effects, Callback callback) override;
    void getShownTutorials(TextsCallback callback) override;
    void adviseTutorialShown(const std::string& tutorialId, Callback callback) override;

    // ---- achievements and streaks: answered at once; only the streak asks for a synchronisation ----
    void getPlayerAchivements(const std::string& book, AchivementsCallback callback) override;
    void updatePlayerAchivements(const std::string& book, const std::string& id, int32_t progress, bool done,
                                 Callback callback = nullptr) override;
    void giveBackLife(Callback callback = nullptr) override;
    // One save: a collection interrupted half-way would drop the reward or give it twice.
    void collectAchievement(const std::string& book, const std::string& id, const std::string& boosterKey,
                            int32_t units, Callback callback) override;
    void removePlayerNewAchivements(const std::string& book, const std::string& id,
                                    Callback callback = nullptr) override;
    void updateLevelsWonInARow(const std::string& book, const std::string& country, int32_t level,
                               Callback callback = nullptr) override;

    // ---- books, puzzles and chests: answered at once, except the two saves, which answer once the
    // synchronisation they ask for ends; a chest opened before gives no answer ----
    void getUnlockedBooks(ObjectCallback callback) override;
    void setBookCompleted(const std::string& book, Callback callback = nullptr) override;
    void getBooksCompleted(TextsCallback callback) override;
    void getPuzzles(const std::string& book, ObjectCallback callback) override;
    void setPuzzleUpdate(const std::string& book, const std::string& puzzleId, int32_t rows, int32_t columns,
                         int32_t enabled, const std::string& board, Callback callback = nullptr) override;
    void getChestsData(const std::string& book, int32_t level, ChestsCallback callback) override;
    void openChest(const std::string& book, int32_t level, int32_t chest, int32_t largestReward,
                   RewardCallback callback) override;

    // ---- answered only by the server: passed on while connected, else the connection error goes to the handler
    // of init and no answer comes; the notifications, mail and ad questions and reportException are passed on
    // without a test, the secondary handlers only while connected ----
    void getQuorCouponCodes(const std::string& book, ObjectCallback callback) override;
    void consumeCoupon(const std::string& book, const std::string& coupon, TextCallback callback) override;
    void updateItem(const std::string& itemId, Callback callback) override;
    void forceItem(const std::string& itemId, const std::string& orderId, Callback callback) override;
    void getShopItems(const std::string& shopType, const std::string& platform, ShopItemsCallback callback) override;
    void specialOffer(BoolCallback callback) override;
    void whaleOffer(BoolCallback callback) override;
    void limitedTimeOffer(OfferCallback callback) override;
    void addUpdateItemSecondaryHandler(SecondaryHandler listener) override;
    void removeUpdateItemSecondaryHandler(SecondaryHandler listener) override;
    void addLevelPassedSecondaryHandler(SecondaryHandler listener) override;
    void removeLevelPassedSecondaryHandler(SecondaryHandler listener) override;
    void requestLives(const FriendIds& friendIds, Callback callback) override;
    void requestKeysGate(const FriendIds& friendIds, Callback callback) override;
    void requestPowerups(const std::string& book, Callback callback) override;
    void acceptLife(const std::string& messageData, Callback callback) override;
    void acceptPowerup(const std::string& messageData, Callback callback) override;
    void acceptUnlockGate(const std::string& messageData, const std::string& book, int32_t currentLevel,
                          UnlockGateCallback callback) override;
    void getLeaderboard(const std::string& book, int32_t level, RankingCallback callback) override;
    void cancelLeaderboardRequest() override;
    void getFriendsProgress(const std::string& book, FriendsCallback onPlatformFriends,
                            FriendSummariesCallback callback) override;
    void mergeAccount(const std::string& socialId, Callback callback) override;
    void giftToFriend(const std::string& recipientId, const std::string& coupon, const std::string& giftType,
                      const std::string& giftSubtype, Callback callback) override;
    void getGiftsCoupons(const std::string& giftType, const std::string& giftSubtype, const FriendIds& playerIds,
                         ObjectCallback callback) override;
    void sendHelp(const std::string& book, const FriendIds& friendIds, Callback callback) override;
    void getStuckedFriends(const std::string& book, ObjectCallback callback) override;
    void getCountryResidence(TextCallback callback) override;
    void requestOpenGate(const std::string& book, int32_t gateId, Callback callback) override;
    void requestCurrentGate(const std::string& book, int32_t gateId, CurrentGateCallback callback) override;
    void getPotentialKeyRequestees(const FriendIds& friendIds, TextsCallback callback) override;
    void finishChallengeLevel(int32_t challengeNumber, int32_t level, int32_t score, Callback callback) override;
    void getChallengeData(ChallengeDataCallback callback) override;
    void getLeaderboardChallenge(bool finished, int32_t challengeNumber, ChallengeRankingCallback callback) override;
    void isEligibleForInterstitial(const std::string& text, int32_t first, int32_t second,
                                   BoolCallback callback) override;
    void emailSubscribe(const std::string& email, const std::string& firstName, const std::string& lastName,
                        const std::string& gender, const std::string& platform, const std::string& birthday,
                        BoolCallback callback) override;
    void isEmailSubscribed(const std::string& email, BoolCallback callback) override;
    // Neither passed on nor answered.
    void getFyberReward(const std::string& text, Callback callback) override {}
    void scheduleLifeNotification(int32_t lives, int32_t minutesPerLife) override;
    void scheduleNoPlayedNotifications() override;

private:
    struct LifeClock {
        int32_t lives;
        int32_t nextLife; // seconds since the running life started
        double interval;  // milliseconds a life takes
    };
    // Adds the lives earned on the clock to the account.
    LifeClock regenerateLives();
    void statsNow(const std::string& book, const StatsCallback& callback, const LogicOptions& options);
    void powerupsNow(const PowerupsCallback& callback);
    void addPowerups(const std::string& boosterKey, int32_t amount);
    void mergeReload(const Callback& callback);
    std::string countryOf(int32_t level) const;

    std::unique_ptr<Account> m_account;
    std::unique_ptr<OnlineData> m_onlineData;
    std::function<std::string()> m_userID;
    ErrorHandler m_errorHandler;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
