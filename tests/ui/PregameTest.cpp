/*
 * Runs the pregame screen over level definitions and a scripted logic layer, then reads the
 * outcome from the layout's parts, the screen stack and the calls the logic recorded. Levels, and
 * stock where it matters, are set before open(), because the screen is built from them. Store and
 * life answers do not come by themselves: a test calls the stored answer, or completes or fails
 * the purchase, and then runs time forward for fades and stock reads. Booster purchases pass from
 * the screen to its offer popup and on to a confirmation popup, and the stock reads decide how
 * that one ends.
 */
#include "ScreensFixture.h"
#include "support/AnalyticsProbe.h"
#include "support/ZarrowTestAccess.h"

#include "AccoladesHandler.h"
#include "SecondEvent.h"
#include "services/ZarrowTracker.h"
#include "ui/DualScreenHelper.h"
#include "ui/GetLivesScreen.h"
#include "ui/PregameModeWidget.h"
#include "ui/PregameScreen.h"
#include "ui/PrepurchaseBoosters.h"
#include "ui/StackScreens.h"

namespace zarrow::test {
namespace {

// Keeps the screen under test in a shared pointer, so that a pregame that has closed can still be
// asked whether it is disposed. The next open() replaces that pointer, so a reference returned by
// an earlier open() must not be used after it. The count of closes is not reset by open() and adds
// up over a whole test.
class PregameTest : public ScreensFixture {
protected:
    // Opens the pregame of that level as the map does and lets it build and fade in.
    PregameScreen& open(int32_t level, bool absolute = false) {
        m_screen = std::make_shared<PregameScreen>(level, [this] { ++m_closed; }, absolute);
        m_screen->loadAndDisplay(false, false);
        runFor(0.6);
        return *m_screen;
    }
    // Gives null when the screen has no helper, as when it closed before it was built. Variant 1
    // is the landscape layout and 2 the portrait one; both exist at once, so either can be read
    // whatever way the device is turned.
    std::shared_ptr<platform::DisplayObject> part(const std::string& path, int32_t variant = 1) {
        return m_screen->helper() ? m_screen->helper()->get(path, variant) : nullptr;
    }
    // A missing part gives -1, so a check for exactly 0 or 1 cannot take it for a hidden or a
    // shown one.
    double alphaOf(const std::string& path) { return part(path) ? part(path)->alpha() : -1; }

    std::shared_ptr<PregameScreen> m_screen;
    int m_closed = 0;
};

TEST_F(PregameTest, BoosterSlotsFollowTheOfferAndTheStockByLevelKind) {
    // One row of the table: a level, the stock put in before it opens, and what the three slots
    // must then show. Slots 1 and 2 are the hammer and the machine; slot 3 is moves or time,
    // depending on the level's lose condition.
    struct Case {
        const char* what;
        PregameLevel level;
        std::map<const BoosterType*, int32_t> stock;
        // Per slot: badge text ("" and alpha 0 when not offered), grey overlay still there, buy button enabled.
        std::array<const char*, 3> badges;
        std::array<bool, 3> grey;
        std::array<bool, 3> enabledBuy;
    };
    const BoosterType* H = &BoosterType::HAMMER;
    const BoosterType* P = &BoosterType::PAVINA_MACHINE;
    const BoosterType* M = &BoosterType::MOVES_POWERUP;
    const BoosterType* T = &BoosterType::TIME_POWERUP;
    // The grey overlay goes away only for an offered slot with stock of its own kind. In the time
    // row the stock is 1 machine, 3 time and 9 moves: slot 1 reads 0 and stays grey, slot 2 reads
    // 1, slot 3 reads 3, and the 9 shows nowhere. In the last row "seconds" makes a time level, so
    // the single moves booster leaves slot 3 at 0. In the first row 4 hammers change nothing, as
    // the slot is not offered.
    const std::vector<Case> cases = {
        {"nothing offered", {.b1 = false, .b2 = false, .b3 = false}, {{H, 4}, {M, 2}}, {"", "", ""}, {true, true, true},
         {false, false, false}},
        {"offered, none in stock", {}, {}, {"0", "0", "0"}, {true, true, true}, {true, true, true}},
        {"moves level sells moves", {}, {{H, 2}, {T, 5}}, {"2", "0", "0"}, {false, true, true}, {true, true, true}},
        {"time level sells time", {.loseCondition = "Time"}, {{P, 1}, {T, 3}, {M, 9}}, {"0", "1", "3"},
         {true, false, false}, {true, true, true}},
        {"MOVES in capitals is a moves level", {.loseCondition = "MOVES"}, {{M, 1}}, {"0", "0", "1"},
         {true, true, false}, {true, true, true}},
        {"any other condition is a time level", {.loseCondition = "seconds"}, {{M, 1}}, {"0", "0", "0"},
         {true, true, true}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useLevels({c.level});
        // Each row needs a fresh stock: the second row expects three zeros right after a row that
        // put in 4 hammers and 2 moves. The row's own amounts go in after init() and before the
        // screen opens.
        BoostersStock::getInstance().init();
        for (auto [type, n] : c.stock) BoostersStock::getInstance().setStock(*type, n);
        PregameScreen& screen = open(1);
        ASSERT_NE(screen.helper(), nullptr);
        for (int32_t i = 1; i <= 3; ++i) {
            SCOPED_TRACE("slot " + std::to_string(i));
            // The names of the parts come from the screen itself, and the kind of level is passed
            // along because slot 3 uses other parts for moves than for time.
            const auto slot = PregameScreen::slot(i, screen.movesLevel());
            EXPECT_EQ(textOf(part(std::string(slot.badge) + ".text")), c.badges[i - 1]);
            EXPECT_EQ(alphaOf(slot.badge), screen.offered(i) ? 1 : 0);
            EXPECT_EQ(alphaOf(slot.grey) > 0, c.grey[i - 1]);
            EXPECT_EQ(enabled(part(slot.buyButton)), c.enabledBuy[i - 1]);
            // A slot not offered keeps its lock, which catches the touches meant for the icon.
            EXPECT_EQ(alphaOf(slot.locked), screen.offered(i) ? 0 : 1);
            EXPECT_EQ(part(slot.locked)->touchable(), !screen.offered(i));
        }
        // Slot 3's other kind never shows its grey overlay over the right picture.
        EXPECT_EQ(alphaOf(screen.movesLevel() ? "timePowerupGrey" : "movesLeftPowerupGrey"), c.level.b3 ? 0 : 1);
        // The layout holds the pictures of both kinds, so the ones for the kind this level is not
        // have to be hidden.
        EXPECT_EQ(part(screen.movesLevel() ? "timePowerup" : "movesPowerup")->visible(), false);
        EXPECT_EQ(part(screen.movesLevel() ? "clockPregame" : "movesLeftPregame")->visible(), false);
        EXPECT_EQ(textOf(part("pregameTime_Label.pregame_time_efct")), screen.movesLevel() ? "Moves" : "Time");
        // Closed inside the loop, so that the next row does not open over a pregame that is still
        // showing.
        screen.close();
    }
}

TEST_F(PregameTest, ScoresAndTitlesAreWrittenAsShown) {
    // Leading digits count and the rest is dropped, so "12abc" gives 12, while an empty text or
    // one without leading digits gives 0. Thousands are grouped by commas, so 999 stays as it is.
    const std::vector<std::pair<std::string, std::string>> scores = {
        {"25000", "25,000"}, {"1000000", "1,000,000"}, {"999", "999"}, {"", "0"}, {"lots", "0"}, {"12abc", "12"}};
    for (const auto& [in, out] : scores) EXPECT_EQ(PregameScreen::formatScore(in), out) << in;
    EXPECT_EQ(PregameScreen::title("Level X", 12), "Level 12");
    EXPECT_EQ(PregameScreen::title("Nivel", 12), "Nivel") << "no X: unchanged";
    EXPECT_EQ(PregameScreen::title("X of X", 3), "3 of X") << "only the first X";
    // The folders and the [HRES] mark are cut off and "Story" is added at the end.
    EXPECT_EQ(PregameModeWidget::prizeTextureName("content/v1.65/[HRES]0002_Pillow"), "0002_PillowStory");

    // The title adds the book's initial level to the level's own number, 30 + 2 = 32. The score
    // that is no number must reach the label as 0, by the same rule as formatScore above.
    useLevels({{}, {.score = "not a number"}});
    ZarrowTestAccess::setBookInitialLevel(Zarrow::i(), 30);
    open(2);
    EXPECT_EQ(textOf(part("pregameScoreAmount_Label.scoreTxt_efct")), "0");
    EXPECT_EQ(textOf(part("pregameTimeCounter_Label.timeTxt_efct")), "25");
    EXPECT_EQ(textOf(part("levelLabel_text.pregame_title_efct")), "Level 32") << "a book's numbers follow the books before";
    EXPECT_EQ(textOf(part("levelLabel_text.pregame_title_efct", 2)), "Level 32") << "the portrait variant too";
}

TEST_F(PregameTest, StarsComeFromTheLevelsSummaryAndALevelNeverPlayedShowsNone) {
    useLevels({{}, {}, {}});
    // Star i shows when i is at most the recorded stars, so level 2 with 1 star shows only the
    // first. Level 3 has a definition but no record, and that must read as 0 stars and not as an
    // error.
    m_screensLogic->levels = {levelRecord(1, 3), levelRecord(2, 1)};
    for (const auto& [level, stars] : std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 1}, {3, 0}}) {
        open(level);
        for (int32_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(part("pregameStar" + std::to_string(i))->visible(), stars >= i) << level << " star " << i;
        }
        m_screen->close();
    }
}

TEST_F(PregameTest, PlayAsksOnceAndTheFirstAnswerDecides) {
    startAnalytics();
    useLevels({{}, {}});
    open(2);
    auto play = part("PregemaBuyBtn");
    tap(*play);
    tap(*play);
    ASSERT_EQ(m_screensLogic->starts.size(), 1u) << "a second press spends no second life";
    EXPECT_EQ(m_screensLogic->starts[0], (std::pair<std::string, int32_t>{"Vellumar", 2}));
    EXPECT_EQ(m_closed, 0) << "open until the answer";
    // No life: the out-of-lives road, no level.
    m_screensLogic->startAnswers[0](false);
    // The stored answer can still be called after the screen has closed, so the screen itself has
    // to remember that it was already answered. Otherwise this late yes would start a level on top
    // of the out-of-lives screen.
    m_screensLogic->startAnswers[0](true);
    EXPECT_EQ(m_closed, 1);
    EXPECT_TRUE(m_screen->isDisposed());
    EXPECT_EQ(PregameScreen::current(), nullptr);
    EXPECT_NE(Zarrow::i().displayState(), Zarrow::DISPLAYING_LEVEL) << "the late true answer counts for nothing";
    EXPECT_TRUE(GetLivesScreen::isDisplaying()) << "the out-of-lives screen fetches its price";
    EXPECT_TRUE(analyticsEventNames().empty());
    // The emptiness is checked first because back() on an empty vector is undefined.
    EXPECT_TRUE(StackScreens::i().stackScreens().empty() ||
                StackScreens::i().stackScreens().back() != PregameScreen::NAME);
}

TEST_F(PregameTest, PlayWithALifeStartsTheLevelAndReportsTheMission) {
    startAnalytics();
    useLevels({{}, {}});
    open(2);
    tap(*part("PregemaBuyBtn"));
    ASSERT_EQ(m_screensLogic->startAnswers.size(), 1u);
    m_screensLogic->startAnswers[0](true);
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_LEVEL);
    // Comparing the whole list also proves that nothing besides the mission start was reported.
    EXPECT_EQ(analyticsEventNames(), std::vector<std::string>{"missionStarted"});
    EXPECT_EQ(lastAnalyticsEvent("missionStarted")["eventParams"]["missionID"], "2");
    EXPECT_FALSE(GetLivesScreen::isDisplaying());
    // This level's file is nowhere: it never loads, and the life its start took comes back, once.
    runFor(2);
    EXPECT_EQ(m_screensLogic->livesGivenBack, 1);
}

// Only level 1 is defined here, so level 40 ends its own opening: the close callback runs once, no
// layout is built and nothing stays on the screen stack.
TEST_F(PregameTest, ALevelWithoutDefinitionOpensNoPregame) {
    useLevels({{}});
    open(40);
    EXPECT_EQ(m_closed, 1);
    EXPECT_TRUE(m_screen->isDisposed());
    EXPECT_EQ(m_screen->layout(), nullptr);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
}

// Follows one purchase from the offer to the stock. The tap on the icon asks for the price, the
// buy button orders the item and ends the offer, and a confirmation waits while the stock is read
// again until the new amount appears. The screen gives up its item-update handler for that time
// and takes it back at the end, so the number of handlers goes 1, 0, 1; with it still in place, an
// update could refresh the slots in the middle of a purchase.
TEST_F(PregameTest, ABoughtBoosterLiftsItsGreyOverlayForGood) {
    useLevels({{}});
    PregameScreen& screen = open(1);
    ASSERT_EQ(m_screensLogic->itemHandlers.size(), 1u) << "the stock follows the server's item updates";
    tap(*part("verrantPowerup"));
    PrepurchaseBoosters& popup = *screen.boosterPopup();
    EXPECT_TRUE(popup.active());
    EXPECT_EQ(m_screensLogic->store->priceAsks, std::vector<std::string>{StoreItem::POWERUP_HAMMER.id()});
    runFor(0.6);
    EXPECT_EQ(textOf(part("PregamePopup.pregamePopupBoosterAmount_Label.scoreTxt_efct")), "0,89 €")
        << "the store's text as it comes";
    EXPECT_EQ(part("PregamePopup")->alpha(), 1);
    tap(*part("PregamePopup.popupBuyBtn"));
    ASSERT_EQ(m_screensLogic->store->bought, std::vector<std::string>{StoreItem::POWERUP_HAMMER.id()});
    EXPECT_FALSE(popup.active());
    EXPECT_TRUE(m_screensLogic->itemHandlers.empty()) << "no stock refresh of its own while buying";
    // Held in a local because the screen drops its own pointer once the purchase is done, and the
    // popup's text and button are read after that.
    auto confirmation = screen.confirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text(), "Performing operation...");
    EXPECT_FALSE(confirmation->okBtn()->visible());

    // The store has taken the money; the first re-read does not show it yet, the second does.
    m_screensLogic->store->complete();
    runFor(0.6);
    EXPECT_EQ(m_screensLogic->powerupReads, 1);
    EXPECT_EQ(confirmation->text(), "Performing operation...");
    // This is what the next read will return. The read already made saw no hammers, so the popup
    // had to keep waiting; a later one within the next two seconds sees 3 and ends it.
    m_screensLogic->powerups = {{BoosterType::HAMMER.name(), 3}};
    runFor(2);
    EXPECT_EQ(confirmation->text(), "Operation Complete!");
    EXPECT_TRUE(confirmation->okBtn()->visible());
    EXPECT_EQ(textOf(part("bubbleAmount1_Btn.text")), "3");
    EXPECT_EQ(alphaOf("verrantPowerupGrey"), 0);
    EXPECT_EQ(m_screensLogic->itemHandlers.size(), 1u);
    EXPECT_EQ(screen.confirmation(), nullptr) << "the screen lets go of a finished popup";

    // Used up elsewhere: the overlay stays away.
    m_screensLogic->powerups = {};
    (*m_screensLogic->itemHandlers[0])();
    runFor(0.6);
    EXPECT_EQ(textOf(part("bubbleAmount1_Btn.text")), "0");
    // On opening, a stock of 0 means a grey slot, but an overlay once lifted does not come back on
    // this screen, even though the badge falls to 0.
    EXPECT_EQ(alphaOf("verrantPowerupGrey"), 0);
}

TEST_F(PregameTest, AFailedOrUnseenPurchaseEndsWithItsNotice) {
    useLevels({{}});
    PregameScreen& screen = open(1);
    // The amount button leads to the offer just as the slot's icon does, here for slot 2.
    tap(*part("powerupAmount2_Btn"));
    runFor(0.6);
    tap(*part("PregamePopup.popupBuyBtn"));
    auto confirmation = screen.confirmation();
    ASSERT_NE(confirmation, nullptr);
    m_screensLogic->store->fail();
    EXPECT_EQ(confirmation->text(), "Operation Cancelled!");
    EXPECT_TRUE(confirmation->okBtn()->visible());
    // A failed purchase must give the item-update handler back as well, or the slots would no
    // longer follow the stock.
    EXPECT_EQ(m_screensLogic->itemHandlers.size(), 1u);
    runFor(1);
    confirmation->disposeContents();

    // A purchase the stock never shows stops asking after ten reads and says so.
    tap(*part("powerupAmount2_Btn"));
    runFor(0.6);
    EXPECT_TRUE(screen.boosterPopup()->active());
    EXPECT_EQ(MessagePopup::openCount(), 0);
    tap(*part("PregamePopup.popupBuyBtn"));
    // Each purchase makes its own confirmation, so the local has to be fetched again; the old one
    // still reads as cancelled.
    confirmation = screen.confirmation();
    ASSERT_NE(confirmation, nullptr);
    m_screensLogic->store->complete();
    // Thirty seconds leave time for more reads than the limit, so the exact count below proves
    // that asking stops by itself. It also shows that the failed purchase before read nothing, as
    // its reads would add to the same total.
    runFor(30);
    EXPECT_EQ(m_screensLogic->powerupReads, AccoladesHandler::GIVE_UP_AFTER);
    EXPECT_EQ(confirmation->text(), "Your purchase is on its way: it will show in your stock shortly.");
    EXPECT_TRUE(confirmation->okBtn()->visible());
}

TEST_F(PregameTest, OfflineTheOfferWarnsAndBuysNothing) {
    useLevels({{}});
    PregameScreen& screen = open(1);
    // The connection goes only after the pregame is open, so it is the offer that has to notice.
    // It does so before asking the store, which is why no price request is recorded.
    m_screensLogic->online = false;
    tap(*part("verrantPowerup"));
    auto warning = screen.boosterPopup()->warning();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), "Connect Fail to Server.");
    EXPECT_TRUE(warning->retryBtn()->visible());
    EXPECT_TRUE(m_screensLogic->store->priceAsks.empty());
    // Retry reconnects; the reconnection fails, so the warning comes back and still nothing is asked.
    tap(*warning->retryBtn());
    runFor(0.6);
    EXPECT_EQ(m_screensLogic->reconnections, 1);
    EXPECT_NE(screen.boosterPopup()->warning(), nullptr);
    EXPECT_TRUE(m_screensLogic->store->bought.empty());
    EXPECT_EQ(part("PregamePopup")->alpha(), 0) << "no price, no offer";
}

TEST_F(PregameTest, TheBackKeyClosesTheOfferFirstThenThePregame) {
    useLevels({{}});
    PregameScreen& screen = open(1);
    EXPECT_EQ(StackScreens::i().stackScreens(), std::vector<std::string>{PregameScreen::NAME})
        << "the hidden offer is off the stack";
    tap(*part("verrantPowerup"));
    runFor(0.6);
    EXPECT_EQ(StackScreens::i().stackScreens().back(), PrepurchaseBoosters::NAME);
    // A second offer replaces the first once its price is in (the shown offer covers the slots).
    screen.boosterPopup()->purchase(BoosterType::MOVES_POWERUP);
    runFor(0.6);
    // The name must stand on the stack once. With a second copy, one back press would close the
    // offer and leave an entry for a popup that is gone.
    EXPECT_EQ(std::count(StackScreens::i().stackScreens().begin(), StackScreens::i().stackScreens().end(),
                         PrepurchaseBoosters::NAME), 1);
    auto selection = std::dynamic_pointer_cast<FrameSprite>(part("PregamePopup.powerupsSelection"));
    ASSERT_NE(selection, nullptr);
    // The frame follows the booster asked for last, here the moves one, so the picture changes
    // together with the offer.
    EXPECT_EQ(selection->currentFrame(), 3);
    // Turning keeps the offer as it is.
    turn(true);
    runFor(0.1);
    EXPECT_EQ(part("PregamePopup", 2)->alpha(), 1);
    turn(false);
    runFor(0.1);

    // Three presses in all: the first ends only the offer and leaves the close count at 0, the
    // second closes the pregame and makes it 1, and the third finds an empty stack and must not
    // raise it again.
    backKey();
    runFor(0.6);
    EXPECT_FALSE(screen.boosterPopup()->active());
    EXPECT_EQ(part("PregamePopup")->alpha(), 0);
    // The offer lies over the slots, so at alpha 0 it must also stop taking touches or the slots
    // would stay out of reach.
    EXPECT_FALSE(part("PregamePopup")->touchable());
    EXPECT_EQ(m_closed, 0) << "that press leaves the pregame open";
    backKey();
    EXPECT_EQ(m_closed, 1);
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    backKey();
    EXPECT_EQ(m_closed, 1);
}

TEST_F(PregameTest, TheWeeklyChallengeCountsDownUnderItsOwnNumber) {
    useLevels({{}, {}, {}});
    Zarrow& z = Zarrow::i();
    ZarrowTestAccess::setBookInitialLevel(z, 30);
    z.setPlayingChallenge(true);
    z.setTimeChallenge(2);
    // The absolute number finds its level in the books in play order; without them it has no definition.
    open(3, true);
    EXPECT_EQ(m_closed, 1) << "no books loaded: no level of that absolute number";

    z.setPlayingChallenge(false);
    open(3);
    EXPECT_FALSE(part("weeklyTournament")->visible()) << "outside the challenge the panel is hidden";
    m_screen->close();

    z.setPlayingChallenge(true);
    open(3);
    EXPECT_TRUE(part("weeklyTournament")->visible());
    const std::string counter = "weeklyTournament.levelWeekCounter4_label.levelWeekCounter4_efct";
    EXPECT_EQ(textOf(part(counter)), "02");
    // Runs the time down from 2 to 0 and then ticks once more at 0, where the counter has to stay
    // at "00" and not go negative.
    for (int32_t left : {1, 0, 0}) {
        z.setTimeChallenge(left);
        // The event carries no time of its own, so the time left is set on Zarrow before each
        // tick.
        SecondEvent tick(SecondEvent::ONE_SECOND_CHALLENGE);
        BasicController::getInstance().dispatchEvent(tick);
    }
    for (int32_t i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(textOf(part("weeklyTournament.levelWeekCounter" + n + "_label.levelWeekCounter" + n + "_efct")), "00");
    }
}

TEST_F(PregameTest, TheModeWidgetShowsTheGoalOfTheMode) {
    // What the widget shows for a mode: either the win icons, or the extra picture with an amount.
    // A frame of 0 means that no frame is checked, as for magic, whose extra picture is hidden.
    struct Case {
        const char* mode;
        bool icons;
        bool extra;
        int32_t frame;
    };
    for (const Case& c : std::vector<Case>{{"magic", true, false, 0}, {"pets", false, true, 1}, {"elixir", false, true, 3}, {"score", false, true, 2}}) {
        SCOPED_TRACE(c.mode);
        useLevels({{.mode = c.mode, .goal = 12}});
        open(1);
        EXPECT_EQ(part("winIcons")->visible(), c.icons);
        EXPECT_EQ(part("extraModes")->visible(), c.extra);
        EXPECT_EQ(part("extraModesAmount")->visible(), !c.icons);
        // The goal is written even where its label is hidden: for magic the amount is not visible
        // and still holds 12.
        EXPECT_EQ(textOf(part("extraModesAmount.text")), "12");
        if (c.frame) {
            EXPECT_EQ(std::dynamic_pointer_cast<FrameSprite>(part("extraModes"))->currentFrame(), c.frame);
        }
        m_screen->close();
    }
}

TEST_F(PregameTest, GoldenPicturesOfAMovesAndATimeLevelInBothOrientations) {
    m_screensLogic->levels = {levelRecord(1, 2)};
    // The time level has its second booster switched off, so that a locked slot is in one of the
    // pictures as well.
    for (const auto& [kind, level] : std::vector<std::pair<std::string, PregameLevel>>{
             {"moves", {.mode = "pets", .goal = 8}}, {"time", {.mode = "elixir", .loseCondition = "Time", .loseLimit = "90", .b2 = false, .goal = 5}}}) {
        useLevels({level});
        BoostersStock::getInstance().init();
        BoostersStock::getInstance().setStock(BoosterType::HAMMER, 2);
        open(1);
        for (bool portrait : {false, true}) {
            turn(portrait);
            runFor(0.2);
            expectMatchesAppGolden(render(), "pregame_" + kind + (portrait ? "_portrait" : "_landscape"));
        }
        // Back to landscape for what follows: the popup is opened through the landscape variant's
        // part and pictured that way up.
        turn(false);
        runFor(0.2);
        if (kind == "moves") {
            tap(*part("verrantPowerup"));
            runFor(0.6);
            expectMatchesAppGolden(render(), "pregame_booster_popup");
        }
        m_screen->close();
    }
}

} // namespace
} // namespace zarrow::test
