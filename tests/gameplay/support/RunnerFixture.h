#pragma once

// A level played headless by the level runner, with the recording view's calls kept, plus a logic facade that
// counts booster reports and sells from a scripted store.

#include "level/LevelRunner.h"
#include "level/LevelSource.h"
#include "level/SampleLevels.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/BoostersSyncHelper.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/LevelFileWriter.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/TreasureChestsVO.h"
#include "logic/TreasureRewardVO.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Scheduler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::testing {

// The store: a purchase succeeds (or fails) when the test says so.
class ScriptedPayments : public PIOPayments {
public:
    void buyItem(const StoreItem& item, std::function<void()> onComplete, std::function<void()> onError,
                 bool) override {
        bought.push_back(item.id());
        complete = std::move(onComplete);
        fail = std::move(onError);
    }
    void getItemPriceStr(const StoreItem&, std::function<void(const std::string&)> callback) override {
        callback("0,99");
    }
    std::vector<std::string> bought;
    std::function<void()> complete;
    std::function<void()> fail;
};

// Answers at once from its account, as the offline-first facade does.
class CountingFacade : public LogicFacade {
public:
    void consumePowerup(const std::string& key, BoolCallback callback) override {
        consumed.push_back(key);
        if (account[key] > 0) --account[key];
        if (callback) callback(true);
    }
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions) override {
        ++reads;
        callback(PlayerPowerupsVO(account));
    }
    void addUpdateItemSecondaryHandler(SecondaryHandler) override {}
    void removeUpdateItemSecondaryHandler(SecondaryHandler) override {}
    std::shared_ptr<PIOPayments> payments() const override { return store; }
    void getChestsData(const std::string&, int32_t, ChestsCallback callback) override {
        TreasureChestsVO chests;
        std::vector<TreasureChestsVO::Entry> entries;
        for (int32_t id : openedChests) entries.push_back({id, true});
        chests.init(entries);
        callback(chests);
    }
    // A chest gives one hammer.
    void openChest(const std::string&, int32_t, int32_t chest, int32_t, RewardCallback callback) override {
        openedChests.push_back(chest);
        TreasureRewardVO reward;
        reward.init(chest, "hammer", ++account["hammer"], 1);
        if (callback) callback(reward);
    }
    std::vector<int32_t> openedChests;
    std::vector<std::string> consumed;
    std::map<std::string, int32_t> account;
    std::shared_ptr<ScriptedPayments> store = std::make_shared<ScriptedPayments>();
    int reads = 0;
};

class RunnerFixture {
public:
    RunnerFixture() {
        platform::ResetRegistry::resetAll();
        LogicServices::i().setPlayerIO(facade);
        SfxMgr::init();
    }
    ~RunnerFixture() {
        runner.reset();
        BoostersSyncHelper::resetForTests();
        LogicServices::i().setPlayerIO(nullptr);
        SfxMgr::resetForTests();
        platform::Scheduler::i().purge();
        platform::ResetRegistry::resetAll();
    }
    RunnerFixture(const RunnerFixture&) = delete;
    RunnerFixture& operator=(const RunnerFixture&) = delete;

    // The header of a score-mode level on 20 moves that offers the hammer and the machine; grids and records follow.
    static std::string scoreLevel(int32_t rows, int32_t columns) {
        return "rows " + std::to_string(rows) + "\ncolumns " + std::to_string(columns) +
               "\nmastery 50 1000 2000\ncolors red yellow cyan green\nloseCondition Moves\nloseLimit 20\n"
               "maxScore 3000\nmode score\nmodeGoal 1\nbooster_1 Hammer\nbooster_2 \"Bubble Machine\"\n";
    }

    static std::vector<uint8_t> compile(const std::string& source) {
        return LevelFileWriter::write(LevelSource::parse(source, "test"));
    }

    // Sets the level up and plays its start animation; the controller then runs.
    LevelRunner& start(const std::string& source, LevelRunner::Options options = {}) {
        options.recordCalls = true;
        runner = std::make_unique<LevelRunner>(compile(source), options);
        runner->start();
        runner->stepUntil([&] { return runner->controller().running(); });
        return *runner;
    }
    // Frames until the board is still and the game takes a swap.
    void settle() { runner->stepUntil([&] { return runner->readyForInput(); }); }
    void frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) runner->step();
    }

    ControllerManager& controller() { return runner->controller(); }
    ModelManager& model() { return runner->model(); }
    RecordingGameView& view() { return runner->view(); }
    const std::vector<std::string>& calls() { return runner->view().calls(); }
    // The calls whose text starts with the prefix, in order.
    std::vector<std::string> calls(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& c : calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    // The index of the first call starting with the prefix, or -1.
    int index(const std::string& prefix) {
        const auto& all = calls();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    BoardPiece* piece(int32_t x, int32_t y) { return model().board().tile(x, y)->piece(); }

    std::shared_ptr<CountingFacade> facade = std::make_shared<CountingFacade>();
    std::unique_ptr<LevelRunner> runner;
};

} // namespace zarrow::testing
