/*
 * Keeps the table of message types and checks messages against the field layouts in it. build()
 * fills the table from the record types, taking type strings and layouts from the records
 * themselves, so a layout follows its record's field table. table() builds it on first use and
 * keeps it, and the public lookups hand out references and pointers into it. The layout checks
 * walk a layout string beside a message with one shared position, and where that position ends is
 * what mismatchAt reports and the matches functions rest on.
 */
#include "protocol/MessageTable.h"

#include "protocol/Messages.h"

#include <algorithm>

namespace zarrow {

namespace {

// Instantiated once per record, so a row can hold a plain function pointer without knowing the
// record's type. The result is built from the record alone, and an error thrown by the reader
// passes on to the caller.
template <class R>
platform::GameMessage reread(const platform::GameMessage& message) {
    return protocol::write(protocol::read<R>(message));
}

// A request without an answer: the reply columns and the handler stay empty, and only the request
// can be reread.
template <class Q>
RequestRow row() {
    return {Q::TYPE, protocol::layout<Q>(), "", "", "", &reread<Q>};
}

// The braces fill RequestRow by position. type, replyType and handler are all string views, so two
// of them swapped would still compile. The handler text is viewed and not copied, so it must
// outlive the table, as the literals in build() do.
template <class Q, class A>
RequestRow row(std::string_view handler) {
    return {Q::TYPE, protocol::layout<Q>(), A::TYPE, protocol::layout<A>(), handler, &reread<Q>};
}

// The reread pointer here is the reply's own; the one in a request's row reads the request.
template <class A>
ReplyRow reply(std::string_view handler) {
    return {A::TYPE, protocol::layout<A>(), handler, &reread<A>};
}

// Each reply row once, in the order of the requests that name it.
template <class... Rows>
void addReplies(std::vector<ReplyRow>& out, Rows&&... rows) {
    // The type alone decides whether a row is known: a second row of the same type is dropped with
    // its layout and handler, and the first one stays. The comma fold below calls this from left
    // to right, so the rows keep their order.
    auto add = [&](ReplyRow r) {
        const bool known = std::any_of(out.begin(), out.end(), [&](const ReplyRow& o) { return o.type == r.type; });
        if (!known) out.push_back(std::move(r));
    };
    (add(std::forward<Rows>(rows)), ...);
}

// The table, with each reply's reader for the reply rows.
struct Table {
    std::vector<RequestRow> requests;
    // Cannot be paired with requests by index, as some requests have no reply and some share one.
    // RequestRow::replyType is the link.
    std::vector<ReplyRow> replies;

    template <class Q>
    void add() {
        requests.push_back(row<Q>());
    }
    template <class Q, class A>
    void add(std::string_view handler) {
        requests.push_back(row<Q, A>(handler));
        addReplies(replies, reply<A>(handler));
    }
};

// A request becomes known to find() by its line here. The names are record types, so a misspelled
// one fails to compile.
Table build() {
    using namespace protocol;
    Table t;
    // account and service
    t.add<PrepareAccount, PrepareAccountAck>("AccountPreparationHelper");
    t.add<Sync, SyncAck>("SyncHelper");
    t.add<MergeAccount, MergeAccountAck>("MergeHandler");
    t.add<GetCountryResidence, GetCountryResidenceAck>("GetCountryResidenceHandler");
    t.add<KeepAlive, KeepAliveAck>("KeepAliveHandler");
    t.add<Cheat, CheatAck>("CheatHandler");
    // This request and the two schedule requests below have no reply, so they add nothing to the
    // reply rows.
    t.add<Log>();
    t.add<ScheduleLifeNotification>();
    t.add<ScheduleNoPlayedDaysNotifications>();
    // levels and stats
    t.add<GetStats, GetStatsAck>("StatsHandler");
    t.add<StartLevel, StartLevelAck>("StartLevelHandler");
    t.add<LevelPassed, LevelPassedAck>("LevelPassedHandler");
    t.add<GetLevels, GetLevelsAck>("GetLevelsHandler");
    t.add<GetPlayerMaxScore, GetPlayerMaxScoreAck>("GetPlayerMaxScoreHandler");
    t.add<UpdateLevelsWonInARow, UpdateLevelsWonInARowAck>("UpdateLevelsWonInARowHandler");
    // boosters
    t.add<GetPowerups, GetPowerupsAck>("GetPowerupsHandler");
    t.add<SetPowerups, SetPowerupsAck>("SetPowerupsHandler");
    t.add<ConsumePowerups, ConsumePowerupsAck>("ConsumePowerupsHandler");
    // tutorials, sound and achievements
    t.add<GetTutorials, GetTutorialsAck>("ShownTutorialsHandler");
    t.add<ShowTutorial, ShowTutorialAck>("AdviseTutorialShownHandler");
    t.add<GetSoundConfig, GetSoundConfigAck>("GetSoundHandler");
    t.add<SetSoundConfig, SetSoundConfigAck>("SetSoundHandler");
    t.add<GetPlayerAchivements, GetPlayerAchivementsAck>("GetPlayerAchivementsHandler");
    t.add<UpdatePlayerAchivements, UpdatePlayerAchivementsAck>("UpdatePlayerAchivementsHandler");
    t.add<RemovePlayerNewAchivements, RemovePlayerNewAchivementsAck>("RemovePlayerNewAchivementsHandler");
    // books, puzzles and chests
    t.add<GetUnlockedBooks, GetUnlockedBooksAck>("GetUnlockedBooksHandler");
    t.add<SetBookCompleted, SetBookCompletedAck>("SetBookCompletedHandler");
    t.add<GetBooksCompleted, GetBooksCompletedAck>("GetBooksCompletedHandler");
    t.add<GetPuzzles, GetPuzzlesAck>("GetPuzzlesHandler");
    t.add<SetPuzzle, SetPuzzleAck>("SetPuzzleUpdateHandler");
    t.add<GetChestsData, GetChestsDataAck>("GetChestsDataHandler");
    t.add<OpenChest, OpenChestAck>("OpenChestHandler");
    // friends and requests to friends
    t.add<RequestLives, RequestLivesAck>("RequestLivesHandler");
    t.add<RequestKeysGate, RequestKeysGateAck>("RequestKeysGateHandler");
    t.add<RequestsPowerups, RequestsPowerupsAck>("RequestPowerupsHandler");
    t.add<GetFriendsProgress, GetFriendsProgressAck>("FriendsProgressHandler");
    t.add<GetStuckedFriends, GetStuckedFriendsAck>("GetStuckedFriendsHandler");
    t.add<SendHelp, SendHelpAck>("HelpSentHandler");
    t.add<GetLeaderboard, GetLeaderboardAck>("GetLeaderboardHandler");
    t.add<GetLeaderboardChallenge, GetLeaderboardChallengeAck>("GetLeaderboardChallengeHandler");
    // gates and gifts between friends
    t.add<AcceptLife, AcceptLifeAck>("AcceptLivesHandler");
    t.add<AcceptPowerup, AcceptPowerupAck>("AcceptPowerupsHandler");
    t.add<AcceptUnlockGate, AcceptUnlockGatesAck>("UnlockGatesHandler");
    t.add<RequestOpenGates, RequestOpenGatesAck>("OpenGatesHandler");
    t.add<RequestCurrentGate, RequestCurrentGateAck>("RequestCurrentGateHandler");
    t.add<GetPotentialKeyRequestees, GetPotentialKeyRequesteesAck>("PotentialKeyRequesteesHandler");
    t.add<AskGiftCoupons, AskGiftCouponsAck>("GetGiftsCouponsHandler");
    t.add<Gift, GiftAck>("GiftToFriendHandler");
    // shop, offers and coupons
    t.add<UpdateItem, UpdateItemAck>("UpdateItemsHandler");
    // UpdateItem has already added the row for this reply, so addReplies keeps that one. If the
    // two lines named different handlers, the reply row would carry the first.
    t.add<ForceItem, UpdateItemAck>("UpdateItemsHandler");
    t.add<GetPrice, GetPriceAck>("PIOPayments");
    t.add<ValidateReceipt, ValidateReceiptAck>("PaymentVault");
    t.add<GetShopItems, GetShopItemsAck>("GetShopItemsHandler");
    t.add<SpecialOffer, SpecialOfferAck>("SpecialOffersHandler");
    t.add<WhaleOffer, WhaleOfferAck>("WhaleOffersHandler");
    t.add<LimitedTimeOffer, LimitedTimeOfferAck>("LimitedTimeOfferHandler");
    t.add<GetQuorCouponCodes, GetQuorCouponCodesAck>("QuorCouponsHandler");
    t.add<ConsumeQUORCoupon, ConsumeQUORCouponAck>("ConsumeQuorCouponHandler");
    t.add<GetFyberReward, GetFyberRewardAck>("GetFyberRewardHandler");
    t.add<IsEligibleForInterstitial, IsEligibleForInterstitialAck>("IsEligibleForInterstitialHandler");
    // weekly challenge and mailing list
    t.add<GetChallengeData, GetChallengeDataAck>("GetChallengeDataHandler");
    t.add<FinishChallengeLevel, FinishChallengeLevelAck>("FinishChallengeLevelHandler");
    t.add<EmailSubscribe, EmailSubscribeAck>("EmailSubscribeHandler");
    t.add<IsEmailSubscribed, IsEmailSubscribedAck>("IsEmailSubscribedHandler");
    // the message box
    t.add<SendMessages, SendMessagesAck>("PIOMessagesHandler");
    // Several requests here share a handler, so a handler name does not identify a row.
    t.add<GetMessages, GetMessagesAck>("PIOMessagesHandler");
    t.add<RemoveMessages, RemoveMessagesAck>("PIOMessagesHandler");
    t.add<GetMessagesCount, GetMessagesCountAck>("PIOMessagesHandler");
    // Sent by the server on its own.
    addReplies(t.replies, reply<ValidationError>("ValidationErrorHandler"));
    return t;
}

// The local static is built at the first call, once even if several threads arrive together, and
// is const afterwards. Rows therefore do not move, and pointers from find() and findReply() hold
// until the statics are destroyed at exit.
const Table& table() {
    static const Table t = build();
    return t;
}

} // namespace

const std::vector<RequestRow>& MessageTable::requests() { return table().requests; }

const std::vector<ReplyRow>& MessageTable::replies() { return table().replies; }

// Scans in table order and compares whole texts, case included. The pointer leads into the shared
// table, so the caller does not own it.
const RequestRow* MessageTable::find(std::string_view type) {
    const auto& rows = requests();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const RequestRow& row) { return row.type == type; });
    return it == rows.end() ? nullptr : &*it;
}

// Searches reply types alone: "cheatAck" is found here, while "cheat" is found by find().
const ReplyRow* MessageTable::findReply(std::string_view type) {
    const auto& rows = replies();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ReplyRow& row) { return row.type == type; });
    return it == rows.end() ? nullptr : &*it;
}

namespace {

// The layout up to the bracket that closes the one at `open`.
Layout inner(Layout layout, size_t open, size_t& close) {
    // Brackets of the opening one's kind are the ones counted. For "[s[i]]" with open 0 the depth
    // goes 1, 2, 1, 0, so close becomes 5 and the result is "s[i]".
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
    // No bracket closes this one. matchRun recognizes the case by close reaching the layout's
    // size, and in leastFields it ends the loop.
    close = layout.size();
    return {};
}

// The fewest fields one run of the layout takes.
size_t leastFields(Layout layout) {
    // A lower bound that matchRun sets against the fields left. "s[ii]i" gives 3: the text, the
    // list's count and the int.
    size_t n = 0;
    for (size_t k = 0; k < layout.size(); ++k) {
        size_t close = k;
        if (layout[k] == '[') {
            inner(layout, k, close);
            k = close;
            // The count travels even for an empty list; the entries may number zero and add
            // nothing.
            ++n;
        } else if (layout[k] == '{') {
            inner(layout, k, close);
            // The group may repeat zero times, so it adds nothing to the minimum.
            k = close;
        } else if (layout[k] != '*') {
            ++n;
        }
    }
    return n;
}

// An unknown letter fits no field, so a malformed layout fails to match.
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
    // position is shared with the nested calls and stays where matching stopped. Layout "[si]"
    // against 2, "b", 1, "c", "d" takes the count, then "b" and 1, then "c", and fails at position
    // 4, where "d" is no int.
    for (size_t k = 0; k < layout.size(); ++k) {
        const char c = layout[k];
        if (c == '*') {
            // Takes the remaining fields without looking at their kinds, so a field letter after
            // "*" would find nothing left.
            position = message.size();
            continue;
        }
        if (c == '[' || c == '{') {
            size_t close = k;
            const Layout entry = inner(layout, k, close);
            if (close >= layout.size()) return false;
            k = close;
            if (c == '{') {
                // A run that can match no field might leave position unmoved, and the loop below
                // would not end.
                if (leastFields(entry) == 0) return false;
                while (position < message.size())
                    if (!matchRun(entry, message, position)) return false;
                continue;
            }
            if (position >= message.size()) return false;
            const auto* count = std::get_if<int32_t>(&message.at(position));
            // Tested before the cast below, which would turn -1 into a huge count.
            if (!count || *count < 0) return false;
            const size_t least = leastFields(entry);
            const auto n = static_cast<size_t>(*count);
            // Dividing avoids the overflow that n * least could bring, and the 1 taken off is the
            // count field itself. For "[si]" with count 3 and 5 fields after it, 5 / 2 is 2, so
            // the count is refused before a run is tried.
            if (least > 0 && n > (message.size() - position - 1) / least) return false;
            // Moved only once the count has passed, so a refused count is itself reported as the
            // mismatch.
            ++position;
            for (size_t e = 0; e < n; ++e)
                if (!matchRun(entry, message, position)) return false;
            continue;
        }
        // The range test comes first because at() needs an existing field. With a field missing,
        // position equals the message's size.
        if (position >= message.size() || !fieldFits(c, message.at(position))) return false;
        ++position;
    }
    return true;
}

} // namespace

bool MessageTable::matchesLayout(Layout layout, const platform::GameMessage& message) {
    return mismatchAt(layout, message) == std::string_view::npos;
}

size_t MessageTable::mismatchAt(Layout layout, const platform::GameMessage& message) {
    size_t position = 0;
    if (!matchRun(layout, message, position)) return position;
    // matchRun also succeeds with fields left over, and then position is the first surplus one:
    // layout "i" against two ints gives 1.
    return position == message.size() ? std::string_view::npos : position;
}

// The type is compared first, so the fields are walked only for a message of the row's type.
bool MessageTable::matches(const RequestRow& row, const platform::GameMessage& message) {
    return message.type() == row.type && matchesLayout(row.fields, message);
}

bool MessageTable::matches(const ReplyRow& row, const platform::GameMessage& message) {
    return message.type() == row.type && matchesLayout(row.fields, message);
}

} // namespace zarrow
