#include "ServerRequests.h"

#include "platform/core/Clock.h"
#include "ui/Map/Gates/GateSummaryValueObject.h"

#include <sodium.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <numeric>
#include <set>
#include <unordered_map>

namespace zarrow::server {

using platform::GameMessage;
using platform::MessageReader;

namespace {

constexpr const char* LIVE_REQUEST = "LiveRequest";
constexpr const char* LIVE_RESPONSE = "LiveResponse";
constexpr const char* POWERUP_REQUEST = "PowerupRequest";
constexpr const char* POWERUP_RESPONSE = "PowerupResponse";
constexpr const char* GATE_REQUEST = "UnlockGateRequest";
constexpr const char* GATE_RESPONSE = "UnlockGateResponse";
// The booster a friend is asked for when the request names none.
constexpr const char* ASKED_BOOSTER = "hammer";
constexpr const char* BOOSTER_KEYS[] = {"hammer", "pavinaMachine", "movesPowerup", "timePowerup"};
constexpr int64_t DAY = 86400;
constexpr int64_t WEEK = 7 * DAY;
constexpr size_t MAX_TEXT = 256;
constexpr int32_t MAX_CHEST_REWARD = 3;
constexpr int32_t CHESTS_PER_LEVEL = 3;
constexpr size_t MAX_TUTORIALS = 500;
constexpr size_t MAX_STREAK = 500;

int64_t now() { return platform::Clock::i().wallTimeMs() / 1000; }

std::string newCode() {
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

const char* randomBooster() { return BOOSTER_KEYS[randombytes_uniform(4)]; }

std::string withPrefix(const std::string& socialId) { return "fb" + socialId; }

std::string withoutPrefix(const std::string& id) { return id.rfind("fb", 0) == 0 ? id.substr(2) : id; }

std::string fieldOf(const std::string& data, size_t index) {
    size_t start = 0;
    for (size_t k = 0; k < index; ++k) {
        start = data.find(';', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return data.substr(start, data.find(';', start) - start);
}

struct Request {
    ServerRequests::Context& ctx;
    MessageReader reader;
    ServerAccount account;
    bool dirty = false;

    Request(ServerRequests::Context& c, const GameMessage& m) : ctx(c), reader(m), account(c.store.account(c.userId)) {}

    std::string text() {
        std::string t = reader.readText();
        if (t.size() > MAX_TEXT) reader.fail("text too long");
        return t;
    }
    // A book the server serves; the request is refused otherwise.
    BookState& book(const std::string& key) {
        const auto it = ctx.books.find(key);
        if (it == ctx.books.end()) reader.fail("unknown book");
        return account.book(key, it->second);
    }
    // The book of the player's last synchronisation.
    BookState* currentBook() {
        const auto it = ctx.books.find(account.currentBook);
        return it == ctx.books.end() ? nullptr : &account.book(it->first, it->second);
    }
    // A count and that many ids; duplicates kept once.
    std::vector<std::string> ids() {
        const size_t n = reader.readCount(1, ServerRequests::MAX_IDS);
        std::vector<std::string> out;
        for (size_t k = 0; k < n; ++k) {
            std::string id = text();
            if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(std::move(id));
        }
        return out;
    }
    void save() { dirty = true; }
    const std::string& me() const { return account.socialId; }
    bool social() const { return !account.socialId.empty(); }

    // Another player's account by their plain social id, read only.
    std::optional<ServerAccount> other(const std::string& socialId) {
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
            if (ctx.store.openEntries(id, withPrefix(me()), kind) > 0) continue;
            BoxEntry e = entryTo(id, kind);
            e.book = book;
            e.gate = gate;
            e.booster = booster;
            e.data = withPrefix(me()) + ";" + (booster.empty() ? "" : booster + ";") + e.code;
            ctx.store.addEntry(e);
        }
    }
};

int32_t won(const BookState& b) { return static_cast<int32_t>(b.levels.size()); }

// The level can be played: published, reached, and not behind a closed gate.
bool playable(const BookState& b, int32_t level) {
    if (level < 1 || level > b.levelsAvailable || level > won(b) + 1) return false;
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
    bool free() const { return gate.type == GateSummaryValueObject::GATE_FREE; }
    bool ready() const {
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
    for (const sync::Gate& g : account.gatesFor(b))
        if (g.id == id) view.gate = g;
    const auto keys = b.gateKeys.find(id);
    if (keys != b.gateKeys.end() && !account.socialId.empty()) view.codes = keys->second;
    return view;
}

GameMessage ack(const std::string& type) { return GameMessage(type); }

using Handler = std::function<std::optional<GameMessage>(Request&)>;

const std::unordered_map<std::string, Handler>& handlers() {
    static const std::unordered_map<std::string, Handler> table = {
        // ---- levels and stats ----
        {"startLevel",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const int32_t level = r.reader.readInt();
             return GameMessage("startLevelAck").add(playable(b, level) && r.account.lives > 0);
         }},
        {"levelPassed",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const int32_t level = r.reader.readInt();
             const int32_t stars = r.reader.readInt();
             const int32_t score = r.reader.readInt();
             const size_t n = r.reader.readCount(1, sync::LEVEL_COUNTERS);
             sync::LevelRecord record;
             record.stars = stars;
             record.score = score;
             for (size_t k = 0; k < n; ++k)
                 record.counters[k] = static_cast<int32_t>(std::clamp(r.reader.readNumber(), 0.0, 2147483647.0));
             if (!r.reader.atEnd()) r.reader.fail("fields after the statistics");
             if (!playable(b, level) || stars < 0 || stars > sync::MAX_STARS || score < 0) return std::nullopt;
             if (level == won(b) + 1) {
                 b.levels.push_back(record);
                 b.lastProgress = now();
             } else {
                 sync::LevelRecord& mine = b.levels[size_t(level - 1)];
                 mine.stars = std::max(mine.stars, stars);
                 mine.score = std::max(mine.score, score);
                 for (size_t k = 0; k < n; ++k) mine.counters[k] = std::max(mine.counters[k], record.counters[k]);
             }
             r.save();
             return ack("levelPassedAck");
         }},
        {"getLevels",
         [](Request& r) -> std::optional<GameMessage> {
             const BookState& b = r.book(r.text());
             GameMessage m("getLevelsAck");
             m.add(won(b));
             for (const sync::LevelRecord& l : b.levels) {
                 m.add(l.stars).add(l.score).add(static_cast<int32_t>(l.counters.size()));
                 for (int32_t c : l.counters) m.add(c);
             }
             return m;
         }},
        {"getPlayerMaxScore",
         [](Request& r) -> std::optional<GameMessage> {
             const BookState& b = r.book(r.text());
             int32_t best = 0, level = 0;
             for (size_t i = 0; i < b.levels.size(); ++i)
                 if (b.levels[i].score > best) best = b.levels[i].score, level = static_cast<int32_t>(i + 1);
             return GameMessage("getPlayerMaxScoreAck").add(best).add(level);
         }},
        {"updateLevelsWonInARow",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const std::string region = r.text();
             const int32_t level = r.reader.readInt();
             if (level == -1) {
                 b.streak.clear();
             } else if (playable(b, level) || (level >= 1 && level <= won(b))) {
                 if (b.streak.size() < MAX_STREAK) b.streak.push_back({region, level});
             }
             r.save();
             return ack("updateLevelsWonInARowAck");
         }},
        // ---- boosters ----
        {"getPowerups",
         [](Request& r) -> std::optional<GameMessage> {
             const ServerAccount& a = r.account;
             return GameMessage("getPowerupsAck").add(a.hammer).add(a.machine).add(a.moves).add(a.time);
         }},
        {"setPowerups",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string key = r.text();
             const int32_t amount = r.reader.readInt();
             // A player may give up units, never grant them.
             if (int32_t* stock = r.account.stock(key); stock && amount >= 0 && amount <= *stock) {
                 *stock = amount;
                 r.save();
             }
             return ack("setPowerupsAck");
         }},
        {"consumePowerups",
         [](Request& r) -> std::optional<GameMessage> {
             int32_t* stock = r.account.stock(r.text());
             const bool done = stock && *stock > 0;
             if (done) {
                 --*stock;
                 r.save();
             }
             return GameMessage("consumePowerupsAck").add(done);
         }},
        // ---- tutorials, sound, achievements ----
        {"getTutorials",
         [](Request& r) -> std::optional<GameMessage> {
             GameMessage m("getTutorialsAck");
             m.add(static_cast<int32_t>(r.account.tutorials.size()));
             for (const std::string& t : r.account.tutorials) m.add(t);
             return m;
         }},
        {"showTutorial",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string id = r.text();
             auto& shown = r.account.tutorials;
             if (!id.empty() && shown.size() < MAX_TUTORIALS && std::find(shown.begin(), shown.end(), id) == shown.end()) {
                 shown.push_back(id);
                 r.save();
             }
             return ack("showTutorialAck");
         }},
        {"getSoundConfig",
         [](Request& r) -> std::optional<GameMessage> {
             return GameMessage("getSoundConfigAck").add(r.account.music).add(r.account.effects);
         }},
        {"setSoundConfig",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string music = r.text();
             const std::string effects = r.text();
             const auto onOff = [](const std::string& v) { return v == "on" || v == "off"; };
             if (!onOff(music) || !onOff(effects)) r.reader.fail("sound states are on or off");
             r.account.music = music;
             r.account.effects = effects;
             r.save();
             return ack("setSoundConfigAck");
         }},
        {"getPlayerAchivements",
         [](Request& r) -> std::optional<GameMessage> {
             const BookState& b = r.book(r.text());
             GameMessage m("getPlayerAchivementsAck");
             m.add(static_cast<int32_t>(b.regions.size()));
             for (const sync::Region& region : b.regions) {
                 m.add(region.name).add(static_cast<int32_t>(region.achievements.size()));
                 for (const sync::Achievement& a : region.achievements) m.add(a.id).add(a.progress).add(a.done);
             }
             m.add(static_cast<int32_t>(b.newAchievements.size()));
             for (const std::string& id : b.newAchievements) m.add(id);
             m.add(static_cast<int32_t>(b.streak.size()));
             for (const sync::StreakEntry& s : b.streak) m.add(s.country).add(s.level);
             return m;
         }},
        {"updatePlayerAchivements",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const std::string id = r.text();
             const int32_t progress = r.reader.readInt();
             const bool done = r.reader.readBool();
             if (id.empty() || progress < 0) r.reader.fail("an achievement needs an id and a progress of 0 or more");
             sync::Achievement* found = nullptr;
             for (sync::Region& region : b.regions)
                 for (sync::Achievement& a : region.achievements)
                     if (a.id == id) found = &a;
             const bool wasDone = found && found->done;
             if (found) {
                 found->progress = std::max(found->progress, progress);
                 found->done = found->done || done;
             } else {
                 if (b.regions.empty()) b.regions.push_back({"", {}});
                 b.regions.back().achievements.push_back({id, progress, done});
             }
             auto& fresh = b.newAchievements;
             if (done && !wasDone && std::find(fresh.begin(), fresh.end(), id) == fresh.end()) fresh.push_back(id);
             r.save();
             return ack("updatePlayerAchivementsAck");
         }},
        {"removePlayerNewAchivements",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const std::string id = r.text();
             std::erase(b.newAchievements, id);
             r.save();
             return ack("removePlayerNewAchivementsAck");
         }},
        // ---- books, puzzles, chests ----
        {"getUnlockedBooks",
         [](Request& r) -> std::optional<GameMessage> {
             GameMessage m("getUnlockedBooksAck");
             const auto books = unlockedBooksFor(r.ctx.books, r.account.completedBooks);
             m.add(static_cast<int32_t>(books.size()));
             for (const sync::UnlockedBook& b : books) m.add(b.name).add(b.unlocked).add(b.enabled).add(b.level);
             return m;
         }},
        {"setBookCompleted",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string key = r.text();
             const BookState& b = r.book(key);
             auto& done = r.account.completedBooks;
             // Only a book whose every level is won; the last level available is the barrier after them.
             if (won(b) + 1 >= b.levelsAvailable && std::find(done.begin(), done.end(), key) == done.end()) {
                 done.push_back(key);
                 r.account.unlockedBooks = unlockedBooksFor(r.ctx.books, done);
                 r.save();
             }
             return ack("setBookCompletedAck");
         }},
        {"getBooksCompleted",
         [](Request& r) -> std::optional<GameMessage> {
             GameMessage m("getBooksCompletedAck");
             m.add(static_cast<int32_t>(r.account.completedBooks.size()));
             for (const std::string& key : r.account.completedBooks) m.add(key);
             return m;
         }},
        {"getPuzzles",
         [](Request& r) -> std::optional<GameMessage> {
             const BookState& b = r.book(r.text());
             GameMessage m("getPuzzlesAck");
             m.add(static_cast<int32_t>(b.puzzles.size()));
             for (const sync::Puzzle& p : b.puzzles) m.add(p.id).add(p.data);
             return m;
         }},
        {"setPuzzle",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const std::string id = r.text();
             r.reader.readInt();
             r.reader.readInt();
             r.reader.readInt();
             const std::string board = r.reader.readText();
             if (id.empty() || board.size() > 4096) r.reader.fail("a puzzle needs an id and a board of at most 4096");
             auto it = std::find_if(b.puzzles.begin(), b.puzzles.end(), [&](const sync::Puzzle& p) { return p.id == id; });
             if (it != b.puzzles.end()) it->data = board;
             else if (b.puzzles.size() < sync::MAX_LIST) b.puzzles.push_back({id, board});
             r.save();
             return ack("setPuzzleAck");
         }},
        {"getChestsData",
         [](Request& r) -> std::optional<GameMessage> {
             const BookState& b = r.book(r.text());
             const int32_t level = r.reader.readInt();
             GameMessage m("getChestsDataAck");
             if (const auto it = b.chests.find(level); it != b.chests.end())
                 for (int32_t chest : it->second) m.add(chest);
             return m;
         }},
        {"openChest",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const int32_t level = r.reader.readInt();
             const int32_t chest = r.reader.readInt();
             const int32_t largest = r.reader.readInt();
             // A chest of a won level, each once; the client's largest amount is capped by ours.
             if (level < 1 || level > won(b) || chest < 0 || chest >= CHESTS_PER_LEVEL) return std::nullopt;
             auto& opened = b.chests[level];
             if (std::find(opened.begin(), opened.end(), chest) != opened.end()) return std::nullopt;
             const int32_t cap = std::clamp(largest, 1, MAX_CHEST_REWARD);
             const int32_t amount = 1 + static_cast<int32_t>(randombytes_uniform(static_cast<uint32_t>(cap)));
             const char* booster = randomBooster();
             int32_t* stock = r.account.stock(booster);
             *stock = std::min(*stock + amount, ServerAccount::MAX_STOCK);
             opened.push_back(chest);
             r.save();
             return GameMessage("openChestAck").add(chest).add(booster).add(amount);
         }},
        // ---- account and service ----
        {"mergeAccount",
         [](Request& r) -> std::optional<GameMessage> {
             // The bare social id, as the game sends it; a verified token is the social platform's to add.
             const std::string id = r.text();
             if (!ServerRequests::validSocialId(id)) r.reader.fail("not a social id");
             r.ctx.store.bindSocialId(id, r.account.userId);
             r.account.socialId = id;
             r.save();
             return ack("mergeAccountAck");
         }},
        {"getCountryResidence",
         [](Request& r) -> std::optional<GameMessage> {
             return GameMessage("getCountryResidenceAck").add(r.account.country);
         }},
        {"keepAlive", [](Request&) -> std::optional<GameMessage> { return ack("keepAliveAck"); }},
        {"cheat",
         [](Request& r) -> std::optional<GameMessage> {
             r.text();
             r.reader.readText();
             // A debug command changes nothing on a server players use.
             return GameMessage("cheatAck").add("refused");
         }},
        // ---- friends ----
        {"requestLives",
         [](Request& r) -> std::optional<GameMessage> {
             r.requestFriends(r.ids(), LIVE_REQUEST, "", 0, "");
             return ack("requestLivesAck");
         }},
        {"requestKeysGate",
         [](Request& r) -> std::optional<GameMessage> {
             const auto ids = r.ids();
             // The key is for the gate the player stands before now.
             if (BookState* b = r.currentBook()) {
                 if (const sync::Gate* gate = r.account.currentGate(*b))
                     r.requestFriends(ids, GATE_REQUEST, r.account.currentBook, gate->id, "");
             }
             return ack("requestKeysGateAck");
         }},
        {"requestsPowerups",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string book = r.text();
             r.book(book);
             r.requestFriends(r.ids(), POWERUP_REQUEST, book, 0, ASKED_BOOSTER);
             return ack("requestsPowerupsAck");
         }},
        {"getFriendsProgress",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string book = r.text();
             r.book(book);
             GameMessage m("getFriendsProgressAck");
             std::vector<std::tuple<std::string, int32_t, int32_t>> rows;
             for (const std::string& id : r.ids()) {
                 auto friendAccount = r.other(id);
                 if (!friendAccount) continue;
                 BookState* fb = r.bookOf(*friendAccount, book);
                 if (!fb) continue;
                 const int32_t score = std::accumulate(fb->levels.begin(), fb->levels.end(), 0,
                                                       [](int32_t s, const sync::LevelRecord& l) { return s + l.score; });
                 rows.emplace_back(id, score, std::clamp(won(*fb) + 1, 1, std::max(1, fb->levelsAvailable)));
             }
             m.add(static_cast<int32_t>(rows.size()));
             for (const auto& [id, score, level] : rows) m.add(id).add(score).add(level);
             return m;
         }},
        {"getStuckedFriends",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string book = r.text();
             r.book(book);
             std::vector<std::tuple<std::string, int32_t, int32_t>> rows;
             for (const std::string& id : r.ids()) {
                 auto friendAccount = r.other(withoutPrefix(id));
                 if (!friendAccount) continue;
                 BookState* fb = r.bookOf(*friendAccount, book);
                 const sync::Gate* gate = fb ? friendAccount->currentGate(*fb) : nullptr;
                 if (!gate) continue;
                 const auto days = static_cast<int32_t>(std::max<int64_t>(0, now() - fb->lastProgress) / DAY);
                 rows.emplace_back(id, gate->firstLevelAfterGate, days);
             }
             GameMessage m("getStuckedFriendsAck");
             m.add(static_cast<int32_t>(rows.size()));
             for (const auto& [id, level, days] : rows) m.add(id).add(level).add(days);
             return m;
         }},
        {"sendHelp",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string book = r.text();
             r.book(book);
             // Help for a stuck friend is a key for the gate they stand before, once per gate from each helper.
             for (const std::string& id : r.ids()) {
                 if (!r.social()) break;
                 const std::string friendId = withoutPrefix(id);
                 auto friendAccount = r.other(friendId);
                 if (!friendAccount) continue;
                 BookState* fb = r.bookOf(*friendAccount, book);
                 const sync::Gate* gate = fb ? friendAccount->currentGate(*fb) : nullptr;
                 if (!gate || r.ctx.store.openEntries(friendId, withPrefix(r.me()), GATE_RESPONSE) > 0) continue;
                 BoxEntry e = r.entryTo(friendId, GATE_RESPONSE);
                 e.book = book;
                 e.gate = gate->id;
                 e.data = e.code;
                 r.ctx.store.addEntry(e);
             }
             return ack("sendHelpAck");
         }},
        {"getLeaderboard",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string book = r.text();
             r.book(book);
             const int32_t level = r.reader.readInt();
             std::vector<std::pair<std::string, int32_t>> rows;
             for (const std::string& id : r.ids()) {
                 std::optional<ServerAccount> player =
                     id == r.me() && r.social() ? std::optional<ServerAccount>(r.account) : r.other(id);
                 if (!player) continue;
                 BookState* pb = r.bookOf(*player, book);
                 if (!pb || level < 1 || level > won(*pb)) continue;
                 rows.emplace_back(id, pb->levels[size_t(level - 1)].score);
             }
             GameMessage m("getLeaderboardAck");
             m.add(static_cast<int32_t>(rows.size()));
             for (const auto& [id, score] : rows) m.add(id).add(score);
             return m;
         }},
        {"getLeaderboardChallenge",
         [](Request& r) -> std::optional<GameMessage> {
             const bool finished = r.reader.readBool();
             const int32_t number = r.reader.readInt();
             std::vector<std::pair<std::string, int32_t>> rows;
             for (const std::string& id : r.ids()) {
                 std::optional<ServerAccount> player =
                     id == r.me() && r.social() ? std::optional<ServerAccount>(r.account) : r.other(id);
                 if (!player) continue;
                 const auto it = player->challengeScores.find(number);
                 if (it != player->challengeScores.end()) rows.emplace_back(id, it->second);
             }
             // The reward of a finished challenge goes to its best player.
             int32_t units = 0;
             std::string booster;
             const auto mine = r.account.challengeScores.find(number);
             if (finished && number < static_cast<int32_t>(now() / WEEK) && mine != r.account.challengeScores.end() &&
                 std::none_of(rows.begin(), rows.end(), [&](const auto& row) { return row.second > mine->second; })) {
                 units = r.ctx.offers.challengeRewardUnits;
                 booster = r.ctx.offers.challengeRewardBooster;
             }
             GameMessage m("getLeaderboardChallengeAck");
             m.add(units).add(booster).add(static_cast<int32_t>(rows.size()));
             for (const auto& [id, score] : rows) m.add(id).add(score);
             return m;
         }},
        // ---- gates and gifts ----
        {"acceptLife",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string data = r.text();
             if (!r.social()) return ack("acceptLifeAck");
             const auto entry = r.ctx.store.entryWithCode(r.me(), LIVE_RESPONSE, fieldOf(data, 0));
             if (entry && entry->state == BoxEntry::Open) {
                 r.ctx.store.setEntryState(entry->id, BoxEntry::Accepted);
                 r.account.grantedLives = std::min(r.account.grantedLives + 1, ServerAccount::MAX_LIVES);
                 r.save();
             }
             return ack("acceptLifeAck");
         }},
        {"acceptPowerup",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string data = r.text();
             if (!r.social()) return ack("acceptPowerupAck");
             const auto entry = r.ctx.store.entryWithCode(r.me(), POWERUP_RESPONSE, fieldOf(data, 0));
             if (entry && entry->state == BoxEntry::Open) {
                 if (int32_t* stock = r.account.stock(entry->booster)) {
                     *stock = std::min(*stock + 1, ServerAccount::MAX_STOCK);
                     r.save();
                 }
                 r.ctx.store.setEntryState(entry->id, BoxEntry::Accepted);
             }
             return ack("acceptPowerupAck");
         }},
        {"acceptUnlockGate",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string data = r.text();
             r.text();
             r.reader.readInt();
             GameMessage reply("acceptUnlockGatesAck");
             const auto entry = r.social() ? r.ctx.store.entryWithCode(r.me(), GATE_RESPONSE, fieldOf(data, 0)) : std::nullopt;
             const auto known = entry ? r.ctx.books.find(entry->book) : r.ctx.books.end();
             if (!entry || entry->state != BoxEntry::Open || known == r.ctx.books.end()) return reply.add(int32_t(0));
             // The key is for the gate the server noted with the request, in the book it noted.
             BookState& b = r.account.book(entry->book, known->second);
             const sync::Gate* gate = gateOf(b, entry->gate);
             if (!gate || gate->open) return reply.add(int32_t(0));
             std::array<std::string, 3>& codes = b.gateKeys[gate->id];
             if (std::find(codes.begin(), codes.end(), entry->sender) != codes.end()) return reply.add(int32_t(-1));
             if (gate->firstLevelAfterGate > won(b) + 1) return reply.add(int32_t(-2));
             const GateView view = viewOf(r.account, b, gate->id);
             for (size_t k = 0; k < 3; ++k) {
                 if (view.gate.keyholes[k].visible && codes[k].empty()) {
                     codes[k] = entry->sender;
                     break;
                 }
             }
             r.ctx.store.setEntryState(entry->id, BoxEntry::Accepted);
             r.save();
             std::vector<std::string> held;
             for (const std::string& c : codes)
                 if (!c.empty()) held.push_back(c);
             reply.add(static_cast<int32_t>(held.size()));
             for (const std::string& c : held) reply.add(c);
             return reply;
         }},
        {"requestOpenGates",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const int32_t id = r.reader.readInt();
             sync::Gate* gate = gateOf(b, id);
             // Only the gate the player stands before; a free one opens with the companion's key, the others
             // once every keyhole holds a key.
             if (gate && !gate->open && gate->firstLevelAfterGate <= won(b) + 1) {
                 const GateView view = viewOf(r.account, b, id);
                 if (view.free() || view.ready()) {
                     gate->open = true;
                     r.save();
                 }
             }
             return ack("requestOpenGatesAck");
         }},
        {"requestCurrentGate",
         [](Request& r) -> std::optional<GameMessage> {
             const BookState& b = r.book(r.text());
             const int32_t id = r.reader.readInt();
             const GateView view = viewOf(r.account, b, id);
             GameMessage m("requestCurrentGateAck");
             m.add(view.gate.open).add(view.ready());
             for (size_t k = 0; k < 3; ++k) m.add(view.gate.keyholes[k].visible).add(view.codes[k]);
             return m;
         }},
        {"getPotentialKeyRequestees",
         [](Request& r) -> std::optional<GameMessage> {
             const auto ids = r.ids();
             std::vector<std::string> out;
             BookState* b = r.currentBook();
             const sync::Gate* gate = b ? r.account.currentGate(*b) : nullptr;
             if (gate && r.social()) {
                 const GateView view = viewOf(r.account, *b, gate->id);
                 for (const std::string& id : ids) {
                     if (!ServerRequests::validSocialId(id) || id == r.me()) continue;
                     if (std::find(view.codes.begin(), view.codes.end(), withPrefix(id)) != view.codes.end()) continue;
                     if (r.ctx.store.openEntries(id, withPrefix(r.me()), GATE_REQUEST) > 0) continue;
                     out.push_back(id);
                 }
             }
             GameMessage m("getPotentialKeyRequesteesAck");
             m.add(static_cast<int32_t>(out.size()));
             for (const std::string& id : out) m.add(id);
             return m;
         }},
        {"askGiftCoupons",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string type = r.text();
             const std::string subType = r.text();
             const auto players = r.ids();
             std::vector<GiftCoupon> issued;
             // Lives are the gift between friends: one a day from each player to each friend.
             if (r.social() && type == LIVE_RESPONSE) {
                 for (const std::string& player : players) {
                     const std::string id = withoutPrefix(player);
                     if (!ServerRequests::validSocialId(id) || id == r.me()) continue;
                     if (r.ctx.store.couponsSince(r.account.userId, player, type, now() - DAY) > 0) continue;
                     GiftCoupon c{newCode(), r.account.userId, player, type, subType, false, now()};
                     r.ctx.store.addCoupon(c);
                     issued.push_back(c);
                 }
             }
             GameMessage m("askGiftCouponsAck");
             m.add(static_cast<int32_t>(issued.size()));
             for (const GiftCoupon& c : issued) m.add(c.recipient).add(c.giftType).add(c.giftSubType).add(c.code);
             return m;
         }},
        {"gift",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string recipient = r.text();
             const std::string code = r.text();
             const std::string type = r.text();
             const std::string subType = r.text();
             const auto coupon = r.ctx.store.coupon(code);
             if (coupon && !coupon->used && coupon->giverUser == r.account.userId && coupon->recipient == recipient &&
                 coupon->giftType == type && coupon->giftSubType == subType && r.social()) {
                 r.ctx.store.useCoupon(code);
                 BoxEntry e = r.entryTo(withoutPrefix(recipient), type);
                 e.data = e.code;
                 r.ctx.store.addEntry(e);
             }
             return ack("giftAck");
         }},
        // ---- shop, offers, coupons ----
        // Purchases are credited once the payments have checked them, never on the client's word.
        {"updateItem", [](Request& r) -> std::optional<GameMessage> { r.text(); return ack("updateItemAck"); }},
        {"forceItem", [](Request& r) -> std::optional<GameMessage> { r.text(); return ack("updateItemAck"); }},
        {"getShopItems",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string type = r.text();
             r.text();
             return r.ctx.offers.shopReply(type);
         }},
        {"specialOffer",
         [](Request& r) -> std::optional<GameMessage> { return GameMessage("specialOfferAck").add(r.ctx.offers.specialOffer); }},
        {"whaleOffer",
         [](Request& r) -> std::optional<GameMessage> { return GameMessage("whaleOfferAck").add(r.ctx.offers.whaleOffer); }},
        {"limitedTimeOffer",
         [](Request& r) -> std::optional<GameMessage> {
             return GameMessage("limitedTimeOfferAck").add(r.ctx.offers.limitedTimeSeconds).add(r.ctx.offers.limitedTimeIcon);
         }},
        {"getQuorCouponCodes",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const int32_t shots = r.account.shotsLeft(b);
             // One coupon for each shot still to play.
             while (static_cast<int32_t>(b.quorCoupons.size()) < shots) b.quorCoupons.push_back(newCode());
             b.quorCoupons.resize(size_t(shots));
             r.save();
             const int32_t stars = std::accumulate(b.levels.begin(), b.levels.end(), 0,
                                                   [](int32_t s, const sync::LevelRecord& l) { return s + l.stars; });
             GameMessage m("getQuorCouponCodesAck");
             m.add(shots > 0).add(stars % ServerAccount::STARS_PER_SHOT).add(ServerAccount::STARS_PER_SHOT).add(shots);
             m.add(static_cast<int32_t>(b.quorCoupons.size()));
             for (const std::string& c : b.quorCoupons) m.add(c);
             return m;
         }},
        {"consumeQUORCoupon",
         [](Request& r) -> std::optional<GameMessage> {
             BookState& b = r.book(r.text());
             const std::string coupon = r.text();
             const auto it = std::find(b.quorCoupons.begin(), b.quorCoupons.end(), coupon);
             if (coupon.empty() || it == b.quorCoupons.end()) return std::nullopt;
             b.quorCoupons.erase(it);
             ++b.shotsUsed;
             const char* booster = randomBooster();
             int32_t* stock = r.account.stock(booster);
             *stock = std::min(*stock + 1, ServerAccount::MAX_STOCK);
             r.save();
             return GameMessage("consumeQUORCouponAck").add(booster);
         }},
        {"getFyberReward",
         [](Request& r) -> std::optional<GameMessage> {
             r.text();
             return GameMessage("getFyberRewardAck").add("").add(int32_t(0));
         }},
        {"isEligibleForInterstitial",
         [](Request& r) -> std::optional<GameMessage> {
             r.text();
             return GameMessage("isEligibleForInterstitialAck").add(false);
         }},
        // ---- weekly challenge, mailing list ----
        {"getChallengeData",
         [](Request& r) -> std::optional<GameMessage> {
             const int64_t week = now() / WEEK;
             const auto& levels = r.ctx.offers.challengeLevels;
             const int32_t level = levels[size_t(week % static_cast<int64_t>(levels.size()))];
             const bool showWinner = r.account.challengeScores.count(static_cast<int32_t>(week - 1)) > 0;
             return GameMessage("getChallengeDataAck")
                 .add(showWinner)
                 .add(static_cast<int32_t>(week))
                 .add(level)
                 .add(static_cast<int32_t>((week + 1) * WEEK))
                 .add(r.ctx.offers.challengeIcon);
         }},
        {"finishChallengeLevel",
         [](Request& r) -> std::optional<GameMessage> {
             const int32_t number = r.reader.readInt();
             const int32_t level = r.reader.readInt();
             const int32_t score = r.reader.readInt();
             const int64_t week = now() / WEEK;
             const auto& levels = r.ctx.offers.challengeLevels;
             // Only this week's challenge and its level count.
             if (number == week && level == levels[size_t(week % static_cast<int64_t>(levels.size()))] && score >= 0) {
                 int32_t& best = r.account.challengeScores[number];
                 best = std::max(best, score);
                 r.save();
             }
             return ack("finishChallengeLevelAck");
         }},
        {"emailSubscribe",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string email = r.text();
             for (int k = 0; k < 5; ++k) r.text();
             const size_t at = email.find('@');
             const bool valid = email.size() <= 254 && at != std::string::npos && at > 0 && at + 1 < email.size() &&
                                std::none_of(email.begin(), email.end(), [](unsigned char c) { return c <= ' ' || c == 127; });
             if (valid) {
                 r.account.email = email;
                 r.save();
             }
             return GameMessage("emailSubscribeAck").add(valid);
         }},
        {"isEmailSubscribed",
         [](Request& r) -> std::optional<GameMessage> {
             const std::string email = r.text();
             return GameMessage("isEmailSubscribedAck").add(!email.empty() && email == r.account.email);
         }},
        // ---- message box ----
        {"sendMessages",
         [](Request& r) -> std::optional<GameMessage> {
             const size_t n = r.reader.readCount(3, ServerRequests::MAX_IDS);
             struct Out {
                 std::string to, kind, data;
             };
             std::vector<Out> out;
             for (size_t k = 0; k < n; ++k) {
                 Out o;
                 o.to = r.text();
                 o.kind = r.text();
                 o.data = r.text();
                 out.push_back(std::move(o));
             }
             // Only answers to requests in the sender's own box, from the one who asked, each once.
             static const std::map<std::string, std::pair<const char*, size_t>> answers = {
                 {LIVE_RESPONSE, {LIVE_REQUEST, 1}},
                 {POWERUP_RESPONSE, {POWERUP_REQUEST, 2}},
                 {GATE_RESPONSE, {GATE_REQUEST, 1}},
             };
             for (const Out& o : out) {
                 const auto answer = answers.find(o.kind);
                 if (!r.social() || answer == answers.end() || !ServerRequests::validSocialId(o.to)) {
                     std::cerr << "zarrow-server: sendMessages: an entry refused\n";
                     continue;
                 }
                 const auto request = r.ctx.store.entryWithCode(r.me(), answer->second.first, o.data);
                 if (!request || request->state != BoxEntry::Open || request->sender != withPrefix(o.to) ||
                     fieldOf(request->data, answer->second.second) != o.data) {
                     std::cerr << "zarrow-server: sendMessages: an entry refused\n";
                     continue;
                 }
                 r.ctx.store.setEntryState(request->id, BoxEntry::Answered);
                 BoxEntry e = r.entryTo(o.to, o.kind);
                 e.book = request->book;
                 e.gate = request->gate;
                 e.booster = request->booster;
                 e.data = e.booster.empty() ? e.code : e.code + ";" + e.booster;
                 r.ctx.store.addEntry(e);
             }
             return ack("sendMessagesAck");
         }},
        {"getMessages",
         [](Request& r) -> std::optional<GameMessage> {
             const bool markRead = r.reader.readBool();
             std::vector<BoxEntry> entries = r.social() ? r.ctx.store.entriesOf(r.me()) : std::vector<BoxEntry>{};
             std::erase_if(entries, [](const BoxEntry& e) { return e.state == BoxEntry::Accepted; });
             if (entries.size() > ServerRequests::MAX_BOX) entries.resize(ServerRequests::MAX_BOX);
             GameMessage m("getMessagesAck");
             m.add(static_cast<int32_t>(entries.size()));
             for (const BoxEntry& e : entries)
                 m.add(static_cast<int32_t>(e.id)).add(e.sender).add(e.data).add(e.read).add(e.kind);
             if (markRead && r.social()) r.ctx.store.markRead(r.me());
             return m;
         }},
        {"removeMessages",
         [](Request& r) -> std::optional<GameMessage> {
             const size_t n = r.reader.readCount(2, ServerRequests::MAX_BOX);
             std::vector<std::pair<std::string, int32_t>> named;
             for (size_t k = 0; k < n; ++k) {
                 std::string kind = r.text();
                 named.emplace_back(std::move(kind), r.reader.readInt());
             }
             if (r.social())
                 for (const auto& [kind, id] : named) r.ctx.store.removeEntry(r.me(), id, kind);
             return ack("removeMessagesAck");
         }},
        {"getMessagesCount",
         [](Request& r) -> std::optional<GameMessage> {
             const size_t n = r.reader.readCount(1, 16);
             std::set<std::string> kinds;
             for (size_t k = 0; k < n; ++k) kinds.insert(r.text());
             int32_t count = 0;
             if (r.social())
                 for (const BoxEntry& e : r.ctx.store.entriesOf(r.me()))
                     if (!e.read && e.state != BoxEntry::Accepted && kinds.count(e.kind)) ++count;
             return GameMessage("getMessagesCountAck").add(count);
         }},
    };
    return table;
}

} // namespace

bool ServerRequests::validSocialId(const std::string& id) {
    return !id.empty() && id.size() <= MAX_SOCIAL_ID && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

bool ServerRequests::handles(const std::string& type) { return handlers().count(type) > 0; }

std::optional<GameMessage> ServerRequests::answer(Context& context, const GameMessage& message) {
    const auto it = handlers().find(message.type());
    if (it == handlers().end()) return std::nullopt;
    std::optional<GameMessage> reply;
    context.store.transaction([&] {
        Request request(context, message);
        reply = it->second(request);
        if (request.dirty) context.store.save(request.account);
    });
    return reply;
}

} // namespace zarrow::server
