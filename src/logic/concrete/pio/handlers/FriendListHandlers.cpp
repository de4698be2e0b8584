#include "logic/concrete/pio/handlers/FriendListHandlers.h"

#include "Zarrow.h"
#include "logic/LeaderboardSaver.h"
#include "logic/LogicServices.h"
#include "logic/concrete/pio/handlers/AckHandlers.h"
#include "logic/concrete/platform/PlatformFacade.h"

#include <algorithm>

namespace zarrow {

using platform::GameMessage;
using platform::MessageReader;
using platform::ObjectValue;

void LoadedFriends::load(std::vector<FriendVO> friends) {
    clear();
    m_friends = std::move(friends);
    m_byId.reserve(m_friends.size() + 1);
    for (size_t k = 0; k < m_friends.size(); ++k) m_byId.emplace(m_friends[k].id, k);
}

void LoadedFriends::append(const FriendVO& me) {
    m_friends.push_back(me);
    m_byId.emplace(me.id, m_friends.size() - 1);
}

const FriendVO* LoadedFriends::find(const std::string& id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : &m_friends[it->second];
}

std::vector<std::string> LoadedFriends::ids(const std::string& prefix) const {
    std::vector<std::string> out;
    out.reserve(m_friends.size());
    for (const FriendVO& f : m_friends) out.push_back(prefix + f.id);
    return out;
}

void LoadedFriends::clear() {
    m_friends.clear();
    m_byId.clear();
}

int32_t myIndex(const std::vector<FriendSummaryVO>& ranking, const std::optional<std::string>& myId) {
    if (!myId) return -1;
    for (size_t k = 0; k < ranking.size(); ++k)
        if (ranking[k].id() == *myId) return static_cast<int32_t>(k);
    return -1;
}

namespace {

// The request's message: its leading fields, then the ids as a count and the ids.
GameMessage idsMessage(GameMessage message, const std::vector<std::string>& ids) { return std::move(addTexts(message, ids)); }

// A reply's entry matched to a loaded friend.
struct Hit {
    int32_t score;
    const FriendVO* friendVO;
};

// The ranking, highest score first, equal scores in reply order; the small hits are sorted, not the records.
std::vector<FriendSummaryVO> ranked(std::vector<Hit>& hits, int32_t level) {
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.score > b.score; });
    std::vector<FriendSummaryVO> ranking;
    ranking.reserve(hits.size());
    for (const Hit& hit : hits)
        ranking.emplace_back(hit.friendVO->pictureUrl, hit.friendVO->name, hit.score, level, hit.friendVO->id);
    return ranking;
}

} // namespace

// ---- friends' progress ----

void FriendsProgressHandler::createMessage(std::shared_ptr<PlatformFacade> platform, const std::string& book,
                                           RequestSender send) {
    if (!platform) return;
    const uint64_t serial = ++m_serial;
    auto alive = m_lifetime.token();
    std::weak_ptr<PlatformFacade> weak = platform;
    platform->getFriends([this, alive, serial, weak, book, send](const std::vector<FriendVO>& friends) {
        if (!alive || serial != m_serial) return;
        m_friends.load(friends);
        if (m_onPlatformFriends) m_onPlatformFriends(m_friends.list());
        auto facade = weak.lock();
        if (!facade) return;
        facade->getMe(false, [this, alive, serial, book, send](const FriendVO&) {
            if (!alive || serial != m_serial) return;
            send(idsMessage(GameMessage("getFriendsProgress").add(book), m_friends.ids()));
        });
    });
}

void FriendsProgressHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const size_t n = r.readCount(3, MAX_FRIENDS);
    std::vector<FriendSummaryVO> progress;
    progress.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const std::string id = r.readText();
        const int32_t score = r.readInt();
        const int32_t level = r.readInt();
        if (score < 0) continue;
        if (const FriendVO* f = m_friends.find(id)) progress.emplace_back(f->pictureUrl, f->name, score, level, f->id);
    }
    answer(progress);
}

// ---- one level's ranking ----

void GetLeaderboardHandler::createMessage(std::shared_ptr<PlatformFacade> platform, const std::string& book,
                                          int32_t level, RequestSender send) {
    if (!platform) return;
    const uint64_t serial = ++m_serial;
    m_platform = platform;
    m_level = level;
    m_friends.clear();
    if (pending()) {
        if (auto saved = LeaderboardSaver::loadLeaderboard(LogicServices::i().book(), level))
            answerEarly(*saved, myIndex(*saved, platform->fbID()));
    }
    auto alive = m_lifetime.token();
    std::weak_ptr<PlatformFacade> weak = platform;
    platform->getFriends([this, alive, serial, weak, book, level, send](const std::vector<FriendVO>& friends) {
        if (!alive || serial != m_serial) return;
        m_friends.load(friends);
        auto facade = weak.lock();
        if (!facade) return;
        facade->getMe(false, [this, alive, serial, book, level, send](const FriendVO& me) {
            if (!alive || serial != m_serial) return;
            m_friends.append(me);
            send(idsMessage(GameMessage("getLeaderboard").add(book).add(level), m_friends.ids()));
        });
    });
}

GetLeaderboardHandler::Ranking GetLeaderboardHandler::rank(const GameMessage& message, const LoadedFriends& friends,
                                                           int32_t level, const std::optional<std::string>& myId) {
    MessageReader r(message);
    const size_t n = r.readCount(2, MAX_FRIENDS);
    std::vector<Hit> hits;
    hits.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const std::string id = r.readText();
        const int32_t score = r.readInt();
        if (score < 0) continue;
        if (const FriendVO* f = friends.find(id)) hits.push_back({score, f});
    }
    Ranking ranking;
    ranking.entries = ranked(hits, level);
    ranking.myIndex = myIndex(ranking.entries, myId);
    return ranking;
}

void GetLeaderboardHandler::deliver(const GameMessage& message) {
    auto platform = m_platform.lock();
    const Ranking ranking = rank(message, m_friends, m_level, platform ? platform->fbID() : std::nullopt);
    LeaderboardSaver::saveLeaderboard(LogicServices::i().book(), m_level, ranking.entries);
    answer(ranking.entries, ranking.myIndex);
}

// ---- the weekly challenge's ranking ----

void GetLeaderboardChallengeHandler::createMessage(std::shared_ptr<PlatformFacade> platform, bool finished,
                                                   int32_t challengeNumber, RequestSender send) {
    if (!platform) return;
    const uint64_t serial = ++m_serial;
    m_platform = platform;
    m_finished = finished;
    m_friends.clear();
    auto alive = m_lifetime.token();
    std::weak_ptr<PlatformFacade> weak = platform;
    platform->getFriends(
        [this, alive, serial, weak, finished, challengeNumber, send](const std::vector<FriendVO>& friends) {
            if (!alive || serial != m_serial) return;
            m_friends.load(friends);
            auto facade = weak.lock();
            if (!facade) return;
            facade->getMe(false, [this, alive, serial, finished, challengeNumber, send](const FriendVO& me) {
                if (!alive || serial != m_serial) return;
                m_friends.append(me);
                send(idsMessage(GameMessage("getLeaderboardChallenge").add(finished).add(challengeNumber),
                                m_friends.ids()));
            });
        });
}

void GetLeaderboardChallengeHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    LogicFacade::ChallengeReward reward;
    reward.units = r.readNonNegative();
    reward.boosterKey = r.readText();
    const size_t n = r.readCount(2, MAX_FRIENDS);
    const int32_t level = Zarrow::i().levelChallenge();
    std::vector<Hit> hits;
    hits.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const std::string id = r.readText();
        const int32_t score = std::max(0, r.readInt());
        if (const FriendVO* f = m_friends.find(id)) hits.push_back({score, f});
    }
    const std::vector<FriendSummaryVO> ranking = ranked(hits, level);
    auto platform = m_platform.lock();
    const int32_t mine = myIndex(ranking, platform ? platform->fbID() : std::nullopt);
    answer(ranking, mine, m_finished ? std::optional<LogicFacade::ChallengeReward>(reward) : std::nullopt);
}

// ---- stuck friends ----

void GetStuckedFriendsHandler::createMessage(std::shared_ptr<PlatformFacade> platform, RequestSender onMessageCreated,
                                             const std::string& book) {
    if (!platform) return;
    const uint64_t serial = ++m_serial;
    m_onMessageCreated = std::move(onMessageCreated);
    auto alive = m_lifetime.token();
    platform->getFriends([this, alive, serial, book](const std::vector<FriendVO>& friends) {
        if (!alive || serial != m_serial || !m_onMessageCreated) return;
        std::vector<std::string> ids;
        ids.reserve(friends.size());
        for (const FriendVO& f : friends) {
            ids.push_back("fb" + f.id);
            m_table[ids.back()] = f;
        }
        RequestSender send = std::move(m_onMessageCreated);
        m_onMessageCreated = nullptr;
        send(idsMessage(GameMessage("getStuckedFriends").add(book), ids));
    });
}

void GetStuckedFriendsHandler::deliver(const GameMessage& message) {
    MessageReader r(message);
    const size_t n = r.readCount(3, MAX_FRIENDS);
    ObjectValue stuck = ObjectValue::array();
    for (size_t k = 0; k < n; ++k) {
        const std::string id = r.readText();
        const int32_t level = r.readNonNegative();
        const int32_t days = r.readNonNegative();
        const auto it = m_table.find(id);
        if (it == m_table.end()) continue;
        stuck.push_back({{"id", id},
                         {"stuckedLevel", level},
                         {"daysStucked", days},
                         {"name", it->second.name},
                         {"picture", it->second.pictureUrl}});
    }
    answer(stuck);
}

// ---- boosters request ----

void RequestPowerupsHandler::createMessage(std::shared_ptr<PlatformFacade> platform, const std::string& book,
                                           RequestSender onMessageCreated) {
    if (!platform) return;
    const uint64_t serial = ++m_serial;
    m_onMessageCreated = std::move(onMessageCreated);
    auto alive = m_lifetime.token();
    platform->getFriends([this, alive, serial, book](const std::vector<FriendVO>& friends) {
        if (!alive || serial != m_serial || !m_onMessageCreated) return;
        std::vector<std::string> ids;
        ids.reserve(friends.size());
        for (const FriendVO& f : friends) ids.push_back(f.id);
        RequestSender send = std::move(m_onMessageCreated);
        m_onMessageCreated = nullptr;
        send(idsMessage(GameMessage("requestsPowerups").add(book), ids));
    });
}

} // namespace zarrow
