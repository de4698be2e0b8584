// What the records' tables refuse and what they let through, on the edges the game and the server rely on.
#include "protocol/MessageTable.h"
#include "protocol/Messages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zarrow;
using namespace zarrow::protocol;
using platform::GameMessage;

namespace {

GameMessage msg(const char* type) { return GameMessage(type); }

// A stats reply with one gate of the given type. Field 14 is the register date and field 15 the
// gate count, 1. The gate follows: its number 1, the type at field 17, two flags, the value 19,
// and six bools that are three keyholes of two flags each, with no count before them.
GameMessage gatesReply(int32_t type) {
    GameMessage m("getStatsAck");
    m.add(1).add("c").add(0).add(0).add(0).add(0).add(20).add(0).add(0).add(0).add(false).add(0).add(0).add("ES");
    m.addNumber(0).add(1).add(1).add(type).add(false).add(true).add(19);
    for (int k = 0; k < 6; ++k) m.add(false);
    return m;
}

// The message with the field at `at` replaced by an int.
GameMessage withInt(const GameMessage& m, size_t at, int32_t value) {
    // Fields can only be appended, so the copy is rebuilt in order. Reals go through addNumber
    // before the visitor is reached; the visitor is still compiled for double, which is why its
    // body is disabled for that type.
    GameMessage out(m.type());
    for (size_t k = 0; k < m.size(); ++k) {
        if (k == at) out.add(value);
        else if (const auto* real = std::get_if<double>(&m.at(k))) out.addNumber(*real);
        else std::visit([&](const auto& v) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, double>) out.add(v);
        }, m.at(k));
    }
    return out;
}

// A receipt for the vault with that many arguments of that length.
GameMessage receipt(int32_t arguments, size_t length) {
    // The count is of arguments, not fields: each one adds a name and a value. Nine arguments
    // therefore bring 18 texts, and the reader meets its cap of 8 rather than a shortage of
    // fields.
    GameMessage m("validateReceipt");
    m.add("googleplayv2").add(arguments);
    for (int32_t k = 0; k < arguments; ++k) m.add("inapp_signed_data").add(std::string(length, 'r'));
    return m;
}

// Turns a read into its error text, or an empty text when nothing was thrown. Only format errors
// are caught; another exception type escapes and fails the test.
std::string fault(const std::function<void()>& read) {
    try {
        read();
    } catch (const platform::MessageFormatError& e) {
        return e.what();
    }
    return "";
}

TEST(Records, ReadersRefuseWhatTheirTablesBound) {
    struct Case {
        const char* what;
        std::function<void()> read;
        const char* fault; // "" when the message reads
    };
    // One level with 4 stars, a score of 10 and no counters. The stars are at index 1, yet the
    // expected error says field 2, the position after the value just read.
    GameMessage levels = msg("getLevelsAck").add(1).add(4).add(10).add(0);
    // All 17 texts are really there, so the refusal can only come from the cap of 16 and not from
    // a count beyond the fields left.
    GameMessage manyKinds = msg("getMessagesCount").add(17);
    for (int k = 0; k < 17; ++k) manyKinds.add("k");
    // The chests have no count in front: the list runs to the end of the message, and a message
    // without fields is an empty list.
    GameMessage chests = msg("getChestsDataAck");
    for (int k = 0; k < 65; ++k) chests.add(k);
    // Each read is wrapped in a function so that it runs, and throws, inside fault and not while
    // this table is built. The messages captured by reference are locals declared above and
    // outlive the loop.
    const std::vector<Case> cases = {
        {"stars above three", [&] { read<GetLevelsAck>(levels); }, "at field 2: more than three stars"},
        {"a negative score", [] { read<GetLevelsAck>(msg("getLevelsAck").add(1).add(3).add(-1).add(0)); }, "negative"},
        {"a count beyond the fields left", [] { read<GetLevelsAck>(msg("getLevelsAck").add(2).add(3).add(1).add(0)); },
         "count beyond the fields left"},
        {"a count above the cap", [&] { read<GetMessagesCount>(manyKinds); }, "count above 16"},
        {"a request's text too long", [] { read<MergeAccount>(msg("mergeAccount").add(std::string(257, 'a'))); },
         "text too long"},
        {"a reply's long text", [] { read<CheatAck>(msg("cheatAck").add(std::string(5000, 'a'))); }, ""},
        {"fields after the end", [] { read<StartLevelAck>(msg("startLevelAck").add(true).add(1)); }, "fields after the end"},
        {"another type", [] { read<StartLevelAck>(msg("consumePowerupsAck").add(true)); }, "read as"},
        {"a gate type outside 0 to 3", [] { read<GetStatsAck>(gatesReply(4)); }, "a gate type outside 0 to 3"},
        {"a stats reply ends with its gates", [] { read<GetStatsAck>(gatesReply(3).add("more")); },
         "fields after the end"},
        {"a life interval of 0", [] { read<SyncAck>(withInt(write(SyncAck{}), 3, 0)); }, "a life interval of 0 or less"},
        {"a key already used: no keys", [] { read<AcceptUnlockGatesAck>(msg("acceptUnlockGatesAck").add(-1)); }, ""},
        {"two keys", [] { read<AcceptUnlockGatesAck>(msg("acceptUnlockGatesAck").add(2).add("fb1").add("fb2")); }, ""},
        {"a result beyond its keys",
         [] { read<AcceptUnlockGatesAck>(msg("acceptUnlockGatesAck").add(3).add("fb1").add("fb2")); },
         "a result beyond the fields left"},
        {"a result below -2", [] { read<AcceptUnlockGatesAck>(msg("acceptUnlockGatesAck").add(-3)); }, "a result below -2"},
        {"offers counted before the image, none after it",
         [] { read<GetShopItemsAck>(msg("getShopItemsAck").add(1).add("img/shop.png")); }, "count beyond the fields left"},
        {"no opened chests", [] { read<GetChestsDataAck>(msg("getChestsDataAck")); }, ""},
        {"more chests than a level holds", [&] { read<GetChestsDataAck>(chests); }, "more chests than a level holds"},
        {"a signed purchase of 16 KiB", [] { read<ValidateReceipt>(receipt(1, 16 * 1024)); }, ""},
        {"a receipt argument past 16 KiB", [] { read<ValidateReceipt>(receipt(1, 16 * 1024 + 1)); }, "text too long"},
        {"nine receipt arguments", [] { read<ValidateReceipt>(receipt(9, 1)); }, "count above 8"},
        {"a price answer without its item", [] { read<GetPriceAck>(msg("getPriceAck").add(199)); }, "at field 1"},
    };
    for (const Case& c : cases) {
        const std::string got = fault(c.read);
        // An expected success needs its own branch: searching for an empty text finds it in every
        // string, so the other branch would accept any error.
        if (*c.fault == 0) EXPECT_EQ(got, "") << c.what;
        else EXPECT_NE(got.find(c.fault), std::string::npos) << c.what << ": " << got;
    }
}

TEST(Records, TheResultCountsTheKeysAndTheCountOffersComeApartFromTheirList) {
    // A result of zero or more is also the number of keys behind it, so 2 is followed by exactly
    // two texts. Negative results down to -2 are codes without keys.
    EXPECT_EQ(read<AcceptUnlockGatesAck>(msg("acceptUnlockGatesAck").add(-2)), (AcceptUnlockGatesAck{-2, {}}));
    EXPECT_EQ(write(AcceptUnlockGatesAck{2, {"fb1", "fb2"}}), msg("acceptUnlockGatesAck").add(2).add("fb1").add("fb2"));
    const GetShopItemsAck shop{"img/shop.png", {ShopOffer{"o", "e", "t", "d", "10%", "i", 99, {{"b", "3", "x"}}, {}, "id"}}};
    const GameMessage written = write(shop);
    // On the wire the offer count comes first, then the image, then the offers, although the
    // record holds the image before the list.
    EXPECT_EQ(written.at(0), platform::MessageField(int32_t(1)));
    EXPECT_EQ(written.at(1), platform::MessageField(std::string("img/shop.png")));
    EXPECT_EQ(read<GetShopItemsAck>(written), shop);
}

TEST(Records, WholeStatisticsTravelAsInts) {
    // The 4 after the score counts the statistics. 2 and -1 are whole and become ints; 2.5 has a
    // fraction and 3e9 is above the int limit of 2147483647, so both stay reals.
    const GameMessage m = write(LevelPassed{"Vellumar", 3, 2, 900, {2, 2.5, -1, 3e9}});
    EXPECT_EQ(m, msg("levelPassed").add("Vellumar").add(3).add(2).add(900).add(4).add(2).addNumber(2.5).add(-1).addNumber(3e9));
    EXPECT_EQ(write(GetStatsAck{}).at(14), platform::MessageField(0.0)) << "the register date always as a number";
}

} // namespace
