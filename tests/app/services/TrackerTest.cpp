/*
 * Calls the tracker as the game would and reads back the analytics events and attribution calls
 * that come out, then checks the payload classes and helpers behind them directly. Mission ids are
 * derived from shared state: the book's initial level plus the level's index. Tests that expect an
 * id therefore set the initial level first, and playLevel() puts a level in place where the
 * tracker needs a running one. The helpers at the end cover rounding, unreadable receipts and
 * launch parameters.
 */
#include "support/AnalyticsProbe.h"
#include "support/AppFixture.h"
#include "support/NativeScripted.h"
#include "support/ZarrowTestAccess.h"

#include "ZarrowLevel.h"
#include "logic/tracking/AcquisitionResolver.h"
#include "logic/tracking/MissionStartedVO.h"
#include "logic/tracking/PIOInsightsTracking.h"
#include "logic/tracking/SocialVO.h"
#include "logic/tracking/TransactionIDGetter.h"
#include "progress/LevelVO.h"
#include "services/ZarrowTracker.h"

namespace zarrow::test {
namespace {

using platform::ObjectValue;

// The parameters follow the order condition, limit, score, while PregameVO takes the score first.
// As these are strings, a mix-up would compile, so keep the two orders apart when changing either.
LevelVO level(int32_t index, const std::string& condition, const std::string& limit, const std::string& score,
              bool booster) {
    return LevelVO(index, "level.bin", "prize", std::nullopt,
                   PregameVO(score, condition, limit, booster, false, false, LevelVO::MODE_NORMAL, 0), nullptr, nullptr,
                   LevelVO::MODE_NORMAL);
}

// Builds a level from its LevelVO alone through the Bare constructor, which is enough for the
// tracker to find the running level and its booster mark.
class RunningLevel : public ZarrowLevel {
public:
    explicit RunningLevel(LevelVO vo) : ZarrowLevel(std::move(vo), Bare{}) {}
};

class TrackerTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAnalytics();
    }
    ZarrowTracker& tracker() { return ZarrowTracker::instance(); }
    void playLevel(int32_t index) { Zarrow::i().setZarrowLevel(std::make_shared<RunningLevel>(level(index, "Moves", "20", "1000", false))); }
};

TEST_F(TrackerTest, EveryEventCarriesThePlatformOfTheVariantAndTheGoalsUnlessItIsAWhaleOffer) {
    for (const char* variant : {"android", "kindle"}) {
        Zarrow::platformVariables()["android.subplatform"] = variant;
        // Starting the analytics afresh for each variant makes sure that the events read below
        // were produced under it and not under the previous one.
        TavuAnalytics::resetForTests();
        startAnalytics();
        tracker().onGameStarted();
        tracker().onWhaleOfferPurchased("");
        const ObjectValue started = lastAnalyticsEvent("gameStarted");
        // The expected platform depends on the variant: "kindle" is reported as KINDLE and
        // "android" as Android.
        EXPECT_EQ(started["eventParams"],
                  (ObjectValue{{"platform", std::string(variant) == "kindle" ? "KINDLE" : "Android"},
                               {"clientVersion", "1.65"}, {"dataVersion", "1.00"}, {"serverVersion", "1.00"}}));
        EXPECT_EQ(started["goalCounts"], ObjectValue::object());
        EXPECT_FALSE(started.contains("customParams"));
        const ObjectValue whale = lastAnalyticsEvent("whaleOfferPurchased");
        EXPECT_FALSE(whale.contains("goalCounts"));
        EXPECT_EQ(whale["eventParams"].size(), 1u) << "an empty product id leaves only the platform";
    }
}

TEST_F(TrackerTest, SocialPayloadsFillTheirMembersOnlyWhenSet) {
    ZarrowTestAccess::setBookInitialLevel(Zarrow::i(), 40);
    // The missionID expected below is the initial level plus the current one: 40 + 3 = 43.
    Zarrow::i().setCurrentLevel(3);
    const SocialVO noName(SocialVO::SOCIAL_CONNECT, 0, "fb1", "", "Android");
    // Without an alias the whole record stays empty, even though the social id "fb1" is given.
    EXPECT_EQ(noName.customParams(), ObjectValue::object());
    EXPECT_EQ(noName.eventParams()["platform"], "Android");
    const SocialVO connect(SocialVO::SOCIAL_CONNECT, 0, "fb1", "Ana", "KINDLE");
    EXPECT_EQ(connect.eventParams()["platform"], "KINDLE") << "the social platform given";
    EXPECT_EQ(connect.customParams(), (ObjectValue{{"socialNetwork", "KINDLE"}, {"socialUserID", "fb1"}, {"socialAlias", "Ana"}}));
    // A count of 0 is left out of the record rather than sent as 0, while 2.7 below is cut to 2
    // and not rounded to 3.
    tracker().onLifeRequested(0);
    EXPECT_EQ(lastAnalyticsEvent("lifeRequested")["customParams"], (ObjectValue{{"missionID", "43"}}));
    tracker().onLifeRequested(2.7);
    EXPECT_EQ(lastAnalyticsEvent("lifeRequested")["customParams"]["recipientCount"], 2);
    tracker().onLifesReceived("fb9");
    EXPECT_EQ(lastAnalyticsEvent("lifeReceived")["customParams"], (ObjectValue{{"senderID", "fb9"}, {"missionID", "43"}}));
    tracker().onKeysRequested(3);
    EXPECT_EQ(lastAnalyticsEvent("keysGateRequested")["customParams"], ObjectValue::object());
}

TEST_F(TrackerTest, AMissionStartReportsTheLimitInTheMemberOfItsUnit) {
    ZarrowTestAccess::setBookInitialLevel(Zarrow::i(), 40);
    struct Case {
        const char* condition;
        const char* limit;
        const char* score;
        bool booster;
        int32_t timeLimit, moveLimit, scoreObjective;
    };
    // The condition decides which member takes the limit, and the other one is 0: "Moves" with
    // "25" gives moveLimit 25 and timeLimit 0. Numbers are read from the start of the text, so
    // "5000 points" gives 5000, and an empty text gives 0.
    const Case cases[] = {
        {"Moves", "25", "5000 points", true, 0, 25, 5000},
        {"Time", "90", "12000", false, 90, 0, 12000},
        {"Moves", "", "", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The level's index 3 is added to the initial level 40, and the sum appears both in the
        // mission's name and in its id.
        const MissionStartedVO vo(level(3, c.condition, c.limit, c.score, c.booster));
        EXPECT_EQ(vo.eventParams(), (ObjectValue{{"platform", "Android"}, {"missionName", "Level 43"}, {"missionID", "43"},
                                                 {"isTutorial", false}}));
        EXPECT_EQ(vo.customParams(), (ObjectValue{{"timeLimit", c.timeLimit}, {"moveLimit", c.moveLimit},
                                                  {"scoreObjective", c.scoreObjective}, {"boostSelected", c.booster}}))
            << c.condition << " " << c.limit;
    }
}

TEST_F(TrackerTest, ABoosterSelectedInALevelNamesTheLevelAndMarksItsEnd) {
    tracker().onBoostSelected("hammer");
    EXPECT_TRUE(lastAnalyticsEvent("boostSelected")["customParams"]["missionID"].is_null()) << "outside a level";
    ZarrowTestAccess::setBookInitialLevel(Zarrow::i(), 40);
    playLevel(3);
    EXPECT_FALSE(Zarrow::i().zarrowLevel()->boostSelected());
    // Besides sending the event, this call marks the running level. The mark is checked as false
    // just before, so that only this selection can have set it.
    tracker().onBoostSelected("hammer");
    EXPECT_EQ(lastAnalyticsEvent("boostSelected")["customParams"], (ObjectValue{{"boostName", "hammer"}, {"missionID", "43"}}));
    EXPECT_TRUE(Zarrow::i().zarrowLevel()->boostSelected());
    // The remaining time is cut to whole seconds, so 12.9 is reported as 12.
    tracker().onMissionFailed(43, 12.9, 0, true, 1, 900, 0);
    EXPECT_EQ(lastAnalyticsEvent("missionFailed")["customParams"],
              (ObjectValue{{"timeRemaining", 12}, {"movesRemaining", 0}, {"boostSelected", true}, {"starsAwarded", 1},
                           {"score", 900}, {"moves", 0}}));
}

TEST_F(TrackerTest, APurchaseReachesAttributionAndAnalyticsWithRoundedCentsAndTheSameMissionRule) {
    platform::Settings::i().set("ATTRIBUTION_ADVERTISER_ID", "12345");
    platform::Settings::i().set("ATTRIBUTION_CONVERSION_KEY", "0123456789abcdef0123456789abcdef");
    auto owned = std::make_unique<ScriptedAttribution>();
    // The extension is handed over to the platform on the next line, so the test keeps a plain
    // pointer for reading the recorded calls.
    ScriptedAttribution* attribution = owned.get();
    platform::AttributionExtension::install(std::move(owned));
    tracker().onInstall();
    EXPECT_TRUE(attribution->calls.empty()) << "dropped before init";
    tracker().init();
    // The second init() must add nothing: "init 12345" and "session" appear once in the list
    // below. The install reported before init() is not made up for later either, which leaves a
    // single "install".
    tracker().init();
    tracker().onInstall();
    tracker().onUpdate();
    tracker().onOpen();
    EXPECT_EQ(attribution->calls, (std::vector<std::string>{"init 12345", "session", "install", "update", "open"}));

    // signedData is JSON text inside the record and has to be parsed a second time. Its orderId
    // becomes the transaction id, and its purchaseToken becomes the receipt data for attribution.
    const ObjectValue record{{"receipt", {{"signedData", R"({"orderId":"GPA.1234","purchaseToken":"tok"})"}, {"signature", "sig"}}}};
    ZarrowTestAccess::setBookInitialLevel(Zarrow::i(), 40);
    playLevel(3);
    attribution->calls.clear();
    attribution->actions.clear();
    tracker().onPurchase("powerupHammer", "Android", 19.99, record);
    EXPECT_EQ(attribution->calls, (std::vector<std::string>{"add_to_cart", "purchase"}));
    EXPECT_EQ(attribution->actions[1].receiptData, "tok");
    EXPECT_EQ(attribution->actions[1].receiptSignature, "sig");
    const ObjectValue params = lastAnalyticsEvent("transaction")["eventParams"];
    EXPECT_EQ(params["transactionID"], "GPA.1234");
    EXPECT_EQ(params["missionID"], "43") << "the level's absolute number, as every other event";
    // In doubles 19.99 * 100 comes out just below 1999, so cutting off the fraction would report
    // 1998.
    EXPECT_EQ(params["productsSpent"]["realCurrency"]["realCurrencyAmount"], 1999) << "19.99 is 1999 cents";
    // The product id powerupHammer is reported as the item type "hammer", while "lives" below
    // keeps its name.
    EXPECT_EQ(params["productsReceived"]["items"][0]["item"]["itemType"], "hammer");

    Zarrow::i().setZarrowLevel(nullptr);
    // The receipt is text instead of a record. The transaction still reaches the analytics,
    // without a missionID because no level is running.
    tracker().onPurchase("lives", "Android", 0.99, ObjectValue{{"receipt", "no record"}});
    EXPECT_FALSE(lastAnalyticsEvent("transaction")["eventParams"].contains("missionID"));
    EXPECT_EQ(lastAnalyticsEvent("transaction")["eventParams"]["productsReceived"]["items"][0]["item"]["itemType"], "lives");
    EXPECT_EQ(attribution->calls.back(), "add_to_cart") << "an unreadable receipt drops only its purchase report";

    Zarrow::platformVariables()["android.subplatform"] = "kindle";
    // Clearing the list puts this purchase's add_to_cart at index 0 and its purchase report at
    // index 1.
    attribution->actions.clear();
    // On this variant the token stands at the top of the record, without a receipt around it, and
    // serves as the transaction id.
    tracker().onPurchase("lives", "Android", 1.99, ObjectValue{{"purchaseToken", "k1"}});
    ASSERT_EQ(attribution->actions.size(), 2u);
    EXPECT_TRUE(attribution->actions[1].items.empty()) << "the Kindle's purchase: revenue and currency only";
    EXPECT_EQ(attribution->actions[1].revenue, 1.99);
    EXPECT_EQ(lastAnalyticsEvent("transaction")["eventParams"]["transactionID"], "k1");
}

TEST_F(TrackerTest, CentsAreRoundedAndTheTransactionIdSurvivesBadRecords) {
    EXPECT_EQ(PIOInsightsTracking::payment("USD", 19.99), (PIOInsightsTracking::Payment{"usd", 1999}));
    EXPECT_EQ(PIOInsightsTracking::payment("USD", 1.99).cents, 199);
    EXPECT_EQ(PIOInsightsTracking::onPurchase("lives", "USD", 1.99), std::nullopt) << "offline: no insight report";
    // The records fail at successive depths: no value, plain text, a receipt that is a number, and
    // signedData that does not parse. The answer to each is an empty id, not an exception.
    for (const ObjectValue& bad : {ObjectValue(), ObjectValue("text"), ObjectValue{{"receipt", 3}},
                                   ObjectValue{{"receipt", {{"signedData", "{not json"}}}}}) {
        EXPECT_EQ(TransactionIDGetter::GetTransactionID(bad), "") << bad.dump();
    }
}

TEST(AcquisitionResolver, TheChannelComesFromTheLaunchParameters) {
    using P = AcquisitionResolver::Parameters;
    // No parameters and an empty source give the same answer, so a source counts only when it has
    // text.
    EXPECT_EQ(AcquisitionResolver::getAcquisitionChannel(), "UNKNOWN");
    EXPECT_EQ(AcquisitionResolver::getAcquisitionChannel(P{{"querystring_fb_source", ""}}), "UNKNOWN");
    // The app center part is added although its value is empty, which leaves "_appCenter:" with
    // nothing after the colon. The ref is treated differently: an empty one is left out, so the
    // last case gives plain "ad".
    EXPECT_EQ(AcquisitionResolver::getAcquisitionChannel(
                  P{{"querystring_fb_source", "ad"}, {"querystring_fb_appcenter", ""}, {"querystring_ref", "x"}}),
              "ad_appCenter:_ref:x");
    EXPECT_EQ(AcquisitionResolver::getAcquisitionChannel(P{{"querystring_fb_source", "ad"}, {"querystring_ref", ""}}), "ad");
}

} // namespace
} // namespace zarrow::test
