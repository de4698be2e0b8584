/*
 * Describes messages as plain structs whose fields() tables fix what travels and in what order. A
 * record sent on its own has a TYPE; one without it, such as Score, is an entry in another
 * record's list or array. The read, write and layout functions work from the fields() tuple, so
 * reordering its entries changes the message although the struct still compiles.
 * AcceptUnlockGatesAck and GetShopItemsAck bring entries of their own for lists whose count stands
 * apart, and those entries depend on an earlier one having been read first. Records compare member
 * by member.
 */
#pragma once

#include "protocol/SyncMessages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The records of the service room's requests and replies, one field table each. Messages of one shape share a
// record template whose argument is the message type. The bounds on requests are the server's: a request past
// them is refused whole.
namespace zarrow::protocol {

// A message type as a template argument.
template <size_t N>
struct Name {
    // N counts the terminating zero, so it is stored too. The array has to be public for the
    // struct to serve as a template argument.
    char chars[N];
    // Implicit, so that a literal can stand directly as the argument: NoFields<"keepAlive"> makes
    // a Name<10>. The same text gives the same type wherever it is used.
    constexpr Name(const char (&text)[N]) { std::copy_n(text, N, chars); }
    // Leaves out the terminating zero: "cheat" has N 6 and a view of length 5. The view points
    // into chars, so the Name must outlive it.
    constexpr operator std::string_view() const { return {chars, N - 1}; }
};

// Longest text a request may carry, ids or names alike.
inline constexpr size_t MAX_TEXT = 256;
// The most ids one request may name from the player's choice; a request that names the whole friend list the
// platform gave may name MAX_FRIENDS.
inline constexpr size_t MAX_IDS = 100;
// The most message-box entries one request may name.
inline constexpr size_t MAX_BOX = 500;
// The most message kinds one GetMessagesCount may name.
inline constexpr size_t MAX_KINDS = 16;
// Longest board text in a SetPuzzle, which would not fit the 256 of MAX_TEXT once a board grows
// past that.
inline constexpr size_t MAX_BOARD = 4096;
// Friends and requests the server knows more of than a platform's 5,000 friends make a reply faulty.
inline constexpr size_t MAX_FRIENDS = 10000;
// The most entries in one GetMessagesAck. With five fields an entry, a full reply has 1 + 5,000 ×
// 5 = 25,001 fields.
inline constexpr size_t MAX_MESSAGES = 5000;
// A level record may list more or fewer statistics than the game's keys.
inline constexpr size_t MAX_STATISTICS = 64;
// The most opened chests one GetChestsDataAck may list.
inline constexpr size_t MAX_CHESTS = 64;
// The most offers a GetShopItemsAck may announce in its count.
inline constexpr size_t MAX_OFFERS = 500;
// Bounds the boosters and the items of a shop offer separately, so one offer may hold 100 of each.
inline constexpr size_t MAX_PARTS = 100;

using sync::MAX_LEVELS;
using sync::MAX_LIST;

// The element entry for lists of texts in requests. The cap given to list() bounds how many texts
// there are, and this bounds the length of each; a request's list needs both.
inline Text requestText() { return Text{MAX_TEXT}; }

// ---- shapes shared by several messages ----

template <Name T>
struct NoFields {
    // T names the template argument object, which has static storage, so this view stays valid for
    // the whole program and can be kept in a MessageTable row.
    static constexpr std::string_view TYPE = T;
    // An empty tuple still has to be there, because reading, writing and the layout all ask the
    // record for its table. The message is then its type alone.
    static auto fields() { return std::tuple(); }
    bool operator==(const NoFields&) const = default;
};

// A request of one text (a book key, an id, a kind).
template <Name T>
struct TextRequest {
    static constexpr std::string_view TYPE = T;
    std::string text;
    // The namespace is spelled out because the member text hides the function text inside this
    // struct.
    static auto fields() { return std::tuple(protocol::text(&TextRequest::text, MAX_TEXT)); }
    bool operator==(const TextRequest&) const = default;
};

// Shared by startLevel and getChestsData, so a change to these fields changes both messages.
template <Name T>
struct BookLevelRequest {
    static constexpr std::string_view TYPE = T;
    std::string book;
    int32_t level = 0;
    static auto fields() {
        return std::tuple(text(&BookLevelRequest::book, MAX_TEXT), integer(&BookLevelRequest::level));
    }
    bool operator==(const BookLevelRequest&) const = default;
};

// The same kinds of field as BookLevelRequest. The two shapes differ only in what the int means,
// which a layout check cannot tell.
template <Name T>
struct BookGateRequest {
    static constexpr std::string_view TYPE = T;
    std::string book;
    int32_t gate = 0;
    static auto fields() { return std::tuple(text(&BookGateRequest::book, MAX_TEXT), integer(&BookGateRequest::gate)); }
    bool operator==(const BookGateRequest&) const = default;
};

// Social ids for the server to act on.
template <Name T>
struct IdsRequest {
    static constexpr std::string_view TYPE = T;
    std::vector<std::string> ids;
    // Two bounds work together: at most 100 ids of at most 256 each, which is 25,600 of text in
    // one request.
    static auto fields() { return std::tuple(list(&IdsRequest::ids, MAX_IDS, requestText())); }
    bool operator==(const IdsRequest&) const = default;
};

// CAP is there for requests that name the whole friend list and pass MAX_FRIENDS. Without it the
// bound for ids the player picks applies, as in sendHelp.
template <Name T, size_t CAP = MAX_IDS>
struct BookIdsRequest {
    static constexpr std::string_view TYPE = T;
    std::string book;
    std::vector<std::string> ids;
    static auto fields() {
        return std::tuple(text(&BookIdsRequest::book, MAX_TEXT), list(&BookIdsRequest::ids, CAP, requestText()));
    }
    bool operator==(const BookIdsRequest&) const = default;
};

// Starts out false, so a reply record that nobody filled in says no.
template <Name T>
struct FlagReply {
    static constexpr std::string_view TYPE = T;
    bool value = false;
    static auto fields() { return std::tuple(flag(&FlagReply::value)); }
    bool operator==(const FlagReply&) const = default;
};

template <Name T>
struct TextReply {
    static constexpr std::string_view TYPE = T;
    std::string text;
    // Qualified for the same reason as in TextRequest. No bound is passed, as the limits on single
    // texts are mainly meant for requests.
    static auto fields() { return std::tuple(protocol::text(&TextReply::text)); }
    bool operator==(const TextReply&) const = default;
};

template <Name T>
struct TextsReply {
    static constexpr std::string_view TYPE = T;
    std::vector<std::string> texts;
    // MAX_LIST bounds the number of texts; no element entry is given, so no length is set for them
    // here.
    static auto fields() { return std::tuple(list(&TextsReply::texts, MAX_LIST)); }
    bool operator==(const TextsReply&) const = default;
};

// ---- account and service ----

using PrepareAccount = NoFields<"prepareAccount">;
struct PrepareAccountAck {
    static constexpr std::string_view TYPE = "prepareAccountAck";
    std::string serverVersion;
    static auto fields() { return std::tuple(text(&PrepareAccountAck::serverVersion)); }
    bool operator==(const PrepareAccountAck&) const = default;
};
using Sync = sync::SyncRequest;
using SyncAck = sync::SyncAck;
// The player's social id, without prefix, and the social network's access token that proves it.
struct MergeAccount {
    static constexpr std::string_view TYPE = "mergeAccount";
    std::string socialId;
    std::string token;
    // The token falls under the same 256 as the id, and a longer one makes the whole request fail.
    static auto fields() {
        return std::tuple(text(&MergeAccount::socialId, MAX_TEXT), text(&MergeAccount::token, MAX_TEXT));
    }
    bool operator==(const MergeAccount&) const = default;
};
using MergeAccountAck = NoFields<"mergeAccountAck">;
using GetCountryResidence = NoFields<"getCountryResidence">;
using GetCountryResidenceAck = TextReply<"getCountryResidenceAck">;
using KeepAlive = NoFields<"keepAlive">;
using KeepAliveAck = NoFields<"keepAliveAck">;
struct Cheat {
    static constexpr std::string_view TYPE = "cheat";
    std::string book;
    std::string command;
    static auto fields() { return std::tuple(text(&Cheat::book, MAX_TEXT), text(&Cheat::command)); }
    bool operator==(const Cheat&) const = default;
};
using CheatAck = TextReply<"cheatAck">;
using Log = TextRequest<"log">;
// The table lists no reply for this request, so a sender must not wait for one.
struct ScheduleLifeNotification {
    static constexpr std::string_view TYPE = "scheduleLifeNotification";
    int32_t lives = 0;
    int32_t minutesPerLife = 0;
    static auto fields() {
        using R = ScheduleLifeNotification;
        return std::tuple(integer(&R::lives), integer(&R::minutesPerLife));
    }
    bool operator==(const ScheduleLifeNotification&) const = default;
};
using ScheduleNoPlayedDaysNotifications = NoFields<"scheduleNoPlayedDaysNotifications">;
// No request names this as its reply, so code that waits for a certain answer must be ready to
// receive this one instead.
struct ValidationError {
    static constexpr std::string_view TYPE = "validationError";
    std::string description;
    static auto fields() { return std::tuple(text(&ValidationError::description)); }
    bool operator==(const ValidationError&) const = default;
};

// ---- levels and stats ----

using GetStats = TextRequest<"getStats">;
using GetStatsAck = sync::StatsReply;
using StartLevel = BookLevelRequest<"startLevel">;
using StartLevelAck = FlagReply<"startLevelAck">;
// The statistics in the order of the level-statistics keys; whole ones travel as ints.
struct LevelPassed {
    static constexpr std::string_view TYPE = "levelPassed";
    std::string book;
    int32_t level = 0;
    int32_t stars = 0;
    int32_t score = 0;
    // The place in the list says which statistic a value is, so the sender must keep the key order
    // and leave no gaps.
    std::vector<double> statistics;
    static auto fields() {
        using R = LevelPassed;
        // LEVEL_COUNTERS caps the list. Under Number{true} a value of 12 travels as an int and
        // 12.5 as a double, and the layout letter 'n' accepts either.
        return std::tuple(text(&R::book, MAX_TEXT), integer(&R::level), integer(&R::stars), integer(&R::score),
                          list(&R::statistics, sync::LEVEL_COUNTERS, Number{true}));
    }
    // Compares the doubles one by one, so a record holding a NaN is not equal even to its own
    // copy.
    bool operator==(const LevelPassed&) const = default;
};
using LevelPassedAck = NoFields<"levelPassedAck">;
using GetLevels = TextRequest<"getLevels">;
// One won level, from level 1 on.
struct LevelStatistics {
    int32_t stars = 0;
    int32_t score = 0;
    // Ints here, unlike the doubles of LevelPassed. The length may differ from the number of keys,
    // so check the size before indexing by key.
    std::vector<int32_t> statistics;
    static auto fields() {
        using R = LevelStatistics;
        // Stars must lie between 0 and MAX_STARS, and the text is the reason given when they do
        // not. A negative score is refused as well.
        return std::tuple(integer(&R::stars, 0, sync::MAX_STARS, "more than three stars"), nonNegative(&R::score),
                          list(&R::statistics, MAX_STATISTICS));
    }
    bool operator==(const LevelStatistics&) const = default;
};
struct GetLevelsAck {
    static constexpr std::string_view TYPE = "getLevelsAck";
    // The place gives the level number: levels[0] is level 1 and levels[4] is level 5, so the list
    // cannot skip a level.
    std::vector<LevelStatistics> levels;
    // The entries are records, so their own fields() describes them and the layout nests:
    // "[ii[i]]". An entry takes at least three fields, its inner count included, so a count of 2
    // needs six or more fields after it.
    static auto fields() { return std::tuple(list(&GetLevelsAck::levels, MAX_LEVELS)); }
    bool operator==(const GetLevelsAck&) const = default;
};
using GetPlayerMaxScore = TextRequest<"getPlayerMaxScore">;
struct GetPlayerMaxScoreAck {
    static constexpr std::string_view TYPE = "getPlayerMaxScoreAck";
    int32_t score = 0;
    int32_t level = 0;
    static auto fields() {
        // Zero passes for both; a negative score or level makes the reply faulty.
        return std::tuple(nonNegative(&GetPlayerMaxScoreAck::score), nonNegative(&GetPlayerMaxScoreAck::level));
    }
    bool operator==(const GetPlayerMaxScoreAck&) const = default;
};
// A region and level -1 clear the list.
struct UpdateLevelsWonInARow {
    static constexpr std::string_view TYPE = "updateLevelsWonInARow";
    std::string book;
    std::string country;
    int32_t level = 0;
    static auto fields() {
        using R = UpdateLevelsWonInARow;
        // The level goes through integer() and not nonNegative(), which would refuse the -1 that
        // clears the list.
        return std::tuple(text(&R::book, MAX_TEXT), text(&R::country, MAX_TEXT), integer(&R::level));
    }
    bool operator==(const UpdateLevelsWonInARow&) const = default;
};
using UpdateLevelsWonInARowAck = NoFields<"updateLevelsWonInARowAck">;

// ---- boosters ----

using GetPowerups = NoFields<"getPowerups">;
struct GetPowerupsAck {
    static constexpr std::string_view TYPE = "getPowerupsAck";
    int32_t hammer = 0;
    int32_t machine = 0;
    int32_t moves = 0;
    int32_t time = 0;
    static auto fields() {
        using R = GetPowerupsAck;
        // The booster names do not travel, so the order alone tells the four counts apart. Two
        // entries swapped would still match the layout "iiii" and hand out the wrong boosters.
        return std::tuple(nonNegative(&R::hammer), nonNegative(&R::machine), nonNegative(&R::moves),
                          nonNegative(&R::time));
    }
    bool operator==(const GetPowerupsAck&) const = default;
};
// Names a single booster by text, where GetPowerupsAck gives all four counts by position. Setting
// several boosters takes several requests.
struct SetPowerups {
    static constexpr std::string_view TYPE = "setPowerups";
    std::string booster;
    int32_t amount = 0;
    static auto fields() { return std::tuple(text(&SetPowerups::booster, MAX_TEXT), integer(&SetPowerups::amount)); }
    bool operator==(const SetPowerups&) const = default;
};
using SetPowerupsAck = NoFields<"setPowerupsAck">;
using ConsumePowerups = TextRequest<"consumePowerups">;
using ConsumePowerupsAck = FlagReply<"consumePowerupsAck">;

// ---- tutorials, sound and achievements ----

using GetTutorials = NoFields<"getTutorials">;
using GetTutorialsAck = TextsReply<"getTutorialsAck">;
using ShowTutorial = TextRequest<"showTutorial">;
using ShowTutorialAck = NoFields<"showTutorialAck">;
using GetSoundConfig = NoFields<"getSoundConfig">;
// Each state "on" or "off".
template <Name T, size_t CAP>
struct SoundConfig {
    // Request and reply have the same fields and differ in type and CAP: the request is held to
    // MAX_TEXT, the reply is not.
    static constexpr std::string_view TYPE = T;
    std::string music;
    std::string effects;
    // CAP bounds the length alone; the words themselves are not compared here.
    static auto fields() { return std::tuple(text(&SoundConfig::music, CAP), text(&SoundConfig::effects, CAP)); }
    bool operator==(const SoundConfig&) const = default;
};
using GetSoundConfigAck = SoundConfig<"getSoundConfigAck", UNBOUNDED>;
using SetSoundConfig = SoundConfig<"setSoundConfig", MAX_TEXT>;
using SetSoundConfigAck = NoFields<"setSoundConfigAck">;
using GetPlayerAchivements = TextRequest<"getPlayerAchivements">;
struct GetPlayerAchivementsAck {
    static constexpr std::string_view TYPE = "getPlayerAchivementsAck";
    std::vector<sync::Region> regions;
    std::vector<std::string> newAchievements;
    std::vector<sync::StreakEntry> streak;
    static auto fields() {
        using R = GetPlayerAchivementsAck;
        // Three lists in a row, each led by its own count, so an empty list still takes a field: a
        // reply with nothing to tell is three zeros. MAX_LIST applies to each list separately.
        return std::tuple(list(&R::regions, MAX_LIST), list(&R::newAchievements, MAX_LIST), list(&R::streak, MAX_LIST));
    }
    bool operator==(const GetPlayerAchivementsAck&) const = default;
};
// progress and done travel side by side and neither is worked out from the other here, so the
// sender must keep them in step.
struct UpdatePlayerAchivements {
    static constexpr std::string_view TYPE = "updatePlayerAchivements";
    std::string book;
    std::string id;
    int32_t progress = 0;
    bool done = false;
    static auto fields() {
        using R = UpdatePlayerAchivements;
        return std::tuple(text(&R::book, MAX_TEXT), text(&R::id, MAX_TEXT), integer(&R::progress), flag(&R::done));
    }
    bool operator==(const UpdatePlayerAchivements&) const = default;
};
using UpdatePlayerAchivementsAck = NoFields<"updatePlayerAchivementsAck">;
// Names one achievement, so clearing several takes one request for each.
struct RemovePlayerNewAchivements {
    static constexpr std::string_view TYPE = "removePlayerNewAchivements";
    std::string book;
    std::string id;
    static auto fields() {
        using R = RemovePlayerNewAchivements;
        return std::tuple(text(&R::book, MAX_TEXT), text(&R::id, MAX_TEXT));
    }
    bool operator==(const RemovePlayerNewAchivements&) const = default;
};
using RemovePlayerNewAchivementsAck = NoFields<"removePlayerNewAchivementsAck">;

// ---- books, puzzles and chests ----

using GetUnlockedBooks = NoFields<"getUnlockedBooks">;
struct GetUnlockedBooksAck {
    static constexpr std::string_view TYPE = "getUnlockedBooksAck";
    std::vector<sync::UnlockedBook> books;
    static auto fields() { return std::tuple(list(&GetUnlockedBooksAck::books, MAX_LIST)); }
    bool operator==(const GetUnlockedBooksAck&) const = default;
};
using SetBookCompleted = TextRequest<"setBookCompleted">;
using SetBookCompletedAck = NoFields<"setBookCompletedAck">;
using GetBooksCompleted = NoFields<"getBooksCompleted">;
using GetBooksCompletedAck = TextsReply<"getBooksCompletedAck">;
using GetPuzzles = TextRequest<"getPuzzles">;
struct GetPuzzlesAck {
    static constexpr std::string_view TYPE = "getPuzzlesAck";
    // Uses the sync namespace's own record, so a change to sync::Puzzle changes this reply too.
    std::vector<sync::Puzzle> puzzles;
    static auto fields() { return std::tuple(list(&GetPuzzlesAck::puzzles, MAX_LIST)); }
    bool operator==(const GetPuzzlesAck&) const = default;
};
struct SetPuzzle {
    static constexpr std::string_view TYPE = "setPuzzle";
    std::string book;
    std::string id;
    int32_t rows = 0;
    int32_t columns = 0;
    int32_t enabled = 0;
    std::string board;
    static auto fields() {
        using R = SetPuzzle;
        // The board has its own, larger bound, while the other texts keep MAX_TEXT. Entries are
        // read one at a time, so nothing in this table relates the board's length to rows and
        // columns.
        return std::tuple(text(&R::book, MAX_TEXT), text(&R::id, MAX_TEXT), integer(&R::rows), integer(&R::columns),
                          integer(&R::enabled), text(&R::board, MAX_BOARD));
    }
    bool operator==(const SetPuzzle&) const = default;
};
using SetPuzzleAck = NoFields<"setPuzzleAck">;
using GetChestsData = BookLevelRequest<"getChestsData">;
// No count: every field is the number of an opened chest.
struct GetChestsDataAck {
    static constexpr std::string_view TYPE = "getChestsDataAck";
    // Holds chest numbers and not flags by position, so opened.size() is the number of opened
    // chests. A message without fields means none.
    std::vector<int32_t> opened;
    static auto fields() {
        // Takes the fields up to the end of the message, so it has to stay the last entry: one
        // placed after it would find nothing left. The text is the reason given past 64 chests.
        return std::tuple(rest(&GetChestsDataAck::opened, MAX_CHESTS, "more chests than a level holds"));
    }
    bool operator==(const GetChestsDataAck&) const = default;
};
struct OpenChest {
    static constexpr std::string_view TYPE = "openChest";
    std::string book;
    int32_t level = 0;
    int32_t chest = 0;
    int32_t largestReward = 0;
    static auto fields() {
        using R = OpenChest;
        // Three ints follow the book and only their order tells them apart; the layout "siii" does
        // not show a swap.
        return std::tuple(text(&R::book, MAX_TEXT), integer(&R::level), integer(&R::chest), integer(&R::largestReward));
    }
    bool operator==(const OpenChest&) const = default;
};
// Carries the chest number back, so the receiver can tell which chest the booster belongs to.
struct OpenChestAck {
    static constexpr std::string_view TYPE = "openChestAck";
    int32_t chest = 0;
    std::string booster;
    int32_t amount = 0;
    static auto fields() {
        using R = OpenChestAck;
        // The chest is a plain integer, while a negative amount is refused, so code that adds it
        // to a stock cannot lower the stock by it.
        return std::tuple(integer(&R::chest), text(&R::booster), nonNegative(&R::amount));
    }
    bool operator==(const OpenChestAck&) const = default;
};

// ---- friends and requests to friends ----

using RequestLives = IdsRequest<"requestLives">;
using RequestLivesAck = NoFields<"requestLivesAck">;
using RequestKeysGate = IdsRequest<"requestKeysGate">;
using RequestKeysGateAck = NoFields<"requestKeysGateAck">;
using RequestsPowerups = BookIdsRequest<"requestsPowerups", MAX_FRIENDS>;
using RequestsPowerupsAck = NoFields<"requestsPowerupsAck">;
using GetFriendsProgress = BookIdsRequest<"getFriendsProgress", MAX_FRIENDS>;
struct FriendProgress {
    std::string id;
    int32_t score = 0;
    int32_t level = 0;
    static auto fields() {
        // Score and level go through integer(), so unlike the numbers in StuckFriend they are not
        // held to 0 and above.
        return std::tuple(text(&FriendProgress::id), integer(&FriendProgress::score), integer(&FriendProgress::level));
    }
    bool operator==(const FriendProgress&) const = default;
};
struct GetFriendsProgressAck {
    static constexpr std::string_view TYPE = "getFriendsProgressAck";
    std::vector<FriendProgress> friends;
    // Three fields a friend, so a full reply has 1 + 10,000 × 3 = 30,001 fields.
    static auto fields() { return std::tuple(list(&GetFriendsProgressAck::friends, MAX_FRIENDS)); }
    bool operator==(const GetFriendsProgressAck&) const = default;
};
// "fb" and each friend's social id.
using GetStuckedFriends = BookIdsRequest<"getStuckedFriends", MAX_FRIENDS>;
struct StuckFriend {
    std::string id;
    int32_t stuckedLevel = 0;
    int32_t daysStucked = 0;
    static auto fields() {
        // Both numbers must be 0 or more; a single negative one makes the whole reply faulty, not
        // just this friend's entry.
        return std::tuple(text(&StuckFriend::id), nonNegative(&StuckFriend::stuckedLevel),
                          nonNegative(&StuckFriend::daysStucked));
    }
    bool operator==(const StuckFriend&) const = default;
};
struct GetStuckedFriendsAck {
    static constexpr std::string_view TYPE = "getStuckedFriendsAck";
    std::vector<StuckFriend> friends;
    static auto fields() { return std::tuple(list(&GetStuckedFriendsAck::friends, MAX_FRIENDS)); }
    bool operator==(const GetStuckedFriendsAck&) const = default;
};
using SendHelp = BookIdsRequest<"sendHelp">;
using SendHelpAck = NoFields<"sendHelpAck">;
// Shared by both leaderboard replies, so a change here alters the two of them.
struct Score {
    std::string id;
    int32_t score = 0;
    static auto fields() { return std::tuple(text(&Score::id), integer(&Score::score)); }
    bool operator==(const Score&) const = default;
};
// The ids: the friends, then the player.
struct GetLeaderboard {
    static constexpr std::string_view TYPE = "getLeaderboard";
    std::string book;
    int32_t level = 0;
    std::vector<std::string> ids;
    static auto fields() {
        using R = GetLeaderboard;
        // The cap counts the player's own id as well, which leaves room for 9,999 friends.
        return std::tuple(text(&R::book, MAX_TEXT), integer(&R::level), list(&R::ids, MAX_FRIENDS, requestText()));
    }
    bool operator==(const GetLeaderboard&) const = default;
};
struct GetLeaderboardAck {
    static constexpr std::string_view TYPE = "getLeaderboardAck";
    std::vector<Score> scores;
    static auto fields() { return std::tuple(list(&GetLeaderboardAck::scores, MAX_FRIENDS)); }
    bool operator==(const GetLeaderboardAck&) const = default;
};
// A flag and a challenge number stand where GetLeaderboard has its book and level, so the two
// requests cannot be read as each other.
struct GetLeaderboardChallenge {
    static constexpr std::string_view TYPE = "getLeaderboardChallenge";
    bool finished = false;
    int32_t challengeNumber = 0;
    std::vector<std::string> ids;
    static auto fields() {
        using R = GetLeaderboardChallenge;
        return std::tuple(flag(&R::finished), integer(&R::challengeNumber),
                          list(&R::ids, MAX_FRIENDS, requestText()));
    }
    bool operator==(const GetLeaderboardChallenge&) const = default;
};
// The reward of a finished challenge (0 units and no booster otherwise), then the scores.
struct GetLeaderboardChallengeAck {
    static constexpr std::string_view TYPE = "getLeaderboardChallengeAck";
    int32_t rewardUnits = 0;
    std::string rewardBooster;
    std::vector<Score> scores;
    static auto fields() {
        using R = GetLeaderboardChallengeAck;
        // The reward comes before the scores, so its two fields keep positions 0 and 1 however
        // many scores follow.
        return std::tuple(nonNegative(&R::rewardUnits), text(&R::rewardBooster), list(&R::scores, MAX_FRIENDS));
    }
    bool operator==(const GetLeaderboardChallengeAck&) const = default;
};

// ---- gates and gifts between friends ----

// The message-box entry's data.
using AcceptLife = TextRequest<"acceptLife">;
using AcceptLifeAck = NoFields<"acceptLifeAck">;
using AcceptPowerup = TextRequest<"acceptPowerup">;
using AcceptPowerupAck = NoFields<"acceptPowerupAck">;
// AcceptLife and AcceptPowerup send the entry's data alone; this one adds the book and the level.
struct AcceptUnlockGate {
    static constexpr std::string_view TYPE = "acceptUnlockGate";
    std::string messageData;
    std::string book;
    int32_t currentLevel = 0;
    static auto fields() {
        using R = AcceptUnlockGate;
        return std::tuple(text(&R::messageData, MAX_TEXT), text(&R::book, MAX_TEXT), integer(&R::currentLevel));
    }
    bool operator==(const AcceptUnlockGate&) const = default;
};
// The result, then, when it is above 0, that many key codes: the count is the result itself. -1: this friend's key
// was already used for the gate; -2: the key is kept for the next gate.
struct AcceptUnlockGatesAck {
    static constexpr std::string_view TYPE = "acceptUnlockGatesAck";
    static constexpr int32_t KEY_ALREADY_USED = -1;
    // These two values are codes and not counts. fields() uses this one as the lowest result it
    // accepts, so a new code of -3 would need that bound moved as well.
    static constexpr int32_t KEY_FOR_NEXT_GATE = -2;
    int32_t result = 0;
    // Must hold exactly result texts when result is above 0 and none otherwise. Writing does not
    // derive one from the other, so whoever fills the record has to keep them equal.
    std::vector<std::string> keys;

    // An entry for fields() that supplies its own write, read, layout and least. It is handed the
    // whole record and not one member, because reading the keys depends on result.
    struct Keys {
        // Adds the keys without a count of their own, since result has already gone out as the
        // count.
        void write(GameMessage& m, const AcceptUnlockGatesAck& a) const {
            for (const std::string& key : a.keys) m.add(key);
        }
        // Relies on a.result having been read by the entry before it. A result of 2 reads two
        // texts; -1 gives n 0 and leaves keys empty.
        void read(MessageReader& r, AcceptUnlockGatesAck& a) const {
            const size_t n = a.result > 0 ? static_cast<size_t>(a.result) : 0;
            // Checked before the vector is sized: a result of 2,000,000,000 with three fields left
            // is refused here and does not ask for that many strings.
            if (n > r.left()) r.fail("a result beyond the fields left");
            a.keys.assign(n, {});
            for (std::string& key : a.keys) key = r.readText();
        }
        // A list whose count is the result: the layout letters cannot tell it.
        void layout(std::string& out) const { out += '*'; }
        // A result of 0 or below brings no keys, so none can be counted on.
        size_t least() const { return 0; }
    };
    static auto fields() {
        // Has to stay ahead of Keys{}, which takes its number from result. The range lets the two
        // negative codes through and refuses anything lower.
        return std::tuple(integer(&AcceptUnlockGatesAck::result, KEY_FOR_NEXT_GATE, INT32_MAX, "a result below -2"),
                          Keys{});
    }
    bool operator==(const AcceptUnlockGatesAck&) const = default;
};
using RequestOpenGates = BookGateRequest<"requestOpenGates">;
using RequestOpenGatesAck = NoFields<"requestOpenGatesAck">;
using RequestCurrentGate = BookGateRequest<"requestCurrentGate">;
// One key slot: whether the keyhole belongs to the gate and the code of the key in it ("" for none).
struct KeySlot {
    // With false the slot still takes its place in the reply, so a receiver should test this
    // before drawing the slot.
    bool visible = false;
    std::string keyholeCode;
    static auto fields() { return std::tuple(flag(&KeySlot::visible), text(&KeySlot::keyholeCode)); }
    bool operator==(const KeySlot&) const = default;
};
struct RequestCurrentGateAck {
    static constexpr std::string_view TYPE = "requestCurrentGateAck";
    bool open = false;
    bool isReadyToOpen = false;
    // The length is part of the type, so there are three slots for every gate and the position of
    // a slot is stable.
    std::array<KeySlot, 3> slots{};
    static auto fields() {
        using R = RequestCurrentGateAck;
        return std::tuple(flag(&R::open), flag(&R::isReadyToOpen), array(&R::slots));
    }
    bool operator==(const RequestCurrentGateAck&) const = default;
};
using GetPotentialKeyRequestees = IdsRequest<"getPotentialKeyRequestees">;
using GetPotentialKeyRequesteesAck = TextsReply<"getPotentialKeyRequesteesAck">;
// One gift type and subtype apply to all the players named; two different gifts take two requests.
struct AskGiftCoupons {
    static constexpr std::string_view TYPE = "askGiftCoupons";
    std::string giftType;
    std::string giftSubType;
    std::vector<std::string> playerIds;
    static auto fields() {
        using R = AskGiftCoupons;
        return std::tuple(text(&R::giftType, MAX_TEXT), text(&R::giftSubType, MAX_TEXT),
                          list(&R::playerIds, MAX_IDS, requestText()));
    }
    bool operator==(const AskGiftCoupons&) const = default;
};
// Carries the player's id with the coupon, so a coupon is matched by id and not by its place in
// the list.
struct GiftCoupon {
    std::string playerId;
    std::string giftType;
    std::string giftSubType;
    std::string coupon;
    static auto fields() {
        using R = GiftCoupon;
        return std::tuple(text(&R::playerId), text(&R::giftType), text(&R::giftSubType), text(&R::coupon));
    }
    bool operator==(const GiftCoupon&) const = default;
};
struct AskGiftCouponsAck {
    static constexpr std::string_view TYPE = "askGiftCouponsAck";
    std::vector<GiftCoupon> coupons;
    static auto fields() { return std::tuple(list(&AskGiftCouponsAck::coupons, MAX_LIST)); }
    bool operator==(const AskGiftCouponsAck&) const = default;
};
struct Gift {
    static constexpr std::string_view TYPE = "gift";
    std::string recipient;
    std::string coupon;
    std::string giftType;
    std::string giftSubType;
    static auto fields() {
        using R = Gift;
        // The coupon stands second here but last in GiftCoupon. Both records are four texts with
        // the layout "ssss", so a mix-up of the two orders passes a layout check.
        return std::tuple(text(&R::recipient, MAX_TEXT), text(&R::coupon, MAX_TEXT), text(&R::giftType, MAX_TEXT),
                          text(&R::giftSubType, MAX_TEXT));
    }
    bool operator==(const Gift&) const = default;
};
using GiftAck = NoFields<"giftAck">;

// ---- shop, offers and coupons ----

// The web item id of a purchase the payment vault credited.
using UpdateItem = TextRequest<"updateItem">;
// A purchase the inventory does not show yet: the web item id and the order id the vault credited it under.
struct ForceItem {
    static constexpr std::string_view TYPE = "forceItem";
    std::string itemId;
    std::string orderId;
    // Both texts are held to 256. The answer is the same updateItemAck that UpdateItem gets and
    // has no fields, so it does not say which request it belongs to.
    static auto fields() { return std::tuple(text(&ForceItem::itemId, MAX_TEXT), text(&ForceItem::orderId, MAX_TEXT)); }
    bool operator==(const ForceItem&) const = default;
};
using UpdateItemAck = NoFields<"updateItemAck">;
// The server's price of a web item on a platform.
struct GetPrice {
    static constexpr std::string_view TYPE = "getPrice";
    std::string itemId;
    std::string platform;
    static auto fields() { return std::tuple(text(&GetPrice::itemId, MAX_TEXT), text(&GetPrice::platform, MAX_TEXT)); }
    bool operator==(const GetPrice&) const = default;
};
// The price in cents, and the item it answers for.
struct GetPriceAck {
    static constexpr std::string_view TYPE = "getPriceAck";
    // Counted in cents, so 499 stands for 4.99. A double, so a price may have a fraction of a
    // cent.
    double cents = 0;
    std::string itemId;
    static auto fields() {
        // The entry is written out to pass Number{true}, the same choice as for LevelPassed's
        // statistics: 499 may travel as an int and 499.5 as a double.
        return std::tuple(Member<GetPriceAck, double, Number>{&GetPriceAck::cents, Number{true}},
                          text(&GetPriceAck::itemId, MAX_TEXT));
    }
    bool operator==(const GetPriceAck&) const = default;
};
// Longest argument of a store receipt the vault takes (a signed purchase's data, its signature).
inline constexpr size_t MAX_RECEIPT = 16 * 1024;
// Together with the bounds in NamedText this limits a whole receipt: 8 × (256 + 16,384) = 133,120
// of names and values.
inline constexpr size_t MAX_RECEIPT_ARGUMENTS = 8;
// Pairs are kept in a vector, so their order and a repeated name survive; finding a value by name
// is up to the user of the list.
struct NamedText {
    std::string name;
    std::string value;
    static auto fields() {
        // The value gets the large bound because signed purchase data is far longer than an id,
        // while the name keeps the ordinary one.
        return std::tuple(text(&NamedText::name, MAX_TEXT), text(&NamedText::value, MAX_RECEIPT));
    }
    bool operator==(const NamedText&) const = default;
};
// A store receipt for the payment vault to check and credit: the provider ("googleplayv2", "ios") and its
// arguments by name.
struct ValidateReceipt {
    static constexpr std::string_view TYPE = "validateReceipt";
    std::string provider;
    std::vector<NamedText> arguments;
    static auto fields() {
        // The eight arguments are counted as pairs, so a full list takes 1 + 8 × 2 = 17 fields.
        return std::tuple(text(&ValidateReceipt::provider, MAX_TEXT),
                          list(&ValidateReceipt::arguments, MAX_RECEIPT_ARGUMENTS));
    }
    bool operator==(const ValidateReceipt&) const = default;
};
// The vault's answer: with `failed` its error message, else its result texts by name ("success" is "true" for a
// purchase credited; under the order id, "duplicate transaction" for one credited and granted before).
struct ValidateReceiptAck {
    static constexpr std::string_view TYPE = "validateReceiptAck";
    bool failed = false;
    std::string message;
    std::vector<NamedText> result;
    static auto fields() {
        // All three parts travel either way: a failure still carries a result count and a success
        // still carries a message field, so the positions stay the same.
        return std::tuple(flag(&ValidateReceiptAck::failed), text(&ValidateReceiptAck::message, MAX_TEXT),
                          list(&ValidateReceiptAck::result, MAX_RECEIPT_ARGUMENTS));
    }
    bool operator==(const ValidateReceiptAck&) const = default;
};
struct GetShopItems {
    static constexpr std::string_view TYPE = "getShopItems";
    std::string shopType;
    std::string platform;
    static auto fields() {
        return std::tuple(text(&GetShopItems::shopType, MAX_TEXT), text(&GetShopItems::platform, MAX_TEXT));
    }
    bool operator==(const GetShopItems&) const = default;
};
struct ShopBooster {
    std::string image;
    // A text and not a number, so it must be parsed before it is used in a sum.
    std::string units;
    std::string description;
    static auto fields() {
        using R = ShopBooster;
        return std::tuple(text(&R::image), text(&R::units), text(&R::description));
    }
    bool operator==(const ShopBooster&) const = default;
};
// The platform stands beside each id, so one offer can list ids for several platforms and the
// receiver has to pick its own.
struct ShopItem {
    std::string platform;
    std::string id;
    std::string title;
    std::string description;
    static auto fields() {
        using R = ShopItem;
        return std::tuple(text(&R::platform), text(&R::id), text(&R::title), text(&R::description));
    }
    bool operator==(const ShopItem&) const = default;
};
struct ShopOffer {
    std::string offer;
    std::string eventID;
    std::string title;
    std::string description;
    std::string descount;
    std::string image;
    int32_t price = 0;
    std::vector<ShopBooster> boosters;
    std::vector<ShopItem> items;
    std::string bundleID;
    static auto fields() {
        using R = ShopOffer;
        // Two lists come before the bundle id, so its position depends on both counts. With 2
        // boosters and 1 item an offer takes 7 + 1 + 2 × 3 + 1 + 1 × 4 + 1 = 20 fields.
        return std::tuple(text(&R::offer), text(&R::eventID), text(&R::title), text(&R::description),
                          text(&R::descount), text(&R::image), integer(&R::price), list(&R::boosters, MAX_PARTS),
                          list(&R::items, MAX_PARTS), text(&R::bundleID));
    }
    bool operator==(const ShopOffer&) const = default;
};
// The count of offers comes before the shop's image, the offers after it.
struct GetShopItemsAck {
    static constexpr std::string_view TYPE = "getShopItemsAck";
    std::string imagePath;
    // OfferCount sizes this when reading and Offers fills it. Between the two steps it holds empty
    // offers.
    std::vector<ShopOffer> offers;

    struct OfferCount {
        // Takes the count from the vector itself, so the written count and the offers written
        // later agree.
        void write(GameMessage& m, const GetShopItemsAck& a) const { m.add(static_cast<int32_t>(a.offers.size())); }
        // Creates the empty offers straight away, so the vector's size carries the count past the
        // image text to Offers.
        void read(MessageReader& r, GetShopItemsAck& a) const {
            // An offer takes at least its seven fields, two counts and its bundle id.
            a.offers.assign(r.readCount(leastFields<ShopOffer>(), MAX_OFFERS), {});
        }
        void layout(std::string& out) const { out += 'i'; }
        // The count is present even for an empty shop.
        size_t least() const { return 1; }
    };
    // The second half of the split list. It has no count to read or write and works through the
    // offers already in the record.
    struct Offers {
        void write(GameMessage& m, const GetShopItemsAck& a) const {
            for (const ShopOffer& offer : a.offers) writeFields(m, offer);
        }
        // Must run after OfferCount::read. On a record whose vector is still empty the loop would
        // read nothing and leave the offers' fields unread.
        void read(MessageReader& r, GetShopItemsAck& a) const {
            for (ShopOffer& offer : a.offers) readFields(r, offer);
        }
        // A list apart from its count: the layout letters cannot tell it.
        void layout(std::string& out) const { out += '*'; }
        // With a count of 0 nothing follows the image, so the minimum is zero.
        size_t least() const { return 0; }
    };
    // The layout is "is*". OfferCount must stand before Offers, and Offers last, because "*" takes
    // everything up to the end of the message.
    static auto fields() { return std::tuple(OfferCount{}, text(&GetShopItemsAck::imagePath), Offers{}); }
    bool operator==(const GetShopItemsAck&) const = default;
};
using SpecialOffer = NoFields<"specialOffer">;
using SpecialOfferAck = FlagReply<"specialOfferAck">;
using WhaleOffer = NoFields<"whaleOffer">;
using WhaleOfferAck = FlagReply<"whaleOfferAck">;
using LimitedTimeOffer = NoFields<"limitedTimeOffer">;
// Carries a time still to run, unlike the fixed end time in GetChallengeDataAck, so the receiver
// has to count down from the moment of arrival.
struct LimitedTimeOfferAck {
    static constexpr std::string_view TYPE = "limitedTimeOfferAck";
    int32_t secondsLeft = 0;
    std::string icon;
    static auto fields() {
        return std::tuple(integer(&LimitedTimeOfferAck::secondsLeft), text(&LimitedTimeOfferAck::icon));
    }
    bool operator==(const LimitedTimeOfferAck&) const = default;
};
using GetQuorCouponCodes = TextRequest<"getQuorCouponCodes">;
struct GetQuorCouponCodesAck {
    static constexpr std::string_view TYPE = "getQuorCouponCodesAck";
    bool canPlay = false;
    int32_t stars = 0;
    int32_t minStarsForQuorShot = 0;
    int32_t newShotCount = 0;
    std::vector<std::string> coupons;
    static auto fields() {
        using R = GetQuorCouponCodesAck;
        // The three numbers share one kind and are told apart by order. A negative one is refused,
        // so they can be compared and subtracted without a test for it.
        return std::tuple(flag(&R::canPlay), nonNegative(&R::stars), nonNegative(&R::minStarsForQuorShot),
                          nonNegative(&R::newShotCount), list(&R::coupons, MAX_LIST));
    }
    bool operator==(const GetQuorCouponCodesAck&) const = default;
};
struct ConsumeQUORCoupon {
    static constexpr std::string_view TYPE = "consumeQUORCoupon";
    std::string book;
    std::string coupon;
    static auto fields() {
        return std::tuple(text(&ConsumeQUORCoupon::book, MAX_TEXT), text(&ConsumeQUORCoupon::coupon, MAX_TEXT));
    }
    bool operator==(const ConsumeQUORCoupon&) const = default;
};
// The booster key won.
using ConsumeQUORCouponAck = TextReply<"consumeQUORCouponAck">;
using GetFyberReward = TextRequest<"getFyberReward">;
struct GetFyberRewardAck {
    static constexpr std::string_view TYPE = "getFyberRewardAck";
    std::string reward;
    int32_t amount = 0;
    static auto fields() { return std::tuple(text(&GetFyberRewardAck::reward), integer(&GetFyberRewardAck::amount)); }
    bool operator==(const GetFyberRewardAck&) const = default;
};
// The two ints have no meaning in the layout beyond their order, first and then second.
struct IsEligibleForInterstitial {
    static constexpr std::string_view TYPE = "isEligibleForInterstitial";
    std::string text;
    int32_t first = 0;
    int32_t second = 0;
    static auto fields() {
        using R = IsEligibleForInterstitial;
        // Qualified because this struct too has a member named text.
        return std::tuple(protocol::text(&R::text, MAX_TEXT), integer(&R::first), integer(&R::second));
    }
    bool operator==(const IsEligibleForInterstitial&) const = default;
};
using IsEligibleForInterstitialAck = FlagReply<"isEligibleForInterstitialAck">;

// ---- weekly challenge and mailing list ----

using GetChallengeData = NoFields<"getChallengeData">;
// The end time in seconds since 1970, -1 when no challenge runs.
struct GetChallengeDataAck {
    static constexpr std::string_view TYPE = "getChallengeDataAck";
    bool showWinner = false;
    int32_t challengeNumber = 0;
    int32_t level = 0;
    // The default 0 is a real time, the start of 1970, and does not mean that no challenge runs;
    // the sender must set -1 for that.
    int32_t endTime = 0;
    std::string icon;
    static auto fields() {
        using R = GetChallengeDataAck;
        // The lower bound is -1 and not 0 so that the value for no challenge passes; -2 is refused
        // with the text given.
        return std::tuple(flag(&R::showWinner), integer(&R::challengeNumber), integer(&R::level),
                          integer(&R::endTime, -1, INT32_MAX, "an end time below -1"), text(&R::icon));
    }
    bool operator==(const GetChallengeDataAck&) const = default;
};
struct FinishChallengeLevel {
    static constexpr std::string_view TYPE = "finishChallengeLevel";
    int32_t challengeNumber = 0;
    int32_t level = 0;
    int32_t score = 0;
    static auto fields() {
        using R = FinishChallengeLevel;
        // Three ints in a row, so the layout "iii" would accept them in the wrong order too.
        return std::tuple(integer(&R::challengeNumber), integer(&R::level), integer(&R::score));
    }
    bool operator==(const FinishChallengeLevel&) const = default;
};
using FinishChallengeLevelAck = NoFields<"finishChallengeLevelAck">;
struct EmailSubscribe {
    static constexpr std::string_view TYPE = "emailSubscribe";
    std::string email;
    std::string firstName;
    std::string lastName;
    std::string gender;
    std::string platform;
    std::string birthday;
    static auto fields() {
        using R = EmailSubscribe;
        // Six texts in a fixed order, the birthday among them as plain text: its length is bounded
        // here and its format is not looked at.
        return std::tuple(text(&R::email, MAX_TEXT), text(&R::firstName, MAX_TEXT), text(&R::lastName, MAX_TEXT),
                          text(&R::gender, MAX_TEXT), text(&R::platform, MAX_TEXT), text(&R::birthday, MAX_TEXT));
    }
    bool operator==(const EmailSubscribe&) const = default;
};
using EmailSubscribeAck = FlagReply<"emailSubscribeAck">;
using IsEmailSubscribed = TextRequest<"isEmailSubscribed">;
using IsEmailSubscribedAck = FlagReply<"isEmailSubscribedAck">;

// ---- the message box ----

// An entry to send: the recipient's plain social id, the kind and the data.
struct OutgoingMessage {
    std::string to;
    std::string messageType;
    std::string messageData;
    static auto fields() {
        using R = OutgoingMessage;
        // With 100 entries of three texts, a full SendMessages carries at most 100 × 3 × 256 =
        // 76,800 of text.
        return std::tuple(text(&R::to, MAX_TEXT), text(&R::messageType, MAX_TEXT), text(&R::messageData, MAX_TEXT));
    }
    bool operator==(const OutgoingMessage&) const = default;
};
struct SendMessages {
    static constexpr std::string_view TYPE = "sendMessages";
    std::vector<OutgoingMessage> messages;
    // The cap of 100 counts entries, and one too many refuses the whole request. A sender with 250
    // entries has to split them over three.
    static auto fields() { return std::tuple(list(&SendMessages::messages, MAX_IDS)); }
    bool operator==(const SendMessages&) const = default;
};
using SendMessagesAck = NoFields<"sendMessagesAck">;
// The flag marks the listed entries read.
struct GetMessages {
    static constexpr std::string_view TYPE = "getMessages";
    // With the default false the entries are listed and keep their read state.
    bool markAsRead = false;
    static auto fields() { return std::tuple(flag(&GetMessages::markAsRead)); }
    bool operator==(const GetMessages&) const = default;
};
// An entry of the player's box; the sender as "fb" and their social id.
struct BoxMessage {
    // Sent back in RemovedMessage to name the entry that is to go.
    int32_t id = 0;
    std::string from;
    std::string messageData;
    bool read = false;
    std::string messageType;
    static auto fields() {
        using R = BoxMessage;
        // The order "issbs" is not that of RemovedMessage, which puts the type before the id.
        return std::tuple(integer(&R::id), text(&R::from), text(&R::messageData), flag(&R::read),
                          text(&R::messageType));
    }
    bool operator==(const BoxMessage&) const = default;
};
struct GetMessagesAck {
    static constexpr std::string_view TYPE = "getMessagesAck";
    std::vector<BoxMessage> messages;
    static auto fields() { return std::tuple(list(&GetMessagesAck::messages, MAX_MESSAGES)); }
    bool operator==(const GetMessagesAck&) const = default;
};
// Names an entry by its type and id together, so both have to be kept from the BoxMessage it came
// from.
struct RemovedMessage {
    std::string messageType;
    int32_t id = 0;
    static auto fields() { return std::tuple(text(&RemovedMessage::messageType, MAX_TEXT), integer(&RemovedMessage::id)); }
    bool operator==(const RemovedMessage&) const = default;
};
struct RemoveMessages {
    static constexpr std::string_view TYPE = "removeMessages";
    std::vector<RemovedMessage> messages;
    // A request removes up to 500 entries while GetMessagesAck may list 5,000, so emptying a full
    // box takes ten requests.
    static auto fields() { return std::tuple(list(&RemoveMessages::messages, MAX_BOX)); }
    bool operator==(const RemoveMessages&) const = default;
};
using RemoveMessagesAck = NoFields<"removeMessagesAck">;
struct GetMessagesCount {
    static constexpr std::string_view TYPE = "getMessagesCount";
    std::vector<std::string> kinds;
    // At most 16 kinds, each bounded in length like any text in a request.
    static auto fields() { return std::tuple(list(&GetMessagesCount::kinds, MAX_KINDS, requestText())); }
    bool operator==(const GetMessagesCount&) const = default;
};
// One number answers the whole list of kinds, so a count for each kind takes a request of its own.
struct GetMessagesCountAck {
    static constexpr std::string_view TYPE = "getMessagesCountAck";
    int32_t count = 0;
    static auto fields() { return std::tuple(nonNegative(&GetMessagesCountAck::count)); }
    bool operator==(const GetMessagesCountAck&) const = default;
};

} // namespace zarrow::protocol
