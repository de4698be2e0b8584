/*
 * Opens the shop screen on scripted offers, prices and purchases, and checks what it shows, buys
 * and reports. A test fills the fields of ShopLogic first and then calls open(), which displays a
 * shop type and steps frames while the offers and prices are answered. Taps and direct calls on
 * the shop's slots go to the scripted store, and the purchase stays undecided until the test calls
 * complete() or fail(). The shop is held behind static functions of ShopScreen, so the tests fetch
 * it again through current() after a step that may have closed it. The booster texts and the item
 * registration are checked first, without the fixture.
 */
#include "ScreensFixture.h"
#include "support/AnalyticsProbe.h"

#include "AccoladesHandler.h"
#include "ContextRestoreHelper.h"
#include "SecondEvent.h"
#include "ui/DualScreenHelper.h"
#include "ui/Shop/ShopItem.h"
#include "ui/Shop/ShopOffers.h"
#include "ui/ShopScreen.h"
#include "ui/StackScreens.h"

namespace zarrow::test {
namespace {

using platform::ObjectValue;

// The ids derive from the key: offer("b") has the event ID "ev_b", the Android item "b.android"
// and the Facebook item "b". The Facebook item has to stay at index 1, because the registration
// test erases that index to get an offer with no web item.
ObjectValue offer(const std::string& key, ObjectValue boosters = ObjectValue::array(), const std::string& description = "",
                  const std::string& bundle = "") {
    return {{"offer", key},
            {"eventID", "ev_" + key},
            {"title", ""},
            {"description", description},
            {"descount", "20%"},
            {"image", ""},
            {"price", 199},
            {"boosters", std::move(boosters)},
            {"items", ObjectValue::array({{{"platform", "Android"}, {"id", key + ".android"}, {"title", ""}, {"description", ""}},
                                          {{"platform", "Facebook"}, {"id", key}, {"title", ""}, {"description", ""}}})},
            {"bundleID", bundle}};
}
ObjectValue booster(const std::string& image, const std::string& units, const std::string& description) {
    return {{"image", image}, {"units", units}, {"description", description}};
}

// A store whose price answers wait for the test.
class HeldPrices : public ScriptedPayments {
public:
    // Holds the unanswered requests. A test moves a callback out and clears the list before
    // calling it, because the call may add the next request to this same list.
    std::vector<std::function<void(const std::string&)>> answers;
    // Notes the id and returns without calling back, so the shop goes on waiting until the test
    // runs the stored callback.
    void getItemPriceStr(const StoreItem& item, std::function<void(const std::string&)> callback) override {
        priceAsks.push_back(item.id());
        answers.push_back(std::move(callback));
    }
};

class ShopLogic : public ScreensLogic {
public:
    // When false, getShopItems() keeps the callback in pending instead of calling it, so that a
    // test can answer late, even after the shop has closed.
    bool answer = true;
    std::string image;
    ObjectValue offers = ObjectValue::array();
    std::vector<std::string> asked;
    ShopItemsCallback pending;
    int statsReads = 0;
    // Each request is recorded as the type and the platform with a space between, for example
    // "shop_tree_bundles Android", so one comparison covers both arguments.
    void getShopItems(const std::string& type, const std::string& platform, ShopItemsCallback callback) override {
        asked.push_back(type + " " + platform);
        if (answer) callback(image, offers);
        else pending = std::move(callback);
    }
    void getStats(const std::string&, StatsCallback callback, LogicOptions) override {
        ++statsReads;
        // The lives stay as they are: only what the test sets changes the stocks.
        const int32_t hearts = Zarrow::i().totalLifes();
        // The read has been counted above even if the caller passed no callback. The lives go back
        // with the value they already had, so this answer cannot look like a delivered purchase.
        if (callback) callback(StatsVO(1, "pellanland", 0, 30, hearts, 0, 1200, 0, 0, 0, false, 0, 88, "", 0, {}));
    }
};

class ShopTest : public ScreensFixture {
protected:
    // The base set-up runs first because m_root and m_monitor are used right after it. The central
    // object is then given the ShopLogic, so that the shop's requests reach the fields the tests
    // set. The monitor goes online because display() refuses to open a shop without a network.
    void SetUp() override {
        ScreensFixture::SetUp();
        Zarrow::i().init(m_root, m_logic, nullptr);
        m_monitor->online = true;
    }
    // The result is null if the shop has closed again within the stepped time, so a test that uses
    // the pointer asserts it first. A refused display() is recorded as a failure but does not stop
    // the test.
    ShopScreen* open(const std::string& type, double seconds = 1) {
        EXPECT_TRUE(ShopScreen::display(type));
        runFor(seconds);
        return ShopScreen::current();
    }
    // Gives null while no shop is open or its helper does not exist yet, so it can be called at
    // any moment; a caller that dereferences the result needs a shop that has been built.
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) {
        auto* screen = ShopScreen::current();
        return screen && screen->helper() ? screen->helper()->get(path) : nullptr;
    }
    std::shared_ptr<ShopLogic> m_logic = std::make_shared<ShopLogic>();
};

// Both description keys resolve to "Description booster" here, so only the units tell the lines
// apart: 5 for the hammer, 6 for the machine. Captions has one entry per booster in every case,
// and the entries are empty when the lines are joined into the description instead.
TEST(ShopBoosterTextsTest, LinesCaptionsAndTheJoinedDescription) {
    const ObjectValue hammers = booster("hammer", "5", "booster.hammer"), machines = booster("pavinaMachine", "6", "booster.machine");
    struct Case {
        const char* what;
        ObjectValue offer;
        std::vector<std::string> captions;
        std::string description;
    };
    // In the third case the hammer lacks units and the second booster lacks a key, so only the
    // machine's line is left and no " + " is written around the skipped ones. In the six-booster
    // case the last line alone has 6, which shows that the end of the list is reached.
    const std::vector<Case> cases = {
        {"no description key: the lines joined, no captions", offer("a", {hammers, machines}),
         {"", ""}, "5 Description booster + 6 Description booster"},
        {"a description key: its text, a caption per booster", offer("a", {hammers, machines}, "offer.text"),
         {"5 Description booster", "6 Description booster"}, "Description"},
        {"empty units or key add no line", offer("a", {booster("hammer", "", "booster.hammer"), booster("", "3", ""), machines}),
         {"", "", ""}, "6 Description booster"},
        {"six boosters: six lines", offer("a", ObjectValue::array({hammers, hammers, hammers, hammers, hammers, machines})),
         {"", "", "", "", "", ""},
         "5 Description booster + 5 Description booster + 5 Description booster + 5 Description booster + 5 Description booster + 6 Description booster"},
        {"no boosters and no key: empty", offer("a"), {}, ""},
    };
    for (const Case& c : cases) {
        const ShopBoosterTexts texts = shopBoosterTexts(c.offer);
        EXPECT_EQ(texts.captions, c.captions) << c.what;
        EXPECT_EQ(texts.description, c.description) << c.what;
    }
}

// The registry is shared by the whole process, so it is emptied before the test, to keep out
// earlier items, and again at the end.
TEST(ShopItemsRegistratorTest, WebItemsInOrderAndTheDeviceItemRegistered) {
    StoreItem::resetRegistryForTests();
    ObjectValue noWeb = offer("c");
    // Takes out the Facebook entry and leaves "c.android". The offer then yields no web item, and
    // the expected list closes up to "a", "b" with no gap for it.
    noWeb["items"].erase(1);
    const ObjectValue offers = ObjectValue::array({offer("a"), noWeb, offer("b")});
    ShopItemsRegistrator::registerShopItems(offers);
    std::vector<std::string> ids;
    for (const StoreItem& item : ShopItemsRegistrator::getStoreItems(offers)) ids.push_back(item.id());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));
    // The lookup goes by the web id "b" and returns the device's item, whose own id is
    // "b.android". The assertion protects the dereference that follows.
    ASSERT_NE(StoreItem::findStoreItemMobile("b", false), nullptr);
    EXPECT_EQ(StoreItem::findStoreItemMobile("b", false)->id(), "b.android");
    // A value that is not an array gives an empty list and no error.
    EXPECT_TRUE(ShopItemsRegistrator::getStoreItems(ObjectValue("not a list")).empty());
    StoreItem::resetRegistryForTests();
}

TEST_F(ShopTest, PricesAreAskedLastFirstOneAtATimeAndTheShopWaitsForThem) {
    auto held = std::make_shared<HeldPrices>();
    // The payments are replaced before open(), because the shop asks for prices as soon as it has
    // the offers.
    m_logic->otherPayments = held;
    m_logic->offers = ObjectValue::array({offer("first"), offer("second"), offer("third")});
    open(ShopScreen::SHOP_THREE_BUNDLES);
    EXPECT_EQ(m_logic->asked, std::vector<std::string>{"shop_tree_bundles Android"});
    // The prices are answered in the order they are asked: "3" goes to the third offer, "2" to the
    // second and "1" to the first. After each answer exactly one new request must be waiting, up
    // to the last.
    for (const char* price : {"3", "2", "1"}) {
        ASSERT_FALSE(held->answers.empty());
        EXPECT_EQ(held->answers.size(), 1u) << "one request at a time";
        // The layout already exists while prices are missing, but it has no parent, so it is not
        // on the stage yet.
        EXPECT_EQ(ShopScreen::current()->layout()->parent(), nullptr) << "not built before every price";
        auto answer = std::move(held->answers.back());
        held->answers.clear();
        answer(price);
    }
    EXPECT_EQ(held->priceAsks, (std::vector<std::string>{"third", "second", "first"}));
    runFor(0.5);
    ASSERT_NE(ShopScreen::current(), nullptr);
    EXPECT_TRUE(ShopScreen::current()->shown());
    // The offer itself says 199, so a "1" on the label can only be the store's answer, and it
    // shows that the last answer reached the first slot.
    EXPECT_EQ(textOf(part("storeItem1.shopBtn.amount_label.text_efct")), "1") << "the store's own price text";
    EXPECT_EQ(textOf(part("storeItem3.shopBtn.amount_label.text_efct")), "3");
    EXPECT_EQ(textOf(part("storeItem2.offAmount_label.text_efct")), "20%");
}

TEST_F(ShopTest, MoreOffersThanSlotsShowsTheSlotsAndASecondDisplayChangesNothing) {
    m_logic->offers = ObjectValue::array({offer("a"), offer("b"), offer("c")});
    // This shop type has one slot for the three offers; the other two get no slot.
    ShopScreen* shop = open(ShopScreen::SHOP_WHALE_OFFER);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->slots().size(), 1u);
    EXPECT_EQ(textOf(part("skitterbyText_label.text_efct")), "Dialog skitterby");
    // display() returns true when a shop is already open, even one of another type. The open shop,
    // its type and the single recorded request all stay as they were.
    EXPECT_TRUE(ShopScreen::display(ShopScreen::SHOP_THREE_BUNDLES));
    EXPECT_EQ(ShopScreen::current(), shop);
    EXPECT_EQ(ShopScreen::Type(), ShopScreen::SHOP_WHALE_OFFER);
    EXPECT_EQ(m_logic->asked.size(), 1u);
}

TEST_F(ShopTest, WithoutTheServerOrTheNetworkItOpensNothing) {
    m_logic->online = false;
    EXPECT_FALSE(ShopScreen::display(ShopScreen::SHOP_THREE_BUNDLES));
    // The server is put back before the network is taken away, so the second refusal can come only
    // from the monitor.
    m_logic->online = true;
    m_monitor->online = false;
    EXPECT_FALSE(ShopScreen::display(ShopScreen::SHOP_THREE_BUNDLES));
    EXPECT_FALSE(ShopScreen::isDisplaying());
}

TEST_F(ShopTest, NoOffersOrNoPricesWithinTheWaitCloseWithTheConnectionNotice) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The cases run in order on one fixture, so each arrangement also undoes the one before: the
    // second lets the offers come again, and the third removes the payments that never answer.
    const std::vector<Case> cases = {
        {"no offers", [this] { m_logic->answer = false; }},
        {"no price", [this] {
             m_logic->answer = true;
             m_logic->otherPayments = std::make_shared<HeldPrices>();
         }},
        {"a sale picture outside the content folder", [this] {
             m_logic->otherPayments = nullptr;
             m_logic->image = "/../../etc/passwd";
         }},
    };
    m_logic->offers = ObjectValue::array({offer("a")});
    for (const Case& c : cases) {
        c.arrange();
        open(ShopScreen::SHOP_THREE_BUNDLES);
        // Steps one second past the full wait, on top of the second already spent in open(), so
        // the limit has passed whichever step the shop was stuck in.
        runFor(ShopScreen::WAIT + 1);
        EXPECT_FALSE(ShopScreen::isDisplaying()) << c.what;
        ASSERT_NE(MessagePopup::current(), nullptr) << c.what;
        EXPECT_EQ(MessagePopup::current()->text(), "Connect Fail to Server.") << c.what;
        // The notice is removed so that the next case cannot pass on the popup left by this one.
        MessagePopup::disposeAll();
        // Only the case without offers leaves a callback here. It is called after the shop has
        // closed and then cleared, so the later cases do not call it again.
        if (m_logic->pending) {
            m_logic->pending("", m_logic->offers);
            m_logic->pending = nullptr;
            EXPECT_EQ(ShopScreen::current(), nullptr) << "an answer after the close builds nothing";
        }
    }
}

TEST_F(ShopTest, ABoughtOfferRereadsTheStocksAndItsOKClosesTheShop) {
    m_logic->offers = ObjectValue::array({offer("a", {booster("hammer", "5", "booster.hammer")})});
    // Starts a countdown that the completed purchase has to end, which is seen below as the change
    // from 300 to -1.
    Zarrow::i().setTimeAvailableOffer(300);
    open(ShopScreen::SHOP_LIMITED_TIME_OFFER2);
    ASSERT_NE(part("storeItem1.shopBtn"), nullptr);
    tap(*part("storeItem1.shopBtn"));
    EXPECT_EQ(m_logic->store->bought, std::vector<std::string>{"a"});
    auto popup = ShopScreen::current()->slots()[0]->confirmation();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text(), "Making Request...");
    // The stock changes before the store completes, so the first read after the purchase already
    // sees the hammers and the popup reports completion without a frame being stepped.
    m_logic->powerups["hammer"] = 5;
    m_logic->store->complete();
    EXPECT_GE(m_logic->powerupReads, 1);
    EXPECT_GE(m_logic->statsReads, 1) << "lives and keys are read too";
    EXPECT_EQ(popup->text(), "Operation Complete!");
    EXPECT_EQ(Zarrow::i().timeAvailableOffer(), -1);
    runFor(0.5);
    // The shop stays open behind the finished popup; closing the popup is what closes the shop.
    popup->close();
    runFor(1);
    EXPECT_FALSE(ShopScreen::isDisplaying());
}

TEST_F(ShopTest, ABigSpenderOfferCheckedOverSeveralReadsIsReportedOnceAndOtherShopsKeepTheOffer) {
    startAnalytics();
    m_logic->offers = ObjectValue::array({offer("w", {booster("hammer", "5", "booster.hammer")}, "", "bundle-1")});
    Zarrow::i().setTimeAvailableOffer(300);
    open(ShopScreen::SHOP_WHALE_OFFER);
    tap(*part("storeItem1.shopBtn"));
    m_logic->store->complete();
    // The hammers have not arrived yet, so the purchase is still being checked: at least three
    // reads fall within these 2.5 seconds. Once the stock is 5, the next read lets the popup
    // complete.
    runFor(2.5);
    EXPECT_GE(m_logic->powerupReads, 3) << "unchanged stocks are read again";
    m_logic->powerups["hammer"] = 5;
    runFor(1.5);
    EXPECT_EQ(ShopScreen::current()->slots()[0]->confirmation()->text(), "Operation Complete!");
    const auto names = analyticsEventNames();
    // The count is exact, because the repeated reads must not send the event again. Its product ID
    // is the offer's event ID, "ev_w", and not the store item "w".
    EXPECT_EQ(std::count(names.begin(), names.end(), "whaleOfferPurchased"), 1);
    EXPECT_EQ(lastAnalyticsEvent("whaleOfferPurchased")["eventParams"]["productID"], "ev_w");
    EXPECT_EQ(Zarrow::i().timeAvailableOffer(), 300) << "only the second limited-time offer ends its countdown";
}

TEST_F(ShopTest, BothVariantsOfASlotShowTheSameOffer) {
    m_logic->offers = ObjectValue::array({offer("a", {booster("hammer", "5", "booster.hammer")}, "offer.text")});
    ShopScreen* shop = open(ShopScreen::SHOP_STARTER_BUNDLE);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->helper()->dual());
    for (const char* path : {"storeItem1.description_label.text_efct", "storeItem1.imageDescription1_label.text_efct",
                             "storeItem1.shopBtn.amount_label.text_efct", "storeItem1.offAmount_label.text_efct"}) {
        // The second argument of get() picks the variant, 1 or 2. The texts are compared with each
        // other and not with fixed words, so a variant that was not filled like the other shows
        // up.
        EXPECT_EQ(textOf(shop->helper()->get(path, 1)), textOf(shop->helper()->get(path, 2))) << path;
    }
    // One booster stands against two picture places, so the check covers a place with a booster
    // and one without. It only requires both variants to agree.
    for (const char* path : {"storeItem1.image1", "storeItem1.image2"}) {
        EXPECT_EQ(shop->helper()->get(path, 1)->visible(), shop->helper()->get(path, 2)->visible()) << path;
    }
}

TEST_F(ShopTest, AFailedPurchaseLeavesTheShopOpenAndARepeatedBuyReplacesThePopup) {
    m_logic->offers = ObjectValue::array({offer("a")});
    open(ShopScreen::SHOP_THREE_BUNDLES);
    tap(*part("storeItem1.shopBtn"));
    auto first = ShopScreen::current()->slots()[0]->confirmation();
    // Buys again while the first purchase is unanswered. The slot makes a new popup and disposes
    // the old one, and the failure that follows must reach the new popup.
    ShopScreen::current()->slots()[0]->buy();
    auto second = ShopScreen::current()->slots()[0]->confirmation();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isDisposed());
    m_logic->store->fail();
    EXPECT_EQ(second->text(), "Operation Cancelled!");
    // After a failed purchase, closing the popup leaves the shop open, unlike after a completed
    // one.
    second->close();
    runFor(1);
    EXPECT_TRUE(ShopScreen::isDisplaying());
}

TEST_F(ShopTest, TheBackKeyWhileLoadingEndsItAndARestartForgetsTheShop) {
    m_logic->answer = false;
    open(ShopScreen::SHOP_THREE_BUNDLES);
    backKey();
    EXPECT_FALSE(ShopScreen::isDisplaying());
    // The offers arrive after the back key has ended the loading, and this late answer must not
    // bring a shop back.
    m_logic->pending("", ObjectValue::array({offer("a")}));
    EXPECT_EQ(ShopScreen::current(), nullptr);

    m_logic->answer = true;
    open(ShopScreen::SHOP_THREE_BUNDLES);
    ShopScreen::restoreShops();
    EXPECT_EQ(ShopScreen::Type(), "");
    EXPECT_FALSE(ShopScreen::isDisplaying());
}

TEST_F(ShopTest, ALimitedTimeShopWithItsSalePictureInBothOrientations) {
    m_logic->image = "/atlas/android_16_9/credits.png";
    // The first offer has two boosters and no description key, the second has one booster and a
    // key, so the pictures cover both ways of writing the texts.
    m_logic->offers = ObjectValue::array({offer("a", {booster("hammer", "5", "booster.hammer"), booster("movesPowerup", "3", "b")}),
                                          offer("b", {booster("timePowerup", "2", "booster.time")}, "offer.text")});
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, which the label shows as
    // 01:02:05.
    Zarrow::i().setTimeAvailableOffer(3725);
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        turn(portrait);
        ShopScreen* shop = open(ShopScreen::SHOP_LIMITED_TIME_OFFER2, 2);
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->shown());
        EXPECT_EQ(textOf(part("saleEndsText.text_efct")), "SALE");
        EXPECT_EQ(textOf(part("saleEndsTime_label.text_efct")), "") << "written at the first tick";
        // The tick is sent by hand through the controller, so the label changes at this point and
        // not at some frame during open().
        SecondEvent tick(SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER);
        BasicController::getInstance().dispatchEvent(tick);
        EXPECT_EQ(textOf(part("saleEndsTime_label.text_efct")), "01:02:05");
        expectMatchesAppGolden(render(), std::string("shop_limited_time_offer_") + (portrait ? "portrait" : "landscape"));
        // The shop has to be closed before the next turn, since display() would otherwise keep the
        // landscape one instead of building a new one.
        backKey();
        runFor(0.5);
        EXPECT_FALSE(ShopScreen::isDisplaying());
    }
}

} // namespace
} // namespace zarrow::test
