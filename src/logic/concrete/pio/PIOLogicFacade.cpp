/*
 * Carries the game's requests to the server over one service room and hands the answers back
 * through callbacks. init signs the player in, onClient joins the room and prepares the account,
 * and only then does the ready callback run. A request goes through ask or a sender to send, which
 * checks its layout, and the handler in m_handlers for its reply type takes the answer. When the
 * room is lost, rejoinAttempt joins a new one, and registerHandlers sets up payments and handlers
 * on it. Answers to a sign-in or a join test the lifetime token before they touch a member.
 */
#include "logic/concrete/pio/PIOLogicFacade.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Time.h"
#include "logic/LogicServices.h"
#include "logic/PIOPayments.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "logic/concrete/pio/AccountPreparationHelper.h"
#include "protocol/MessageTable.h"
#include "protocol/Messages.h"
#include "services/PushNotifications.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace zarrow {

using platform::GameMessage;

namespace {

// The unsigned char parameter matters: std::tolower is undefined for a negative char, which a byte
// above 127 would be where char is signed.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

PIOLogicFacade::PIOLogicFacade(std::shared_ptr<PIOAuthenticator> authenticator, PaymentsFactory paymentsFactory)
    : m_authenticator(std::move(authenticator)), m_paymentsFactory(std::move(paymentsFactory)) {
    // An authenticator that cannot create the platform facade this early is asked again in
    // onClient, after the sign-in.
    if (m_authenticator && m_authenticator->canCreateFacade())
        m_platformFacade = m_authenticator->createPlatformFacade([this](const std::string& e) { reportError(e); });
    // One shared entry for the facade's whole life, because unregisterHandlers must hand the room
    // the same pointer that registerHandlers gave it. It holds a token because a room can outlive
    // the facade.
    m_disconnectEntry = std::make_shared<const std::function<void()>>(
        [this, alive = m_lifetime.token()] {
            if (alive) onDisconnected();
        });
}

PIOLogicFacade::~PIOLogicFacade() { destroy(); }

// Replaces the first point only: version 2.5 gives ServiceRoom_v2_5, and 2.5.1 gives
// ServiceRoom_v2_5.1.
std::string PIOLogicFacade::roomType() {
    std::string tag = Constants::VERSION;
    if (const size_t point = tag.find('.'); point != std::string::npos) tag[point] = '_';
    return "ServiceRoom_v" + tag;
}

// The values the room is joined with, built anew for each join, so that a push identifier obtained
// since the last one is included.
std::map<std::string, std::string> PIOLogicFacade::joinData() const {
    // On Android the subplatform comes from the platform variables, or is android when none is
    // set; elsewhere it repeats the platform's name. Only the subplatform is put in lower case.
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

// m_connected alone tells that the room was joined and not yet lost; the device's network must be
// up as well.
bool PIOLogicFacade::connected() const {
    return m_connected && LogicServices::i().isNetworkConnected();
}

void PIOLogicFacade::reportError(const std::string& text) const {
    if (m_errorHandler) m_errorHandler(text);
}

// Without an authenticator, or after destroy, the callbacks are stored but no sign-in starts.
void PIOLogicFacade::init(Callback onReady, ErrorHandler onError) {
    m_onInitialized = std::move(onReady);
    m_errorHandler = std::move(onError);
    if (!m_authenticator || m_destroyed) return;
    auto alive = m_lifetime.token();
    m_authenticator->authenticatePlayer(
        [this, alive](std::shared_ptr<platform::BackendClient> client) {
            // The token is tested first, since m_destroyed must not be read once the facade is
            // gone.
            if (alive && !m_destroyed) onClient(std::move(client));
        },
        [this, alive](const platform::BackendError& error) {
            if (alive && !m_destroyed) reportError(error.message);
        });
}

void PIOLogicFacade::onClient(std::shared_ptr<platform::BackendClient> client) {
    m_client = std::move(client);
    // Has to precede the join, because roomId asks the platform facade for the social id.
    if (!m_platformFacade && m_authenticator)
        m_platformFacade = m_authenticator->createPlatformFacade([this](const std::string& e) { reportError(e); });
    auto alive = m_lifetime.token();
    joinServiceRoom(
        [this, alive](std::shared_ptr<platform::RoomConnection> room) {
            // A room that arrives too late is wanted by nobody here, so it is closed instead of
            // being left open.
            if (!alive || m_destroyed) {
                room->disconnect();
                return;
            }
            m_serviceRoom = std::move(room);
            m_connected = true;
            m_joinedOnce = true;
            // Done before the account is prepared, so that the reply handlers are in place when
            // the ready callback sends its first request.
            registerHandlers();
            AccountPreparationHelper::prepareAccount(m_serviceRoom, [this, alive] {
                if (!alive || m_destroyed) return;
                // Moved out and cleared before the call, so that it runs at most once and may
                // itself set a new callback.
                auto ready = std::move(m_onInitialized);
                m_onInitialized = nullptr;
                if (ready) ready();
            });
        },
        [this, alive](const platform::BackendError& error) {
            if (alive && !m_destroyed) reportError(error.message);
        });
}

// With a social id of 42 the room is fb42; otherwise it is the client's user id, or empty before
// the sign-in. The social id wins, so a join after a social login can lead to another room than
// the one before.
std::string PIOLogicFacade::roomId() const {
    if (m_platformFacade) {
        if (auto id = m_platformFacade->fbID()) return "fb" + *id;
    }
    return m_client ? m_client->userId() : std::string();
}

// Leaves a room that is still connected before asking for the next. The handlers go first: with
// the disconnect entry still registered, closing the room could start a rejoin through
// onDisconnected.
void PIOLogicFacade::joinServiceRoom(std::function<void(std::shared_ptr<platform::RoomConnection>)> onRoom,
                                     std::function<void(const platform::BackendError&)> onError) {
    if (!m_client) return;
    if (m_serviceRoom && m_serviceRoom->connected()) {
        unregisterHandlers();
        m_serviceRoom->disconnect();
    }
    m_client->createJoinRoom(roomId(), roomType(), joinData(), std::move(onRoom), std::move(onError));
}

// Runs for each new room, with m_serviceRoom already set to it. The handlers must be off the old
// room by then, as unregisterHandlers works on m_serviceRoom and could no longer reach it.
void PIOLogicFacade::registerHandlers() {
    // Payments are bound to one client and one room, so they are built again for each room, on
    // mobile only.
    if (Constants::IS_MOBILE && m_paymentsFactory) {
        const bool social = m_platformFacade && m_platformFacade->ConnectedToSocialPlatform();
        // The payments of the room left end with it: none of their answers may reach anyone.
        if (m_payments) m_payments->destroy();
        m_payments = m_paymentsFactory(m_client, m_serviceRoom, social,
                                       [this, alive = m_lifetime.token()](const std::string& e) {
                                           if (alive) reportError(e);
                                       });
    }
    m_serviceRoom->addDisconnectHandler(m_disconnectEntry);
    for (ReplyHandler* handler : m_handlers.all()) {
        handler->roomChanged();
        m_serviceRoom->addMessageHandler(handler->replyType(), handler->entry());
    }
    for (const auto& [type, handler] : m_joinHandlers) m_serviceRoom->addMessageHandler(type, handler);
    if (m_persistentMessagesHandler) m_persistentMessagesHandler->destroy();
    m_persistentMessagesHandler = std::make_shared<PIOMessagesHandler>(m_serviceRoom);
}

// Takes off what registerHandlers put on, except the payments and the persistent messages handler,
// which registerHandlers replaces and destroy ends. Must run while m_serviceRoom is still the room
// to be left.
void PIOLogicFacade::unregisterHandlers() {
    if (!m_serviceRoom) return;
    m_serviceRoom->removeDisconnectHandler(m_disconnectEntry);
    for (ReplyHandler* handler : m_handlers.all())
        m_serviceRoom->removeMessageHandler(handler->replyType(), handler->entry());
    for (const auto& [type, handler] : m_joinHandlers) m_serviceRoom->removeMessageHandler(type, handler);
}

// Kept for later rooms and, when a room is joined now, added to it at once. While the connection
// is lost only the list grows, and registerHandlers adds the handler at the rejoin.
void PIOLogicFacade::addJoinHandler(const std::string& type, MessageHandler handler) {
    m_joinHandlers.emplace_back(type, handler);
    if (m_serviceRoom && m_connected) m_serviceRoom->addMessageHandler(type, handler);
}

// Also cancels a rejoin that update is counting down to.
void PIOLogicFacade::disconnect() {
    m_connected = false;
    m_rejoinIn = -1;
    if (m_serviceRoom) m_serviceRoom->disconnect();
}

// The first attempt follows at once; only after it fails does update wait between attempts.
void PIOLogicFacade::onDisconnected() {
    m_connected = false;
    if (!m_destroyed) rejoinAttempt();
}

// One attempt runs at a time: m_rejoining stays set from here until one of the callbacks clears
// it, and a second call in between returns.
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
            // joinServiceRoom took the handlers off only if the old room was still connected. A
            // lost room still has them, and this is the last moment at which m_serviceRoom points
            // to it.
            unregisterHandlers();
            m_serviceRoom = std::move(room);
            m_connected = true;
            registerHandlers();
            // The callbacks are taken out before the call, so that new ones set during it are kept
            // for the next loss. The unused error callback is dropped as well.
            auto success = std::move(m_reconnectionSuccess);
            m_reconnectionSuccess = nullptr;
            m_reconnectionError = nullptr;
            if (success) success();
        },
        [this, alive](const platform::BackendError&) {
            if (!alive || m_destroyed) return;
            m_rejoining = false;
            // Starts the countdown in update. The error callback runs on this failure only, while
            // the success callback stays stored and runs when a later attempt succeeds.
            m_rejoinIn = TIME_NEXT_CALL;
            auto error = std::move(m_reconnectionError);
            m_reconnectionError = nullptr;
            if (error) error();
        });
}

// Counts down to the next rejoin attempt; -1 means that none is waiting. The value has to fall
// below zero: with 5 left, a step of 5 gives 0 and the attempt comes with the next step.
void PIOLogicFacade::update() {
    if (m_rejoinIn < 0 || m_destroyed) return;
    m_rejoinIn -= Time::i().elapsedTime();
    if (m_rejoinIn < 0) {
        m_rejoinIn = -1;
        rejoinAttempt();
    }
}

void PIOLogicFacade::synchronizeData(Callback onOk, Callback onError) { performReconnection(onOk, onError); }

// Starts no join of its own: while not connected it stores the callbacks for the outcome of
// rejoinAttempt, and a second call replaces those still waiting.
void PIOLogicFacade::performReconnection(Callback onOk, Callback onError) {
    reportError("Connection Lost");
    if (!connected()) {
        m_reconnectionSuccess = std::move(onOk);
        m_reconnectionError = std::move(onError);
    }
}

// The order counts: m_destroyed is set first, so that an answer or a disconnect arriving during
// the steps below starts nothing new, and the handlers leave the room before it is closed and
// released.
void PIOLogicFacade::destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (m_payments) m_payments->destroy();
    m_payments = nullptr;
    if (m_serviceRoom) {
        unregisterHandlers();
        if (m_serviceRoom->connected()) m_serviceRoom->disconnect();
        m_serviceRoom = nullptr;
    }
    if (m_persistentMessagesHandler) {
        m_persistentMessagesHandler->destroy();
        m_persistentMessagesHandler = nullptr;
    }
    m_connected = false;
    m_rejoinIn = -1;
    for (ReplyHandler* handler : m_handlers.all()) handler->clearPending();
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

// The layout is checked before the room, so a wrong message throws even when nothing could be
// sent. A correct one without a room is dropped silently.
void PIOLogicFacade::send(const GameMessage& message) {
    const RequestRow* row = MessageTable::find(message.type());
    if (!row || !MessageTable::matches(*row, message))
        throw std::logic_error("\"" + message.type() + "\" does not have the layout of its request");
    if (m_serviceRoom && !m_destroyed) m_serviceRoom->send(message);
}

// requestSent comes after send, so a message that throws is not counted as sent. The room is
// tested here as well, because send gives no sign that it dropped a message.
void PIOLogicFacade::sendFor(ReplyHandler& handler, const GameMessage& message) {
    if (!m_serviceRoom || m_destroyed) return;
    send(message);
    handler.requestSent();
}

// For handlers that are given a sender and may use it later than the call that made it. The
// handler is held by reference; it belongs to the facade, so the token covers both.
RequestSender PIOLogicFacade::senderFor(ReplyHandler& handler) {
    return [this, alive = m_lifetime.token(), &handler](const GameMessage& message) {
        if (alive) sendFor(handler, message);
    };
}

// The common path of a request with one callback. Without a room, or after destroy, nothing is
// stored or sent and the callback is let go uncalled, so a caller must not count on an answer. The
// template is defined here, so only code in this file can use it.
template <class Handler, class Cb, class Request>
void PIOLogicFacade::ask(Handler& handler, Cb callback, const Request& request) {
    if (!m_serviceRoom || m_destroyed) return;
    // Set before sending, so that the reply finds its callback.
    handler.setCurrentHandler(std::move(callback));
    if constexpr (std::is_same_v<Request, GameMessage>) sendFor(handler, request);
    else sendFor(handler, protocol::write(request));
}

// ---- levels and stats ----

void PIOLogicFacade::getStats(const std::string& book, StatsCallback callback, LogicOptions) {
    ask(m_handlers.stats, std::move(callback), protocol::GetStats{book});
}

void PIOLogicFacade::startLevel(const std::string& book, int32_t level, BoolCallback callback) {
    ask(m_handlers.startLevel, std::move(callback), protocol::StartLevel{book, level});
}

void PIOLogicFacade::finishLevel(const std::string& book, int32_t level, int32_t stars, int32_t score,
                                 const std::vector<double>& levelData, Callback callback) {
    // The handler builds this message itself, so ask takes its GameMessage branch and does not
    // write it again.
    ask(m_handlers.levelPassed, std::move(callback),
        LevelPassedHandler::createMessage(book, level, stars, score, levelData));
}

void PIOLogicFacade::getLevelsData(const std::string& book, LevelsCallback callback) {
    ask(m_handlers.getLevels, std::move(callback), protocol::GetLevels{book});
}

void PIOLogicFacade::getPlayerMaxScore(const std::string& book, MaxScoreCallback callback) {
    ask(m_handlers.getPlayerMaxScore, std::move(callback), protocol::GetPlayerMaxScore{book});
}

void PIOLogicFacade::updateLevelsWonInARow(const std::string& book, const std::string& country, int32_t level,
                                           Callback callback) {
    ask(m_handlers.updateLevelsWonInARow, std::move(callback),
        protocol::UpdateLevelsWonInARow{book, country, level});
}

// ---- boosters ----

void PIOLogicFacade::getPlayerPowerups(PowerupsCallback callback, LogicOptions) {
    ask(m_handlers.getPowerups, std::move(callback), protocol::GetPowerups{});
}

void PIOLogicFacade::setPlayerPowerups(const std::string& boosterKey, int32_t amount, Callback callback) {
    ask(m_handlers.setPowerups, std::move(callback), protocol::SetPowerups{boosterKey, amount});
}

void PIOLogicFacade::consumePowerup(const std::string& boosterKey, BoolCallback callback) {
    ask(m_handlers.consumePowerups, std::move(callback), protocol::ConsumePowerups{boosterKey});
}

// ---- tutorials, sound and achievements ----

void PIOLogicFacade::getShownTutorials(TextsCallback callback) {
    ask(m_handlers.shownTutorials, std::move(callback), protocol::GetTutorials{});
}

void PIOLogicFacade::adviseTutorialShown(const std::string& tutorialId, Callback callback) {
    ask(m_handlers.adviseTutorialShown, std::move(callback), protocol::ShowTutorial{tutorialId});
}

void PIOLogicFacade::getSoundData(SoundCallback callback) {
    ask(m_handlers.getSound, std::move(callback), protocol::GetSoundConfig{});
}

void PIOLogicFacade::setSoundData(const std::string& music, const std::string& effects, Callback callback) {
    ask(m_handlers.setSound, std::move(callback), protocol::SetSoundConfig{music, effects});
}

void PIOLogicFacade::getPlayerAchivements(const std::string& book, AchivementsCallback callback) {
    ask(m_handlers.getPlayerAchivements, std::move(callback), protocol::GetPlayerAchivements{book});
}

void PIOLogicFacade::updatePlayerAchivements(const std::string& book, const std::string& id, int32_t progress,
                                             bool done, Callback callback) {
    ask(m_handlers.updatePlayerAchivements, std::move(callback),
        protocol::UpdatePlayerAchivements{book, id, progress, done});
}

void PIOLogicFacade::removePlayerNewAchivements(const std::string& book, const std::string& id, Callback callback) {
    ask(m_handlers.removePlayerNewAchivements, std::move(callback),
        protocol::RemovePlayerNewAchivements{book, id});
}

// ---- books, puzzles and chests ----

void PIOLogicFacade::getUnlockedBooks(ObjectCallback callback) {
    ask(m_handlers.getUnlockedBooks, std::move(callback), protocol::GetUnlockedBooks{});
}

void PIOLogicFacade::setBookCompleted(const std::string& book, Callback callback) {
    ask(m_handlers.setBookCompleted, std::move(callback), protocol::SetBookCompleted{book});
}

void PIOLogicFacade::getBooksCompleted(TextsCallback callback) {
    ask(m_handlers.getBooksCompleted, std::move(callback), protocol::GetBooksCompleted{});
}

void PIOLogicFacade::getPuzzles(const std::string& book, ObjectCallback callback) {
    ask(m_handlers.getPuzzles, std::move(callback), protocol::GetPuzzles{book});
}

void PIOLogicFacade::setPuzzleUpdate(const std::string& book, const std::string& puzzleId, int32_t rows,
                                     int32_t columns, int32_t enabled, const std::string& board, Callback callback) {
    ask(m_handlers.setPuzzleUpdate, std::move(callback),
        protocol::SetPuzzle{book, puzzleId, rows, columns, enabled, board});
}

void PIOLogicFacade::getChestsData(const std::string& book, int32_t level, ChestsCallback callback) {
    ask(m_handlers.getChestsData, std::move(callback), protocol::GetChestsData{book, level});
}

void PIOLogicFacade::openChest(const std::string& book, int32_t level, int32_t chest, int32_t largestReward,
                               RewardCallback callback) {
    ask(m_handlers.openChest, std::move(callback),
        protocol::OpenChest{book, level, chest, largestReward});
}

// ---- account and service ----

void PIOLogicFacade::mergeAccount(const std::string& socialId, Callback callback) {
    // Tested before ask does it, so that the merge handler is not given a room and a social id for
    // a request that is not sent.
    if (!m_serviceRoom || m_destroyed) return;
    m_handlers.merge.setServiceRoom(m_serviceRoom);
    m_handlers.merge.setFbId(socialId);
    const std::string token = m_platformFacade ? m_platformFacade->accessToken() : std::string();
    ask(m_handlers.merge, std::move(callback), protocol::MergeAccount{socialId, token});
}

void PIOLogicFacade::getCountryResidence(TextCallback callback) {
    ask(m_handlers.getCountryResidence, std::move(callback), protocol::GetCountryResidence{});
}

// Unlike the other requests, this one tells the caller when there is no connection, which it
// judges by m_connected and not by the device's network. onError serves only this early exit; once
// the request is sent, only onOk is kept.
void PIOLogicFacade::keepAlive(Callback onOk, ErrorHandler onError) {
    if (!m_connected || !m_serviceRoom || m_destroyed) {
        if (onError) onError("OnlineData::keepAlive Connection Error");
        return;
    }
    ask(m_handlers.keepAlive, std::move(onOk), protocol::KeepAlive{});
}

// Text that contains opengraph anywhere is handled on the device; everything else goes to the
// server.
void PIOLogicFacade::cheat(const std::string& book, const std::string& text, TextCallback callback) {
    if (text.find("opengraph") == std::string::npos) {
        ask(m_handlers.cheat, std::move(callback), protocol::Cheat{book, text});
        return;
    }
    std::istringstream words(text);
    std::string first, second;
    words >> first >> second;
    // Stays 0 when the second word is missing or does not start with a digit; opengraph 12 gives
    // level 12.
    uint32_t level = 0;
    std::from_chars(second.data(), second.data() + second.size(), level);
    if (m_platformFacade) m_platformFacade->openGraph(std::make_shared<OGEventWinLevel>(level), [] {}, [] {});
    // Answers at once, without waiting for the result of openGraph, whose two callbacks do
    // nothing.
    if (callback) callback("opengraph ok");
}

// Goes straight to send, as scheduleNoPlayedNotifications and log do: no handler is told of the
// request, so there is no callback.
void PIOLogicFacade::scheduleLifeNotification(int32_t lives, int32_t minutesPerLife) {
    send(protocol::write(protocol::ScheduleLifeNotification{lives, minutesPerLife}));
}

void PIOLogicFacade::scheduleNoPlayedNotifications() { send(protocol::write(protocol::ScheduleNoPlayedDaysNotifications{})); }

void PIOLogicFacade::log(const std::string& text) { send(protocol::write(protocol::Log{text})); }

// ---- friends and requests to friends ----

void PIOLogicFacade::requestLives(const FriendIds& friendIds, Callback callback) {
    ask(m_handlers.requestLives, std::move(callback), RequestLivesHandler::createMessage(friendIds));
}

void PIOLogicFacade::requestKeysGate(const FriendIds& friendIds, Callback callback) {
    ask(m_handlers.requestKeysGate, std::move(callback), RequestKeysGateHandler::createMessage(friendIds));
}

// Does not use ask, because createMessage is given the platform facade and a sender instead of
// returning a message. The test for a room is repeated here, so that no callback is stored in
// vain. getFriendsProgress, getStuckedFriends and the two leaderboards follow the same pattern.
void PIOLogicFacade::requestPowerups(const std::string& book, Callback callback) {
    if (!m_serviceRoom || m_destroyed) return;
    m_handlers.requestPowerups.setCurrentHandler(std::move(callback));
    m_handlers.requestPowerups.createMessage(m_platformFacade, book, senderFor(m_handlers.requestPowerups));
}

void PIOLogicFacade::getFriendsProgress(const std::string& book, FriendsCallback onPlatformFriends,
                                        FriendSummariesCallback callback) {
    if (!m_serviceRoom || m_destroyed) return;
    // Both callbacks are set before createMessage, which could already need them.
    m_handlers.friendsProgress.setCurrentHandler(std::move(callback));
    m_handlers.friendsProgress.setOnPlatformFriendsObtained(std::move(onPlatformFriends));
    m_handlers.friendsProgress.createMessage(m_platformFacade, book, senderFor(m_handlers.friendsProgress));
}

void PIOLogicFacade::getStuckedFriends(const std::string& book, ObjectCallback callback) {
    if (!m_serviceRoom || m_destroyed) return;
    m_handlers.getStuckedFriends.setCurrentHandler(std::move(callback));
    m_handlers.getStuckedFriends.createMessage(m_platformFacade, senderFor(m_handlers.getStuckedFriends), book);
}

void PIOLogicFacade::sendHelp(const std::string& book, const FriendIds& friendIds, Callback callback) {
    ask(m_handlers.helpSent, std::move(callback), HelpSentHandler::createMessage(book, friendIds));
}

void PIOLogicFacade::getLeaderboard(const std::string& book, int32_t level, RankingCallback callback) {
    if (!m_serviceRoom || m_destroyed) return;
    m_handlers.getLeaderboard.setCurrentHandler(std::move(callback));
    m_handlers.getLeaderboard.createMessage(m_platformFacade, book, level, senderFor(m_handlers.getLeaderboard));
}

// Works on the handler alone: the server is not told, and a request already sent stays sent.
void PIOLogicFacade::cancelLeaderboardRequest() { m_handlers.getLeaderboard.clearPending(); }

void PIOLogicFacade::getLeaderboardChallenge(bool finished, int32_t challengeNumber,
                                             ChallengeRankingCallback callback) {
    if (!m_serviceRoom || m_destroyed) return;
    m_handlers.getLeaderboardChallenge.setCurrentHandler(std::move(callback));
    m_handlers.getLeaderboardChallenge.createMessage(m_platformFacade, finished, challengeNumber,
                                                     senderFor(m_handlers.getLeaderboardChallenge));
}

// ---- gates and gifts between friends ----

void PIOLogicFacade::acceptLife(const std::string& messageData, Callback callback) {
    ask(m_handlers.acceptLives, std::move(callback), protocol::AcceptLife{messageData});
}

void PIOLogicFacade::acceptPowerup(const std::string& messageData, Callback callback) {
    ask(m_handlers.acceptPowerups, std::move(callback), protocol::AcceptPowerup{messageData});
}

void PIOLogicFacade::acceptUnlockGate(const std::string& messageData, const std::string& book, int32_t currentLevel,
                                      UnlockGateCallback callback) {
    ask(m_handlers.unlockGates, std::move(callback),
        protocol::AcceptUnlockGate{messageData, book, currentLevel});
}

void PIOLogicFacade::requestOpenGate(const std::string& book, int32_t gateId, Callback callback) {
    ask(m_handlers.openGates, std::move(callback), protocol::RequestOpenGates{book, gateId});
}

void PIOLogicFacade::requestCurrentGate(const std::string& book, int32_t gateId, CurrentGateCallback callback) {
    ask(m_handlers.requestCurrentGate, std::move(callback), protocol::RequestCurrentGate{book, gateId});
}

void PIOLogicFacade::getPotentialKeyRequestees(const FriendIds& friendIds, TextsCallback callback) {
    ask(m_handlers.potentialKeyRequestees, std::move(callback),
        PotentialKeyRequesteesHandler::createMessage(friendIds));
}

void PIOLogicFacade::getGiftsCoupons(const std::string& giftType, const std::string& giftSubtype,
                                     const FriendIds& playerIds, ObjectCallback callback) {
    ask(m_handlers.getGiftsCoupons, std::move(callback),
        GetGiftsCouponsHandler::createMessage(giftType, giftSubtype, playerIds));
}

void PIOLogicFacade::giftToFriend(const std::string& recipientId, const std::string& coupon,
                                  const std::string& giftType, const std::string& giftSubtype, Callback callback) {
    ask(m_handlers.giftToFriend, std::move(callback),
        protocol::Gift{recipientId, coupon, giftType, giftSubtype});
}

// ---- shop, offers and coupons ----

void PIOLogicFacade::updateItem(const std::string& itemId, Callback callback) {
    ask(m_handlers.updateItems, std::move(callback), protocol::UpdateItem{itemId});
}

// Uses the same handler as updateItem, so the listeners added through
// addUpdateItemSecondaryHandler belong to both requests.
void PIOLogicFacade::forceItem(const std::string& itemId, const std::string& orderId, Callback callback) {
    ask(m_handlers.updateItems, std::move(callback), protocol::ForceItem{itemId, orderId});
}

void PIOLogicFacade::getShopItems(const std::string& shopType, const std::string& platform,
                                  ShopItemsCallback callback) {
    ask(m_handlers.getShopItems, std::move(callback), protocol::GetShopItems{shopType, platform});
}

void PIOLogicFacade::specialOffer(BoolCallback callback) {
    ask(m_handlers.specialOffers, std::move(callback), protocol::SpecialOffer{});
}

void PIOLogicFacade::whaleOffer(BoolCallback callback) {
    ask(m_handlers.whaleOffers, std::move(callback), protocol::WhaleOffer{});
}

void PIOLogicFacade::limitedTimeOffer(OfferCallback callback) {
    ask(m_handlers.limitedTimeOffer, std::move(callback), protocol::LimitedTimeOffer{});
}

void PIOLogicFacade::getQuorCouponCodes(const std::string& book, ObjectCallback callback) {
    ask(m_handlers.quorCoupons, std::move(callback), protocol::GetQuorCouponCodes{book});
}

void PIOLogicFacade::consumeCoupon(const std::string& book, const std::string& coupon, TextCallback callback) {
    ask(m_handlers.consumeQuorCoupon, std::move(callback), protocol::ConsumeQUORCoupon{book, coupon});
}

void PIOLogicFacade::getFyberReward(const std::string& text, Callback callback) {
    ask(m_handlers.getFyberReward, std::move(callback), protocol::GetFyberReward{text});
}

// Hands its values on in the order given; first and second share a type, so the compiler would not
// notice a swap.
void PIOLogicFacade::isEligibleForInterstitial(const std::string& text, int32_t first, int32_t second,
                                               BoolCallback callback) {
    ask(m_handlers.isEligibleForInterstitial, std::move(callback),
        protocol::IsEligibleForInterstitial{text, first, second});
}

// ---- weekly challenge and mailing list ----

void PIOLogicFacade::getChallengeData(ChallengeDataCallback callback) {
    ask(m_handlers.getChallengeData, std::move(callback), protocol::GetChallengeData{});
}

void PIOLogicFacade::finishChallengeLevel(int32_t challengeNumber, int32_t level, int32_t score, Callback callback) {
    ask(m_handlers.finishChallengeLevel, std::move(callback),
        protocol::FinishChallengeLevel{challengeNumber, level, score});
}

void PIOLogicFacade::emailSubscribe(const std::string& email, const std::string& firstName,
                                    const std::string& lastName, const std::string& gender,
                                    const std::string& platform, const std::string& birthday, BoolCallback callback) {
    // All six values are texts told apart by position alone, so a moved field in the struct must
    // be matched here.
    ask(m_handlers.emailSubscribe, std::move(callback),
        protocol::EmailSubscribe{email, firstName, lastName, gender, platform, birthday});
}

void PIOLogicFacade::isEmailSubscribed(const std::string& email, BoolCallback callback) {
    ask(m_handlers.isEmailSubscribed, std::move(callback), protocol::IsEmailSubscribed{email});
}

// ---- the server's own updates ----

void PIOLogicFacade::addUpdateItemSecondaryHandler(SecondaryHandler listener) {
    // The listener is held by the handler, not by the room, so it can be added before any room is
    // joined.
    m_handlers.updateItems.addSecondaryHandler(std::move(listener));
}
void PIOLogicFacade::removeUpdateItemSecondaryHandler(SecondaryHandler listener) {
    m_handlers.updateItems.removeSecondaryHandler(listener);
}
void PIOLogicFacade::addLevelPassedSecondaryHandler(SecondaryHandler listener) {
    // Listeners here share the handler of finishLevel, whose own callback is set separately
    // through ask.
    m_handlers.levelPassed.addSecondaryHandler(std::move(listener));
}
void PIOLogicFacade::removeLevelPassedSecondaryHandler(SecondaryHandler listener) {
    m_handlers.levelPassed.removeSecondaryHandler(listener);
}

} // namespace zarrow
