/*
 * Tests the booster logic against fakes for the view, the account and the level's controller. A
 * use is authorised against the level's offer and the shared stock, returns its effects as a list
 * of commands, and may notify the view and the account. Account changes travel the other way: a
 * listener waits half a second, reads the counts again and hands stock commands to the controller.
 * Stock, current view, account facade, sound manager and scheduler are all process-wide, so the
 * fixture installs them before each test and takes them down afterwards.
 */
#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/BoostersController.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/Controller/BoostersSyncHelper.h"
#include "gameplay/core/Controller/IBoostersView.h"
#include "gameplay/core/Model/Boosters/HammerBooster.h"
#include "gameplay/core/Model/Commands/BoosterStockCommand.h"
#include "gameplay/core/Model/Commands/BoosterUsedCommand.h"
#include "gameplay/core/Model/LoseConditions/MovesLoseCondition.h"
#include "gameplay/support/BoardFixture.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/PlayerPowerupsVO.h"
#include "platform/display/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarrow::testing {
namespace {

// Logs each notification as a line of text in the order received, so one comparison checks content
// and order. Tests set `tutorial` to choose which tutorial step the booster code believes is on
// screen.
class FakeBoostersView : public IBoostersView {
public:
    void dispatchViewEvent(const std::string& type) override { events.push_back(type); }
    void fireTutorialBoosterExecuted(const BoosterType& type) override {
        events.push_back("tutorial.booster.executed " + type.name());
    }
    std::optional<std::string> displayedTutorialId() override { return tutorial; }
    void hideIntermediateLoading() override { events.push_back("hide"); }
    std::vector<std::string> events;
    std::optional<std::string> tutorial;
};

// Plays the account in memory. It answers within the call itself, so a test can check results
// right after the request without waiting.
class FakeItemsFacade : public LogicFacade {
public:
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions) override {
        ++reads;
        // The reply is built from `account` at the moment of the read, so counts a test changes
        // before a delayed read are the ones delivered.
        callback(PlayerPowerupsVO(account));
    }
    // Duplicates are not filtered here, so a second registration by the code under test shows up
    // as a list of two.
    void addUpdateItemSecondaryHandler(SecondaryHandler listener) override { listeners.push_back(listener); }
    void removeUpdateItemSecondaryHandler(SecondaryHandler listener) override {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    void consumePowerup(const std::string& key, BoolCallback callback) override {
        consumed.push_back(key);
        // The callback is optional, and the use always succeeds.
        if (callback) callback(true);
    }
    std::map<std::string, int32_t> account;
    std::vector<std::string> consumed;
    std::vector<SecondaryHandler> listeners;
    int reads = 0;
};

// The level's controller hands stock writes to its boosters controller.
class BoostingController : public FakeController {
public:
    // The caller's list is passed on, so the stock record lands among the commands of the use that
    // caused it.
    void setStock(const BoosterType& type, int32_t amount, ModelCommandList& commands) override {
        boosters.setStock(type, amount, commands);
    }
    bool hasStock(const BoosterType& type) override { return boosters.hasStock(type); }
    // The two objects call each other: the boosters controller works on this controller, whose
    // stock methods lead back to it.
    BoostersController boosters{*this};
};

// (name, booster, stock) of every stock record, and names of the others.
std::vector<std::string> describe(const ModelCommandList& commands) {
    std::vector<std::string> out;
    for (const auto& command : commands) {
        if (command->name() == BoosterStockCommand::NAME) {
            // Casting a reference throws std::bad_cast if a command carries this name but is of
            // another type, so a mismatch fails the test instead of being misread.
            const auto& stock = dynamic_cast<const BoosterStockCommand&>(*command);
            out.push_back("stock " + stock.type().name() + " " + std::to_string(stock.stock()));
        } else if (command->name() == BoosterUsedCommand::NAME) {
            const auto& used = dynamic_cast<const BoosterUsedCommand&>(*command);
            // Any cooldown other than 0.2 prints as "?", which makes the comparison in the test
            // fail visibly.
            out.push_back("used " + used.type().name() + (used.cooldown() == 0.2 ? " 0.2" : " ?"));
        } else {
            out.push_back(command->name());
        }
    }
    return out;
}

class BoostersUseTest : public ::testing::Test {
protected:
    BoostersUseTest() {
        // No code is next to its equal in a row or column, so the board starts without lines that
        // could match by themselves.
        f.build(".r .y .c .g\n"
                ".y .c .g .r\n"
                ".c .g .r .y\n");
        // Comes after build(), because it registers the level again with the model that is current
        // by then, now with this test's controller and view.
        GameResolver::registerLevel(GameResolver::modelOrNull(), &controller, &f.view);
        // 20 are left at the start, which is the base of the later sums: 20 + 5 = 25, then 25 + 10
        // = 35.
        controller.condition = std::make_shared<MovesLoseCondition>(3, 20);
        // The pavina machine is left out on purpose of the offer, which gives the authorisation
        // test a booster that has stock but may not be used.
        ModelManager::current().boosters().activeBoosters(
            {std::make_shared<HammerBooster>(), std::make_shared<ExtraMovesBooster>(),
             std::make_shared<ExtraTimeBooster>()});
        IBoostersView::setCurrent(&view);
        LogicServices::i().setPlayerIO(facade);
        SfxMgr::init();
        BoostersStock::resetForTests();
    }
    // This body runs before the members are destroyed, so the global view pointer is cleared while
    // the view still exists. Purging the scheduler drops a re-read that is still waiting, which
    // could otherwise fire in a later test.
    ~BoostersUseTest() override {
        BoostersSyncHelper::resetForTests();
        IBoostersView::setCurrent(nullptr);
        LogicServices::i().setPlayerIO(nullptr);
        SfxMgr::resetForTests();
        BoostersStock::resetForTests();
        platform::Scheduler::i().purge();
    }
    BoostersStock& stock() { return BoostersStock::getInstance(); }

    BoardFixture f;
    BoostingController controller;
    FakeBoostersView view;
    std::shared_ptr<FakeItemsFacade> facade = std::make_shared<FakeItemsFacade>();
};

TEST_F(BoostersUseTest, AuthorisationNeedsTheLevelsOfferAndAStockAndSparesItOnlyInTheBoostersOwnSelectStep) {
    // `after` is the stock once authorize() returns. A refusal leaves the count alone, a normal
    // grant takes one, and a grant in the booster's own select step takes none.
    struct Case {
        const BoosterType* type;
        int32_t stock;
        std::optional<std::string> tutorial;
        bool granted;
        int32_t after;
    };
    const std::vector<Case> cases = {
        {&BoosterType::PAVINA_MACHINE, 5, {}, false, 5}, // not offered by the level
        {&BoosterType::HAMMER, 0, {}, false, 0},
        {&BoosterType::HAMMER, 2, {}, true, 1},
        {&BoosterType::HAMMER, 2, "hammerTutorial_select", true, 2},
        {&BoosterType::HAMMER, 2, "pavinaTutorial_select", true, 1},
        {&BoosterType::HAMMER, 2, "hammerTutorial_congratulation", true, 1},
        {&BoosterType::MOVES_POWERUP, 2, "movesExtensionTutorial_select", true, 2},
        {&BoosterType::TIME_POWERUP, 2, "movesExtensionTutorial_select", true, 1},
    };
    BoostersLocalAuthorization authorization;
    // Another booster's select step gives no discount: the hammer pays during the pavina step,
    // going from 2 to 1. The moves step spares only the moves booster, so the time booster pays
    // there.
    for (const Case& c : cases) {
        // Writes the count directly, so each row starts from its own value whatever the previous
        // row used up.
        stock().setStock(*c.type, c.stock);
        view.tutorial = c.tutorial;
        EXPECT_EQ(authorization.authorize(*c.type), c.granted) << c.type->name() << " " << c.tutorial.value_or("");
        EXPECT_EQ(stock().getStock(*c.type), c.after) << c.type->name() << " " << c.tutorial.value_or("");
    }
}

TEST_F(BoostersUseTest, AHammerUseBreaksTheCellThenUpdatesTheBarAndRunsTheMatchPass) {
    stock().setStock(BoosterType::HAMMER, 3);
    const ModelCommandList commands = controller.boosters.executeHammer(1, 1);
    const std::vector<std::string> lines = describe(commands);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Hammer");
    const auto stockAt = std::find(lines.begin(), lines.end(), "stock hammer 2");
    // Both checks guard the dereference below, since the record could be missing or be the last
    // one in the list.
    ASSERT_NE(stockAt, lines.end());
    ASSERT_NE(stockAt + 1, lines.end());
    EXPECT_EQ(*(stockAt + 1), "used hammer 0.2");
    EXPECT_EQ(SfxMgr::i()->lastSoundId(), std::optional<std::string>("BoosterHammer"));
    // Outside a tutorial the view is not told about the strike.
    EXPECT_TRUE(view.events.empty());

    view.tutorial = "hammerTutorial_select";
    controller.boosters.executeHammer(2, 2);
    // The first strike took the count from 3 to 2; this one is free, so it stays at 2, and the
    // view hears of it instead.
    EXPECT_EQ(stock().getStock(BoosterType::HAMMER), 2);
    EXPECT_EQ(view.events, (std::vector<std::string>{"tutorial.booster.executed hammer"}));

    // Refused: nothing at all.
    SfxMgr::resetForTests();
    // A fresh sound manager has no last sound, so the check below proves that a refused strike
    // plays nothing.
    SfxMgr::init();
    stock().setStock(BoosterType::HAMMER, 0);
    EXPECT_TRUE(controller.boosters.executeHammer(1, 1).empty());
    EXPECT_FALSE(SfxMgr::i()->lastSoundId());
}

TEST_F(BoostersUseTest, ExtraMovesFromABoosterRecordTheUseWhileAKeepPlayingOfferOnlyExtends) {
    stock().setStock(BoosterType::MOVES_POWERUP, 1);
    // The stock and use records come before the extension itself, and the comparison fixes that
    // order.
    EXPECT_EQ(describe(controller.boosters.extraMoves(5, true)),
              (std::vector<std::string>{"stock movesPowerup 0", "used movesPowerup 0.2", "extendLoseCondition"}));
    EXPECT_EQ(controller.loseCondition()->getLeft(), 25);

    // No stock left: refused, the condition stays.
    EXPECT_TRUE(controller.boosters.extraMoves(5, true).empty());
    EXPECT_EQ(controller.loseCondition()->getLeft(), 25);

    view.tutorial = "movesExtensionTutorial_select";
    // With `false` the extension needs no stock and records no use. It returns an empty list
    // although the condition grows to 35, so an empty list alone does not mean refusal. The
    // tutorial event is still sent.
    EXPECT_TRUE(controller.boosters.extraMoves(10, false).empty());
    EXPECT_EQ(controller.loseCondition()->getLeft(), 35);
    EXPECT_EQ(stock().getStock(BoosterType::MOVES_POWERUP), 0);
    EXPECT_EQ(view.events, (std::vector<std::string>{"tutorial.booster.executed movesPowerup"}));
}

// The account loses an extension only when the level took one from its stock, and never in the extension's own
// tutorial steps.
TEST_F(BoostersUseTest, AnExtensionIsConsumedWithTheAccountOnlyWhenItsStockIsTaken) {
    stock().setStock(BoosterType::TIME_POWERUP, 1);
    controller.boosters.extraTime(30, true);
    // One unit in stock covers the first call only, so the account hears of a single use for two
    // requests.
    controller.boosters.extraTime(30, true);
    EXPECT_EQ(facade->consumed, (std::vector<std::string>{"timePowerup"})) << "the refused second use costs nothing";

    facade->consumed.clear();
    controller.boosters.extraMoves(10, false);
    EXPECT_TRUE(facade->consumed.empty()) << "a keep-playing extension is no booster";

    // Both steps keep the account out of it. The hammer behaves differently: its use in the
    // congratulation step is reported.
    for (const char* step : {"movesExtensionTutorial_select", "movesExtensionTutorial_congratulation"}) {
        // Refilled for every step, so that a missing report cannot be the result of an empty
        // stock.
        stock().setStock(BoosterType::MOVES_POWERUP, 1);
        view.tutorial = step;
        controller.boosters.extraMoves(10, true);
        EXPECT_TRUE(facade->consumed.empty()) << step;
    }
    // The same call without a tutorial does reach the account, which shows that the steps above
    // were what held the report back.
    view.tutorial.reset();
    stock().setStock(BoosterType::MOVES_POWERUP, 1);
    controller.boosters.extraMoves(10, true);
    EXPECT_EQ(facade->consumed, (std::vector<std::string>{"movesPowerup"}));
}

TEST_F(BoostersUseTest, InitShowsTheStocksAndListensForItemChangesUntilDispose) {
    stock().setStock(BoosterType::HAMMER, 4);
    stock().setStock(BoosterType::MOVES_POWERUP, 1);
    controller.boosters.init();
    // Every booster gets a record, including those with a count of 0, so the bar shows no leftover
    // numbers. The comparison also fixes their order.
    EXPECT_EQ(describe(controller.processed),
              (std::vector<std::string>{"stock hammer 4", "stock pavinaMachine 0", "stock timePowerup 0",
                                        "stock movesPowerup 1"}));
    EXPECT_EQ(facade->listeners.size(), 1u);
    // A repeated init must not register a second listener, or each item change would cause two
    // reads.
    controller.boosters.init();
    EXPECT_EQ(facade->listeners.size(), 1u);
    controller.boosters.dispose();
    EXPECT_TRUE(facade->listeners.empty());
}

TEST_F(BoostersUseTest, AnItemChangeRereadsTheAccountsCountsAfterHalfASecond) {
    controller.boosters.init();
    // Drops the records that init() sent, leaving only those of the re-read for the comparison
    // below.
    controller.processed.clear();
    facade->account = {{"hammer", 7}, {"movesPowerup", 2}};
    // The level lowered its own count meanwhile: the account's count wins.
    stock().setStock(BoosterType::HAMMER, 1);

    (*facade->listeners.at(0))();
    // 0.4 s and then 0.6 s in total lie on either side of the half-second wait, so the read must
    // fall in the second advance.
    platform::Scheduler::i().advanceTime(0.4);
    EXPECT_EQ(facade->reads, 0);
    platform::Scheduler::i().advanceTime(0.2);
    EXPECT_EQ(facade->reads, 1);

    // Boosters missing from the account's reply, here pavinaMachine and timePowerup, are shown as
    // 0 rather than skipped.
    EXPECT_EQ(describe(controller.processed),
              (std::vector<std::string>{"stock pavinaMachine 0", "stock hammer 7", "stock movesPowerup 2",
                                        "stock timePowerup 0"}));
    EXPECT_EQ(stock().getStock(BoosterType::HAMMER), 7);
    EXPECT_EQ(view.events, (std::vector<std::string>{"booster.purchased", "hide"}));
}

TEST_F(BoostersUseTest, AFailedPurchaseReportsTheErrorAndListensAgain) {
    controller.boosters.init();
    // Puts the listener list in the state it has during a purchase, empty, so the final count of 1
    // can only come from the error handler.
    BoostersSyncHelper::toggleListeningOtherDevices(false);
    BoostersSyncHelper::onBoosterPurchasedError();
    EXPECT_EQ(view.events, (std::vector<std::string>{"booster.purchased.error", "hide"}));
    EXPECT_EQ(facade->listeners.size(), 1u);
}

TEST_F(BoostersUseTest, WithoutALevelARereadStillUpdatesTheAppWideStock) {
    // With neither level nor view there is nobody to show a count to, so no commands come back.
    // The shared stock is written all the same, ready for the next level.
    GameResolver::clear();
    IBoostersView::setCurrent(nullptr);
    EXPECT_TRUE(BoostersSyncHelper::onPowerupsObtained(PlayerPowerupsVO({{"pavinaMachine", 3}})).empty());
    EXPECT_EQ(stock().getStock(BoosterType::PAVINA_MACHINE), 3);
}

} // namespace
} // namespace zarrow::testing
