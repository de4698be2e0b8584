/*
 * Loads a level's chest data, asks the account to open flooded chests, and passes each reward to
 * the view and the controller. Account answers and the delayed stock update come through
 * callbacks, each of which checks a lifetime token before touching this object. init sets the
 * level that later open requests send, so it has to run before a chest floods.
 */
#include "gameplay/core/Model/ChestsManager.h"

#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/ILevelView.h"
#include "gameplay/core/Model/States/Tiles/FloodedTreasureChestState.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/TreasureRewardVO.h"

#include <memory>

namespace zarrow {

void ChestsManager::init(int32_t level, std::function<void()> onComplete) {
    m_level = level;
    m_onInitComplete = std::move(onComplete);
    LogicServices& services = LogicServices::i();
    LogicFacade* facade = services.playerIO();
    if (!facade) {
        if (m_onInitComplete) m_onInitComplete();
        return;
    }
    facade->getChestsData(services.book(), level, [this, token = m_lifetime.token()](const TreasureChestsVO& data) {
        if (!token.alive()) return;
        // Stored before onComplete runs, so isChestOpened already answers from the loaded data
        // there.
        m_chestsVO = data;
        if (m_onInitComplete) m_onInitComplete();
    });
}

void ChestsManager::onChestFlooded(const FloodedTreasureChestState& chest) {
    if (isChestOpened(chest.id())) return;
    LogicServices& services = LogicServices::i();
    LogicFacade* facade = services.playerIO();
    if (!facade) return;
    facade->openChest(services.book(), m_level, chest.id(), chest.boosterRewardlimit(),
                      [this, token = m_lifetime.token()](const TreasureRewardVO& reward) {
                          if (token.alive()) onReward(reward);
                      });
}

void ChestsManager::onReward(const TreasureRewardVO& reward) {
    // An unknown key throws here, before any stock changes.
    const BoosterType& type = BoosterType::fromId(reward.awardedBoosterType());
    if (ILevelView* view = GameResolver::view()) view->openChest(reward.chestId(), type);
    ILevelController* controller = GameResolver::controller();
    if (!controller) return;
    // Shared with the delayed call, which needs the records after this method has returned.
    auto commands = std::make_shared<ModelCommandList>();
    // The stock is set now; only the processing of its records waits.
    controller->setStock(type, reward.awardedBoosterAmount(), *commands);
    // The stock reaches the HUD once the booster's picture has flown there.
    controller->callLater(STOCK_DELAY, [commands, token = m_lifetime.token()] {
        if (!token.alive()) return;
        // Looked up again, as the controller found above may be gone after the delay.
        if (ILevelController* c = GameResolver::controller()) c->processCommands(*commands);
    });
}

} // namespace zarrow
