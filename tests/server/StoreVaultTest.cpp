// The game server's store: prices, the payment vault that credits a store-signed receipt once, "updateItem" and
// "forceItem" granting only what the vault credited, the insights' payments and the analytics collector; and the
// game's device payments against it over the network.
#include "AccountStore.h"
#include "ClientFixture.h"
#include "GameServer.h"
#include "PaymentVault.h"
#include "ServerRequests.h"
#include "StorePurchases.h"

#include "Main.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "platform/core/Md5.h"
#include "platform/native/StoreScripted.h"
#include "protocol/Messages.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace zarrow;
using platform::GameMessage;
using platform::StoreScripted;
using protocol::NamedText;
using protocol::ValidateReceipt;
using protocol::ValidateReceiptAck;

namespace {

// Tests the payment vault at two levels, with purchases signed by a key pair made for each test.
// The Vault fixture hands requests straight to ServerRequests::answer: a signed record becomes a
// ValidateReceipt, validation leaves a credit, and updateItem or forceItem has to spend that
// credit before the stock grows. StoreOnline takes the same path through a started GameServer,
// with the game's own payments and a scripted store whose queue outlives the game. Its last test
// uses that server's HTTP endpoints for analytics and insights instead.
server::PaymentVault::PublicKey keyOf(const std::string& hex) {
    server::PaymentVault::PublicKey key{};
    // Two hex digits make one byte: k = 1 reads characters 2 and 3, so "0a" there gives 10. The
    // text must hold two digits for each byte of the key.
    for (size_t k = 0; k < key.size(); ++k) key[k] = static_cast<uint8_t>(std::stoi(hex.substr(k * 2, 2), nullptr, 16));
    return key;
}

// The vault's request for a store record, as the device payments make it.
ValidateReceipt receiptOf(const std::string& record) {
    const auto r = platform::ObjectValue::parse(record);
    if (r["receiptType"] == "AppStore") return {"ios", {{"transactionReceipt", r["receipt"].get<std::string>()}}};
    // The signed data comes first and the signature last; the refusal test relies on this order
    // when it edits arguments[0] and pops the last argument.
    return {"googleplayv2",
            {{"inapp_signed_data", r["receipt"]["signedData"].get<std::string>()},
             {"inapp_signature", r["receipt"]["signature"].get<std::string>()}}};
}

// Calls the request handler in-process, with no socket. What one request leaves for the next lives
// in the store and the vault, since ask builds a new Context each time.
class Vault : public ::testing::Test {
protected:
    ~Vault() override { platform::ResetRegistry::resetAll(); }

    std::string player(const std::string& name) {
        std::string id;
        store.registerUser(name, "password-" + name, id);
        return id;
    }
    GameMessage ask(const std::string& user, const GameMessage& request) {
        server::ServerRequests::Context context{store, books, offers, user, nullptr, &vault};
        // Dereferences the optional reply, so ask is only for requests that get one. A request
        // that may go unanswered needs a Context of its own, as in the price test.
        return *server::ServerRequests::answer(context, request);
    }
    ValidateReceiptAck validate(const std::string& user, const ValidateReceipt& receipt) {
        return protocol::read<ValidateReceiptAck>(ask(user, protocol::write(receipt)));
    }
    int32_t hammers(const std::string& user) { return *store.account(user).stock("hammer"); }
    // The acknowledgement only shows that the request was answered: it comes back without a credit
    // too, so a test has to compare the stock to know whether anything was granted.
    void update(const std::string& user, const std::string& item) {
        EXPECT_EQ(ask(user, protocol::write(protocol::UpdateItem{item})).type(), "updateItemAck");
    }

    // Has to stay above vault, whose initialiser reads publicKey: members are initialised in the
    // order of their declaration.
    StoreScripted::Keys keys = StoreScripted::makeKeys();
    server::AccountStore store{std::filesystem::path()};
    std::map<std::string, int32_t> books = server::defaultBooks();
    const server::ServerOffers& offers = server::ServerOffers::builtIn();
    server::PaymentVault vault{keyOf(keys.publicKey)};
};

TEST_F(Vault, AReceiptIsCreditedOnceAndGrantedOnceOnlyThroughTheVault) {
    const std::string me = player("me");
    const int32_t before = hammers(me);
    update(me, "powerupHammer");
    EXPECT_EQ(hammers(me), before) << "no credit, no grant: the client's word is not enough";

    // The store's product id is "itempoweruphammer", the game's item "powerupHammer"; the credit
    // left by the first is spent by requests that name the second.
    const ValidateReceipt receipt =
        receiptOf(StoreScripted::signedPurchase(keys.secretKey, "itempoweruphammer", "GPA.1"));
    EXPECT_EQ(validate(me, receipt).result, (std::vector<NamedText>{{"success", "true"}}));
    EXPECT_EQ(validate(me, receipt).result, (std::vector<NamedText>{{"success", "true"}}))
        << "validated again before it was taken (a cut before the acknowledgement): the same credit";
    // Two validations, one credit: the count would be 2 if each accepted receipt added its own.
    EXPECT_EQ(server::PaymentVault::credits(store.database(), me), 1u);
    update(me, "powerupHammer");
    EXPECT_EQ(hammers(me), before + server::StorePurchases::BOOSTER_UNITS);
    // Neither a further updateItem nor a forceItem naming the spent order finds a credit, so the
    // stock stays one grant above where it began.
    update(me, "powerupHammer");
    ask(me, protocol::write(protocol::ForceItem{"powerupHammer", "GPA.1"}));
    EXPECT_EQ(hammers(me), before + server::StorePurchases::BOOSTER_UNITS) << "a credit is spent once";

    // Once the credit is spent, the receipt that was accepted twice above turns into a duplicate,
    // reported under its order id in a result list.
    EXPECT_EQ(validate(me, receipt).result,
              (std::vector<NamedText>{{"success", "false"}, {"GPA.1", "duplicate transaction"}}));
    const std::string other = player("other");
    EXPECT_EQ(validate(other, receipt).result,
              (std::vector<NamedText>{{"success", "false"}, {"GPA.1", "duplicate transaction"}}))
        << "another player presenting the same receipt";
    // The same order id arriving as an App Store receipt is a duplicate as well, but this
    // provider's answer is a failed acknowledgement with a message, not a result list.
    const auto ios = validate(me, receiptOf(StoreScripted::signedPurchase(keys.secretKey, "itempoweruphammer", "GPA.1",
                                                                          "AppStore")));
    EXPECT_TRUE(ios.failed);
    EXPECT_EQ(ios.message, "Duplicate, transaction");
}

TEST_F(Vault, ForcedItemsTakeTheNamedCreditOrTheOldest) {
    const std::string me = player("me");
    for (const char* order : {"GPA.a", "GPA.b"})
        ASSERT_FALSE(validate(me, receiptOf(StoreScripted::signedPurchase(keys.secretKey, "itemlives", order))).failed);
    ask(me, protocol::write(protocol::ForceItem{"lives", "GPA.b"}));
    // The second request names an order that is already spent. It must not fall back to GPA.a,
    // which the next check still expects to find.
    ask(me, protocol::write(protocol::ForceItem{"lives", "GPA.b"}));
    // nullopt names no order, so any waiting credit for the item will do; with GPA.b gone that is
    // GPA.a. The call also spends it, which is why the same call below returns nullopt.
    EXPECT_EQ(server::PaymentVault::takeCredit(store.database(), me, "lives", std::nullopt), "GPA.a")
        << "the forced order was taken, once; the other still waits";
    ask(me, protocol::write(protocol::ForceItem{"powerupHammer", ""}));
    EXPECT_EQ(server::PaymentVault::takeCredit(store.database(), me, "lives", std::nullopt), std::nullopt);
}

TEST_F(Vault, ReceiptsTheStoreDidNotSignAreRefused) {
    const std::string me = player("me");
    const StoreScripted::Keys stranger = StoreScripted::makeKeys();
    const std::string good = StoreScripted::signedPurchase(keys.secretKey, "itemlives", "GPA.7");
    ValidateReceipt changed = receiptOf(good);
    // Swaps the 9 characters of "itemlives" for another product and keeps the old signature, which
    // no longer fits the changed data.
    changed.arguments[0].value.replace(changed.arguments[0].value.find("itemlives"), 9, "itemgatekeys");
    ValidateReceipt noSignature = receiptOf(good);
    noSignature.arguments.pop_back();
    // Each receipt is paired with the message it must be refused with. The last two are signed
    // with the right key, so their refusal comes from the contents: a product the store does not
    // have, and an empty order id.
    const std::vector<std::pair<ValidateReceipt, std::string>> cases = {
        {receiptOf(StoreScripted::signedPurchase(stranger.secretKey, "itemlives", "GPA.7")), "Invalid receipt signature"},
        {receiptOf(StoreScripted::signedPurchase("", "itemlives", "GPA.7")), "Invalid receipt signature"},
        {changed, "Invalid receipt signature"},
        {noSignature, "Receipt without its signed data"},
        {{"ios", {{"transactionReceipt", "not json"}}}, "Receipt without its signed data"},
        {{"otherstore", {}}, "Unknown provider"},
        {receiptOf(StoreScripted::signedPurchase(keys.secretKey, "itemnothing", "GPA.8")), "Unknown product"},
        {receiptOf(StoreScripted::signedPurchase(keys.secretKey, "itemlives", "")), "Purchase data without its order or product"},
    };
    for (const auto& [receipt, message] : cases) {
        const ValidateReceiptAck ack = validate(me, receipt);
        EXPECT_TRUE(ack.failed) << message;
        EXPECT_EQ(ack.message, message);
    }
    // The refusals must leave nothing behind either, since a leftover credit could be spent by a
    // later updateItem.
    EXPECT_EQ(server::PaymentVault::credits(store.database(), me), 0u);

    // The vault argument is left out here. The receipt sent is the correctly signed one, so its
    // contents give no reason for the refusal.
    server::ServerRequests::Context keyless{store, books, offers, me, nullptr};
    const auto ack = protocol::read<ValidateReceiptAck>(
        *server::ServerRequests::answer(keyless, protocol::write(receiptOf(good))));
    EXPECT_TRUE(ack.failed) << "a server without the store's key takes no receipt";
}

TEST_F(Vault, PricesAreTheServersInCentsForTheItemAsked) {
    const std::string me = player("me");
    const auto price = [&](const std::string& item) {
        return protocol::read<protocol::GetPriceAck>(ask(me, protocol::write(protocol::GetPrice{item, "Android"})));
    };
    EXPECT_EQ(price("lives"), (protocol::GetPriceAck{99, "lives"}));
    EXPECT_EQ(price("powerupPavina").cents, 199);
    // Built by hand because no reply is expected here, and ask would dereference an empty
    // optional.
    server::ServerRequests::Context context{store, books, offers, me, nullptr, &vault};
    EXPECT_EQ(server::ServerRequests::answer(context, protocol::write(protocol::GetPrice{"nothing", "Android"})),
              std::nullopt)
        << "an item the store does not sell has no price";
}

TEST(VaultKey, AKeyFileIsSixtyFourHexDigits) {
    TempDataDirectory dir;
    const auto write = [&](const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Each call overwrites the same file.
        std::ofstream(dir.path() / "key") << text;
        return dir.path() / "key";
    };
    const StoreScripted::Keys keys = StoreScripted::makeKeys();
    // The newline after the digits is accepted and is not part of the key.
    EXPECT_EQ(server::PaymentVault::readKeyFile(write(keys.publicKey + "\n")), keyOf(keys.publicKey));
    // Three ways to be wrong: too short, two digits too long, and the right length with a letter
    // that is not hex. A missing file, tried below, throws the same type.
    for (const std::string& bad : {std::string("abc"), keys.publicKey + "00", std::string(64, 'g')})
        EXPECT_THROW(server::PaymentVault::readKeyFile(write(bad)), std::runtime_error) << bad;
    EXPECT_THROW(server::PaymentVault::readKeyFile(dir.path() / "none"), std::runtime_error);
}

// ---- over the network ----

class StoreOnline : public ClientFixture {
protected:
    StoreOnline() : keys(StoreScripted::makeKeys()), peer(options()) {
        // The vault's round trips take real time; game time racing ahead would end a synchronisation first.
        timeFollowsWall = true;
        peer.start();
        pointAt(peer.backendUrl(), peer.roomUrl(), peer.fileStoreUrl());
        // The store is put in place before startGame, so it is already there when the game sets up
        // its payments.
        installStore();
        startGame(nullptr, &Main::createMobilePayments);
    }
    ~StoreOnline() override { peer.stop(); }

    // Called while peer is being constructed, so it may use only members declared above peer. The
    // vault key and the analytics secret go in as files, the environment key as a plain value.
    server::GameServer::Options options() {
        std::ofstream(files.path() / "vault.key") << keys.publicKey << "\n";
        std::ofstream(files.path() / "analytics.secret") << "collector-secret\n";
        server::GameServer::Options o;
        o.vaultKeyFile = files.path() / "vault.key";
        o.analyticsKey = "env-key";
        o.analyticsSecretFile = files.path() / "analytics.secret";
        return o;
    }
    // The device's store, its queue kept in the data folder as a real store keeps it past the game's end.
    void installStore() {
        auto owned = std::make_unique<StoreScripted>(keys.secretKey, files.path() / "store-queue");
        // Ownership passes to StoreExtension in the next line; this pointer only borrows the store
        // and has to be set again whenever another one is installed.
        store = owned.get();
        platform::StoreExtension::install(std::move(owned));
    }
    // Frames, the store's events among them, as the game's loop runs them.
    bool until(const std::function<bool()>& done, double seconds = 10) {
        // The store is polled before the condition is tested, so done already sees what this
        // frame's events changed.
        return runUntil([&] {
            platform::StoreExtension::i().poll();
            return done();
        }, seconds);
    }
    // payments() may still be null after synchronising, so buyItem has to wait for this.
    bool joined() {
        return until([&] { return facade->payments() != nullptr; });
    }
    // Reads the server's account rather than the game's own count, so a change here proves that
    // the server made the grant.
    int32_t hammers() { return *peer.accountOfUser(userName())->stock("hammer"); }

    // keys and files stand before peer because options() uses both to write the key file that peer
    // is given.
    StoreScripted::Keys keys;
    TempDataDirectory files;
    server::GameServer peer;
    StoreScripted* store = nullptr;
};

TEST_F(StoreOnline, ABoughtHammerIsGrantedOnceAndNoStoreGrantsNothing) {
    ASSERT_EQ(synchronise(), "ok");
    ASSERT_TRUE(joined());
    const int32_t before = hammers();
    int completes = 0, failures = 0;
    facade->payments()->buyItem(StoreItem::POWERUP_HAMMER, [&] { ++completes; }, [&] { ++failures; });
    ASSERT_EQ(store->queue().size(), 1u);
    // A copy, since the queue is empty once the purchase completes and the same record is
    // delivered again further down.
    const std::string record = store->queue()[0];
    // Waits for either outcome, so a failed purchase shows up in the next check instead of running
    // into the time limit.
    ASSERT_TRUE(until([&] { return completes + failures > 0; }));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(hammers(), before + server::StorePurchases::BOOSTER_UNITS);
    EXPECT_TRUE(store->queue().empty()) << "consumed once the server took it";
    EXPECT_TRUE(errors.empty());

    // The store's record delivered again (a store that redelivers) is a duplicate: nothing more.
    store->deliverPurchase(record);
    // The first removal is the completed purchase, the second the redelivered record; waiting for
    // 2 makes sure the duplicate has been dealt with before the stock is compared.
    ASSERT_TRUE(until([&] { return store->removed.size() == 2; })) << "the vault's duplicate leaves the store again";
    EXPECT_EQ(hammers(), before + server::StorePurchases::BOOSTER_UNITS);

    // Without a store a purchase fails at once and grants nothing.
    store->supported = false;
    completes = failures = 0;
    facade->payments()->buyItem(StoreItem::POWERUP_HAMMER, [&] { ++completes; }, [&] { ++failures; });
    // Checked with no frames run in between, so the failure callback has to come from within
    // buyItem itself.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(hammers(), before + server::StorePurchases::BOOSTER_UNITS);
}

TEST_F(StoreOnline, APurchaseCutBeforeItsAcknowledgementIsCreditedOnceAtTheNextStart) {
    ASSERT_EQ(synchronise(), "ok");
    ASSERT_TRUE(joined());
    const int32_t before = hammers();
    // The fault sits on updateItem, the message that spends a credit, so the connection drops
    // before the hammers are granted.
    peer.testSwitch().set("updateItem", server::Fault::CutBeforeApply);
    int completes = 0;
    facade->payments()->buyItem(StoreItem::POWERUP_HAMMER, [&] { ++completes; });
    // Both conditions matter: the store has made the purchase and the game has lost its
    // connection, so the cut has really happened when the stock is read.
    ASSERT_TRUE(until([&] { return store->purchases.size() == 1 && !facade->connected(); }));
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(hammers(), before);
    ASSERT_EQ(store->queue().size(), 1u) << "the store keeps what the server did not take";

    // The game ends (nothing holds its facade, the payments go with it); at its next start the store delivers the
    // purchase again.
    services->setPlayerIO(nullptr);
    // The old game goes before its store does, and the new store is installed before the next game
    // starts.
    facade.reset();
    platform::StoreExtension::install(nullptr);
    installStore();
    // This is a new store object on the same queue file, so the one record in it was left by the
    // purchase before the restart.
    ASSERT_EQ(store->queue().size(), 1u);
    startGame(nullptr, &Main::createMobilePayments);
    ASSERT_EQ(synchronise(), "ok");
    ASSERT_TRUE(until([&] { return store->queue().empty(); }));
    EXPECT_EQ(hammers(), before + server::StorePurchases::BOOSTER_UNITS);
    // The callback was handed to the game that ended; the redelivered purchase adds the hammers
    // without calling it.
    EXPECT_EQ(completes, 0);
}

TEST_F(StoreOnline, TheCollectorKeepsSignedBatchesAndTheInsightsTheirPayments) {
    httplib::Client http(peer.backendUrl());
    const std::string body = R"({"eventList": [{"eventName": "missionCompleted"}]})";
    // The hash covers the body followed directly by the secret, without the newline that ends the
    // secret's file.
    const std::string hash = platform::Md5::hex(body + "collector-secret");
    EXPECT_EQ(http.Post("/analytics/env-key/bulk/hash/" + hash, body, "application/json")->status, 200);
    // A hash made without the secret is refused, and so, below, is the right hash sent under
    // another environment key.
    EXPECT_EQ(http.Post("/analytics/env-key/bulk/hash/" + platform::Md5::hex(body), body, "application/json")->status,
              403);
    EXPECT_EQ(http.Post("/analytics/other/bulk/hash/" + hash, body, "application/json")->status, 403);
    // Correctly signed but without an "eventList", so the answer is 400 for the contents and not
    // 403 for the hash.
    const std::string notBatch = R"({"events": 1})";
    EXPECT_EQ(http.Post("/analytics/env-key/bulk/hash/" + platform::Md5::hex(notBatch + "collector-secret"), notBatch,
                        "application/json")
                  ->status,
              400);
    const auto batches = peer.analyticsBatches();
    // Of the four posts only the accepted one is kept, with its body unchanged.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].environmentKey, "env-key");
    EXPECT_EQ(batches[0].body, body);

    const auto [user, token] = peer.testSession("payer");
    const httplib::Headers auth = {{"Authorization", "Bearer " + token}};
    EXPECT_EQ(http.Post("/insights/payments", auth, R"({"currency": "USD", "amount": 199})", "application/json")->status,
              201);
    // A two-letter currency and, below, a fractional amount are both refused with 400: amounts are
    // whole cents, so 199 stands for 1.99.
    EXPECT_EQ(http.Post("/insights/payments", auth, R"({"currency": "US", "amount": 199})", "application/json")->status,
              400);
    EXPECT_EQ(http.Post("/insights/payments", auth, R"({"currency": "USD", "amount": 1.5})", "application/json")->status,
              400);
    // A well-formed payment without the Authorization header gets 401 and is not recorded.
    EXPECT_EQ(http.Post("/insights/payments", R"({"currency": "USD", "amount": 1})", "application/json")->status, 401);
    const auto payments = peer.insightPayments();
    ASSERT_EQ(payments.size(), 1u);
    // The body names no user; the payment is booked to the one whose session token came with it.
    EXPECT_EQ(payments[0].userId, user);
    EXPECT_EQ(payments[0].currency, "USD");
    EXPECT_EQ(payments[0].cents, 199);
}

} // namespace
