#include "logic/concrete/pio/PIOLogicFacade.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Time.h"
#include "logic/LogicServices.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "logic/concrete/pio/AccountPreparationHelper.h"
#include "logic/concrete/pio/messages/MessageTable.h"
#include "services/PushNotifications.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zarrow {

using platform::GameMessage;

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void removeFirst(std::vector<LogicFacade::SecondaryHandler>& list, const LogicFacade::SecondaryHandler& listener) {
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
}

} // namespace

PIOLogicFacade::PIOLogicFacade(std::shared_ptr<PIOAuthenticator> authenticator, PaymentsFactory paymentsFactory)
    : m_authenticator(std::move(authenticator)), m_paymentsFactory(std::move(paymentsFactory)) {
    if (m_authenticator && m_authenticator->canCreateFacade())
        m_platformFacade = m_authenticator->createPlatformFacade([this](const std::string& e) { reportError(e); });
    m_disconnectEntry = std::make_shared<const std::function<void()>>(
        [this, alive = m_lifetime.token()] {
            if (alive) onDisconnected();
        });
}

PIOLogicFacade::~PIOLogicFacade() { destroy(); }

std::string PIOLogicFacade::roomType() {
    std::string tag = Constants::VERSION;
    if (const size_t point = tag.find('.'); point != std::string::npos) tag[point] = '_';
    return "ServiceRoom_v" + tag;
}

std::map<std::string, std::string> PIOLogicFacade::joinData() const {
    std::string subplatform = Constants::PLATFORM;
    if (subplatform == "Android") {
        const auto& vars = Zarrow::platformVariables();
        const auto it = vars.find("android.subplatform");
        subplatform = it != vars.end() ? it->second : std::string("android");
    }
    std::map<std::string, std::string> data = {
        {"device", m_authenticator ? m_authenticator->getDeviceType() : std::string()},
        {"platform", Constants::PLATFORM},
        {"subplatform", lower(subplatform)},
        {"version", Constants::VERSION},
    };
    if (auto id = PushNotifications::instance().deviceId()) data["pushNotificationsID"] = *id;
    return data;
}

bool PIOLogicFacade::connected() const {
    return m_connected && LogicServices::i().isNetworkConnected();
}

void PIOLogicFacade::reportError(const std::string& text) const {
    if (m_errorHandler) m_errorHandler(text);
}

void PIOLogicFacade::init(Callback onReady, ErrorHandler onError) {
    m_onInitialized = std::move(onReady);
    m_errorHandler = std::move(onError);
    if (!m_authenticator || m_destroyed) return;
    auto alive = m_lifetime.token();
    m_authenticator->authenticatePlayer(
        [this, alive](std::shared_ptr<platform::BackendClient> client) {
            if (alive && !m_destroyed) onClient(std::move(client));
        },
        [this, alive](const platform::BackendError& error) {
            if (alive && !m_destroyed) reportError(error.message);
        });
}

void PIOLogicFacade::onClient(std::shared_ptr<platform::BackendClient> client) {
    m_client = std::move(client);
    if (!m_platformFacade && m_authenticator)
        m_platformFacade = m_authenticator->createPlatformFacade([this](const std::string& e) { reportError(e); });
    auto alive = m_lifetime.token();
    joinServiceRoom(
        [this, alive](std::shared_ptr<platform::RoomConnection> room) {
            if (!alive || m_destroyed) {
                room->disconnect();
                return;
            }
            m_serviceRoom = std::move(room);
            m_connected = true;
            m_joinedOnce = true;
            registerHandlers();
            AccountPreparationHelper::prepareAccount(m_serviceRoom, [this, alive] {
                if (!alive || m_destroyed) return;
                auto ready = std::move(m_onInitialized);
                m_onInitialized = nullptr;
                if (ready) ready();
            });
        },
        [this, alive](const platform::BackendError& error) {
            if (alive && !m_destroyed) reportError(error.message);
        });
}

std::string PIOLogicFacade::roomId() const {
    if (m_platformFacade) {
        if (auto id = m_platformFacade->fbID()) return "fb" + *id;
    }
    return m_client ? m_client->userId() : std::string();
}

void PIOLogicFacade::joinServiceRoom(std::function<void(std::shared_ptr<platform::RoomConnection>)> onRoom,
                                     std::function<void(const platform::BackendError&)> onError) {
    if (!m_client) return;
    if (m_serviceRoom && m_serviceRoom->connected()) {
        unregisterHandlers();
        m_serviceRoom->disconnect();
    }
    m_client->createJoinRoom(roomId(), roomType(), joinData(), std::move(onRoom), std::move(onError));
}

void PIOLogicFacade::registerHandlers() {
    if (Constants::IS_MOBILE && m_paymentsFactory) {
        const bool social = m_platformFacade && m_platformFacade->ConnectedToSocialPlatform();
        m_payments = m_paymentsFactory(m_client, m_serviceRoom, social,
                                       [this, alive = m_lifetime.token()](const std::string& e) {
                                           if (alive) reportError(e);
                                       });
    }
    m_serviceRoom->addDisconnectHandler(m_disconnectEntry);
    m_serviceRoom->addMessageHandler(m_statsHandler.replyType(), m_statsHandler.entry());
    for (const auto& [type, handler] : m_joinHandlers) m_serviceRoom->addMessageHandler(type, handler);
}

void PIOLogicFacade::unregisterHandlers() {
    if (!m_serviceRoom) return;
    m_serviceRoom->removeDisconnectHandler(m_disconnectEntry);
    m_serviceRoom->removeMessageHandler(m_statsHandler.replyType(), m_statsHandler.entry());
    for (const auto& [type, handler] : m_joinHandlers) m_serviceRoom->removeMessageHandler(type, handler);
}

void PIOLogicFacade::addJoinHandler(const std::string& type, MessageHandler handler) {
    m_joinHandlers.emplace_back(type, handler);
    if (m_serviceRoom && m_connected) m_serviceRoom->addMessageHandler(type, handler);
}

void PIOLogicFacade::disconnect() {
    m_connected = false;
    m_rejoinIn = -1;
    if (m_serviceRoom) m_serviceRoom->disconnect();
}

void PIOLogicFacade::onDisconnected() {
    m_connected = false;
    if (!m_destroyed) rejoinAttempt();
}

void PIOLogicFacade::rejoinAttempt() {
    if (m_destroyed || m_connected || m_rejoining || !m_client) return;
    m_rejoining = true;
    auto alive = m_lifetime.token();
    joinServiceRoom(
        [this, alive](std::shared_ptr<platform::RoomConnection> room) {
            if (!alive || m_destroyed) {
                room->disconnect();
                return;
            }
            m_rejoining = false;
            unregisterHandlers();
            m_serviceRoom = std::move(room);
            m_connected = true;
            registerHandlers();
            auto success = std::move(m_reconnectionSuccess);
            m_reconnectionSuccess = nullptr;
            m_reconnectionError = nullptr;
            if (success) success();
        },
        [this, alive](const platform::BackendError&) {
            if (!alive || m_destroyed) return;
            m_rejoining = false;
            m_rejoinIn = TIME_NEXT_CALL;
            auto error = std::move(m_reconnectionError);
            m_reconnectionError = nullptr;
            if (error) error();
        });
}

void PIOLogicFacade::update() {
    if (m_rejoinIn < 0 || m_destroyed) return;
    m_rejoinIn -= Time::i().elapsedTime();
    if (m_rejoinIn < 0) {
        m_rejoinIn = -1;
        rejoinAttempt();
    }
}

void PIOLogicFacade::synchronizeData(Callback onOk, Callback onError) { performReconnection(onOk, onError); }

void PIOLogicFacade::performReconnection(Callback onOk, Callback onError) {
    reportError("Connection Lost");
    if (!connected()) {
        m_reconnectionSuccess = std::move(onOk);
        m_reconnectionError = std::move(onError);
    }
}

void PIOLogicFacade::destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    m_payments = nullptr;
    if (m_serviceRoom) {
        unregisterHandlers();
        if (m_serviceRoom->connected()) m_serviceRoom->disconnect();
        m_serviceRoom = nullptr;
    }
    m_connected = false;
    m_rejoinIn = -1;
    m_statsHandler.clearPending();
    m_onInitialized = nullptr;
    m_reconnectionSuccess = nullptr;
    m_reconnectionError = nullptr;
}

std::string PIOLogicFacade::getUserID() const {
    return m_authenticator ? m_authenticator->getUserID() : std::string();
}

void PIOLogicFacade::reportException(const std::string& source, const std::string& error) {
    // The runtime gives no stack trace here; the entry carries the message twice as the log expects three texts.
    if (m_client) m_client->writeError(source, error, error);
}

void PIOLogicFacade::send(const GameMessage& message) {
    const RequestRow* row = MessageTable::find(message.type());
    if (!row || !MessageTable::matches(*row, message))
        throw std::logic_error("\"" + message.type() + "\" does not have the layout of its request");
    if (m_serviceRoom && !m_destroyed) m_serviceRoom->send(message);
}

void PIOLogicFacade::getStats(const std::string& book, StatsCallback callback, LogicOptions) {
    if (!m_serviceRoom) return;
    m_statsHandler.setCurrentHandler(std::move(callback));
    send(GameMessage("getStats").add(book));
}

void PIOLogicFacade::scheduleLifeNotification(int32_t lives, int32_t minutesPerLife) {
    send(GameMessage("scheduleLifeNotification").add(lives).add(minutesPerLife));
}

void PIOLogicFacade::scheduleNoPlayedNotifications() { send(GameMessage("scheduleNoPlayedDaysNotifications")); }

void PIOLogicFacade::log(const std::string& text) { send(GameMessage("log").add(text)); }

void PIOLogicFacade::addUpdateItemSecondaryHandler(SecondaryHandler listener) {
    m_updateItemListeners.push_back(std::move(listener));
}
void PIOLogicFacade::removeUpdateItemSecondaryHandler(SecondaryHandler listener) {
    removeFirst(m_updateItemListeners, listener);
}
void PIOLogicFacade::addLevelPassedSecondaryHandler(SecondaryHandler listener) {
    m_levelPassedListeners.push_back(std::move(listener));
}
void PIOLogicFacade::removeLevelPassedSecondaryHandler(SecondaryHandler listener) {
    removeFirst(m_levelPassedListeners, listener);
}

// ---- not answered yet ----

void PIOLogicFacade::unanswered(const char* operation) const {
    reportError(std::string("PIOLogicFacade::") + operation + " is not answered by this server client");
}

void PIOLogicFacade::keepAlive(Callback, ErrorHandler onError) {
    if (onError) onError("OnlineData::keepAlive Connection Error");
}
void PIOLogicFacade::cheat(const std::string&, const std::string&, TextCallback) { unanswered("cheat"); }
void PIOLogicFacade::getQuorCouponCodes(const std::string&, ObjectCallback) { unanswered("getQuorCouponCodes"); }
void PIOLogicFacade::consumeCoupon(const std::string&, const std::string&, TextCallback) {
    unanswered("consumeCoupon");
}
void PIOLogicFacade::updateItem(const std::string&, Callback) { unanswered("updateItem"); }
void PIOLogicFacade::forceItem(const std::string&, Callback) { unanswered("forceItem"); }
void PIOLogicFacade::getShopItems(const std::string&, const std::string&, ShopItemsCallback) {
    unanswered("getShopItems");
}
void PIOLogicFacade::specialOffer(BoolCallback) { unanswered("specialOffer"); }
void PIOLogicFacade::whaleOffer(BoolCallback) { unanswered("whaleOffer"); }
void PIOLogicFacade::limitedTimeOffer(OfferCallback) { unanswered("limitedTimeOffer"); }
void PIOLogicFacade::requestLives(const FriendIds&, Callback) { unanswered("requestLives"); }
void PIOLogicFacade::requestKeysGate(const FriendIds&, Callback) { unanswered("requestKeysGate"); }
void PIOLogicFacade::requestPowerups(const std::string&, Callback) { unanswered("requestPowerups"); }
void PIOLogicFacade::acceptLife(const std::string&, Callback) { unanswered("acceptLife"); }
void PIOLogicFacade::acceptPowerup(const std::string&, Callback) { unanswered("acceptPowerup"); }
void PIOLogicFacade::acceptUnlockGate(const std::string&, const std::string&, int32_t, UnlockGateCallback) {
    unanswered("acceptUnlockGate");
}
void PIOLogicFacade::getLeaderboard(const std::string&, int32_t, RankingCallback) { unanswered("getLeaderboard"); }
void PIOLogicFacade::cancelLeaderboardRequest() {}
void PIOLogicFacade::getFriendsProgress(const std::string&, FriendsCallback, FriendSummariesCallback) {
    unanswered("getFriendsProgress");
}
void PIOLogicFacade::mergeAccount(const std::string&, Callback) { unanswered("mergeAccount"); }
void PIOLogicFacade::giftToFriend(const std::string&, const std::string&, const std::string&, const std::string&,
                                  Callback) {
    unanswered("giftToFriend");
}
void PIOLogicFacade::getGiftsCoupons(const std::string&, const std::string&, const FriendIds&, ObjectCallback) {
    unanswered("getGiftsCoupons");
}
void PIOLogicFacade::sendHelp(const std::string&, const FriendIds&, Callback) { unanswered("sendHelp"); }
void PIOLogicFacade::getStuckedFriends(const std::string&, ObjectCallback) { unanswered("getStuckedFriends"); }
void PIOLogicFacade::getCountryResidence(TextCallback) { unanswered("getCountryResidence"); }
void PIOLogicFacade::requestOpenGate(const std::string&, int32_t, Callback) { unanswered("requestOpenGate"); }
void PIOLogicFacade::requestCurrentGate(const std::string&, int32_t, CurrentGateCallback) {
    unanswered("requestCurrentGate");
}
void PIOLogicFacade::getPotentialKeyRequestees(const FriendIds&, TextsCallback) {
    unanswered("getPotentialKeyRequestees");
}
void PIOLogicFacade::finishChallengeLevel(int32_t, int32_t, int32_t, Callback) { unanswered("finishChallengeLevel"); }
void PIOLogicFacade::getChallengeData(ChallengeDataCallback) { unanswered("getChallengeData"); }
void PIOLogicFacade::getLeaderboardChallenge(bool, int32_t, ChallengeRankingCallback) {
    unanswered("getLeaderboardChallenge");
}
void PIOLogicFacade::isEligibleForInterstitial(const std::string&, int32_t, int32_t, BoolCallback) {
    unanswered("isEligibleForInterstitial");
}
void PIOLogicFacade::emailSubscribe(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, BoolCallback) {
    unanswered("emailSubscribe");
}
void PIOLogicFacade::isEmailSubscribed(const std::string&, BoolCallback) { unanswered("isEmailSubscribed"); }
void PIOLogicFacade::getFyberReward(const std::string&, Callback) {}

} // namespace zarrow
