#pragma once

#include "logic/FriendSummaryVO.h"
#include "logic/FriendVO.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/pio/handlers/ReplyHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The requests built from the player's friends on the social platform: the handler asks the platform for the
// friend list (and, for some, the player's own profile), sends the request and, on the reply, names the server's
// ids with the loaded friends. Each new request replaces the handler's context; the platform's answers to an
// earlier request are ignored.
namespace zarrow {

class PlatformFacade;

// Sends one request on the worker's room; the worker counts it for the reply's handler.
using RequestSender = std::function<void(const platform::GameMessage&)>;

// The friend list of the latest request, looked up by social id.
class LoadedFriends {
public:
    void load(std::vector<FriendVO> friends);
    void append(const FriendVO& me);
    const std::vector<FriendVO>& list() const { return m_friends; }
    const FriendVO* find(const std::string& id) const;
    std::vector<std::string> ids(const std::string& prefix = "") const;
    void clear();

private:
    std::vector<FriendVO> m_friends;
    std::unordered_map<std::string, size_t> m_byId;
};

// Position of the first entry that is the player; -1 when there is none.
int32_t myIndex(const std::vector<FriendSummaryVO>& ranking, const std::optional<std::string>& myId);

// "getFriendsProgressAck": the friends' scores and levels in reply order; the player is not among them.
class FriendsProgressHandler
    : public RecordReplyHandler<protocol::GetFriendsProgressAck, const std::vector<FriendSummaryVO>&> {
public:
    void setOnPlatformFriendsObtained(LogicFacade::FriendsCallback fn) { m_onPlatformFriends = std::move(fn); }
    void createMessage(std::shared_ptr<PlatformFacade> platform, const std::string& book, RequestSender send);

protected:
    void received(Reply reply) override;

private:
    LogicFacade::FriendsCallback m_onPlatformFriends;
    LoadedFriends m_friends;
    uint64_t m_serial = 0;
    platform::Lifetime m_lifetime;
};

// "getLeaderboardAck": one level's ranking, highest score first, kept on the device for the hub's book; a kept
// ranking is handed out at once while the server's is on its way.
class GetLeaderboardHandler
    : public RecordReplyHandler<protocol::GetLeaderboardAck, const std::vector<FriendSummaryVO>&, int32_t> {
public:
    void createMessage(std::shared_ptr<PlatformFacade> platform, const std::string& book, int32_t level,
                       RequestSender send);

    // Matches, sorts and keeps a reply's ranking; what the reply handler does once the reply is sound.
    struct Ranking {
        std::vector<FriendSummaryVO> entries;
        int32_t myIndex = -1;
    };
    static Ranking rank(const Reply& reply, const LoadedFriends& friends, int32_t level,
                        const std::optional<std::string>& myId);

protected:
    void received(Reply reply) override;

private:
    std::weak_ptr<PlatformFacade> m_platform;
    int32_t m_level = 0;
    LoadedFriends m_friends;
    uint64_t m_serial = 0;
    platform::Lifetime m_lifetime;
};

// "getLeaderboardChallengeAck": the weekly challenge's ranking, and for a finished challenge its reward.
class GetLeaderboardChallengeHandler
    : public RecordReplyHandler<protocol::GetLeaderboardChallengeAck, const std::vector<FriendSummaryVO>&, int32_t,
                                const std::optional<LogicFacade::ChallengeReward>&> {
public:
    void createMessage(std::shared_ptr<PlatformFacade> platform, bool finished, int32_t challengeNumber,
                       RequestSender send);

protected:
    void received(Reply reply) override;

private:
    std::weak_ptr<PlatformFacade> m_platform;
    bool m_finished = false;
    LoadedFriends m_friends;
    uint64_t m_serial = 0;
    platform::Lifetime m_lifetime;
};

// "getStuckedFriendsAck": entries {id, stuckedLevel, daysStucked, name, picture}; the server names friends "fb" and
// their social id. Every friend loaded stays in the handler's table.
class GetStuckedFriendsHandler
    : public RecordReplyHandler<protocol::GetStuckedFriendsAck, const platform::ObjectValue&> {
public:
    void createMessage(std::shared_ptr<PlatformFacade> platform, RequestSender onMessageCreated,
                       const std::string& book);

protected:
    void received(Reply reply) override;

private:
    RequestSender m_onMessageCreated;
    std::unordered_map<std::string, FriendVO> m_table;
    uint64_t m_serial = 0;
    platform::Lifetime m_lifetime;
};

// "requestsPowerupsAck": the boosters request to every friend.
class RequestPowerupsHandler : public EmptyReplyHandler<protocol::RequestsPowerupsAck> {
public:
    void createMessage(std::shared_ptr<PlatformFacade> platform, const std::string& book,
                       RequestSender onMessageCreated);

private:
    RequestSender m_onMessageCreated;
    uint64_t m_serial = 0;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
