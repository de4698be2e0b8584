/*
 * Builds the requests that need the platform's friend list and matches the replies to those
 * friends. A createMessage call takes a new serial, asks the platform for the friends, in some
 * handlers for the player's profile too, and then passes the written message to the sender. When
 * the reply comes, received looks its ids up among the friends kept from that step and leaves out
 * ids it does not know. So the friends have to be loaded before a reply can yield entries. A null
 * platform ends createMessage before anything is changed.
 */
#include "logic/concrete/pio/handlers/FriendListHandlers.h"

#include "Zarrow.h"
#include "logic/LeaderboardSaver.h"
#include "logic/LogicServices.h"
#include "logic/concrete/platform/PlatformFacade.h"

#include <algorithm>

namespace zarrow {

using platform::ObjectValue;

// The index maps an id to a position, and emplace keeps the first one on a duplicate: ids a, b, a
// give a at 0 and b at 1, while ids() still lists all three. The extra place reserved is for the
// player, whom append may add.
void LoadedFriends::load(std::vector<FriendVO> friends) {
    clear();
    m_friends = std::move(friends);
    m_byId.reserve(m_friends.size() + 1);
    for (size_t k = 0; k < m_friends.size(); ++k) m_byId.emplace(m_friends[k].id, k);
}

// Positions in the index stay valid when the vector grows, but pointers handed out by find may
// not. If the id is already loaded, the list gets a second record while find keeps returning the
// first.
void LoadedFriends::append(const FriendVO& me) {
    m_friends.push_back(me);
    m_byId.emplace(me.id, m_friends.size() - 1);
}

// The pointer refers into the list and holds only until the next load, append or clear.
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

// Without an id the search is skipped, so a player who is not known never matches an entry, not
// even one whose id is empty.
int32_t myIndex(const std::vector<FriendSummaryVO>& ranking, const std::optional<std::string>& myId) {
    if (!myId) return -1;
    for (size_t k = 0; k < ranking.size(); ++k)
        if (ranking[k].id() == *myId) return static_cast<int32_t>(k);
    return -1;
}

namespace {

// A reply's entry matched to a loaded friend.
struct Hit {
    int32_t score;
    // Borrowed from a LoadedFriends, which must stay unchanged until ranked has copied the fields
    // out.
    const FriendVO* friendVO;
};

// The ranking, highest score first, equal scores in reply order; the small hits are sorted, not the records.
std::vector<FriendSummaryVO> ranked(std::vector<Hit>& hits, int32_t level) {
    // The sort has to be stable to keep ties in reply order: A 50, B 80, C 50 becomes B, A, C.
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
    // The callbacks below keep this number and compare it with the member, so a second call makes
    // the answers to the first one drop out.
    const uint64_t serial = ++m_serial;
    auto alive = m_lifetime.token();
    // A weak pointer keeps the callback from prolonging the platform's life; if the platform is
    // gone by then, no request is sent.
    std::weak_ptr<PlatformFacade> weak = platform;
    platform->getFriends([this, alive, serial, weak, book, send](const std::vector<FriendVO>& friends) {
        // The lifetime token is tested first because m_serial may be read only while the handler
        // still exists.
        if (!alive || serial != m_serial) return;
        m_friends.load(friends);
        if (m_onPlatformFriends) m_onPlatformFriends(m_friends.list());
        auto facade = weak.lock();
        if (!facade) return;
        // The profile is not used here and the player is not added to the list; its arrival only
        // releases the request.
        facade->getMe(false, [this, alive, serial, book, send](const FriendVO&) {
            if (!alive || serial != m_serial) return;
            send(protocol::write(protocol::GetFriendsProgress{book, m_friends.ids()}));
        });
    });
}

void FriendsProgressHandler::received(Reply reply) {
    std::vector<FriendSummaryVO> progress;
    progress.reserve(reply.friends.size());
    for (const protocol::FriendProgress& entry : reply.friends) {
        // A negative score leaves the friend out, while a score of 0 is kept.
        if (entry.score < 0) continue;
        if (const FriendVO* f = m_friends.find(entry.id))
            progress.emplace_back(f->pictureUrl, f->name, entry.score, entry.level, f->id);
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
    // With a callback waiting, the ranking saved by an earlier reply is handed out first. The
    // player's position is not stored with it, so it is worked out again from the current social
    // id.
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
            // The player joins the list before the ids are taken, so the server is asked for the
            // player's score too and rank can find the player's record.
            m_friends.append(me);
            send(protocol::write(protocol::GetLeaderboard{book, level, m_friends.ids()}));
        });
    });
}

// Works on its arguments alone. For loaded friends a and me, scores a 300, b -1, x 500, me 900
// give me 900, a 300: b is negative and x is not loaded. With myId equal to me, myIndex is 0.
GetLeaderboardHandler::Ranking GetLeaderboardHandler::rank(const Reply& reply, const LoadedFriends& friends,
                                                           int32_t level, const std::optional<std::string>& myId) {
    std::vector<Hit> hits;
    hits.reserve(reply.scores.size());
    for (const protocol::Score& entry : reply.scores) {
        if (entry.score < 0) continue;
        if (const FriendVO* f = friends.find(entry.id)) hits.push_back({entry.score, f});
    }
    Ranking ranking;
    ranking.entries = ranked(hits, level);
    ranking.myIndex = myIndex(ranking.entries, myId);
    return ranking;
}

void GetLeaderboardHandler::received(Reply reply) {
    auto platform = m_platform.lock();
    // If the platform is gone the ranking is still built, but the player's position becomes -1.
    const Ranking ranking = rank(reply, m_friends, m_level, platform ? platform->fbID() : std::nullopt);
    LeaderboardSaver::saveLeaderboard(LogicServices::i().book(), m_level, ranking.entries);
    answer(ranking.entries, ranking.myIndex);
}

// ---- the weekly challenge's ranking ----

void GetLeaderboardChallengeHandler::createMessage(std::shared_ptr<PlatformFacade> platform, bool finished,
                                                   int32_t challengeNumber, RequestSender send) {
    if (!platform) return;
    const uint64_t serial = ++m_serial;
    m_platform = platform;
    // Kept for received, which decides by this flag, not by the reply, whether a reward is handed
    // on.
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
                send(protocol::write(protocol::GetLeaderboardChallenge{finished, challengeNumber, m_friends.ids()}));
            });
        });
}

void GetLeaderboardChallengeHandler::received(Reply reply) {
    LogicFacade::ChallengeReward reward;
    reward.units = reply.rewardUnits;
    reward.boosterKey = std::move(reply.rewardBooster);
    const int32_t level = Zarrow::i().levelChallenge();
    std::vector<Hit> hits;
    hits.reserve(reply.scores.size());
    // Unlike in rank, a negative score does not drop the friend but counts as 0: a score of -1 is
    // ranked as 0, level with the other zeros.
    for (const protocol::Score& entry : reply.scores)
        if (const FriendVO* f = m_friends.find(entry.id)) hits.push_back({std::max(0, entry.score), f});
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
    // The sender waits in the member until the friends arrive; a newer request replaces it
    // together with the serial.
    m_onMessageCreated = std::move(onMessageCreated);
    auto alive = m_lifetime.token();
    platform->getFriends([this, alive, serial, book](const std::vector<FriendVO>& friends) {
        if (!alive || serial != m_serial || !m_onMessageCreated) return;
        std::vector<std::string> ids;
        ids.reserve(friends.size());
        for (const FriendVO& f : friends) {
            ids.push_back("fb" + f.id);
            // The key carries the prefix because the reply is looked up by the same form: friend
            // 42 is stored as fb42. A friend loaded again overwrites the older record.
            m_table[ids.back()] = f;
        }
        // The sender is taken out and the member emptied before the call, so a repeated answer
        // from the platform sends nothing, and a new request started from within the call keeps
        // its own sender. The explicit null is needed because a moved-from std::function need not
        // be empty.
        RequestSender send = std::move(m_onMessageCreated);
        m_onMessageCreated = nullptr;
        send(protocol::write(protocol::GetStuckedFriends{book, std::move(ids)}));
    });
}

void GetStuckedFriendsHandler::received(Reply reply) {
    ObjectValue stuck = ObjectValue::array();
    for (const protocol::StuckFriend& entry : reply.friends) {
        const auto it = m_table.find(entry.id);
        if (it == m_table.end()) continue;
        // The id goes out as the server wrote it, prefix included, while name and picture come
        // from the loaded friend.
        stuck.push_back({{"id", entry.id},
                         {"stuckedLevel", entry.stuckedLevel},
                         {"daysStucked", entry.daysStucked},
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
    // The ids are plain here, without a prefix, and the player's profile is not asked for, so the
    // request names just the friends.
    platform->getFriends([this, alive, serial, book](const std::vector<FriendVO>& friends) {
        if (!alive || serial != m_serial || !m_onMessageCreated) return;
        std::vector<std::string> ids;
        ids.reserve(friends.size());
        for (const FriendVO& f : friends) ids.push_back(f.id);
        RequestSender send = std::move(m_onMessageCreated);
        m_onMessageCreated = nullptr;
        send(protocol::write(protocol::RequestsPowerups{book, std::move(ids)}));
    });
}

} // namespace zarrow
