/*
 * Follows a flooded chest from the ChestsManager to the account, the view and the booster stock.
 * The opened chests are asked for once in asyncInit; after that an opened chest is ignored, while
 * a closed one is opened on the account and shown at once, with its stock command left to the
 * Scheduler. LogicServices and the Scheduler are shared by the whole process, so the fixture sets
 * them up and clears them around each test.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/ChestsManager.h"
#include "gameplay/core/Model/States/Tiles/FloodedTreasureChestState.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/TreasureRewardVO.h"
#include "platform/display/Scheduler.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

// Answers at once, like the local account: chest 2 was opened before; every opening gives the scripted reward.
class ChestsAccount : public LogicFacade {
public:
    void getChestsData(const std::string& book, int32_t level, ChestsCallback callback) override {
        asked.push_back(book + ":" + std::to_string(level));
        TreasureChestsVO data;
        // Chest 3 is listed as closed and chest 9 is not listed at all; both read as not opened.
        data.init({{2, true}, {3, false}});
        callback(data);
    }
    void openChest(const std::string& book, int32_t level, int32_t chest, int32_t limit,
                   RewardCallback callback) override {
        // Joined as book, level, chest and limit, for example "book1:12:3:3".
        opened.push_back(book + ":" + std::to_string(level) + ":" + std::to_string(chest) + ":" + std::to_string(limit));
        TreasureRewardVO reward;
        // The 5 is the amount that ends up in the stock. The key can be changed by a test before
        // the chest is flooded.
        reward.init(chest, key, 5, 3);
        callback(reward);
    }
    std::vector<std::string> asked;
    std::vector<std::string> opened;
    std::string key = "hammer";
};

class ChestsTest : public BoardFixture, public ::testing::Test {
protected:
    ChestsTest() : m_account(std::make_shared<ChestsAccount>()) {
        LogicServices::i().setPlayerIO(m_account);
        LogicServices::i().setBook("book1");
        platform::Scheduler::i().purge();
        build(".r .y\n");
    }
    ~ChestsTest() override {
        LogicServices::i().setPlayerIO(nullptr);
        LogicServices::i().setBook("");
        // Drops delayed calls still waiting, which would otherwise run during a later test.
        platform::Scheduler::i().purge();
    }
    ChestsAccount& account() { return *m_account; }
    ChestsManager& chests() { return model().chestsManager(); }

private:
    // Shared with LogicServices, so the recorded requests stay readable through account() whoever
    // else lets go of it.
    std::shared_ptr<ChestsAccount> m_account;
};

TEST_F(ChestsTest, OpenedChestsAreLoadedOnceAndGiveNothing) {
    int done = 0;
    model().asyncInit(12, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(account().asked, (std::vector<std::string>{"book1:12"}));
    EXPECT_TRUE(chests().isChestOpened(2));
    EXPECT_FALSE(chests().isChestOpened(3));
    EXPECT_FALSE(chests().isChestOpened(9));
    chests().onChestFlooded(FloodedTreasureChestState(2, 3));
    EXPECT_TRUE(account().opened.empty());
    EXPECT_TRUE(view.chestsOpened.empty());
}

TEST_F(ChestsTest, AClosedChestOpensAtOnceAndItsStockFollowsAfterTheFlight) {
    // The completion callback is optional; null is accepted.
    model().asyncInit(12, nullptr);
    chests().onChestFlooded(FloodedTreasureChestState(3, 3));
    EXPECT_EQ(account().opened, (std::vector<std::string>{"book1:12:3:3"}));
    EXPECT_EQ(view.chestsOpened, (std::vector<std::pair<int32_t, std::string>>{{3, "hammer"}}));
    EXPECT_TRUE(controller.processed.empty());
    // Together the two steps put the delay between 2.9 and 3.1 seconds.
    platform::Scheduler::i().advanceTime(2.9);
    EXPECT_TRUE(controller.processed.empty());
    // The count is already raised by now; only the command that reports it is still waiting.
    EXPECT_EQ(controller.stock["hammer"], 5);
    platform::Scheduler::i().advanceTime(0.2);
    EXPECT_EQ(names(controller.processed), (std::vector<std::string>{"BoosterStockCommand"}));
    // The chest was not known as opened at level start, and still is not.
    EXPECT_FALSE(chests().isChestOpened(3));
}

TEST_F(ChestsTest, AnUnknownRewardKeyChangesNoStock) {
    model().asyncInit(12, nullptr);
    account().key = "timePowerup";
    // Thrown before the view or the stock is touched, so the stock map does not even gain a zero
    // entry.
    EXPECT_THROW(chests().onChestFlooded(FloodedTreasureChestState(3, 1)), UnknownBoosterError);
    EXPECT_TRUE(view.chestsOpened.empty());
    EXPECT_TRUE(controller.stock.empty());
}

TEST_F(ChestsTest, WithoutAnAccountTheLevelStartsWithNoOpenedChests) {
    LogicServices::i().setPlayerIO(nullptr);
    int done = 0;
    // The callback still runs without an account, so the start of a level does not hang on it.
    // Chest 2, opened in the fake's answer, now reads as closed.
    model().asyncInit(1, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(chests().isChestOpened(2));
}

} // namespace
} // namespace zarrow::testing
