/*
 * Describes the messages exchanged with the game server as rows of type, field layout and handler
 * name, and checks messages against those layouts. The reply rows are derived from the request
 * rows, so a request's reply is described in one place. Checking runs from matches through
 * matchesLayout to mismatchAt, which lets matchRun walk layout and message together, calling
 * itself for nested entries. A single position, passed by reference through that recursion,
 * records how far the message has matched and so also where it failed.
 */
#include "logic/concrete/pio/messages/MessageTable.h"

#include <algorithm>

namespace zarrow {

// Layout letters: s is a text, i an int, b a Boolean and n a number. [..] is a list led by an int
// count, {..} repeats its entry to the end of the message, and * accepts whatever is left. For
// example "[ii[i]]" fits the fields 1, 7, 900, 2, 4, 5: one entry holding 7 and 900, then an inner
// list of two, 4 and 5.
const std::vector<RequestRow>& MessageTable::requests() {
    static const std::vector<RequestRow> rows = {
        // account and service
        {"prepareAccount", "", "prepareAccountAck", "s", "AccountPreparationHelper"},
        {"sync", "*", "syncAck", "*", "SyncHelper"},
        {"mergeAccount", "s", "mergeAccountAck", "", "MergeHandler"},
        {"getCountryResidence", "", "getCountryResidenceAck", "s", "GetCountryResidenceHandler"},
        {"keepAlive", "", "keepAliveAck", "", "KeepAliveHandler"},
        {"cheat", "ss", "cheatAck", "s", "CheatHandler"},
        {"log", "s", "", "", ""},
        {"scheduleLifeNotification", "ii", "", "", ""},
        {"scheduleNoPlayedDaysNotifications", "", "", "", ""},
        // levels and stats
        {"getStats", "s", "getStatsAck", "isiiiiiiiibiisn[iibbibbbbbb]", "StatsHandler"},
        {"startLevel", "si", "startLevelAck", "b", "StartLevelHandler"},
        {"levelPassed", "siii[n]", "levelPassedAck", "", "LevelPassedHandler"},
        {"getLevels", "s", "getLevelsAck", "[ii[i]]", "GetLevelsHandler"},
        {"getPlayerMaxScore", "s", "getPlayerMaxScoreAck", "ii", "GetPlayerMaxScoreHandler"},
        {"updateLevelsWonInARow", "ssi", "updateLevelsWonInARowAck", "", "UpdateLevelsWonInARowHandler"},
        // boosters
        {"getPowerups", "", "getPowerupsAck", "iiii", "GetPowerupsHandler"},
        {"setPowerups", "si", "setPowerupsAck", "", "SetPowerupsHandler"},
        {"consumePowerups", "s", "consumePowerupsAck", "b", "ConsumePowerupsHandler"},
        // tutorials, sound and achievements
        {"getTutorials", "", "getTutorialsAck", "[s]", "ShownTutorialsHandler"},
        {"showTutorial", "s", "showTutorialAck", "", "AdviseTutorialShownHandler"},
        {"getSoundConfig", "", "getSoundConfigAck", "ss", "GetSoundHandler"},
        {"setSoundConfig", "ss", "setSoundConfigAck", "", "SetSoundHandler"},
        {"getPlayerAchivements", "s", "getPlayerAchivementsAck", "[s[sib]][s][si]", "GetPlayerAchivementsHandler"},
        {"updatePlayerAchivements", "ssib", "updatePlayerAchivementsAck", "", "UpdatePlayerAchivementsHandler"},
        {"removePlayerNewAchivements", "ss", "removePlayerNewAchivementsAck", "",
         "RemovePlayerNewAchivementsHandler"},
        // books, puzzles and chests
        {"getUnlockedBooks", "", "getUnlockedBooksAck", "[sbbi]", "GetUnlockedBooksHandler"},
        {"setBookCompleted", "s", "setBookCompletedAck", "", "SetBookCompletedHandler"},
        {"getBooksCompleted", "", "getBooksCompletedAck", "[s]", "GetBooksCompletedHandler"},
        {"getPuzzles", "s", "getPuzzlesAck", "[ss]", "GetPuzzlesHandler"},
        {"setPuzzle", "ssiiis", "setPuzzleAck", "", "SetPuzzleUpdateHandler"},
        {"getChestsData", "si", "getChestsDataAck", "{i}", "GetChestsDataHandler"},
        {"openChest", "siii", "openChestAck", "isi", "OpenChestHandler"},
        // friends and requests to friends
        {"requestLives", "[s]", "requestLivesAck", "", "RequestLivesHandler"},
        {"requestKeysGate", "[s]", "requestKeysGateAck", "", "RequestKeysGateHandler"},
        {"requestsPowerups", "s[s]", "requestsPowerupsAck", "", "RequestPowerupsHandler"},
        {"getFriendsProgress", "s[s]", "getFriendsProgressAck", "[sii]", "FriendsProgressHandler"},
        {"getStuckedFriends", "s[s]", "getStuckedFriendsAck", "[sii]", "GetStuckedFriendsHandler"},
        {"sendHelp", "s[s]", "sendHelpAck", "", "HelpSentHandler"},
        {"getLeaderboard", "si[s]", "getLeaderboardAck", "[si]", "GetLeaderboardHandler"},
        {"getLeaderboardChallenge", "bi[s]", "getLeaderboardChallengeAck", "is[si]", "GetLeaderboardChallengeHandler"},
        // gates and gifts between friends
        {"acceptLife", "s", "acceptLifeAck", "", "AcceptLivesHandler"},
        {"acceptPowerup", "s", "acceptPowerupAck", "", "AcceptPowerupsHandler"},
        // int result, then that many texts unless it is -1
        {"acceptUnlockGate", "ssi", "acceptUnlockGatesAck", "*", "UnlockGatesHandler"},
        {"requestOpenGates", "si", "requestOpenGatesAck", "", "OpenGatesHandler"},
        {"requestCurrentGate", "si", "requestCurrentGateAck", "bbbsbsbs", "RequestCurrentGateHandler"},
        {"getPotentialKeyRequestees", "[s]", "getPotentialKeyRequesteesAck", "[s]", "PotentialKeyRequesteesHandler"},
        {"askGiftCoupons", "ss[s]", "askGiftCouponsAck", "[ssss]", "GetGiftsCouponsHandler"},
        {"gift", "ssss", "giftAck", "", "GiftToFriendHandler"},
        // shop, offers and coupons
        {"updateItem", "s", "updateItemAck", "", "UpdateItemsHandler"},
        {"forceItem", "s", "updateItemAck", "", "UpdateItemsHandler"},
        // int n, text image, then n offers of seven fields, [sss] boosters, [ssss] items and a bundle id
        {"getShopItems", "ss", "getShopItemsAck", "*", "GetShopItemsHandler"},
        {"specialOffer", "", "specialOfferAck", "b", "SpecialOffersHandler"},
        {"whaleOffer", "", "whaleOfferAck", "b", "WhaleOffersHandler"},
        {"limitedTimeOffer", "", "limitedTimeOfferAck", "is", "LimitedTimeOfferHandler"},
        {"getQuorCouponCodes", "s", "getQuorCouponCodesAck", "biii[s]", "QuorCouponsHandler"},
        {"consumeQUORCoupon", "ss", "consumeQUORCouponAck", "s", "ConsumeQuorCouponHandler"},
        {"getFyberReward", "s", "getFyberRewardAck", "si", "GetFyberRewardHandler"},
        {"isEligibleForInterstitial", "sii", "isEligibleForInterstitialAck", "b", "IsEligibleForInterstitialHandler"},
        // weekly challenge and mailing list
        {"getChallengeData", "", "getChallengeDataAck", "biiis", "GetChallengeDataHandler"},
        {"finishChallengeLevel", "iii", "finishChallengeLevelAck", "", "FinishChallengeLevelHandler"},
        {"emailSubscribe", "ssssss", "emailSubscribeAck", "b", "EmailSubscribeHandler"},
        {"isEmailSubscribed", "s", "isEmailSubscribedAck", "b", "IsEmailSubscribedHandler"},
        // the message box
        {"sendMessages", "[sss]", "sendMessagesAck", "", "PIOMessagesHandler"},
        {"getMessages", "b", "getMessagesAck", "[issbs]", "PIOMessagesHandler"},
        {"removeMessages", "[si]", "removeMessagesAck", "", "PIOMessagesHandler"},
        {"getMessagesCount", "[s]", "getMessagesCountAck", "i", "PIOMessagesHandler"},
    };
    return rows;
}

const std::vector<ReplyRow>& MessageTable::replies() {
    // Built once, on the first call, and unchanged afterwards, so pointers handed out by findReply
    // stay valid.
    static const std::vector<ReplyRow> rows = [] {
        std::vector<ReplyRow> out;
        for (const RequestRow& request : requests()) {
            // Requests such as log get no answer and so add no reply row.
            if (request.replyType.empty()) continue;
            // Several requests may share a reply type: updateItem and forceItem both name
            // updateItemAck. The first row supplies the layout and handler, so rows sharing a
            // reply type have to agree on both.
            const bool known = std::any_of(out.begin(), out.end(),
                                           [&](const ReplyRow& reply) { return reply.type == request.replyType; });
            if (!known) out.push_back({request.replyType, request.replyFields, request.handler});
        }
        // Sent by the server on its own.
        out.push_back({"validationError", "s", "ValidationErrorHandler"});
        return out;
    }();
    return rows;
}

// Compares the exact type, case included, and gives null for an unknown one. The pointer refers to
// the static table, so the caller does not own it.
const RequestRow* MessageTable::find(std::string_view type) {
    const auto& rows = requests();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const RequestRow& row) { return row.type == type; });
    return it == rows.end() ? nullptr : &*it;
}

const ReplyRow* MessageTable::findReply(std::string_view type) {
    const auto& rows = replies();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ReplyRow& row) { return row.type == type; });
    return it == rows.end() ? nullptr : &*it;
}

namespace {

// The layout up to the bracket that closes the one at `open`.
Layout inner(Layout layout, size_t open, size_t& close) {
    // Only brackets of the opening kind are counted, which is enough when the layout nests
    // properly. For "[s[sib]]" opened at 0 the depth goes 1, 2, 1, 0, so `close` becomes 7 and the
    // result is "s[sib]".
    const char opening = layout[open];
    const char closing = opening == '[' ? ']' : '}';
    int depth = 0;
    for (size_t k = open; k < layout.size(); ++k) {
        if (layout[k] == opening) ++depth;
        else if (layout[k] == closing && --depth == 0) {
            close = k;
            return layout.substr(open + 1, k - open - 1);
        }
    }
    // No closing bracket: `close` lands past the end. Callers must look at it, not at the empty
    // result, because "[]" gives an empty result too.
    close = layout.size();
    return {};
}

// The fewest fields one run of the layout takes.
size_t leastFields(Layout layout) {
    // Gives matchRun a lower bound for checking list counts. "is[si]" gives 3: the int, the text
    // and the list's count.
    size_t n = 0;
    for (size_t k = 0; k < layout.size(); ++k) {
        size_t close = k;
        if (layout[k] == '[') {
            inner(layout, k, close);
            k = close;
            // A list may have no entries, but its count still takes one field.
            ++n;
        } else if (layout[k] == '{') {
            inner(layout, k, close);
            // A repeated group may occur zero times, so it adds nothing to the minimum.
            k = close;
        } else if (layout[k] != '*') {
            ++n;
        }
    }
    return n;
}

// The stored type must be the one named, with no conversion: a double does not fit i, though an
// int fits n. An unknown letter fits nothing, so a mistyped row rejects messages instead of
// letting them through.
bool fieldFits(char kind, const platform::MessageField& field) {
    switch (kind) {
    case 's': return std::holds_alternative<std::string>(field);
    case 'i': return std::holds_alternative<int32_t>(field);
    case 'b': return std::holds_alternative<bool>(field);
    case 'n': return std::holds_alternative<double>(field) || std::holds_alternative<int32_t>(field);
    default: return false;
    }
}

// Matches one run of the layout from `position`, moving it past what matched.
bool matchRun(Layout layout, const platform::GameMessage& message, size_t& position) {
    // On failure `position` stays at the field that did not fit, or at the message's size when a
    // field is missing; mismatchAt reports that value, so it must move only past accepted fields.
    for (size_t k = 0; k < layout.size(); ++k) {
        const char c = layout[k];
        if (c == '*') {
            // Jumping to the end makes the message count as fully used, so mismatchAt finds no
            // leftover fields.
            position = message.size();
            continue;
        }
        if (c == '[' || c == '{') {
            size_t close = k;
            const Layout entry = inner(layout, k, close);
            if (close >= layout.size()) return false;
            k = close;
            if (c == '{') {
                // An entry that can take no fields might match without moving `position`, and the
                // loop below would then never end.
                if (leastFields(entry) == 0) return false;
                // No fields at all is a valid match here, but a final entry that breaks off
                // partway fails.
                while (position < message.size())
                    if (!matchRun(entry, message, position)) return false;
                continue;
            }
            if (position >= message.size()) return false;
            const auto* count = std::get_if<int32_t>(&message.at(position));
            // A negative count has to be refused before the cast to size_t, which would turn it
            // into a huge number.
            if (!count || *count < 0) return false;
            const size_t least = leastFields(entry);
            const auto n = static_cast<size_t>(*count);
            // Refuses a count the remaining fields cannot hold before looping over it. With entry
            // "sii" and 7 fields after the count, 7 / 3 allows 2 entries, so a count of 3 fails at
            // once. Dividing avoids the overflow that multiplying count by size could cause, and
            // the test on `least` avoids dividing by zero.
            if (least > 0 && n > (message.size() - position - 1) / least) return false;
            // Steps over the count only once it is accepted, so a bad count is reported at its own
            // position.
            ++position;
            for (size_t e = 0; e < n; ++e)
                if (!matchRun(entry, message, position)) return false;
            continue;
        }
        if (position >= message.size() || !fieldFits(c, message.at(position))) return false;
        ++position;
    }
    return true;
}

} // namespace

bool MessageTable::matchesLayout(Layout layout, const platform::GameMessage& message) {
    return mismatchAt(layout, message) == std::string_view::npos;
}

// Gives npos for a full match, otherwise the index of the first field at fault. For layout "si", a
// lone text gives 1, the place of the missing int, and a text, an int and one more field give 2,
// the place of the extra one.
size_t MessageTable::mismatchAt(Layout layout, const platform::GameMessage& message) {
    size_t position = 0;
    if (!matchRun(layout, message, position)) return position;
    // A matched layout is not enough: fields left over behind it also count as a mismatch.
    return position == message.size() ? std::string_view::npos : position;
}

// The type is compared first, so the layout is not tried on another kind of message. An empty
// layout matches only a message without fields.
bool MessageTable::matches(const RequestRow& row, const platform::GameMessage& message) {
    return message.type() == row.type && matchesLayout(row.fields, message);
}

bool MessageTable::matches(const ReplyRow& row, const platform::GameMessage& message) {
    return message.type() == row.type && matchesLayout(row.fields, message);
}

} // namespace zarrow
