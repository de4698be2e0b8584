/*
 * Answers the client's game messages: each message type has a handler in one table, working on the
 * sender's account and on the store with its box entries and coupons. answer finds the handler,
 * opens a transaction, loads the account into a Request, runs the handler on the decoded record
 * and saves the account if it was marked changed. A handler that changes the account must
 * therefore call save, while entries and coupons go to the store directly. Friends exchange
 * through box entries: a request is Open until it is Answered, and the answer is Open until it is
 * Accepted.
 */
#include "ServerRequests.h"
#include "StorePurchases.h"
#include "SocialGraph.h"

#include "platform/core/Clock.h"
#include "protocol/Messages.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <unordered_map>

namespace zarrow::server {

using platform::GameMessage;

namespace {

// These names serve both as the kind of a box entry and as the messageType or giftType the client
// sends, so changing one breaks the match with entries already stored.
constexpr const char* LIVE_REQUEST = "LiveRequest";
constexpr const char* LIVE_RESPONSE = "LiveResponse";
constexpr const char* POWERUP_REQUEST = "PowerupRequest";
constexpr const char* POWERUP_RESPONSE = "PowerupResponse";
constexpr const char* GATE_REQUEST = "UnlockGateRequest";
constexpr const char* GATE_RESPONSE = "UnlockGateResponse";
// The booster a friend is asked for when the request names none.
constexpr const char* ASKED_BOOSTER = "hammer";
// OpenChest and ConsumeQUORCoupon dereference the stock of a key drawn from this list, so each
// entry must be a name ServerAccount::stock knows.
constexpr const char* BOOSTER_KEYS[] = {"hammer", "pavinaMachine", "movesPowerup", "timePowerup"};
constexpr int64_t DAY = 86400;
constexpr int64_t WEEK = 7 * DAY;
constexpr int32_t MAX_CHEST_REWARD = 3;
constexpr int32_t CHESTS_PER_LEVEL = 3;
constexpr size_t MAX_TUTORIALS = 500;
constexpr size_t MAX_STREAK = 500;

int64_t now() { return platform::Clock::i().wallTimeMs() / 1000; }

// 16 random bytes become 32 hex digits, and the buffer has one more place for the terminating zero
// that sodium_bin2hex writes. Hex digits never contain ';', so a code can be one field of an
// entry's data.
std::string newCode() {
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

// randombytes_uniform(4) draws 0 to 3 with equal chance; the 4 must follow the length of
// BOOSTER_KEYS.
const char* randomBooster() { return BOOSTER_KEYS[randombytes_uniform(4)]; }

// Box entries store the sender with the prefix, while accounts, box recipients and account lookups
// use the plain id, so comparing the two forms needs one of these two helpers.
std::string withPrefix(const std::string& socialId) { return "fb" + socialId; }

std::string withoutPrefix(const std::string& id) { return id.rfind("fb", 0) == 0 ? id.substr(2) : id; }

// Counts fields from 0. For "fb12;hammer;ab" and index 1 the loop moves start from 0 to 5, the
// next ';' is at 11, and the six characters between are "hammer". Index 3 finds no third ';' and
// gives an empty string.
std::string fieldOf(const std::string& data, size_t index) {
    size_t start = 0;
    for (size_t k = 0; k < index; ++k) {
        start = data.find(';', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return data.substr(start, data.find(';', start) - start);
}

// The work of one message: the sender's account as loaded from the store, changed in memory and
// written back by answer only when dirty is set.
struct Request {
    ServerRequests::Context& ctx;
    const std::string& type;
    ServerAccount account;
    bool dirty = false;

    Request(ServerRequests::Context& c, const GameMessage& m) : ctx(c), type(m.type()), account(c.store.account(c.userId)) {}

    // The request is refused whole: nothing of it is applied.
    [[noreturn]] void refuse(const std::string& why) const {
        throw platform::MessageFormatError("\"" + type + "\": " + why);
    }
    // A book the server serves; the request is refused otherwise.
    BookState& book(const std::string& key) {
        const auto it = ctx.books.find(key);
        if (it == ctx.books.end()) refuse("unknown book");
        // The reference points into account, so a change to the book needs save just like a change
        // to the account.
        return account.book(key, it->second);
    }
    // The book of the player's last synchronisation.
    BookState* currentBook() {
        // Null when the account's current book is not among the served ones, so callers check for
        // it instead of having the request refused.
        const auto it = ctx.books.find(account.currentBook);
        return it == ctx.books.end() ? nullptr : &account.book(it->first, it->second);
    }
    void save() { dirty = true; }
    void log(const std::string& text) const {
        if (ctx.log) ctx.log(text);
    }
    const std::string& me() const { return account.socialId; }
    bool social() const { return !account.socialId.empty(); }

    // Another player's account by their plain social id, read only.
    std::optional<ServerAccount> other(const std::string& socialId) {
        // The own id gives nothing, since a second copy of the sender's account would miss the
        // changes made in this request; callers that want the own row use the account at hand.
        if (!ServerRequests::validSocialId(socialId) || socialId == me()) return std::nullopt;
        const auto user = ctx.store.userOfSocialId(socialId);
        if (!user) return std::nullopt;
        return ctx.store.account(*user);
    }
    BookState* bookOf(ServerAccount& other, const std::string& key) {
        const auto it = ctx.books.find(key);
        return it == ctx.books.end() ? nullptr : &other.book(key, it->second);
    }

    // An entry from this player to another's box.
    BoxEntry entryTo(const std::string& recipient, const std::string& kind) {
        BoxEntry e;
        e.recipient = recipient;
        e.sender = withPrefix(me());
        e.kind = kind;
        e.code = newCode();
        e.senderUser = account.userId;
        e.created = now();
        return e;
    }
    // Sends a request of that kind to every valid id once (not while one of the same is still open there).
    void requestFriends(const std::vector<std::string>& ids, const char* kind, const std::string& book, int32_t gate,
                        const std::string& booster) {
        if (!social()) return;
        for (const std::string& id : ids) {
            if (!ServerRequests::validSocialId(id) || id == me()) continue;
            // Counts open entries in the friend's box from this sender and of this kind, whatever
            // their book or gate, so a request for another gate is held back as well.
            if (ctx.store.openEntries(id, withPrefix(me()), kind) > 0) continue;
            BoxEntry e = entryTo(id, kind);
            e.book = book;
            e.gate = gate;
            e.booster = booster;
            // The code comes last: "fb12;code" for lives and gate keys, "fb12;hammer;code" when a
            // booster is named. SendMessages relies on these positions, 1 and 2, to find the code
            // again.
            e.data = withPrefix(me()) + ";" + (booster.empty() ? "" : booster + ";") + e.code;
            ctx.store.addEntry(e);
        }
    }
};

// Each id once, in the order given.
std::vector<std::string> once(const std::vector<std::string>& ids) {
    std::vector<std::string> out;
    for (const std::string& id : ids)
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

// levels holds one record per won level with no gaps, so its size is also the number of the
// highest level won.
int32_t won(const BookState& b) { return static_cast<int32_t>(b.levels.size()); }

// The level can be played: published, reached, and not behind a closed gate.
bool playable(const BookState& b, int32_t level) {
    if (level < 1 || level > b.levelsAvailable || level > won(b) + 1) return false;
    // With 20 levels won, 21 is the highest level that gets this far. A closed gate whose
    // firstLevelAfterGate is 21 blocks 21 and everything above it, and leaves 20 alone.
    for (const sync::Gate& g : b.gates)
        if (!g.open && level >= g.firstLevelAfterGate) return false;
    return true;
}

sync::Gate* gateOf(BookState& b, int32_t id) {
    for (sync::Gate& g : b.gates)
        if (g.id == id) return &g;
    return nullptr;
}

// Visible keyholes of the gate as the player sees it, and the codes of the keys in them.
struct GateView {
    sync::Gate gate;
    std::array<std::string, 3> codes;
    bool free() const { return gate.type == sync::Gate::FREE; }
    bool ready() const {
        // A free gate needs no keys and is handled apart through free, so it is never reported as
        // ready. Hidden keyholes need no key either: with the first two visible and filled and the
        // third hidden, the gate is ready.
        if (gate.open || free()) return false;
        for (size_t k = 0; k < 3; ++k)
            if (gate.keyholes[k].visible && codes[k].empty()) return false;
        return true;
    }
    size_t keys() const {
        return static_cast<size_t>(std::count_if(codes.begin(), codes.end(), [](const std::string& c) { return !c.empty(); }));
    }
};

GateView viewOf(const ServerAccount& account, const BookState& b, int32_t id) {
    GateView view;
    // gatesFor gives the gates as this account sees them, which is where keyhole visibility is
    // taken from, rather than from b.gates. An id without a match leaves the default gate in the
    // view.
    for (const sync::Gate& g : account.gatesFor(b))
        if (g.id == id) view.gate = g;
    const auto keys = b.gateKeys.find(id);
    if (keys != b.gateKeys.end() && !account.socialId.empty()) view.codes = keys->second;
    return view;
}

using Reply = std::optional<GameMessage>;
using Handler = std::function<Reply(Request&, const GameMessage&)>;

// One credit of the vault for the item (of that order, when given) onto the account, with the credit spent in the
// same transaction; nothing without one. The acknowledgement comes either way.
Reply takePurchase(Request& r, const std::string& itemId, const std::optional<std::string>& orderId) {
    // Without an order the oldest credit of the item serves: any credit is a purchase the vault checked.
    const auto order = orderId && !orderId->empty() ? orderId : std::nullopt;
    if (PaymentVault::takeCredit(r.ctx.store.database(), r.account.userId, itemId, order)) {
        StorePurchases::grant(r.account, r.currentBook(), itemId, r.ctx.offers);
        r.save();
    }
    return protocol::write(protocol::UpdateItemAck{});
}

// The handler of a request type: it gets the request read whole as its record.
template <class Q, class F>
std::pair<const std::string, Handler> on(F handle) {
    // The key comes from the record's own TYPE, so the name a handler is found by and the record
    // it decodes cannot drift apart. The lambda copies the handler, since it outlives this call.
    return {std::string(Q::TYPE), [handle](Request& r, const GameMessage& m) { return handle(r, protocol::read<Q>(m)); }};
}

template <class A>
Reply reply(const A& answer = {}) {
    return protocol::write(answer);
}

int32_t starsOf(const BookState& b) {
    return std::accumulate(b.levels.begin(), b.levels.end(), 0,
                           [](int32_t s, const sync::LevelRecord& l) { return s + l.stars; });
}

int32_t scoreOf(const BookState& b) {
    return std::accumulate(b.levels.begin(), b.levels.end(), 0,
                           [](int32_t s, const sync::LevelRecord& l) { return s + l.score; });
}

// Built on the first call and shared by all later ones; the handlers keep no changing state and
// take what they need from the Request and the record. Returning nullopt makes answer return
// nothing, which some handlers use for an invalid request, while others acknowledge without
// changing anything. TYPE values must differ, because the map keeps just one entry per name.
const std::unordered_map<std::string, Handler>& handlers() {
    using namespace protocol;
    static const std::unordered_map<std::string, Handler> table = {
        // ---- levels and stats ----
        on<StartLevel>([](Request& r, const auto& q) {
            BookState& b = r.book(q.book);
            return reply(StartLevelAck{playable(b, q.level) && r.account.lives > 0});
        }),
        on<LevelPassed>([](Request& r, const auto& q) -> Reply {
            BookState& b = r.book(q.book);
            sync::LevelRecord record{q.stars, q.score, {}};
            const size_t n = q.statistics.size();
            // A statistic is held to the counter's range; one that is not a number counts as none.
            for (size_t k = 0; k < n; ++k) {
                const double value = q.statistics[k];
                // NaN is tested first, because clamp lets it through and converting it to an
                // integer is undefined. A value of -5 becomes 0 and 1e12 becomes 2147483647.
                record.counters[k] = std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp(value, 0.0, 2147483647.0));
            }
            if (!playable(b, q.level) || q.stars < 0 || q.stars > sync::MAX_STARS || q.score < 0) return std::nullopt;
            // The next unwon level is appended; playable has already ruled out a level further on,
            // so levels stays without gaps.
            if (q.level == won(b) + 1) {
                b.levels.push_back(record);
                b.lastProgress = now();
            } else {
                sync::LevelRecord& mine = b.levels[size_t(q.level - 1)];
                // Each value rises on its own: a stored 2 stars and 500 points, replayed with 3
                // stars and 400 points, become 3 stars and 500 points.
                mine.stars = std::max(mine.stars, q.stars);
                mine.score = std::max(mine.score, q.score);
                for (size_t k = 0; k < n; ++k) mine.counters[k] = std::max(mine.counters[k], record.counters[k]);
            }
            r.save();
            return reply<LevelPassedAck>();
        }),
        on<GetLevels>([](Request& r, const auto& q) {
            GetLevelsAck a;
            for (const sync::LevelRecord& l : r.book(q.text).levels)
                a.levels.push_back({l.stars, l.score, {l.counters.begin(), l.counters.end()}});
            return reply(a);
        }),
        on<GetPlayerMaxScore>([](Request& r, const auto& q) {
            const BookState& b = r.book(q.text);
            GetPlayerMaxScoreAck a;
            for (size_t i = 0; i < b.levels.size(); ++i)
                if (b.levels[i].score > a.score) a.score = b.levels[i].score, a.level = static_cast<int32_t>(i + 1);
            return reply(a);
        }),
        on<UpdateLevelsWonInARow>([](Request& r, const auto& q) {
            BookState& b = r.book(q.book);
            // Level -1 clears the streak. Other levels count only if they are playable now or
            // already won, and a full streak leaves the new entry out without an error.
            if (q.level == -1) {
                b.streak.clear();
            } else if (playable(b, q.level) || (q.level >= 1 && q.level <= won(b))) {
                if (b.streak.size() < MAX_STREAK) b.streak.push_back({q.country, q.level});
            }
            r.save();
            return reply<UpdateLevelsWonInARowAck>();
        }),
        // ---- boosters ----
        on<GetPowerups>([](Request& r, const auto&) {
            const ServerAccount& a = r.account;
            return reply(GetPowerupsAck{a.hammer, a.machine, a.moves, a.time});
        }),
        on<SetPowerups>([](Request& r, const auto& q) {
            // A player may give up units, never grant them.
            if (int32_t* stock = r.account.stock(q.booster); stock && q.amount >= 0 && q.amount <= *stock) {
                *stock = q.amount;
                r.save();
            }
            return reply<SetPowerupsAck>();
        }),
        on<ConsumePowerups>([](Request& r, const auto& q) {
            int32_t* stock = r.account.stock(q.text);
            const bool done = stock && *stock > 0;
            if (done) {
                --*stock;
                r.save();
            }
            return reply(ConsumePowerupsAck{done});
        }),
        // ---- tutorials, sound, achievements ----
        on<GetTutorials>([](Request& r, const auto&) { return reply(GetTutorialsAck{r.account.tutorials}); }),
        on<ShowTutorial>([](Request& r, const auto& q) {
            auto& shown = r.account.tutorials;
            // An empty or repeated name, or one past MAX_TUTORIALS, is acknowledged without a
            // change.
            if (!q.text.empty() && shown.size() < MAX_TUTORIALS && std::find(shown.begin(), shown.end(), q.text) == shown.end()) {
                shown.push_back(q.text);
                r.save();
            }
            return reply<ShowTutorialAck>();
        }),
        on<GetSoundConfig>([](Request& r, const auto&) {
            return reply(GetSoundConfigAck{r.account.music, r.account.effects});
        }),
        on<SetSoundConfig>([](Request& r, const auto& q) {
            const auto onOff = [](const std::string& v) { return v == "on" || v == "off"; };
            if (!onOff(q.music) || !onOff(q.effects)) r.refuse("sound states are on or off");
            r.account.music = q.music;
            r.account.effects = q.effects;
            r.save();
            return reply<SetSoundConfigAck>();
        }),
        on<GetPlayerAchivements>([](Request& r, const auto& q) {
            const BookState& b = r.book(q.text);
            return reply(GetPlayerAchivementsAck{b.regions, b.newAchievements, b.streak});
        }),
        on<UpdatePlayerAchivements>([](Request& r, const auto& q) {
            BookState& b = r.book(q.book);
            if (q.id.empty() || q.progress < 0) r.refuse("an achievement needs an id and a progress of 0 or more");
            sync::Achievement* found = nullptr;
            for (sync::Region& region : b.regions)
                for (sync::Achievement& a : region.achievements)
                    if (a.id == q.id) found = &a;
            // Read before the update, since found->done may be overwritten next and only the step
            // from not done to done may add to newAchievements.
            const bool wasDone = found && found->done;
            if (found) {
                // Progress only rises and done never goes back to false, so a late or repeated
                // message cannot undo anything.
                found->progress = std::max(found->progress, q.progress);
                found->done = found->done || q.done;
            } else {
                // An unknown achievement goes into the last region; a book without regions first
                // gets one with an empty name.
                if (b.regions.empty()) b.regions.push_back({"", {}});
                b.regions.back().achievements.push_back({q.id, q.progress, q.done});
            }
            auto& fresh = b.newAchievements;
            if (q.done && !wasDone && std::find(fresh.begin(), fresh.end(), q.id) == fresh.end()) fresh.push_back(q.id);
            r.save();
            return reply<UpdatePlayerAchivementsAck>();
        }),
        on<RemovePlayerNewAchivements>([](Request& r, const auto& q) {
            std::erase(r.book(q.book).newAchievements, q.id);
            r.save();
            return reply<RemovePlayerNewAchivementsAck>();
        }),
        // ---- books, puzzles, chests ----
        on<GetUnlockedBooks>([](Request& r, const auto&) {
            return reply(GetUnlockedBooksAck{unlockedBooksFor(r.ctx.books, r.account.completedBooks)});
        }),
        on<SetBookCompleted>([](Request& r, const auto& q) {
            const BookState& b = r.book(q.text);
            auto& done = r.account.completedBooks;
            // Only a book whose every level is won; the last level available is the barrier after them.
            if (won(b) + 1 >= b.levelsAvailable && std::find(done.begin(), done.end(), q.text) == done.end()) {
                // Reached, for example, with 99 of 100 available levels won, but not with 98.
                done.push_back(q.text);
                // The unlocked list is derived from the completed books, so it is rebuilt right
                // after done grows; done is a reference into the account and already holds the new
                // book.
                r.account.unlockedBooks = unlockedBooksFor(r.ctx.books, done);
                r.save();
            }
            return reply<SetBookCompletedAck>();
        }),
        on<GetBooksCompleted>([](Request& r, const auto&) { return reply(GetBooksCompletedAck{r.account.completedBooks}); }),
        on<GetPuzzles>([](Request& r, const auto& q) { return reply(GetPuzzlesAck{r.book(q.text).puzzles}); }),
        on<SetPuzzle>([](Request& r, const auto& q) {
            BookState& b = r.book(q.book);
            if (q.id.empty()) r.refuse("a puzzle needs an id");
            auto it = std::find_if(b.puzzles.begin(), b.puzzles.end(), [&](const sync::Puzzle& p) { return p.id == q.id; });
            if (it != b.puzzles.end()) it->data = q.board;
            else if (b.puzzles.size() < sync::MAX_LIST) b.puzzles.push_back({q.id, q.board});
            r.save();
            return reply<SetPuzzleAck>();
        }),
        on<GetChestsData>([](Request& r, const auto& q) {
            const BookState& b = r.book(q.book);
            GetChestsDataAck a;
            if (const auto it = b.chests.find(q.level); it != b.chests.end()) a.opened = it->second;
            return reply(a);
        }),
        on<OpenChest>([](Request& r, const auto& q) -> Reply {
            BookState& b = r.book(q.book);
            // A chest of a won level, each once; the client's largest amount is capped by ours.
            if (q.level < 1 || q.level > won(b) || q.chest < 0 || q.chest >= CHESTS_PER_LEVEL) return std::nullopt;
            auto& opened = b.chests[q.level];
            if (std::find(opened.begin(), opened.end(), q.chest) != opened.end()) return std::nullopt;
            // The cap stays within 1 to 3: a largestReward of 10 gives 3, and 0 gives 1. With 3,
            // randombytes_uniform draws 0 to 2, so the amount is 1 to 3.
            const int32_t cap = std::clamp(q.largestReward, 1, MAX_CHEST_REWARD);
            const int32_t amount = 1 + static_cast<int32_t>(randombytes_uniform(static_cast<uint32_t>(cap)));
            const char* booster = randomBooster();
            int32_t* stock = r.account.stock(booster);
            *stock = std::min(*stock + amount, ServerAccount::MAX_STOCK);
            opened.push_back(q.chest);
            r.save();
            return reply(OpenChestAck{q.chest, booster, amount});
        }),
        // ---- account and service ----
        on<MergeAccount>([](Request& r, const auto& q) {
            if (!ServerRequests::validSocialId(q.socialId)) r.refuse("not a social id");
            // The id is taken only from the holder of its token.
            if (!r.ctx.social || r.ctx.social->socialIdOfToken(q.token) != q.socialId) r.refuse("not the token's id");
            // The store's link from social id to user and the id in the account are two records of
            // one fact: other looks up through the first, me reads the second. Both must change
            // together.
            r.ctx.store.bindSocialId(q.socialId, r.account.userId);
            r.account.socialId = q.socialId;
            r.save();
            return reply<MergeAccountAck>();
        }),
        on<GetCountryResidence>([](Request& r, const auto&) { return reply(GetCountryResidenceAck{r.account.country}); }),
        on<KeepAlive>([](Request&, const auto&) { return reply<KeepAliveAck>(); }),
        // A debug command changes nothing on a server players use.
        on<Cheat>([](Request&, const auto&) { return reply(CheatAck{"refused"}); }),
        // ---- friends ----
        on<RequestLives>([](Request& r, const auto& q) {
            r.requestFriends(once(q.ids), LIVE_REQUEST, "", 0, "");
            return reply<RequestLivesAck>();
        }),
        on<RequestKeysGate>([](Request& r, const auto& q) {
            // The key is for the gate the player stands before now.
            if (BookState* b = r.currentBook()) {
                if (const sync::Gate* gate = r.account.currentGate(*b))
                    r.requestFriends(once(q.ids), GATE_REQUEST, r.account.currentBook, gate->id, "");
            }
            return reply<RequestKeysGateAck>();
        }),
        on<RequestsPowerups>([](Request& r, const auto& q) {
            r.book(q.book);
            r.requestFriends(once(q.ids), POWERUP_REQUEST, q.book, 0, ASKED_BOOSTER);
            return reply<RequestsPowerupsAck>();
        }),
        on<GetFriendsProgress>([](Request& r, const auto& q) {
            r.book(q.book);
            GetFriendsProgressAck a;
            for (const std::string& id : once(q.ids)) {
                auto friendAccount = r.other(id);
                if (!friendAccount) continue;
                BookState* fb = r.bookOf(*friendAccount, q.book);
                if (!fb) continue;
                // The level shown is the next one to win, held to the last available: 20 wins of
                // 20 levels give 20. The inner max keeps the upper bound at 1 or more, as clamp is
                // undefined when its bounds cross.
                a.friends.push_back({id, scoreOf(*fb), std::clamp(won(*fb) + 1, 1, std::max(1, fb->levelsAvailable))});
            }
            return reply(a);
        }),
        on<GetStuckedFriends>([](Request& r, const auto& q) {
            r.book(q.book);
            GetStuckedFriendsAck a;
            for (const std::string& id : once(q.ids)) {
                // Ids may come with the prefix here; the lookup needs the plain id, while the
                // reply returns the id as it came.
                auto friendAccount = r.other(withoutPrefix(id));
                if (!friendAccount) continue;
                BookState* fb = r.bookOf(*friendAccount, q.book);
                const sync::Gate* gate = fb ? friendAccount->currentGate(*fb) : nullptr;
                if (!gate) continue;
                // Whole days since the last new win, so 200000 seconds give 2. A progress time
                // ahead of the clock counts as 0 days.
                const auto days = static_cast<int32_t>(std::max<int64_t>(0, now() - fb->lastProgress) / DAY);
                a.friends.push_back({id, gate->firstLevelAfterGate, days});
            }
            return reply(a);
        }),
        on<SendHelp>([](Request& r, const auto& q) {
            r.book(q.book);
            // Help for a stuck friend is a key for the gate they stand before, once per gate from each helper.
            for (const std::string& id : once(q.ids)) {
                if (!r.social()) break;
                const std::string friendId = withoutPrefix(id);
                auto friendAccount = r.other(friendId);
                if (!friendAccount) continue;
                BookState* fb = r.bookOf(*friendAccount, q.book);
                const sync::Gate* gate = fb ? friendAccount->currentGate(*fb) : nullptr;
                if (!gate || r.ctx.store.openEntries(friendId, withPrefix(r.me()), GATE_RESPONSE) > 0) continue;
                BoxEntry e = r.entryTo(friendId, GATE_RESPONSE);
                e.book = q.book;
                e.gate = gate->id;
                e.data = e.code;
                r.ctx.store.addEntry(e);
            }
            return reply<SendHelpAck>();
        }),
        on<GetLeaderboard>([](Request& r, const auto& q) {
            r.book(q.book);
            GetLeaderboardAck a;
            for (const std::string& id : once(q.ids)) {
                // The player's own row comes from the account at hand, since other refuses the own
                // id. The social test matters because an empty id in the list would equal an empty
                // own id.
                std::optional<ServerAccount> player =
                    id == r.me() && r.social() ? std::optional<ServerAccount>(r.account) : r.other(id);
                if (!player) continue;
                BookState* pb = r.bookOf(*player, q.book);
                if (!pb || q.level < 1 || q.level > won(*pb)) continue;
                a.scores.push_back({id, pb->levels[size_t(q.level - 1)].score});
            }
            return reply(a);
        }),
        on<GetLeaderboardChallenge>([](Request& r, const auto& q) {
            GetLeaderboardChallengeAck a;
            for (const std::string& id : once(q.ids)) {
                std::optional<ServerAccount> player =
                    id == r.me() && r.social() ? std::optional<ServerAccount>(r.account) : r.other(id);
                if (!player) continue;
                const auto it = player->challengeScores.find(q.challengeNumber);
                if (it != player->challengeScores.end()) a.scores.push_back({id, it->second});
            }
            // The reward of a finished challenge goes to its best player.
            const auto mine = r.account.challengeScores.find(q.challengeNumber);
            // Only a past week's challenge pays, and only to a player with a score in it. A tie
            // still wins, as just a strictly higher score among the ids sent counts against it:
            // 900 against 900 and 700 is rewarded.
            if (q.finished && q.challengeNumber < static_cast<int32_t>(now() / WEEK) &&
                mine != r.account.challengeScores.end() &&
                std::none_of(a.scores.begin(), a.scores.end(), [&](const Score& s) { return s.score > mine->second; })) {
                a.rewardUnits = r.ctx.offers.challengeRewardUnits;
                a.rewardBooster = r.ctx.offers.challengeRewardBooster;
            }
            return reply(a);
        }),
        // ---- gates and gifts ----
        on<AcceptLife>([](Request& r, const auto& q) {
            if (!r.social()) return reply<AcceptLifeAck>();
            // The code is the first field of the text. The search is limited to this player's box
            // and to this one kind, so the code of a booster or a key finds nothing here.
            const auto entry = r.ctx.store.entryWithCode(r.me(), LIVE_RESPONSE, fieldOf(q.text, 0));
            // Only an open entry grants a life, and it is marked Accepted at once, so the same
            // message sent twice gives one life.
            if (entry && entry->state == BoxEntry::Open) {
                r.ctx.store.setEntryState(entry->id, BoxEntry::Accepted);
                r.account.grantedLives = std::min(r.account.grantedLives + 1, ServerAccount::MAX_LIVES);
                r.save();
            }
            return reply<AcceptLifeAck>();
        }),
        on<AcceptPowerup>([](Request& r, const auto& q) {
            if (!r.social()) return reply<AcceptPowerupAck>();
            const auto entry = r.ctx.store.entryWithCode(r.me(), POWERUP_RESPONSE, fieldOf(q.text, 0));
            if (entry && entry->state == BoxEntry::Open) {
                if (int32_t* stock = r.account.stock(entry->booster)) {
                    *stock = std::min(*stock + 1, ServerAccount::MAX_STOCK);
                    r.save();
                }
                r.ctx.store.setEntryState(entry->id, BoxEntry::Accepted);
            }
            return reply<AcceptPowerupAck>();
        }),
        on<AcceptUnlockGate>([](Request& r, const auto& q) {
            const auto entry =
                r.social() ? r.ctx.store.entryWithCode(r.me(), GATE_RESPONSE, fieldOf(q.messageData, 0)) : std::nullopt;
            // books.end() stands for both no entry and a book that is not served; the test below
            // covers these along with an entry that is not open.
            const auto known = entry ? r.ctx.books.find(entry->book) : r.ctx.books.end();
            if (!entry || entry->state != BoxEntry::Open || known == r.ctx.books.end()) return reply<AcceptUnlockGatesAck>();
            // The key is for the gate the server noted with the request, in the book it noted.
            BookState& b = r.account.book(entry->book, known->second);
            const sync::Gate* gate = gateOf(b, entry->gate);
            if (!gate || gate->open) return reply<AcceptUnlockGatesAck>();
            // operator[] adds an empty set of codes for a gate without keys. The two early replies
            // after it do not call save, so they do not write that addition.
            std::array<std::string, 3>& codes = b.gateKeys[gate->id];
            // A keyhole stores the sender, not the entry's code, so one friend can fill only one
            // keyhole of a gate.
            if (std::find(codes.begin(), codes.end(), entry->sender) != codes.end())
                return reply(AcceptUnlockGatesAck{AcceptUnlockGatesAck::KEY_ALREADY_USED, {}});
            // The entry stays Open in this case, so the key can be accepted later, when the player
            // reaches the gate. With 20 wins, a gate before level 21 passes and one before level
            // 41 is put off.
            if (gate->firstLevelAfterGate > won(b) + 1)
                return reply(AcceptUnlockGatesAck{AcceptUnlockGatesAck::KEY_FOR_NEXT_GATE, {}});
            const GateView view = viewOf(r.account, b, gate->id);
            for (size_t k = 0; k < 3; ++k) {
                if (view.gate.keyholes[k].visible && codes[k].empty()) {
                    codes[k] = entry->sender;
                    break;
                }
            }
            r.ctx.store.setEntryState(entry->id, BoxEntry::Accepted);
            r.save();
            AcceptUnlockGatesAck a;
            for (const std::string& c : codes)
                if (!c.empty()) a.keys.push_back(c);
            a.result = static_cast<int32_t>(a.keys.size());
            return reply(a);
        }),
        on<RequestOpenGates>([](Request& r, const auto& q) {
            BookState& b = r.book(q.book);
            sync::Gate* gate = gateOf(b, q.gate);
            // Only the gate the player stands before; a free one opens with the companion's key, the others
            // once every keyhole holds a key.
            if (gate && !gate->open && gate->firstLevelAfterGate <= won(b) + 1) {
                const GateView view = viewOf(r.account, b, q.gate);
                if (view.free() || view.ready()) {
                    // Changed through gateOf's pointer into the book, because view holds a copy
                    // and a change to it would be lost.
                    gate->open = true;
                    r.save();
                }
            }
            return reply<RequestOpenGatesAck>();
        }),
        on<RequestCurrentGate>([](Request& r, const auto& q) {
            const GateView view = viewOf(r.account, r.book(q.book), q.gate);
            RequestCurrentGateAck a{view.gate.open, view.ready(), {}};
            for (size_t k = 0; k < 3; ++k) a.slots[k] = {view.gate.keyholes[k].visible, view.codes[k]};
            return reply(a);
        }),
        on<GetPotentialKeyRequestees>([](Request& r, const auto& q) {
            GetPotentialKeyRequesteesAck a;
            BookState* b = r.currentBook();
            const sync::Gate* gate = b ? r.account.currentGate(*b) : nullptr;
            if (gate && r.social()) {
                const GateView view = viewOf(r.account, *b, gate->id);
                for (const std::string& id : once(q.ids)) {
                    if (!ServerRequests::validSocialId(id) || id == r.me()) continue;
                    // The codes hold senders with the prefix, hence withPrefix. Friends whose key
                    // is already in the gate are left out here and those with an open request
                    // next, as requestFriends would send the latter nothing new.
                    if (std::find(view.codes.begin(), view.codes.end(), withPrefix(id)) != view.codes.end()) continue;
                    if (r.ctx.store.openEntries(id, withPrefix(r.me()), GATE_REQUEST) > 0) continue;
                    a.texts.push_back(id);
                }
            }
            return reply(a);
        }),
        on<AskGiftCoupons>([](Request& r, const auto& q) {
            AskGiftCouponsAck a;
            // Lives are the gift between friends: one a day from each player to each friend.
            if (r.social() && q.giftType == LIVE_RESPONSE) {
                for (const std::string& player : once(q.playerIds)) {
                    // The plain form serves the checks, while the coupon keeps the id as it was
                    // sent, which Gift later compares character by character.
                    const std::string id = withoutPrefix(player);
                    if (!ServerRequests::validSocialId(id) || id == r.me()) continue;
                    // This is a sliding day, not a calendar one: a coupon given at 15:00 holds
                    // back the next until about 15:00 the day after.
                    if (r.ctx.store.couponsSince(r.account.userId, player, q.giftType, now() - DAY) > 0) continue;
                    server::GiftCoupon c{newCode(), r.account.userId, player, q.giftType, q.giftSubType, false, now()};
                    r.ctx.store.addCoupon(c);
                    a.coupons.push_back({c.recipient, c.giftType, c.giftSubType, c.code});
                }
            }
            return reply(a);
        }),
        on<Gift>([](Request& r, const auto& q) {
            const auto coupon = r.ctx.store.coupon(q.coupon);
            // The fields must match the stored coupon, so it cannot be turned to another friend or
            // kind of gift. The recipient was validated when the coupon was issued, and the exact
            // match carries that check over to the entry below.
            if (coupon && !coupon->used && coupon->giverUser == r.account.userId && coupon->recipient == q.recipient &&
                coupon->giftType == q.giftType && coupon->giftSubType == q.giftSubType && r.social()) {
                r.ctx.store.useCoupon(q.coupon);
                BoxEntry e = r.entryTo(withoutPrefix(q.recipient), q.giftType);
                e.data = e.code;
                r.ctx.store.addEntry(e);
            }
            return reply<GiftAck>();
        }),
        // ---- shop, offers, coupons ----
        // Purchases reach the account only through the vault's credits, never on the client's word.
        on<UpdateItem>([](Request& r, const auto& q) { return takePurchase(r, q.text, std::nullopt); }),
        on<ForceItem>([](Request& r, const auto& q) { return takePurchase(r, q.itemId, q.orderId); }),
        on<GetPrice>([](Request& r, const auto& q) -> Reply {
            const auto cents = StorePurchases::priceOf(q.itemId, r.ctx.offers);
            // An item the store does not sell has no price, not a free one.
            if (!cents) return std::nullopt;
            return reply(GetPriceAck{static_cast<double>(*cents), q.itemId});
        }),
        on<ValidateReceipt>([](Request& r, const auto& q) {
            if (!r.ctx.vault) return reply(ValidateReceiptAck{true, "The vault takes no receipts", {}});
            return reply(r.ctx.vault->validate(r.ctx.store.database(), r.account.userId, q, r.ctx.offers));
        }),
        on<GetShopItems>([](Request& r, const auto& q) -> Reply { return r.ctx.offers.shopReply(q.shopType); }),
        on<SpecialOffer>([](Request& r, const auto&) { return reply(SpecialOfferAck{r.ctx.offers.specialOffer}); }),
        on<WhaleOffer>([](Request& r, const auto&) { return reply(WhaleOfferAck{r.ctx.offers.whaleOffer}); }),
        on<LimitedTimeOffer>([](Request& r, const auto&) {
            return reply(LimitedTimeOfferAck{r.ctx.offers.limitedTimeSeconds, r.ctx.offers.limitedTimeIcon});
        }),
        on<GetQuorCouponCodes>([](Request& r, const auto& q) {
            BookState& b = r.book(q.text);
            const int32_t shots = r.account.shotsLeft(b);
            // One coupon for each shot still to play.
            while (static_cast<int32_t>(b.quorCoupons.size()) < shots) b.quorCoupons.push_back(newCode());
            // Cuts the list when it is longer than the shots left. Codes at the front stay the
            // same from call to call, so those already handed out keep working.
            b.quorCoupons.resize(size_t(shots));
            r.save();
            return reply(GetQuorCouponCodesAck{shots > 0, starsOf(b) % ServerAccount::STARS_PER_SHOT,
                                               ServerAccount::STARS_PER_SHOT, shots, b.quorCoupons});
        }),
        on<ConsumeQUORCoupon>([](Request& r, const auto& q) -> Reply {
            BookState& b = r.book(q.book);
            const auto it = std::find(b.quorCoupons.begin(), b.quorCoupons.end(), q.coupon);
            if (q.coupon.empty() || it == b.quorCoupons.end()) return std::nullopt;
            // Both steps belong together: the code goes from the list and the shot is counted as
            // used, so GetQuorCouponCodes does not replace it with a fresh one.
            b.quorCoupons.erase(it);
            ++b.shotsUsed;
            const char* booster = randomBooster();
            int32_t* stock = r.account.stock(booster);
            *stock = std::min(*stock + 1, ServerAccount::MAX_STOCK);
            r.save();
            return reply(ConsumeQUORCouponAck{booster});
        }),
        on<GetFyberReward>([](Request&, const auto&) { return reply<GetFyberRewardAck>(); }),
        on<IsEligibleForInterstitial>([](Request&, const auto&) { return reply(IsEligibleForInterstitialAck{false}); }),
        // ---- weekly challenge, mailing list ----
        on<GetChallengeData>([](Request& r, const auto&) {
            const int64_t week = now() / WEEK;
            const auto& levels = r.ctx.offers.challengeLevels;
            // ServerOffers::parse refuses an empty list, which keeps the modulo defined. With 3
            // levels and week 2900, 2900 % 3 is 2, so the third level is played.
            // FinishChallengeLevel must use the same formula.
            const int32_t level = levels[size_t(week % static_cast<int64_t>(levels.size()))];
            const bool showWinner = r.account.challengeScores.count(static_cast<int32_t>(week - 1)) > 0;
            return reply(GetChallengeDataAck{showWinner, static_cast<int32_t>(week), level,
                                             static_cast<int32_t>((week + 1) * WEEK), r.ctx.offers.challengeIcon});
        }),
        on<FinishChallengeLevel>([](Request& r, const auto& q) {
            const int64_t week = now() / WEEK;
            const auto& levels = r.ctx.offers.challengeLevels;
            // Only this week's challenge and its level count.
            if (q.challengeNumber == week && q.level == levels[size_t(week % static_cast<int64_t>(levels.size()))] &&
                q.score >= 0) {
                // operator[] starts a missing score at 0, so even a first result of 0 leaves an
                // entry; GetChallengeData and GetLeaderboardChallenge take the entry's presence as
                // having played.
                int32_t& best = r.account.challengeScores[q.challengeNumber];
                best = std::max(best, q.score);
                r.save();
            }
            return reply<FinishChallengeLevelAck>();
        }),
        on<EmailSubscribe>([](Request& r, const auto& q) {
            const std::string& email = q.email;
            const size_t at = email.find('@');
            // Only the form is checked: one character or more on both sides of the first '@', at
            // most 254 in all, and no spaces or control characters. "a@b" passes, "@b" and "a@" do
            // not.
            const bool valid = email.size() <= 254 && at != std::string::npos && at > 0 && at + 1 < email.size() &&
                               std::none_of(email.begin(), email.end(), [](unsigned char c) { return c <= ' ' || c == 127; });
            if (valid) {
                r.account.email = email;
                r.save();
            }
            return reply(EmailSubscribeAck{valid});
        }),
        on<IsEmailSubscribed>([](Request& r, const auto& q) {
            return reply(IsEmailSubscribedAck{!q.text.empty() && q.text == r.account.email});
        }),
        // ---- message box ----
        on<SendMessages>([](Request& r, const auto& q) {
            // Only answers to requests in the sender's own box, from the one who asked, each once.
            static const std::map<std::string, std::pair<const char*, size_t>> answers = {
                {LIVE_RESPONSE, {LIVE_REQUEST, 1}},
                {POWERUP_RESPONSE, {POWERUP_REQUEST, 2}},
                {GATE_RESPONSE, {GATE_REQUEST, 1}},
            };
            // The number in the table is the field of the request's data that holds the code: 1 in
            // "fb12;code", 2 in "fb12;hammer;code". An entry that fails a check is logged and
            // skipped, and the others still go through.
            for (const OutgoingMessage& o : q.messages) {
                const auto answer = answers.find(o.messageType);
                if (!r.social() || answer == answers.end() || !ServerRequests::validSocialId(o.to)) {
                    r.log("sendMessages: an entry refused");
                    continue;
                }
                const auto request = r.ctx.store.entryWithCode(r.me(), answer->second.first, o.messageData);
                if (!request || request->state != BoxEntry::Open || request->sender != withPrefix(o.to) ||
                    fieldOf(request->data, answer->second.second) != o.messageData) {
                    r.log("sendMessages: an entry refused");
                    continue;
                }
                // Closed before the next entry of the list is looked at, so a second answer with
                // the same code finds the request no longer Open.
                r.ctx.store.setEntryState(request->id, BoxEntry::Answered);
                BoxEntry e = r.entryTo(o.to, o.messageType);
                // The book, gate and booster come from the request the server stored, not from the
                // message, so the answer cannot change what was asked for.
                e.book = request->book;
                e.gate = request->gate;
                e.booster = request->booster;
                // Here the code comes first, so the Accept handlers read field 0: "code;hammer"
                // for a booster, "code" alone otherwise.
                e.data = e.booster.empty() ? e.code : e.code + ";" + e.booster;
                r.ctx.store.addEntry(e);
            }
            return reply<SendMessagesAck>();
        }),
        on<GetMessages>([](Request& r, const auto& q) {
            std::vector<BoxEntry> entries = r.social() ? r.ctx.store.entriesOf(r.me()) : std::vector<BoxEntry>{};
            std::erase_if(entries, [](const BoxEntry& e) { return e.state == BoxEntry::Accepted; });
            if (entries.size() > ServerRequests::MAX_BOX) entries.resize(ServerRequests::MAX_BOX);
            GetMessagesAck a;
            for (const BoxEntry& e : entries)
                a.messages.push_back({static_cast<int32_t>(e.id), e.sender, e.data, e.read, e.kind});
            // Comes after the entries were read, so this reply still shows the new ones as unread.
            if (q.markAsRead && r.social()) r.ctx.store.markRead(r.me());
            return reply(a);
        }),
        on<RemoveMessages>([](Request& r, const auto& q) {
            if (r.social())
                for (const RemovedMessage& m : q.messages) r.ctx.store.removeEntry(r.me(), m.id, m.messageType);
            return reply<RemoveMessagesAck>();
        }),
        on<GetMessagesCount>([](Request& r, const auto& q) {
            // An entry counts when it is unread, not accepted and of a kind asked for; an empty
            // list of kinds gives 0. The whole box counts here, without the MAX_BOX cut of
            // GetMessages.
            const std::set<std::string> kinds(q.kinds.begin(), q.kinds.end());
            int32_t count = 0;
            if (r.social())
                for (const BoxEntry& e : r.ctx.store.entriesOf(r.me()))
                    if (!e.read && e.state != BoxEntry::Accepted && kinds.count(e.kind)) ++count;
            return reply(GetMessagesCountAck{count});
        }),
    };
    return table;
}

} // namespace

bool ServerRequests::validSocialId(const std::string& id) {
    // ';' is not allowed, which matters because it separates the fields of an entry's data. The
    // unsigned char keeps negative values away from isalnum, for which they are undefined.
    return !id.empty() && id.size() <= MAX_SOCIAL_ID && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

// Tells an unknown type from one whose handler chose not to reply, since answer returns nothing
// for both.
bool ServerRequests::handles(const std::string& type) { return handlers().count(type) > 0; }

std::optional<GameMessage> ServerRequests::answer(Context& context, const GameMessage& message) {
    const auto it = handlers().find(message.type());
    if (it == handlers().end()) return std::nullopt;
    std::optional<GameMessage> reply;
    // The account is loaded, changed and saved inside one transaction, together with the entries,
    // coupons and credits the handler touches.
    context.store.transaction([&] {
        Request request(context, message);
        reply = it->second(request, message);
        // Skipped for handlers that only read, and not reached when the handler throws.
        if (request.dirty) context.store.save(request.account);
    });
    return reply;
}

} // namespace zarrow::server
