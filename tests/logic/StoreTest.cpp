// The store catalogue, the payments' prices and purchases, and the device store's purchases: a purchase is taken
// onto the account only once the vault credited it and the server acknowledged it, and leaves the store's queue
// only then; every record the store holds is validated in turn.
#include "ScriptedBackend.h"

#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/PIOPayments.h"
#include "logic/PIOPurchaseHelper.h"
#include "logic/StatsVO.h"
#include "logic/StoreItem.h"
#include "logic/concrete/mobile/MobileGetPriceHelper.h"
#include "logic/concrete/mobile/MobilePIOPayments.h"
#include "platform/core/ResetRegistry.h"
#include "platform/native/StoreScripted.h"
#include "protocol/Messages.h"

#include <gtest/gtest.h>

#include <set>

using namespace zarrow;
using platform::GameMessage;
using platform::StoreScripted;

namespace {

// ---- the catalogue ----

TEST(StoreCatalogue, EveryItemHasItsTwinsByOneScheme) {
    // A set swallows repeats, so nine rows of three ids reach the 27 expected below only if no id
    // occurs twice, across platforms as well as within one.
    std::set<std::string> ids;
    for (const StoreItem::Row& row : StoreItem::builtIn()) {
        EXPECT_EQ(row.web->platform(), "Facebook");
        EXPECT_EQ(row.ios->platform(), "IOS");
        EXPECT_EQ(row.android->platform(), "Android");
        EXPECT_EQ(row.ios->id(), "com.orvane.zarrow.item" + row.web->id()) << "iOS keeps the web id's case";
        std::string lower = row.web->id();
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can hold. Web id "powerupHammer" becomes "poweruphammer"
        // here, hence the Android id "itempoweruphammer".
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(row.android->id(), "item" + lower);
        for (const StoreItem* twin : {row.ios, row.android}) {
            EXPECT_EQ(twin->titleKey(), row.web->titleKey());
            EXPECT_EQ(twin->descriptionKey(), row.web->descriptionKey());
        }
        ids.insert({row.web->id(), row.ios->id(), row.android->id()});
    }
    EXPECT_EQ(ids.size(), 27u);
    EXPECT_EQ(StoreItem::POWERUP_MOVES_ANDROID.id(), "itempowerupmoves");
    EXPECT_EQ(StoreItem::KEYS_SMALL.titleKey(), StoreItem::KEYS.titleKey());
    EXPECT_EQ(StoreItem::LIVES.title(), "store.lives.title") << "the key stands in for a missing text";
    const StoreItem copy = StoreItem::KEYS.clone();
    EXPECT_EQ(copy.id(), "gatekeys");
    EXPECT_NE(&copy, &StoreItem::KEYS);
}

TEST(StoreCatalogue, BoostersMapToTheirItemsAndBack) {
    EXPECT_EQ(StoreItem::getPowerup(BoosterType::HAMMER), &StoreItem::POWERUP_HAMMER);
    EXPECT_EQ(StoreItem::getPowerup(BoosterType::TIME_POWERUP), &StoreItem::POWERUP_TIME);
    EXPECT_EQ(StoreItem::getPowerup(BoosterType::NONE), nullptr);
    // The three spellings of one booster are its Android, iOS and web ids, and case matters:
    // "itemPowerupPavina" mixes the Android prefix with the web spelling and matches none. "lives"
    // is a real item but no booster, so it has no key either.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"itempoweruppavina", BoosterType::PAVINA_MACHINE.name()},
        {"com.orvane.zarrow.itempowerupPavina", BoosterType::PAVINA_MACHINE.name()},
        {"powerupPavina", BoosterType::PAVINA_MACHINE.name()},
        {"itempoweruphammer", BoosterType::HAMMER.name()},
        {"lives", std::nullopt},
        {"itemPowerupPavina", std::nullopt},
    };
    for (const auto& [id, key] : cases) EXPECT_EQ(StoreItem::getTypeItem(id), key) << id;
    EXPECT_EQ(BoosterType::PAVINA_MACHINE.name(), "pavinaMachine");
}

// Builds one offer with its three platform items. Only the web item takes the key as its id; the
// Android and iOS ids are free, which lets a test give two offers the same product.
StoreItem::PlatformItems offer(const std::string& key, const std::string& android, const std::string& ios) {
    return {{"Facebook", StoreItem(key, "t", "d", "Facebook")},
            {"Android", StoreItem(android, "t", "d", "Android")},
            {"IOS", StoreItem(ios, "t", "d", "IOS")}};
}

class Registry : public ::testing::Test {
protected:
    // Offers live in static state that outlasts a test, so they are emptied here. A destructor
    // does this even when an ASSERT has left the test body early.
    ~Registry() override { platform::ResetRegistry::resetAll(); }
};

TEST_F(Registry, OffersRegisterOnceAndTranslateFirstComeFirst) {
    StoreItem::pushItems("offer1", offer("offer1", "itemoffer1", "com.orvane.zarrow.itemoffer1"));
    // The key is taken, so this whole registration is dropped, not merged: its product "other"
    // cannot be found afterwards. The next line uses a new key and is kept, although its Android
    // product already belongs to offer1; lookups by product then go by order of registration.
    StoreItem::pushItems("offer1", offer("offer1", "other", "other.ios"));
    StoreItem::pushItems("offer2", offer("offer2", "itemoffer1", "x"));
    EXPECT_EQ(StoreItem::registeredKeys(), (std::vector<std::string>{"offer1", "offer2"}));
    ASSERT_NE(StoreItem::findStoreItemMobile("offer1", false), nullptr);
    EXPECT_EQ(StoreItem::findStoreItemMobile("offer1", false)->id(), "itemoffer1") << "the first registration stays";
    EXPECT_EQ(StoreItem::findStoreItemPIO("other"), nullptr);
    ASSERT_NE(StoreItem::findStoreItemPIO("itemoffer1"), nullptr);
    EXPECT_EQ(StoreItem::findStoreItemPIO("itemoffer1")->id(), "offer1") << "a product in two offers: the first";
    EXPECT_EQ(StoreItem::findStoreItemPIO("com.orvane.zarrow.itemoffer1")->platform(), "Facebook");
    EXPECT_EQ(StoreItem::findStoreItemMobile("offer3", true), nullptr);

    // The device translations put the built-in rows first, recognised as those very objects.
    EXPECT_EQ(MobilePIOPayments::findStoreItemPIO("itemgatekeys_small"), &StoreItem::KEYS_SMALL);
    EXPECT_EQ(MobilePIOPayments::findStoreItemPIO("com.orvane.zarrow.itemgatekeys"), &StoreItem::KEYS);
    EXPECT_EQ(MobilePIOPayments::findStoreItemMobile(StoreItem::LIVES), &StoreItem::LIVES_ANDROID);
    // Has the id of StoreItem::LIVES but is another object. The built-in rows are matched by
    // identity, so this one falls through to the registered offers and finds nothing until an
    // offer with the key "lives" is pushed below.
    const StoreItem shopLives("lives", "t", "d", "Facebook");
    EXPECT_EQ(MobilePIOPayments::findStoreItemMobile(shopLives), nullptr) << "an offer item is looked up by its key";
    StoreItem::pushItems("lives", offer("lives", "itemlivesbundle", "x"));
    ASSERT_NE(MobilePIOPayments::findStoreItemMobile(shopLives), nullptr);
    EXPECT_EQ(MobilePIOPayments::findStoreItemMobile(shopLives)->id(), "itemlivesbundle");
}

TEST_F(Registry, TheResetRegistryEmptiesTheOffers) {
    StoreItem::pushItems("offer9", offer("offer9", "itemoffer9", "y"));
    platform::ResetRegistry::resetAll();
    // Both ways in must be empty: the list of keys and the search by product id.
    EXPECT_TRUE(StoreItem::registeredKeys().empty());
    EXPECT_EQ(StoreItem::findStoreItemPIO("itemoffer9"), nullptr);
}

// ---- prices ----

TEST(StorePrices, ThePriceTextIsTheShortestDecimal) {
    // 0.1 + 0.2 is slightly more than 0.3 as a double, so printing at full precision would show a
    // long tail. Whole prices carry no decimal point, and 1000 must not turn into exponent form.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"}, {1.99, "1.99"}, {2, "2"}, {2.5, "2.5"}, {19.99, "19.99"}, {0.1 + 0.2, "0.3"}, {1000, "1000"},
    };
    for (const auto& [price, text] : cases) EXPECT_EQ(PIOPayments::priceText(price), text) << price;
}

// The services with the facade the payments reach: it records the items updated and answers when told.
class RecordingFacade : public LogicFacade {
public:
    std::vector<std::string> updated;
    // Callbacks wait here until acknowledge(), so a test can look at the state between the vault's
    // credit and the server's acknowledgement, or clear the list to play a lost connection.
    std::vector<Callback> answers;
    std::shared_ptr<PIOPayments> current;
    void updateItem(const std::string& itemId, Callback callback) override {
        updated.push_back(itemId);
        answers.push_back(std::move(callback));
    }
    std::shared_ptr<PIOPayments> payments() const override { return current; }
    std::vector<bool> statsForcedOnline;
    StatsCallback statsAnswer;
    // Each request adds its forceOnline flag to the list, but only the latest callback is kept, so
    // a test has to answer one request before it provokes the next.
    void getStats(const std::string&, StatsCallback callback, LogicOptions options) override {
        statsForcedOnline.push_back(options.forceOnline);
        statsAnswer = std::move(callback);
    }
    void acknowledge() {
        // The list is moved out and cleared before the calls, because a callback may lead to
        // another updateItem(), which would append to the vector being walked. An item added that
        // way waits for the next acknowledge().
        auto callbacks = std::move(answers);
        answers.clear();
        for (auto& c : callbacks)
            if (c) c();
    }
};

class Payments : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the facade already exists here although it
    // is declared further down. It has to be installed before a test creates payments that reach
    // the game through LogicServices.
    Payments() { LogicServices::i().setPlayerIO(facade); }
    ~Payments() override {
        // The payments are destroyed while the room and the error list, which their callbacks use,
        // are still alive. The pointer is null if a test stopped before creating them.
        if (payments) payments->destroy();
        platform::ResetRegistry::resetAll();
    }

    // The amount is in cents: 250 reaches the caller as the text "2.5", and 199 as the number
    // 1.99.
    GameMessage priceAck(double cents, const std::string& item) {
        return protocol::write(protocol::GetPriceAck{cents, item});
    }
    std::vector<protocol::GetPrice> priceAsks() const {
        std::vector<protocol::GetPrice> out;
        for (const GameMessage& m : room->sent)
            if (m.type() == "getPrice") out.push_back(protocol::read<protocol::GetPrice>(m));
        return out;
    }

    std::shared_ptr<RecordingFacade> facade = std::make_shared<RecordingFacade>();
    std::shared_ptr<ScriptedRoom> room = std::make_shared<ScriptedRoom>();
    std::vector<std::string> errors;
    std::shared_ptr<PIOPayments> payments;
};

TEST_F(Payments, EachPriceAnswerReachesTheRequestOfItsItem) {
    payments = std::make_shared<PIOPayments>();
    payments->init(nullptr, room, false, [this](const std::string& e) { errors.push_back(e); }, nullptr);
    std::vector<std::string> got;
    payments->getItemPriceStr(StoreItem::POWERUP_HAMMER, [&](const std::string& p) { got.push_back("hammer " + p); });
    payments->getItemPriceStr(StoreItem::KEEP_PLAYING_MOVES, [&](const std::string& p) { got.push_back("moves " + p); });
    payments->getItemPriceNum(StoreItem::POWERUP_HAMMER, [&](double p) { got.push_back("num " + std::to_string(p)); });
    // Two of the three requests are for the same item, yet each sends its own message; requests
    // are not merged on the way out.
    ASSERT_EQ(priceAsks().size(), 3u);
    EXPECT_EQ(priceAsks()[0], (protocol::GetPrice{"powerupHammer", "Android"}));

    room->deliver(priceAck(250, "keepPlayingMoves"));
    room->deliver(priceAck(199, "powerupHammer"));
    // The 199 before this answered both hammer requests, the numeric and the text one, so this
    // second answer finds nothing pending. Had each answer served a single request, the text would
    // read "hammer 0" instead of "hammer 1.99".
    room->deliver(priceAck(0, "powerupHammer"));
    room->deliver(priceAck(99, "lives"));
    EXPECT_EQ(got, (std::vector<std::string>{"moves 2.5", "num 1.990000", "hammer 1.99"}))
        << "the numeric request first; answers for nothing pending are dropped";

    // A newer request of one item and kind replaces the older, which is never answered.
    got.clear();
    payments->getItemPriceStr(StoreItem::LIVES, [&](const std::string& p) { got.push_back("first " + p); });
    payments->getItemPriceStr(StoreItem::LIVES, [&](const std::string& p) { got.push_back("second " + p); });
    // A price of 0 is an answer like any other and arrives as "0"; it is not taken for a missing
    // price.
    room->deliver(priceAck(0, "lives"));
    EXPECT_EQ(got, (std::vector<std::string>{"second 0"}));

    payments->destroy();
    EXPECT_EQ(room->handlerCount("getPriceAck"), 0u);
    // After destroy() the request is neither kept nor answered, so the list still holds just the
    // "second 0" from above.
    payments->getItemPriceStr(StoreItem::LIVES, [&](const std::string& p) { got.push_back("late " + p); });
    room->deliver(priceAck(99, "lives"));
    EXPECT_EQ(got.size(), 1u) << "nothing is asked or answered after destroy";
}

TEST_F(Payments, WithoutAStorePartAPurchaseFailsAtOnce) {
    payments = std::make_shared<PIOPayments>();
    payments->init(nullptr, room, false, nullptr, nullptr);
    int completes = 0, failures = 0;
    // The last argument of init() was null, so there is nothing to sell through. The failure
    // callback runs inside this call, with no message delivered in between, and the account is
    // left alone.
    payments->buyItem(StoreItem::LIVES, [&] { ++completes; }, [&] { ++failures; });
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(facade->updated.empty());
}

// ---- device purchases ----

class DevicePurchases : public Payments {
public:
    DevicePurchases() : keys(StoreScripted::makeKeys()) {
        auto owned = std::make_unique<StoreScripted>(keys.secretKey);
        // The raw pointer is taken before ownership moves into install(). It is valid only as long
        // as this extension stays installed. Installing has to come before join(), which hands the
        // installed extension to the price helper.
        store = owned.get();
        platform::StoreExtension::install(std::move(owned));
    }

    // Plays a new connection. The old payments are destroyed first, so that they stop hearing the
    // store and the room and a record is not handled twice. The store and its queue survive, which
    // is what lets a later join meet an unfinished purchase.
    void join() {
        if (payments) payments->destroy();
        auto mobile = std::make_shared<MobilePIOPayments>("the-store-key");
        mobile->init(nullptr, room, false, [this](const std::string& e) { errors.push_back(e); },
                     std::make_shared<MobileGetPriceHelper>(platform::StoreExtension::i()));
        payments = mobile;
        facade->current = mobile;
    }
    // The store's events of this frame, and what they set off.
    void poll() {
        store->poll();
        // The second round lets the store's reply to something asked for during the first arrive
        // in the same call, such as the restore that follows a failed purchase.
        store->poll();
    }
    std::vector<protocol::ValidateReceipt> validations() const {
        std::vector<protocol::ValidateReceipt> out;
        for (const GameMessage& m : room->sent)
            if (m.type() == "validateReceipt") out.push_back(protocol::read<protocol::ValidateReceipt>(m));
        return out;
    }
    // The leading false marks the message as no error, so whether the purchase was credited
    // depends on the named texts alone. vaultFails() sets the flag and sends a message instead.
    void vaultAnswers(std::vector<protocol::NamedText> result) {
        room->deliver(protocol::write(protocol::ValidateReceiptAck{false, "", std::move(result)}));
    }
    void vaultFails(const std::string& message) {
        room->deliver(protocol::write(protocol::ValidateReceiptAck{true, message, {}}));
    }
    // The value has to be exactly "true"; a later test shows that "True" counts as a refusal.
    void credited() { vaultAnswers({{"success", "true"}}); }

    StoreScripted::Keys keys;
    StoreScripted* store = nullptr;
    int completes = 0;
    int failures = 0;
    void buy(const StoreItem& item, bool ack = false) {
        payments->buyItem(item, [this] { ++completes; }, [this] { ++failures; }, ack);
    }
};

// Follows one purchase through its stages and checks after each that nothing has run ahead. The
// store is asked by the Android id, while the facade and the credited order use the web id. If the
// record left the queue before the acknowledgement, a connection lost in between would cost the
// player the purchase.
TEST_F(DevicePurchases, APurchaseIsGrantedOnlyAfterTheVaultAndTheServerAndLeavesTheStoreLast) {
    join();
    EXPECT_EQ(store->initKeys, (std::vector<std::string>{"the-store-key"}));
    buy(StoreItem::POWERUP_HAMMER);
    EXPECT_EQ(store->purchases, (std::vector<std::string>{"itempoweruphammer"}));
    poll();
    ASSERT_EQ(validations().size(), 1u);
    const protocol::ValidateReceipt v = validations()[0];
    EXPECT_EQ(v.provider, "googleplayv2");
    ASSERT_EQ(v.arguments.size(), 2u);
    EXPECT_EQ(v.arguments[0].name, "inapp_signature");
    EXPECT_EQ(v.arguments[1].name, "inapp_signed_data");
    EXPECT_TRUE(facade->updated.empty()) << "nothing before the vault's credit";
    EXPECT_EQ(store->queue().size(), 1u);

    credited();
    EXPECT_EQ(facade->updated, (std::vector<std::string>{"powerupHammer"}));
    EXPECT_EQ(store->queue().size(), 1u) << "still the store's until the server took it";
    EXPECT_EQ(completes, 0);

    facade->acknowledge();
    EXPECT_TRUE(store->queue().empty());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(payments->creditedOrder("powerupHammer").empty());
}

// The record stays in the store's queue because the acknowledgement never came, so the second join
// validates it without another buy(). The facade is therefore told of the same purchase twice,
// once for each join, and only the second time is it acknowledged.
TEST_F(DevicePurchases, APurchaseCutBeforeTheServerTookItIsValidatedAgainAtTheNextJoin) {
    join();
    buy(StoreItem::LIVES);
    poll();
    credited();
    ASSERT_EQ(facade->updated.size(), 1u);
    // The connection is lost before "updateItemAck": the next join's payments meet the record again.
    facade->answers.clear();
    join();
    poll();
    ASSERT_EQ(validations().size(), 2u);
    EXPECT_EQ(validations()[0], validations()[1]) << "the same receipt: the vault's same credit";
    credited();
    facade->acknowledge();
    EXPECT_EQ(facade->updated, (std::vector<std::string>{"lives", "lives"}));
    EXPECT_TRUE(store->queue().empty());
    EXPECT_EQ(completes, 0) << "the first buyer's payments are gone";
}

TEST_F(DevicePurchases, StoreErrorsReachTheBuyerAndAnythingButACancelAsksForARestore) {
    join();
    // Each row holds the outcome, the restores so far and the failures so far. Both counts run on
    // across the rows: the cancel leaves them at 0 and 1, the failure then raises them to 1 and 2.
    const std::vector<std::tuple<StoreScripted::Outcome, int, int>> cases = {
        {StoreScripted::Outcome::Cancel, 0, 1},
        {StoreScripted::Outcome::Fail, 1, 2},
    };
    for (const auto& [outcome, restores, failuresAfter] : cases) {
        store->outcome = outcome;
        buy(StoreItem::POWERUP_TIME);
        poll();
        EXPECT_EQ(store->restores, restores);
        EXPECT_EQ(failures, failuresAfter);
    }
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(validations().empty());
    EXPECT_EQ(errors, (std::vector<std::string>{"MobilePIOPayments: the store restored no purchases"}))
        << "the empty restore is the connection's error, not a second onError";
    store->deliverError("Purchase CANCELED");
    poll();
    EXPECT_EQ(store->restores, 1) << "the cancel word in any case";
}

TEST_F(DevicePurchases, EveryRestoredRecordIsValidatedInTurnAndRefusalsStayInTheStore) {
    join();
    const std::string a = StoreScripted::signedPurchase(keys.secretKey, "itemlives", "GPA.a");
    const std::string b = StoreScripted::signedPurchase(keys.secretKey, "itemunknown", "GPA.b");
    // The product is known, but the receipt type given last is one that no vault handles, so the
    // record fails for a different reason than the unknown product above.
    const std::string c = StoreScripted::signedPurchase(keys.secretKey, "itempowerupmoves", "GPA.c", "OtherStore");
    const std::string d = StoreScripted::signedPurchase(keys.secretKey, "itemgatekeys", "GPA.d");
    // Six entries, of which two reach the vault: a first, then d. The repeat of a is dropped, and
    // b, c and the number 7 are reported. The report for 7 comes first although it stands last,
    // because the whole list is read before the records are taken in turn.
    store->deliverRestore("{\"purchases\": [" + a + "," + b + "," + c + "," + d + "," + a + ", 7]}");
    poll();
    ASSERT_EQ(validations().size(), 1u) << "one at a time";
    credited();
    facade->acknowledge();
    ASSERT_EQ(validations().size(), 2u) << "the next record without another store event";
    // Not credited, so the item is not updated, but the "duplicate transaction" text means the
    // vault has seen this order before, and so the record may leave the store all the same.
    vaultAnswers({{"success", "false"}, {"GPA.d", "duplicate transaction"}});
    EXPECT_EQ(facade->updated, (std::vector<std::string>{"lives"}));
    EXPECT_EQ(store->removed, (std::vector<std::string>{"itemlives", "itemgatekeys"}));
    // The unknown product and the receipt no vault validates are reported and left to the store.
    const std::vector<std::string> expected = {
        "MobilePIOPayments: a restored purchase record that is not a JSON object was ignored",
        "MobilePIOPayments: a purchase of \"itemunknown\", a product the catalogue does not know, waits in the store",
        "MobilePIOPayments: a receipt of type \"OtherStore\", which no vault validates, waits in the store",
        "MobilePIOPayments: the payment vault did not credit a purchase of \"itemgatekeys\"",
    };
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(payments->destroyed(), false);
    // The cast holds because join() always creates the mobile payments. Zero waiting shows that
    // the second copy of a is not still queued.
    EXPECT_EQ(static_cast<MobilePIOPayments&>(*payments).waiting(), 0u) << "the duplicate of a was validated once";
}

TEST_F(DevicePurchases, VaultRefusalsGoToTheBuyerOnceAndDuplicatesLeaveTheStore) {
    join();
    struct Case {
        std::string receiptType;
        std::function<void(DevicePurchases&)> answer;
        bool removedAgain;
    };
    // The duplicate is recognised despite the capital and the comma in "Duplicate, transaction",
    // and it is the one refusal here that takes the record out of the store. The others leave it
    // there.
    const std::vector<Case> cases = {
        {"GooglePlay", [](DevicePurchases& t) { t.vaultFails("Invalid receipt signature"); }, false},
        {"GooglePlay", [](DevicePurchases& t) { t.vaultAnswers({{"success", "True"}}); }, false},
        {"AppStore", [](DevicePurchases& t) { t.vaultFails("Duplicate, transaction"); }, true},
        {"AppStore", [](DevicePurchases& t) { t.vaultFails("Unknown product"); }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        store->receiptType = c.receiptType;
        // Cleared in each round, so that the check at the end speaks of this round's record alone.
        store->removed.clear();
        buy(StoreItem::KEYS_SMALL);
        poll();
        // One counter serves validations and failures, since each round must add exactly one of
        // both. Records refused in earlier rounds are still in the store, so the exact count also
        // shows that they are not sent to the vault again during the same join.
        ASSERT_EQ(validations().size(), size_t(++n));
        if (c.receiptType == "AppStore") {
            EXPECT_EQ(validations().back().provider, "ios");
        }
        c.answer(*this);
        EXPECT_EQ(failures, n) << c.receiptType << " " << n;
        EXPECT_EQ(!store->removed.empty(), c.removedAgain) << n;
    }
    EXPECT_TRUE(facade->updated.empty());
    EXPECT_EQ(completes, 0);
    // With a buyer waiting, a refusal goes to the buyer's failure callback and not to the
    // connection's error list. The restored records of the previous test had no buyer and were
    // reported there.
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(DevicePurchases, TheAcknowledgedPurchaseCompletesOnceWithTheRecord) {
    join();
    std::vector<std::string> reports;
    // Only the first of the three hooks is set. It receives the purchase report, which is
    // flattened to one line of text so that it can be compared whole.
    PIOPurchaseHelper::installHooks({[&](const PIOPurchaseHelper::Report& r) {
                                         reports.push_back(r.itemId + " " + r.platform + " " +
                                                           PIOPayments::priceText(r.price) + " " + r.currency);
                                     },
                                     nullptr, nullptr});
    // The true asks for the purchase to be reported. The report needs the server's price, so it
    // comes only with the price answer further down, where 99 cents become 0.99, long after the
    // buyer's callback has run.
    buy(StoreItem::KEEP_PLAYING_TIME, true);
    poll();
    credited();
    facade->acknowledge();
    EXPECT_EQ(completes, 1) << "the buyer does not wait for the server's price";
    EXPECT_TRUE(reports.empty());
    room->deliver(priceAck(99, "keepPlayingTime"));
    EXPECT_EQ(reports, (std::vector<std::string>{"keepPlayingTime Facebook 0.99 USD"}));
}

TEST_F(DevicePurchases, WhileTheDisplayWaitsForItsRebuildThePurchaseCompletesAtTheNextClick) {
    join();
    int clicks = 0;
    // The second hook says that the display is waiting for its rebuild; the third counts how often
    // the purchase is passed on to it instead of to the buyer.
    PIOPurchaseHelper::installHooks({nullptr, [] { return true; }, [&] { ++clicks; }});
    buy(StoreItem::POWERUP_MOVES);
    poll();
    credited();
    facade->acknowledge();
    EXPECT_EQ(completes, 0) << "the buyer is not called over a display that is being rebuilt";
    // The acknowledged purchase first fetches fresh stats, forced online, and the third hook has
    // to wait for them: clicks stays 0 until the answer below arrives.
    ASSERT_EQ(facade->statsForcedOnline, std::vector<bool>{true});
    EXPECT_EQ(clicks, 0);
    // The answer triggers the hook once. The buyer's callback does not run at this point, so
    // completes is still 0.
    facade->statsAnswer(StatsVO(1, "", 0, 0, 5, 0, 0, 0, 0, 0, false, 0, 0, "", 0, {}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(completes, 0);
}

TEST_F(DevicePurchases, RecordsThatAreNotPurchasesAreIgnoredWithTheirFault) {
    join();
    // The faults are told apart in steps: text that does not parse, JSON that is no object, an
    // object without its receipt type, and one without its receipt. The third row has a receipt
    // and the fourth a type, so each lacks just the part that is named.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "a purchase record that is not JSON was ignored"},
        {"[1]", "a purchase record that is not a JSON object was ignored"},
        {"{\"productId\": \"itemlives\", \"receipt\": {}}", "a purchase record that lacks the text \"receiptType\" was ignored"},
        {"{\"receiptType\": \"GooglePlay\", \"productId\": \"itemlives\"}", "a purchase record that lacks its \"receipt\" was ignored"},
    };
    for (const auto& [text, fault] : cases) {
        // Cleared so that the comparison proves exactly one message for each record.
        errors.clear();
        store->deliverPurchase(text);
        poll();
        EXPECT_EQ(errors, (std::vector<std::string>{std::string("MobilePIOPayments: ") + fault})) << text;
    }
    store->deliverRestore("{broken");
    poll();
    EXPECT_EQ(errors.back(), "MobilePIOPayments: restore information that is not JSON was ignored");
    EXPECT_TRUE(validations().empty());
}

TEST_F(DevicePurchases, DestroyedPaymentsHearNothingAndTheDesktopStoreAnswersAtOnce) {
    join();
    EXPECT_EQ(store->listenerCount(), 2u) << "the payments and their price helper";
    payments->destroy();
    EXPECT_EQ(store->listenerCount(), 0u);
    EXPECT_EQ(room->handlerCount("validateReceiptAck"), 0u);

    // The desktop's own extension: no store.
    platform::StoreExtension::install(nullptr);
    // The scripted store was owned by the extension slot that has just been given something else,
    // so the plain pointer must not be used any more; poll() would go through it.
    store = nullptr;
    join();
    std::vector<std::string> prices;
    payments->getItemPriceStr(StoreItem::LIVES, [&](const std::string& p) { prices.push_back(p); });
    buy(StoreItem::LIVES);
    // Price and failure are both there without a poll() or a delivered message. The empty text
    // means that no price is known, and the server is not asked for one in its place.
    EXPECT_EQ(prices, (std::vector<std::string>{""}));
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(room->sent.empty());
}

TEST_F(DevicePurchases, DisplayPricesAreTheStoresOwnText) {
    join();
    // Only the outer spaces are trimmed from the first price and its currency sign stays. "Free"
    // contains no digit and is answered with an empty text. The hammer is left out on purpose: the
    // store reports an error for it, so the list ends with two entries for three requests.
    store->prices = {{"itemlives", " 0,89 € "}, {"itemgatekeys", "Free"}};
    std::vector<std::string> got;
    payments->getItemPriceStr(StoreItem::LIVES, [&](const std::string& p) { got.push_back(p); });
    poll();
    payments->getItemPriceStr(StoreItem::KEYS, [&](const std::string& p) { got.push_back(p); });
    poll();
    payments->getItemPriceStr(StoreItem::POWERUP_HAMMER, [&](const std::string& p) { got.push_back(p); });
    poll();
    EXPECT_EQ(got, (std::vector<std::string>{"0,89 €", ""})) << "a product-information error answers nothing";
    EXPECT_EQ(store->productAsks.back(), (std::vector<std::string>{"itempoweruphammer"}));
}

TEST(StorePriceText, CleaningKeepsDigitsAndSeparatorsFromTheFirstDigit) {
    // Everything before the first digit goes, separators included, so ".,5" gives "5"; after it,
    // digits, points, commas and apostrophes stay. Without a digit there is no place to cut, so
    // "'." keeps its separators, while "Free" has none and comes out empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"US$ 1.99", "1.99"}, {"0,89 €", "0,89"}, {"CHF 1'000.00", "1'000.00"}, {"1.234,56 kr", "1.234,56"},
        {"Free", ""}, {"", ""}, {".,5", "5"}, {"'.", "'."},
    };
    for (const auto& [text, clean] : cases) EXPECT_EQ(MobileGetPriceHelper::cleanPrice(text), clean) << text;
    // With true, the price sits two levels deep: the value under "details" is itself JSON written
    // as text and has to be parsed again. With false, the product id maps straight to the price.
    // If either level does not fit, there is no price rather than an empty one.
    EXPECT_EQ(MobileGetPriceHelper::priceOf(R"({"details": {"itemlives": "{\"price\": \"$0.99\"}"}})", "itemlives", true),
              "$0.99");
    EXPECT_EQ(MobileGetPriceHelper::priceOf(R"({"itemlives": "$0.99"})", "itemlives", false), "$0.99");
    EXPECT_EQ(MobileGetPriceHelper::priceOf(R"({"details": {"itemlives": "not json"}})", "itemlives", true),
              std::nullopt);
    EXPECT_EQ(MobileGetPriceHelper::priceOf("[]", "itemlives", true), std::nullopt);
}

} // namespace
