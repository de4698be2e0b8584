/*
 * Checks how Account takes over records left by older versions. Most tests plant a record in the
 * encrypted store beside the installation marker, build an Account and read the result through its
 * getters; two call AccountUpdater::get_1_0_Data directly with bytes instead. Record10 builds the
 * binary 1.0 form, while plantSingleBook stores the later object form. Planting has to come before
 * the Account first reads its data, and the inherited stores and services carry the state that the
 * checks look at afterwards.
 */
#include "logic/concrete/offline/entities/Account.h"
#include "logic/concrete/offline/entities/AccountUpdater.h"
#include "platform/object/ObjectValue.h"

#include "LogicTest.h"

#include <bit>

using namespace zarrow;
using platform::ObjectValue;

namespace {

// A version 1.0 record written field by field: split integers as (mask, mask ^ value).
class Record10 {
public:
    // XOR undoes itself, so a reader gets the value back as first word ^ second word: value 5 with
    // mask 3 is written as 3 and 6. The field takes 8 bytes whatever the value.
    Record10& split(uint32_t value, uint32_t mask = 0x5a5a5a5a) {
        word(mask);
        word(mask ^ value);
        return *this;
    }
    // Writes the bits of the double as two unmasked words, high word first, so this field is 8
    // bytes long like a split integer.
    Record10& time(double t) {
        const auto bits = std::bit_cast<uint64_t>(t);
        word(uint32_t(bits >> 32));
        word(uint32_t(bits));
        return *this;
    }
    // Lives, time, eight booster counters, then `levels` levels of (3 stars, score 100 n).
    static Record10 withLevels(uint32_t levels, uint32_t lives = 4) {
        // With 8 bytes a field, the lives lie at offset 0, the time at 8, the boosters at 16 to
        // 79, the level count at 80, and the levels start at 88 with 16 bytes each.
        Record10 r;
        r.split(lives).time(1.6e12);
        for (int i = 0; i < 8; ++i) r.split(uint32_t(i));
        r.split(levels);
        for (uint32_t n = 1; n <= levels; ++n) r.split(3).split(100 * n);
        return r;
    }
    // Attempts, last level passed + 1, last stars, music, effects.
    Record10& tail(uint32_t lastLevelPassedPlusOne = 1) {
        // Five fields add 40 bytes, so a whole record has 128 + 16 * levels bytes. The level is
        // stored one higher, which lets an unsigned 0 mean that none was passed.
        return split(0).split(lastLevelPassedPlusOne).split(0).split(1).split(1);
    }
    std::vector<uint8_t> bytes;

private:
    void word(uint32_t w) {
        // Most significant byte first, independent of the byte order of the machine that runs the
        // test.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(w >> shift));
    }
};

class AccountMigration : public LogicTest {
protected:
    // The encrypted store as version 1.0 left it: a record but no version.
    void plant10(const std::vector<uint8_t>& bytes) {
        // Without this marker the account would take the start for a new installation and discard
        // the planted record.
        stores.kv().set("installed", "true");
        stores.kv().flush();
        stores.encrypted().setItem("zarrowData", bytes);
    }
    // A record of the single-book form, already in this version's encoding.
    void plantSingleBook(ObjectValue record) {
        stores.kv().set("installed", "true");
        // Both planted forms use the key zarrowData; the stored version beside it is what a 1.0
        // store lacks.
        stores.kv().set("zarrowDataVersion", "1.30");
        stores.kv().flush();
        stores.encrypted().setItem("zarrowData", platform::encodeObject(record));
    }
    static ObjectValue wonLevels(size_t count) {
        return ObjectValue(std::vector<ObjectValue>(count, {{"stars", 2}, {"score", 500}}));
    }
    // Which gates are open and how many keys sit in each.
    static std::vector<std::pair<bool, int>> gateStates(Account& account) {
        std::vector<std::pair<bool, int>> states;
        // Reading the gates this way also updates services->totalKeys(), so a test can check the
        // sum after calling this helper.
        for (const auto& gate : account.getGatesFormat("Vellumar")) {
            int keys = 0;
            for (const auto& keyhole : gate.keyholes()) keys += keyhole.enabled;
            states.emplace_back(gate.open(), keys);
        }
        return states;
    }
};

} // namespace

TEST_F(AccountMigration, SplitIntegersAndTheOptionalLastField) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string key;
        ObjectValue expected;
    };
    // Word pairs written by hand keep these cases independent of split(): 3 ^ 6 = 5, and the two
    // words of lowBit differ in bit 0 alone, which gives 1.
    Record10 livesWords;
    livesWords.bytes = {0, 0, 0, 3, 0, 0, 0, 6};
    Record10 lowBit;
    lowBit.bytes = {0x12, 0x34, 0x56, 0x78, 0x12, 0x34, 0x56, 0x79};
    auto rest = [](Record10 head) {
        const Record10 body = Record10::withLevels(0).tail();
        // Bytes 0 to 7 of the body are its own lives; skipping them lets the pair in head take
        // their place while the length stays right.
        head.bytes.insert(head.bytes.end(), body.bytes.begin() + 8, body.bytes.end());
        return head.bytes;
    };
    // Only the length tells whether the last field is there: 2 levels make 88 + 32 + 40 = 160
    // bytes without offline lives and 168 with them.
    const std::vector<Case> cases = {
        {"lives words 3 and 6", rest(livesWords), "lives", 5},
        {"words differing in the lowest bit", rest(lowBit), "lives", 1},
        {"a stored 0 before the last level passed", Record10::withLevels(0).tail(0).bytes, "lastLevelPassed", -1},
        {"160 bytes for 2 levels: no offline lives", Record10::withLevels(2).tail().bytes, "offlineLives", nullptr},
        {"168 bytes for 2 levels", Record10::withLevels(2).tail().split(7).bytes, "offlineLives", 7},
    };
    for (const Case& c : cases) {
        const ObjectValue record = AccountUpdater::get_1_0_Data(c.bytes);
        // A missing key is compared as null, which is how the 160-byte case expects the absence of
        // offlineLives.
        EXPECT_EQ(record.contains(c.key) ? record[c.key] : ObjectValue(), c.expected) << c.what;
    }
    EXPECT_EQ(Record10::withLevels(2).tail().bytes.size(), 160u);
}

TEST_F(AccountMigration, ARecordWhoseLengthDoesNotFitItsLevelCountIsRejected) {
    // A level count allows two lengths, 160 or 168 for 2 levels; the first two records have 176
    // and 159. Byte 84 is the top byte of the count's second word, so flipping it turns a count of
    // 0 into 0xff000000, and 16 times that no longer fits 32 bits. Three bytes do not even hold
    // the lives.
    const std::vector<std::vector<uint8_t>> bad = {
        Record10::withLevels(2).tail().split(1).split(1).bytes, // 8 bytes too long
        [] { auto b = Record10::withLevels(2).tail().bytes; b.pop_back(); return b; }(),
        [] { auto b = Record10::withLevels(0).tail().bytes; b[84] ^= 0xff; return b; }(), // a huge level count
        {1, 2, 3},
    };
    for (const auto& bytes : bad) EXPECT_THROW(AccountUpdater::get_1_0_Data(bytes), AccountFormatError);
}

TEST_F(AccountMigration, TheVersion10FixtureIsConvertedIntoTheFirstBook) {
    const std::vector<uint8_t> bytes = TempDataDirectory::read(dataFile("account_1_0.bin"));
    // This is the length for 2 levels with the optional offline lives, so the fixture exercises
    // that field too.
    ASSERT_EQ(bytes.size(), 168u);
    plant10(bytes);

    Account account;
    EXPECT_EQ(account.lives(), 5);
    EXPECT_EQ(account.lastLiveTimestamp(), 1.7e12);
    EXPECT_EQ(account.hammerPowerup(), 2);
    EXPECT_EQ(account.movesPowerup(), 3);
    EXPECT_EQ(account.offlineMovesPowerup(), 2);
    EXPECT_EQ(account.offlineLives(), 1);
    EXPECT_EQ(account.musicState(), "on");
    EXPECT_EQ(account.effectsState(), "off");
    EXPECT_EQ(account.getLevels("Vellumar"),
              (ObjectValue{{{"stars", 3}, {"score", 12000}}, {{"stars", 2}, {"score", 800}}}));
    EXPECT_EQ(account.getCurrentLevelAttemps("Vellumar"), 4);
    EXPECT_EQ(account.getLastLevelPassed("Vellumar"), 2);
    EXPECT_EQ(account.getLastStarsObtained("Vellumar"), 1);
    EXPECT_EQ(account.countryResidence(), "XXX") << "defaults complete the record";
    // The 1.0 layout has no gate field and two won levels reach no gate, so the four gates are
    // closed and hold no keys.
    EXPECT_EQ(gateStates(account), (std::vector<std::pair<bool, int>>{{false, 0}, {false, 0}, {false, 0}, {false, 0}}));
    // The backup is the old record byte for byte, not the converted one.
    EXPECT_EQ(stores.encrypted().getItem("zarrowDataBackup"), bytes);
    EXPECT_EQ(services->tracker, (std::vector<std::string>{"update", "open"}));

    // After the restart the second account depends on what the first one stored, and the cleared
    // tracker shows the events of the second run alone.
    stores.restart();
    services->tracker.clear();
    Account again;
    EXPECT_EQ(again.getLevels("Vellumar").size(), 2u);
    EXPECT_EQ(services->tracker, std::vector<std::string>{"open"}) << "converted once, and no install";
}

TEST_F(AccountMigration, ARejectedVersion10RecordIsKeptAsTheBackup) {
    std::vector<uint8_t> bytes = TempDataDirectory::read(dataFile("account_1_0.bin"));
    // The level count at offset 80 is still intact and says 2, but 150 bytes match neither 160 nor
    // 168.
    bytes.resize(150);
    plant10(bytes);

    Account account;
    EXPECT_EQ(account.lives(), 5);
    // The fixture holds 5 lives as well, so it is the empty level list that tells a new account
    // from a converted one.
    EXPECT_TRUE(account.getLevels("Vellumar").empty());
    ASSERT_EQ(services->setAsides.size(), 1u);
    EXPECT_EQ(services->setAsides[0].keptAs, "zarrowDataBackup");
    EXPECT_EQ(stores.encrypted().getItem("zarrowDataBackup"), bytes);
    EXPECT_EQ(services->tracker, std::vector<std::string>{"open"});
}

TEST_F(AccountMigration, OlderGateFormsBecomeTheFourGates) {
    struct Case {
        const char* what;
        ObjectValue record;
        std::vector<std::pair<bool, int>> gates;
        int totalKeys;
    };
    // Won levels open the gates they have gone past: 40 open gates 1 and 2, while exactly 19 are
    // not yet enough for gate 1. In these cases an opened gate n holds n keys, hence 1 + 2 = 3 in
    // the first. A single entry that is not a number voids the whole old list, including its valid
    // 3.
    const std::vector<Case> cases = {
        {"40 levels won, no gate data", {{"levels", wonLevels(40)}}, {{true, 1}, {true, 2}, {false, 0}, {false, 0}}, 3},
        {"exactly 19 levels won", {{"levels", wonLevels(19)}}, {{false, 0}, {false, 0}, {false, 0}, {false, 0}}, 0},
        {"gate 3 opened, 10 levels won",
         {{"levels", wonLevels(10)}, {"gates", {3}}},
         {{false, 0}, {false, 0}, {true, 3}, {false, 0}},
         3},
        {"a gate list that is not all numbers",
         {{"levels", wonLevels(10)}, {"gates", {3, "4"}}},
         {{false, 0}, {false, 0}, {false, 0}, {false, 0}},
         0},
    };
    for (const Case& c : cases) {
        stores.encrypted().reset();
        // Record and version 1.30 are written again for each case, so none depends on what the
        // previous account saved.
        plantSingleBook(c.record);
        Account account;
        EXPECT_EQ(gateStates(account), c.gates) << c.what;
        account.getGatesFormat("Vellumar");
        EXPECT_EQ(services->totalKeys(), c.totalKeys) << c.what;
        EXPECT_FALSE(account.currentData().contains("gates_3_0")) << c.what;
    }
}

TEST_F(AccountMigration, TheSingleBookFormMovesIntoTheFirstBook) {
    plantSingleBook({{"levels", wonLevels(3)},
                     {"currentLevelAttemps", 2},
                     {"lastLevelPassed", 3},
                     {"levelsAvailable", 82},
                     {"levelsWonInARow", {{{"country", "Pellanland"}, {"level", 3}}}},
                     {"gates_2_0",
                      {{{"id", 1}, {"open", true}, {"firstLevelAfterGate", 19},
                        {"keyholes", {{{"visible", true}, {"enabled", true}}}}}}}});
    Account account;
    EXPECT_EQ(account.getLevels("Vellumar").size(), 3u);
    EXPECT_EQ(account.getCurrentLevelAttemps("Vellumar"), 2);
    EXPECT_EQ(account.getLastLevelPassed("Vellumar"), 3);
    // 82 differs from the 88 that this book reports without a stored value, so the number must
    // come from the old record.
    EXPECT_EQ(account.getLevelsAvailable("Vellumar"), 82);
    EXPECT_EQ(account.getLevelsWonInARow("Vellumar").size(), 1u);
    EXPECT_TRUE(account.getLevels("Pavina").empty());
    EXPECT_TRUE(account.currentData().contains("levels")) << "the old keys stay";
    // The key appears here, where a gates_2_0 list was taken over, but not for records with the
    // older gate forms.
    EXPECT_EQ(account.currentData()["gates_3_0"], "true");
    const auto gates = account.getGatesFormat("Vellumar");
    // A gates_2_0 list is kept at its own length of one gate and is not filled up to four.
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_TRUE(gates[0].open());
    EXPECT_EQ(gates[0].type(), 0) << "a 2.0 gate has no type until the server sends one";
    EXPECT_EQ(services->totalKeys(), 1);
}

TEST_F(AccountMigration, AnAdaptedRecordIsLeftAlone) {
    // The marker says that the move into the books is already done. With it set, the old top-level
    // keys are ignored: 40 won levels neither reach the book nor open a gate, and gates_2_0 is not
    // converted.
    plantSingleBook({{"adaptationVellumar", "true"},
                     {"levels", wonLevels(40)},
                     {"gates_2_0", {{{"id", 1}, {"open", true}}}}});
    Account account;
    EXPECT_TRUE(account.getLevels("Vellumar").empty());
    EXPECT_TRUE(account.getGates("Vellumar").empty());
    EXPECT_FALSE(account.currentData().contains("gates_3_0"));
}
