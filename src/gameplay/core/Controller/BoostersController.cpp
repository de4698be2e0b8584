/*
 * Turns a booster use into a list of command records for the caller to process. A use passes the
 * authorization first, which also lowers the stock; then come the sound, the effect or the longer
 * lose condition, and the records for the booster bar. The stock itself lives behind the
 * authorization, so the records read it back from there instead of counting here. The current
 * tutorial is told of a use only while it shows that booster's selection step.
 */
#include "gameplay/core/Controller/BoostersController.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/BoostersSyncHelper.h"
#include "gameplay/core/Controller/IBoostersView.h"
#include "gameplay/core/Model/Boosters/HammerBooster.h"
#include "gameplay/core/Model/Boosters/PavinaMachineBooster.h"
#include "gameplay/core/Model/Commands/BoosterStockCommand.h"
#include "gameplay/core/Model/Commands/BoosterUsedCommand.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelInputError.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"

namespace zarrow {

namespace {
void tutorialBoosterExecuted(const BoosterType& type) {
    if (!BoostersLocalAuthorization::inSelectStep(type)) return;
    if (IBoostersView* view = IBoostersView::current()) view->fireTutorialBoosterExecuted(type);
}
} // namespace

// Processes the four stock records before it starts listening, so the bar has its first counts
// before an item update can bring new ones.
void BoostersController::init() {
    ModelCommandList commands;
    for (const BoosterType* type :
         {&BoosterType::HAMMER, &BoosterType::PAVINA_MACHINE, &BoosterType::TIME_POWERUP, &BoosterType::MOVES_POWERUP})
        appendCommand<BoosterStockCommand>(commands, *type, m_authorization.stock(*type));
    m_controller.processCommands(commands);
    BoostersSyncHelper::toggleListeningOtherDevices(true);
}

void BoostersController::dispose() { BoostersSyncHelper::toggleListeningOtherDevices(false); }

// The record carries the count read back from the stock, so the bar shows what was stored.
void BoostersController::setStock(const BoosterType& type, int32_t count, ModelCommandList& commands) {
    m_authorization.setStock(type, count);
    appendCommand<BoosterStockCommand>(commands, type, m_authorization.stock(type));
}

void BoostersController::playSound(const char* id) {
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound(id);
}

// Must follow authorize(), which has already lowered the count: with 3 in stock the record says 2,
// or still 3 in the tutorial's selection step.
void BoostersController::appendUse(const BoosterType& type, ModelCommandList& commands) {
    appendCommand<BoosterStockCommand>(commands, type, m_authorization.stock(type));
    appendCommand<BoosterUsedCommand>(commands, type, COOLDOWN);
}

// Throws ModelInputError for a cell that cannot be struck, even when no hammer is in stock; a
// missing hammer alone gives an empty list.
ModelCommandList BoostersController::executeHammer(int32_t x, int32_t y) {
    ModelManager& model = ModelManager::current();
    // Refused before the use is granted, so a tap that cannot strike spends no hammer.
    if (std::string refusal = HammerBooster::tapRefusal(model.board(), x, y); !refusal.empty()) {
        throw ModelInputError("executeHammer: " + refusal);
    }
    ModelCommandList commands;
    if (!m_authorization.authorize(BoosterType::HAMMER)) return commands;
    playSound("BoosterHammer");
    model.scoreManager().informPlayerMove();
    // The grant has confirmed that the level offers the hammer. A booster of another class under
    // this type would make the reference cast throw std::bad_cast.
    dynamic_cast<HammerBooster&>(model.boosters().getBooster(BoosterType::HAMMER)).execute(x, y, commands);
    appendUse(BoosterType::HAMMER, commands);
    // Runs after the strike so that the board's reaction is appended behind the hammer's own
    // records and is handled in that order.
    model.processBoard(commands);
    tutorialBoosterExecuted(BoosterType::HAMMER);
    return commands;
}

// Takes a colour and no cell, so there is nothing to refuse ahead of the grant; otherwise the
// steps keep the order of executeHammer().
ModelCommandList BoostersController::executeMachine(const JewelColor& color) {
    ModelCommandList commands;
    if (!m_authorization.authorize(BoosterType::PAVINA_MACHINE)) return commands;
    playSound("BoosterRay");
    ModelManager& model = ModelManager::current();
    model.scoreManager().informPlayerMove();
    dynamic_cast<PavinaMachineBooster&>(model.boosters().getBooster(BoosterType::PAVINA_MACHINE))
        .execute(color, commands);
    appendUse(BoosterType::PAVINA_MACHINE, commands);
    model.processBoard(commands);
    tutorialBoosterExecuted(BoosterType::PAVINA_MACHINE);
    return commands;
}

bool BoostersController::extend(const BoosterType& type, int32_t amount, bool fromBooster,
                                ModelCommandList& commands) {
    if (fromBooster) {
        // Comes before the sound, the records and the account call, so a refused use leaves no
        // trace.
        if (!m_authorization.authorize(type)) return false;
        playSound("BoosterMovement");
        appendUse(type, commands);
        consumeExtension(type);
    }
    // The condition may answer no record. Without a lose condition nothing is extended, yet the
    // result is still true, because false stands for a refused grant only.
    if (LoseCondition* condition = m_controller.loseCondition())
        if (auto record = condition->extendCondition(amount, fromBooster)) commands.push_back(std::move(record));
    return true;
}

// The account loses the booster only once the level has taken it from the stock; the steps of the extension's
// own tutorial give it for free.
void BoostersController::consumeExtension(const BoosterType& type) {
    if (IBoostersView* view = IBoostersView::current()) {
        std::optional<std::string> step = view->displayedTutorialId();
        if (step && (*step == "movesExtensionTutorial_select" || *step == "movesExtensionTutorial_congratulation"))
            return;
    }
    // Sent without waiting: the result is ignored, and without a facade the use stays local to the
    // stock.
    if (LogicFacade* facade = LogicServices::i().playerIO()) facade->consumePowerup(type.name(), [](bool) {});
}

// The tutorial hears of the use only after the extension went through, so a refusal does not move
// it on.
ModelCommandList BoostersController::extraMoves(int32_t amount, bool fromBooster) {
    ModelCommandList commands;
    if (extend(BoosterType::MOVES_POWERUP, amount, fromBooster, commands))
        tutorialBoosterExecuted(BoosterType::MOVES_POWERUP);
    return commands;
}

// The result of extend() is not needed here: the time booster has no selection step, so there is
// no tutorial to tell.
ModelCommandList BoostersController::extraTime(int32_t amount, bool fromBooster) {
    ModelCommandList commands;
    extend(BoosterType::TIME_POWERUP, amount, fromBooster, commands);
    return commands;
}

} // namespace zarrow
