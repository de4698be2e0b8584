#pragma once

#include "logic/LogicFacade.h"
#include "logic/concrete/pio/authenticators/PIOAuthenticator.h"
#include "logic/concrete/pio/handlers/ReplyHandlerSet.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"
#include "platform/backend/Backend.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// The server worker: a LogicFacade over the player's service room. It logs in through its authenticator, joins
// the room, prepares the account, and sends one message per request operation; one reply handler per reply type
// holds each kind's pending callback. When the server or the network drops the room it rejoins by itself, at once
// and then every TIME_NEXT_CALL seconds of frame time, until it succeeds or is destroyed. The rejoin is stepped by
// update(), not by the frame clock's deferred calls, so a change of display mode does not end it.
class PIOLogicFacade : public LogicFacade {
public:
    static constexpr double TIME_NEXT_CALL = 15;

    using PaymentsFactory = std::function<std::shared_ptr<PIOPayments>(
        std::shared_ptr<platform::BackendClient> client, std::shared_ptr<platform::RoomConnection> room,
        bool onSocialPlatform, ErrorHandler errorHandler)>;
    using MessageHandler = platform::RoomConnection::MessageHandler;

    PIOLogicFacade(std::shared_ptr<PIOAuthenticator> authenticator, PaymentsFactory paymentsFactory);
    ~PIOLogicFacade() override;
    PIOLogicFacade(const PIOLogicFacade&) = delete;
    PIOLogicFacade& operator=(const PIOLogicFacade&) = delete;

    // "ServiceRoom_v" and VERSION with its first point as "_".
    static std::string roomType();
    // device, platform, subplatform, version and, when the push service has one, pushNotificationsID.
    std::map<std::string, std::string> joinData() const;

    // ---- connection and life cycle ----
    // Joined, and the connection monitor reports a network.
    bool connected() const override;
    void setConnected(bool joined) { m_connected = joined; }
    void init(Callback onReady, ErrorHandler onError) override;
    void disconnect() override;
    // Steps the rejoin countdown by the frame clock's elapsed time.
    void update() override;
    void synchronizeData(Callback onOk = nullptr, Callback onError = nullptr) override;
    void performReconnection(Callback onOk, Callback onError) override;
    // Ends the worker: no rejoin, no more deliveries; a room delivered later is closed at once. Idempotent.
    void destroy();
    bool destroyed() const { return m_destroyed; }

    std::shared_ptr<PlatformFacade> getPlatformFacade() const override { return m_platformFacade; }
    std::shared_ptr<PIOPayments> payments() const override { return m_payments; }
    std::shared_ptr<PIOMessagesHandler> persistentMessagesHandler() const override {
        return m_persistentMessagesHandler;
    }
    const std::shared_ptr<platform::BackendClient>& client() const { return m_client; }
    const std::shared_ptr<platform::RoomConnection>& serviceRoom() const { return m_serviceRoom; }
    std::string getUserID() const override;
    void reportException(const std::string& source, const std::string& error) override;

    // A handler of another owner (the synchronisation's acknowledgement) registered on the room at every join and
    // rejoin, and removed with the worker's own.
    void addJoinHandler(const std::string& type, MessageHandler handler);
    // Sends on the current room; without one the message is dropped.
    void send(const platform::GameMessage& message);

    // ---- requests: one message each; the reply's handler holds the callback ----
    // levels and stats
    void getStats(const std::string& book, StatsCallback callback, LogicOptions options = {}) override;
    void startLevel(const std::string& book, int32_t level, BoolCallback callback) override;
    void finishLevel(const std::string& book, int32_t level, int32_t stars, int32_t score,
                     const std::vector<double>& levelData, Callback callback) override;
    void getLevelsData(const std::string& book, LevelsCallback callback) override;
    void getPlayerMaxScore(const std::string& book, MaxScoreCallback callback) override;
    void updateLevelsWonInARow(const std::string& book, const std::string& country, int32_t level,
                               Callback callback = nullptr) override;
    // boosters
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions options = {}) override;
    void setPlayerPowerups(const std::string& boosterKey, int32_t amount, Callback callback = nullptr) override;
    void consumePowerup(const std::string& boosterKey, BoolCallback callback) override;
    // tutorials, sound and achievements
    void getShownTutorials(TextsCallback callback) override;
    void adviseTutorialShown(const std::string& tutorialId, Callback callback) override;
    void getSoundData(SoundCallback callback) override;
    void setSoundData(const std::string& music, const std::string& effects, Callback callback) override;
    void getPlayerAchivements(const std::string& book, AchivementsCallback callback) override;
    void updatePlayerAchivements(const std::string& book, const std::string& id, int32_t progress, bool done,
                                 Callback callback = nullptr) override;
    void removePlayerNewAchivements(const std::string& book, const std::string& id,
                                    Callback callback = nullptr) override;
    // books, puzzles and chests
    void getUnlockedBooks(ObjectCallback callback) override;
    void setBookCompleted(const std::string& book, Callback callback = nullptr) override;
    void getBooksCompleted(TextsCallback callback) override;
    void getPuzzles(const std::string& book, ObjectCallback callback) override;
    void setPuzzleUpdate(const std::string& book, const std::string& puzzleId, int32_t rows, int32_t columns,
                         int32_t enabled, const std::string& board, Callback callback = nullptr) override;
    void getChestsData(const std::string& book, int32_t level, ChestsCallback callback) override;
    void openChest(const std::string& book, int32_t level, int32_t chest, int32_t largestReward,
                   RewardCallback callback) override;
    // account and service
    void mergeAccount(const std::string& socialId, Callback callback) override;
    void getCountryResidence(TextCallback callback) override;
    // Sends only while joined; otherwise onError hears "OnlineData::keepAlive Connection Error".
    void keepAlive(Callback onOk, ErrorHandler onError) override;
    // A text with "opengraph" posts the won-level story of the level its second word names and answers
    // "opengraph ok" at once; any other goes to the server.
    void cheat(const std::string& book, const std::string& text, TextCallback callback) override;
    void scheduleLifeNotification(int32_t lives, int32_t minutesPerLife) override;
    void scheduleNoPlayedNotifications() override;
    void log(const std::string& text) override;
    // friends and requests to friends
    void requestLives(const FriendIds& friendIds, Callback callback) override;
    void requestKeysGate(const FriendIds& friendIds, Callback callback) override;
    void requestPowerups(const std::string& book, Callback callback) override;
    void getFriendsProgress(const std::string& book, FriendsCallback onPlatformFriends,
                            FriendSummariesCallback callback) override;
    void getStuckedFriends(const std::string& book, ObjectCallback callback) override;
    void sendHelp(const std::string& book, const FriendIds& friendIds, Callback callback) override;
    void getLeaderboard(const std::string& book, int32_t level, RankingCallback callback) override;
    // The reply to the ranking already asked for reaches nobody.
    void cancelLeaderboardRequest() override;
    void getLeaderboardChallenge(bool finished, int32_t challengeNumber, ChallengeRankingCallback callback) override;
    // gates and gifts between friends
    void acceptLife(const std::string& messageData, Callback callback) override;
    void acceptPowerup(const std::string& messageData, Callback callback) override;
    void acceptUnlockGate(const std::string& messageData, const std::string& book, int32_t currentLevel,
                          UnlockGateCallback callback) override;
    void requestOpenGate(const std::string& book, int32_t gateId, Callback callback) override;
    void requestCurrentGate(const std::string& book, int32_t gateId, CurrentGateCallback callback) override;
    void getPotentialKeyRequestees(const FriendIds& friendIds, TextsCallback callback) override;
    void getGiftsCoupons(const std::string& giftType, const std::string& giftSubtype, const FriendIds& playerIds,
                         ObjectCallback callback) override;
    void giftToFriend(const std::string& recipientId, const std::string& coupon, const std::string& giftType,
                      const std::string& giftSubtype, Callback callback) override;
    // shop, offers and coupons
    void updateItem(const std::string& itemId, Callback callback) override;
    void forceItem(const std::string& itemId, const std::string& orderId, Callback callback) override;
    void getShopItems(const std::string& shopType, const std::string& platform, ShopItemsCallback callback) override;
    void specialOffer(BoolCallback callback) override;
    void whaleOffer(BoolCallback callback) override;
    void limitedTimeOffer(OfferCallback callback) override;
    void getQuorCouponCodes(const std::string& book, ObjectCallback callback) override;
    void consumeCoupon(const std::string& book, const std::string& coupon, TextCallback callback) override;
    void getFyberReward(const std::string& text, Callback callback) override;
    void isEligibleForInterstitial(const std::string& text, int32_t first, int32_t second,
                                   BoolCallback callback) override;
    // weekly challenge and mailing list
    void getChallengeData(ChallengeDataCallback callback) override;
    void finishChallengeLevel(int32_t challengeNumber, int32_t level, int32_t score, Callback callback) override;
    void emailSubscribe(const std::string& email, const std::string& firstName, const std::string& lastName,
                        const std::string& gender, const std::string& platform, const std::string& birthday,
                        BoolCallback callback) override;
    void isEmailSubscribed(const std::string& email, BoolCallback callback) override;

    // Kept in the item-update and level-passed handlers; they survive rejoins, not the worker.
    void addUpdateItemSecondaryHandler(SecondaryHandler listener) override;
    void removeUpdateItemSecondaryHandler(SecondaryHandler listener) override;
    void addLevelPassedSecondaryHandler(SecondaryHandler listener) override;
    void removeLevelPassedSecondaryHandler(SecondaryHandler listener) override;
    const std::vector<SecondaryHandler>& updateItemSecondaryHandlers() const {
        return m_handlers.updateItems.secondaryHandlers();
    }
    ReplyHandlerSet& handlers() { return m_handlers; }

private:
    void onClient(std::shared_ptr<platform::BackendClient> client);
    std::string roomId() const;
    void joinServiceRoom(std::function<void(std::shared_ptr<platform::RoomConnection>)> onRoom,
                         std::function<void(const platform::BackendError&)> onError);
    void registerHandlers();
    void unregisterHandlers();
    void onDisconnected();
    void rejoinAttempt();
    void reportError(const std::string& text) const;
    // Installs the callback on the handler and sends the request (its record, or a message a handler built);
    // without a room neither happens.
    template <class Handler, class Cb, class Request>
    void ask(Handler& handler, Cb callback, const Request& request);
    void sendFor(ReplyHandler& handler, const platform::GameMessage& message);
    RequestSender senderFor(ReplyHandler& handler);

    std::shared_ptr<PIOAuthenticator> m_authenticator;
    PaymentsFactory m_paymentsFactory;
    std::shared_ptr<PlatformFacade> m_platformFacade;
    std::shared_ptr<platform::BackendClient> m_client;
    std::shared_ptr<platform::RoomConnection> m_serviceRoom;
    bool m_connected = false;
    bool m_destroyed = false;
    bool m_joinedOnce = false;
    Callback m_onInitialized;
    ErrorHandler m_errorHandler;
    std::shared_ptr<PIOPayments> m_payments;
    Callback m_reconnectionSuccess;
    Callback m_reconnectionError;
    // Seconds of frame time to the next rejoin attempt; below 0 when none is due.
    double m_rejoinIn = -1;
    bool m_rejoining = false;

    ReplyHandlerSet m_handlers;
    std::shared_ptr<PIOMessagesHandler> m_persistentMessagesHandler;
    std::vector<std::pair<std::string, MessageHandler>> m_joinHandlers;
    platform::RoomConnection::DisconnectHandler m_disconnectEntry;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
