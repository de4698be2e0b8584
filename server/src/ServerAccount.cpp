/*
 * Applies a device's synchronisation to a player's account, works out the replies sent from it,
 * and turns the account into a storable object and back. applySync checks the request, merges it
 * into the account and the book's state, then builds the answer with gatesFor, shotsLeft and
 * unlockedBooksFor; stats builds a shorter reply from the same state. Star totals, shots left and
 * the gate ahead are derived from the levels won, not stored beside them. The answer is kept with
 * its sync id for repeats. toObject and fromObject mirror each other, so a stored field has to
 * change in both.
 */
#include "ServerAccount.h"

#include "platform/core/Clock.h"

#include <algorithm>
#include <numeric>

namespace zarrow::server {

using platform::ObjectValue;

namespace {

// Each part of the record is stored as the message that carries it, so it is kept only while that message can
// travel and be read back.
template <class R>
ObjectValue encodeRecord(const R& record) {
    std::optional<std::vector<uint8_t>> frame = protocol::frameOf(record);
    if (!frame) throw AccountTooLarge();
    return ObjectValue::binary(std::move(*frame));
}

// The type is checked before the bytes are taken, so a record of the wrong kind is reported as a
// format error of the account.
platform::GameMessage decodeMessage(const ObjectValue& v) {
    if (!v.is_binary()) throw platform::MessageFormatError("account record: not a stored message");
    const auto& bytes = v.get_binary();
    return platform::decodeFrame(std::span<const uint8_t>(bytes.data(), bytes.size()), "account record");
}

// A book's state travels in the acknowledgement's own layout, which already holds every part of it.
sync::SyncAck asAck(const std::string& key, const BookState& b) {
    sync::SyncAck a;
    a.book = key;
    a.levels = b.levels;
    a.regions = b.regions;
    a.newAchievements = b.newAchievements;
    a.streak = b.streak;
    a.puzzles = b.puzzles;
    a.gates = b.gates;
    a.levelsAvailable = b.levelsAvailable;
    // In storage quorShots carries the attempts, and fromAck reads them back from there. An answer
    // to the device uses the same field for the shots left, so applySync overwrites it after
    // calling asAck.
    a.quorShots = b.attempts;
    return a;
}

// The inverse of asAck: a field added to one has to be added to the other or it is lost on reload.
// Chests, shots used, coupons, gate keys and the last progress have no place here and come back
// through readExtras.
BookState fromAck(const sync::SyncAck& a) {
    BookState b;
    b.levels = a.levels;
    b.regions = a.regions;
    b.newAchievements = a.newAchievements;
    b.streak = a.streak;
    b.puzzles = a.puzzles;
    b.gates = a.gates;
    b.levelsAvailable = a.levelsAvailable;
    b.attempts = a.quorShots;
    return b;
}

// Builds four gates: the first shows only the middle keyhole, the second the two outer ones, the
// third and fourth all three. DEFAULT_LEVELS is indexed by id - 1, so it needs at least four
// entries.
std::vector<sync::Gate> defaultGates(int32_t won) {
    std::vector<sync::Gate> gates;
    for (int32_t id = 1; id <= 4; ++id) {
        sync::Gate g;
        g.id = id;
        g.firstLevelAfterGate = sync::Gate::DEFAULT_LEVELS[size_t(id - 1)];
        // Set before the keyholes are built, because a visible keyhole copies the gate's open
        // state.
        g.open = won > g.firstLevelAfterGate;
        const sync::Keyhole key{true, g.open};
        const sync::Keyhole hidden{false, false};
        if (id == 1) {
            g.type = sync::Gate::FREE;
            g.keyholes = {hidden, key, hidden};
        } else if (id == 2) {
            g.type = sync::Gate::SMALL;
            g.keyholes = {key, hidden, key};
        } else {
            g.type = sync::Gate::BIG;
            g.keyholes = {key, key, key};
        }
        gates.push_back(g);
    }
    return gates;
}

// Joins by region name and achievement id, and nothing already held is removed or lowered:
// progress 3 here and 5 there gives 5, and an achievement once done stays done even if the device
// reports it undone.
void mergeRegions(std::vector<sync::Region>& mine, const std::vector<sync::Region>& theirs) {
    for (const sync::Region& r : theirs) {
        auto region = std::find_if(mine.begin(), mine.end(), [&](const sync::Region& m) { return m.name == r.name; });
        if (region == mine.end()) {
            mine.push_back(r);
            // Also needed because push_back may invalidate the iterator found above.
            continue;
        }
        for (const sync::Achievement& a : r.achievements) {
            auto it = std::find_if(region->achievements.begin(), region->achievements.end(),
                                   [&](const sync::Achievement& m) { return m.id == a.id; });
            if (it == region->achievements.end()) {
                region->achievements.push_back(a);
            } else {
                it->progress = std::max(it->progress, a.progress);
                it->done = it->done || a.done;
            }
        }
    }
}

// The reason is optional, so a null pointer is accepted. Callers in applySync drop the false
// result through the comma operator and return an empty optional.
bool refuse(std::string* why, const std::string& what) {
    if (why) *why = what;
    return false;
}

} // namespace

// Levels available is one more than the book's levels: the map shows the next level as a construction barrier.
std::map<std::string, int32_t> defaultBooks() { return {{"Vellumar", 88}, {"Pavina", 121}}; }

// With the default books and none completed, Vellumar is open at offset 0, Pavina is closed at
// offset 87 (88 - 1), and the remaining three are not enabled, at offset 207 (87 + 120).
std::vector<sync::UnlockedBook> unlockedBooksFor(const std::map<std::string, int32_t>& known,
                                            const std::vector<std::string>& completed) {
    // The catalogue's books; those the server publishes no levels of are coming soon.
    static const std::vector<std::string> catalogue = {"Vellumar", "Pavina", "Tobrel", "Corvessa", "Ombrast"};
    std::vector<sync::UnlockedBook> books;
    bool previousDone = true;
    int32_t offset = 0;
    for (const std::string& key : catalogue) {
        const auto it = known.find(key);
        // An unpublished book leaves previousDone and offset alone, so the next published book
        // depends on the last published one before it.
        if (it == known.end()) {
            books.push_back({key, false, false, offset});
            continue;
        }
        books.push_back({key, previousDone, true, offset});
        previousDone = std::find(completed.begin(), completed.end(), key) != completed.end();
        offset += std::max(0, it->second - 1);
    }
    return books;
}

// The level count matters only when the book is created; a book already held keeps its own. The
// reference stays valid while other books are added, since a std::map does not move its elements.
BookState& ServerAccount::book(const std::string& key, int32_t levelsAvailable) {
    auto it = books.find(key);
    if (it == books.end()) {
        BookState state;
        state.levelsAvailable = levelsAvailable;
        state.gates = defaultGates(0);
        it = books.emplace(key, std::move(state)).first;
    }
    return it->second;
}

std::optional<sync::SyncAck> ServerAccount::applySync(const sync::SyncRequest& request,
                                                      const std::map<std::string, int32_t>& known, std::string* why) {
    // Comes before every check and change, so a request sent again after a lost answer spends no
    // boosters twice and gets the same bytes of state back. Only the latest id is remembered.
    if (!request.syncId.empty() && request.syncId == lastSyncId && lastAck) return lastAck;
    const auto published = known.find(request.book);
    if (published == known.end()) return refuse(why, "unknown book"), std::nullopt;
    // A negative use is a grant: -50 passes and -51 is refused. The limit also keeps the later
    // subtraction from adding more than 50 to a stock.
    for (int32_t used : {request.hammerUsed, request.machineUsed, request.timeUsed, request.movesUsed})
        if (used < -MAX_GRANT) return refuse(why, "credit above the grant limit"), std::nullopt;
    if (request.offlineLives < -MAX_LIVES) return refuse(why, "credit of lives"), std::nullopt;
    if (request.levels.size() > static_cast<size_t>(published->second))
        return refuse(why, "more levels than the book has"), std::nullopt;
    if (request.syncId.empty()) return refuse(why, "no sync id"), std::nullopt;

    // All refusals lie above this line. From here on the account changes, and book() may add an
    // entry, so a new check belongs before it to leave a refused account untouched.
    BookState& b = book(request.book, published->second);
    // Stock 3 with 5 used gives 0, and stock 3 with -2 used gives 5.
    const auto use = [](int32_t stock, int32_t used) { return std::clamp(stock - used, 0, MAX_STOCK); };
    hammer = use(hammer, request.hammerUsed);
    machine = use(machine, request.machineUsed);
    time = use(time, request.timeUsed);
    moves = use(moves, request.movesUsed);
    // Lives come back on the device by its clock; the server keeps what the device counts.
    // Lives friends sent come on top, once.
    lives = std::clamp(request.lives + grantedLives, 0, MAX_LIVES);
    // Cleared once added, or the next synchronisation would add the same lives again; the answer
    // below already carries the new total.
    grantedLives = 0;
    currentBook = request.book;
    b.attempts = request.attempts;
    // Levels are matched by position. Those past the stored list are appended, the others keep the
    // better of each value, and stored levels the request leaves out remain, so a device with
    // older progress cannot shorten the book.
    for (size_t i = 0; i < request.levels.size(); ++i) {
        const sync::LevelRecord& theirs = request.levels[i];
        if (i >= b.levels.size()) {
            b.levels.push_back(theirs);
            // Only a newly won level moves this time; a better score on an old level does not.
            b.lastProgress = platform::Clock::i().wallTimeMs() / 1000;
            continue;
        }
        sync::LevelRecord& mine = b.levels[i];
        mine.stars = std::max(mine.stars, theirs.stars);
        mine.score = std::max(mine.score, theirs.score);
        for (size_t k = 0; k < mine.counters.size(); ++k) mine.counters[k] = std::max(mine.counters[k], theirs.counters[k]);
    }
    mergeRegions(b.regions, request.regions);
    // Unlike levels and regions, these three are replaced by what the device sends, so an empty
    // list clears the stored one.
    b.newAchievements = request.newAchievements;
    b.streak = request.streak;
    b.puzzles = request.puzzles;
    // Counted after the merge, so levels won in this request can open gates.
    const auto won = static_cast<int32_t>(b.levels.size());
    for (sync::Gate& gate : b.gates) {
        // A gate the player has already gone past stays open.
        if (!gate.open && won > gate.firstLevelAfterGate) gate.open = true;
    }
    // Completed books are only added, each once, and names the server does not publish are
    // ignored. This has to precede unlockedBooksFor, which opens the book after a completed one.
    for (const std::string& key : request.completedBooks)
        if (known.count(key) && std::find(completedBooks.begin(), completedBooks.end(), key) == completedBooks.end())
            completedBooks.push_back(key);
    unlockedBooks = unlockedBooksFor(known, completedBooks);

    sync::SyncAck ack = asAck(request.book, b);
    ack.flag = true;
    ack.lives = lives;
    ack.lifeInterval = lifeInterval;
    ack.country = country;
    ack.registerTime = created;
    ack.hammer = hammer;
    ack.machine = machine;
    ack.moves = moves;
    ack.time = time;
    const int32_t stars = std::accumulate(b.levels.begin(), b.levels.end(), 0,
                                          [](int32_t sum, const sync::LevelRecord& l) { return sum + l.stars; });
    ack.quorMinStars = STARS_PER_SHOT;
    // The stars counted towards the next shot: 95 stars give 5 here and three whole shots, from
    // which shotsLeft takes those used.
    ack.quorSpentStars = stars % STARS_PER_SHOT;
    ack.quorShots = shotsLeft(b);
    // Replaces the stored gates copied by asAck with the player's view; the book keeps its own.
    ack.gates = gatesFor(b);
    // Read before synced is set below; the other way round the first answer would not be marked as
    // the first.
    ack.firstTime = !synced;
    ack.completedBooks = completedBooks;
    ack.unlockedBooks = unlockedBooks;
    ack.syncId = request.syncId;
    synced = true;
    lastSyncId = request.syncId;
    lastAck = ack;
    return ack;
}

// Not const, because asking about a book not yet held creates it. It leaves synced unchanged, so
// firstTime stays true until a synchronisation is applied.
sync::StatsReply ServerAccount::stats(const std::string& key, int32_t levelsAvailable) {
    BookState& b = book(key, levelsAvailable);
    sync::StatsReply s;
    const auto won = static_cast<int32_t>(b.levels.size());
    s.currentLevel = won + 1;
    for (const sync::Gate& gate : b.gates)
        if (!gate.open && gate.firstLevelAfterGate == won + 1) s.currentLevel = won;
    s.currentLevel = std::max(1, s.currentLevel);
    s.totalStars = std::accumulate(b.levels.begin(), b.levels.end(), 0,
                                   [](int32_t sum, const sync::LevelRecord& l) { return sum + l.stars; });
    s.stars = s.totalStars % STARS_PER_SHOT;
    s.hearts = lives;
    s.freeLifeTime = lifeInterval * 60;
    s.quorShots = shotsLeft(b);
    s.firstTime = !synced;
    s.lastLevelPlayed = won;
    s.levelsAvailable = b.levelsAvailable;
    s.countryResidence = country;
    s.registerDate = created;
    s.gates = gatesFor(b);
    return s;
}

// Works on a copy, so the stored gate types and keyholes survive and show again once a social id
// is set.
std::vector<sync::Gate> ServerAccount::gatesFor(const BookState& b) const {
    const auto won = static_cast<int32_t>(b.levels.size());
    std::vector<sync::Gate> gates = b.gates;
    for (sync::Gate& g : gates) {
        g.touchable = g.firstLevelAfterGate == won + 1;
        if (socialId.empty()) {
            g.type = sync::Gate::FREE;
            g.keyholes = {sync::Keyhole{false, false}, sync::Keyhole{true, g.open}, sync::Keyhole{false, false}};
            continue;
        }
        const auto keys = b.gateKeys.find(g.id);
        for (size_t k = 0; k < g.keyholes.size(); ++k) {
            // A code lights its keyhole by position, but only if the keyhole is visible; an open
            // gate lights all its visible ones.
            const bool held = keys != b.gateKeys.end() && !keys->second[k].empty();
            g.keyholes[k].enabled = g.keyholes[k].visible && (g.open || held);
        }
    }
    return gates;
}

// Points into the book's own gates, so the result must not be used after that vector changes. It
// is the stored gate, not the view from gatesFor.
const sync::Gate* ServerAccount::currentGate(const BookState& b) const {
    const auto won = static_cast<int32_t>(b.levels.size());
    for (const sync::Gate& g : b.gates)
        if (!g.open && g.firstLevelAfterGate == won + 1) return &g;
    return nullptr;
}

// 95 stars with 2 shots used leave 1 (95 / 30 = 3). The floor at zero covers more shots used than
// the stars allow.
int32_t ServerAccount::shotsLeft(const BookState& b) const {
    const int32_t stars = std::accumulate(b.levels.begin(), b.levels.end(), 0,
                                          [](int32_t sum, const sync::LevelRecord& l) { return sum + l.stars; });
    return std::max(0, stars / STARS_PER_SHOT - b.shotsUsed);
}

// Gives direct access to the account's counter, without the clamping applySync does; the caller
// must check for null and keep the range.
int32_t* ServerAccount::stock(const std::string& key) {
    if (key == "hammer") return &hammer;
    if (key == "pavinaMachine") return &machine;
    if (key == "movesPowerup") return &moves;
    if (key == "timePowerup") return &time;
    return nullptr;
}

namespace {

// Holds the book's fields that asAck cannot carry. Level and gate numbers become text because they
// serve as object keys; readExtras turns them back with std::stoi.
ObjectValue extrasOf(const BookState& b) {
    ObjectValue chests = ObjectValue::object();
    for (const auto& [level, opened] : b.chests) chests[std::to_string(level)] = opened;
    ObjectValue keys = ObjectValue::object();
    for (const auto& [gate, codes] : b.gateKeys) keys[std::to_string(gate)] = codes;
    return {{"chests", chests},
            {"shotsUsed", b.shotsUsed},
            {"quorCoupons", b.quorCoupons},
            {"gateKeys", keys},
            {"lastProgress", b.lastProgress}};
}

void readExtras(const ObjectValue& o, BookState& b) {
    for (const auto& [level, opened] : o.at("chests").items())
        b.chests[std::stoi(level)] = opened.get<std::vector<int32_t>>();
    b.shotsUsed = o.at("shotsUsed").get<int32_t>();
    b.quorCoupons = o.at("quorCoupons").get<std::vector<std::string>>();
    for (const auto& [gate, codes] : o.at("gateKeys").items())
        b.gateKeys[std::stoi(gate)] = codes.get<std::array<std::string, 3>>();
    b.lastProgress = o.at("lastProgress").get<int64_t>();
}

} // namespace

ObjectValue ServerAccount::toObject() const {
    sync::SyncAck global;
    global.lives = lives;
    global.lifeInterval = lifeInterval;
    global.country = country;
    global.registerTime = created;
    global.hammer = hammer;
    global.machine = machine;
    global.moves = moves;
    global.time = time;
    // Stored with the opposite sense to an answer: here firstTime holds synced itself, and
    // fromObject reads it back without negation.
    global.firstTime = synced;
    global.completedBooks = completedBooks;
    global.unlockedBooks = unlockedBooks;
    global.syncId = lastSyncId;
    ObjectValue record = {{"userId", userId}, {"global", encodeRecord(global)}};
    ObjectValue bookRecords = ObjectValue::object();
    for (const auto& [key, state] : books) bookRecords[key] = encodeRecord(asAck(key, state));
    record["books"] = std::move(bookRecords);
    ObjectValue extras = ObjectValue::object();
    for (const auto& [key, state] : books) extras[key] = extrasOf(state);
    record["bookExtras"] = std::move(extras);
    ObjectValue challenge = ObjectValue::object();
    for (const auto& [number, score] : challengeScores) challenge[std::to_string(number)] = score;
    record["player"] = {{"socialId", socialId}, {"grantedLives", grantedLives}, {"tutorials", tutorials},
                        {"music", music},       {"effects", effects},           {"email", email},
                        {"currentBook", currentBook}, {"challengeScores", challenge}};
    // Stored so that a repeated sync id is still recognised and answered after the account has
    // been reloaded.
    if (lastAck) record["lastAck"] = encodeRecord(*lastAck);
    return record;
}

// The user id, global part and books are required. Extras, player data and the last answer may be
// absent, and the defaults of ServerAccount and BookState then stand.
ServerAccount ServerAccount::fromObject(const ObjectValue& record) {
    ServerAccount account;
    account.userId = record.at("userId").get<std::string>();
    const sync::SyncAck global = sync::SyncAck::read(decodeMessage(record.at("global")));
    account.lives = global.lives;
    account.lifeInterval = global.lifeInterval;
    account.country = global.country;
    account.created = global.registerTime;
    account.hammer = global.hammer;
    account.machine = global.machine;
    account.moves = global.moves;
    account.time = global.time;
    account.synced = global.firstTime;
    account.completedBooks = global.completedBooks;
    account.unlockedBooks = global.unlockedBooks;
    account.lastSyncId = global.syncId;
    for (const auto& [key, value] : record.at("books").items()) account.books[key] = fromAck(sync::SyncAck::read(decodeMessage(value)));
    if (record.contains("bookExtras"))
        for (const auto& [key, value] : record.at("bookExtras").items())
            if (account.books.count(key)) readExtras(value, account.books[key]);
    if (record.contains("player")) {
        const ObjectValue& p = record.at("player");
        account.socialId = p.at("socialId").get<std::string>();
        account.grantedLives = p.at("grantedLives").get<int32_t>();
        account.tutorials = p.at("tutorials").get<std::vector<std::string>>();
        account.music = p.at("music").get<std::string>();
        account.effects = p.at("effects").get<std::string>();
        account.email = p.at("email").get<std::string>();
        account.currentBook = p.at("currentBook").get<std::string>();
        for (const auto& [number, score] : p.at("challengeScores").items())
            account.challengeScores[std::stoi(number)] = score.get<int32_t>();
    }
    if (record.contains("lastAck")) account.lastAck = sync::SyncAck::read(decodeMessage(record.at("lastAck")));
    return account;
}

} // namespace zarrow::server
