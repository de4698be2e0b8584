#pragma once

#include "platform/object/ObjectValue.h"
#include "protocol/SyncMessages.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow::server {

// An account that would hold more than a room message can carry: it could be neither read back nor sent. Thrown
// before anything of it is stored.
class AccountTooLarge : public std::runtime_error {
public:
    AccountTooLarge() : std::runtime_error("the account would hold more than a message can carry") {}
};

// What the server keeps of one book of a player.
struct BookState {
    std::vector<sync::LevelRecord> levels;
    std::vector<sync::Region> regions;
    std::vector<std::string> newAchievements;
    std::vector<sync::StreakEntry> streak;
    std::vector<sync::Puzzle> puzzles;
    std::vector<sync::Gate> gates;
    int32_t levelsAvailable = 0;
    int32_t attempts = 0;
    // Chests opened, by level.
    std::map<int32_t, std::vector<int32_t>> chests;
    // Star-minigame shots played, and the coupons issued for the shots still to play.
    int32_t shotsUsed = 0;
    std::vector<std::string> quorCoupons;
    // The codes of the keys in each gate's three keyholes ("fb" and the giver's social id; "" for none).
    std::map<int32_t, std::array<std::string, 3>> gateKeys;
    // When a level of the book was last won (seconds).
    int64_t lastProgress = 0;
};

// One player's account on the server, and the rules that apply a synchronisation to it.
struct ServerAccount {
    static constexpr int32_t MAX_LIVES = 5;
    static constexpr int32_t LIFE_INTERVAL = 20;
    static constexpr int32_t STARS_PER_SHOT = 30;
    // The most units of one booster a single synchronisation may report as granted on the device (chest rewards,
    // gifts); a larger credit is refused.
    static constexpr int32_t MAX_GRANT = 50;
    static constexpr int32_t MAX_STOCK = 9999;

    std::string userId;
    int32_t created = 0;
    int32_t lives = MAX_LIVES;
    int32_t lifeInterval = LIFE_INTERVAL;
    std::string country = "XXX";
    int32_t hammer = 1;
    int32_t machine = 1;
    int32_t moves = 1;
    int32_t time = 1;
    bool synced = false;
    std::vector<std::string> completedBooks;
    std::vector<sync::UnlockedBook> unlockedBooks;
    std::map<std::string, BookState> books;
    // The last synchronisation applied and its answer, which a repeat of the same id gets again.
    std::string lastSyncId;
    std::optional<sync::SyncAck> lastAck;
    // The social id the player merged the account with; empty without a social log-in.
    std::string socialId;
    // Lives friends sent and the player accepted, added at the next synchronisation.
    int32_t grantedLives = 0;
    std::vector<std::string> tutorials;
    std::string music = "on";
    std::string effects = "on";
    std::string email;
    // The book of the last synchronisation.
    std::string currentBook;
    // The best score of each weekly challenge played, by challenge number.
    std::map<int32_t, int32_t> challengeScores;

    // The book's gates as the player sees them: without a social log-in (and so without friends' keys or a
    // store) every gate is a free gate that the companion's key opens; touchable is the gate right after the
    // levels won.
    std::vector<sync::Gate> gatesFor(const BookState& book) const;
    // The gate the player stands before in the book (closed, right after the levels won); none when there is none.
    const sync::Gate* currentGate(const BookState& book) const;
    // Star-minigame shots still to play in the book.
    int32_t shotsLeft(const BookState& book) const;
    // The stock of a booster by its key ("hammer", "pavinaMachine", "movesPowerup", "timePowerup"); null for
    // another key.
    int32_t* stock(const std::string& boosterKey);

    // The book's state, made with its gates and published levels on first use.
    BookState& book(const std::string& key, int32_t levelsAvailable);

    // Applies the request and returns the answer, or none when the request is refused (a book the server does
    // not know, a credit above MAX_GRANT, more levels than the book publishes). A repeated id is answered again
    // without applying it twice.
    std::optional<sync::SyncAck> applySync(const sync::SyncRequest& request, const std::map<std::string, int32_t>& books,
                                           std::string* why = nullptr);
    sync::StatsReply stats(const std::string& book, int32_t levelsAvailable);

    // Throws AccountTooLarge when a part of the account is past what its message can carry.
    platform::ObjectValue toObject() const;
    static ServerAccount fromObject(const platform::ObjectValue& object);
};

// The books the server serves and the levels each publishes.
std::map<std::string, int32_t> defaultBooks();

// The catalogue's books in play order; each published book opens once the one before is completed, the others are
// not enabled. `level` is the number of levels of the books before it.
std::vector<sync::UnlockedBook> unlockedBooksFor(const std::map<std::string, int32_t>& known,
                                                 const std::vector<std::string>& completed);

} // namespace zarrow::server
