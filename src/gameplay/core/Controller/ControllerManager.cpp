/*
 * Drives a running level from one update() per frame. Requests from outside are queued as
 * instructions, and a frame executes at most one of them, in order of arrival. Command records
 * passed to processCommands() go to the first handler in a fixed chain that accepts them. When the
 * queue is empty and the view is still, a shared force-process instruction is queued. The level
 * moves from active to ending to stopped, and can return to active when play is continued. The
 * model, view and level flow are looked up when needed, and code here copes with a missing view or
 * flow.
 */
#include "gameplay/core/Controller/ControllerManager.h"

#include "foundation/SfxMgr.h"
#include "platform/display/Scheduler.h"

#include "gameplay/core/Controller/Handlers/BombMatchHandler.h"
#include "gameplay/core/Controller/Handlers/BoosterStockHandler.h"
#include "gameplay/core/Controller/Handlers/BoosterUsedHandler.h"
#include "gameplay/core/Controller/Handlers/BroomHandler.h"
#include "gameplay/core/Controller/Handlers/BrokenRockHandler.h"
#include "gameplay/core/Controller/Handlers/BubblePopHandler.h"
#include "gameplay/core/Controller/Handlers/BubbleTileHandler.h"
#include "gameplay/core/Controller/Handlers/CageOpenedHandler.h"
#include "gameplay/core/Controller/Handlers/ConvertToBombMatchHandler.h"
#include "gameplay/core/Controller/Handlers/ConvertToPavinaMatchHandler.h"
#include "gameplay/core/Controller/Handlers/ConvertToSwipeMatchHandler.h"
#include "gameplay/core/Controller/Handlers/DebugHandler.h"
#include "gameplay/core/Controller/Handlers/ExecuteExtendLoseConditionHandler.h"
#include "gameplay/core/Controller/Handlers/ExecuteHammerHandler.h"
#include "gameplay/core/Controller/Handlers/ExecuteMachineHandler.h"
#include "gameplay/core/Controller/Handlers/FallHandler.h"
#include "gameplay/core/Controller/Handlers/FillHandler.h"
#include "gameplay/core/Controller/Handlers/GraniteCagedBubbleHandler.h"
#include "gameplay/core/Controller/Handlers/HintHandler.h"
#include "gameplay/core/Controller/Handlers/InitializationHandler.h"
#include "gameplay/core/Controller/Handlers/LoseHandler.h"
#include "gameplay/core/Controller/Handlers/MergeMatchHandler.h"
#include "gameplay/core/Controller/Handlers/PavinaMatchHandler.h"
#include "gameplay/core/Controller/Handlers/PotionsModeLevelCompletedHandler.h"
#include "gameplay/core/Controller/Handlers/QuorGraniteBlockHandler.h"
#include "gameplay/core/Controller/Handlers/QuorMetalBlockHandler.h"
#include "gameplay/core/Controller/Handlers/ReshufleHandler.h"
#include "gameplay/core/Controller/Handlers/ScoreHandler.h"
#include "gameplay/core/Controller/Handlers/ScoreModeLevelCompletedHandler.h"
#include "gameplay/core/Controller/Handlers/SpawnBubbleHandler.h"
#include "gameplay/core/Controller/Handlers/SpawnPieceHandler.h"
#include "gameplay/core/Controller/Handlers/StandardMatchHandler.h"
#include "gameplay/core/Controller/Handlers/SwapHandler.h"
#include "gameplay/core/Controller/Handlers/SwipeMatchHandler.h"
#include "gameplay/core/Controller/Handlers/WandStarHandler.h"
#include "gameplay/core/Controller/Handlers/WinHandler.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Controller/Instructions/BroomInstruction.h"
#include "gameplay/core/Controller/Instructions/BubbleTileInstruction.h"
#include "gameplay/core/Controller/Instructions/ExtraMovesInstruction.h"
#include "gameplay/core/Controller/Instructions/ExtraTimeInstruction.h"
#include "gameplay/core/Controller/Instructions/FloodTileInstruction.h"
#include "gameplay/core/Controller/Instructions/ForcePieceMatchInstruction.h"
#include "gameplay/core/Controller/Instructions/ForceProcessModelInstruction.h"
#include "gameplay/core/Controller/Instructions/HammerInstruction.h"
#include "gameplay/core/Controller/Instructions/MachineInstruction.h"
#include "gameplay/core/Controller/Instructions/PurchaseBoosterInstruction.h"
#include "gameplay/core/Controller/Instructions/SerializedCommandInstruction.h"
#include "gameplay/core/Controller/Instructions/SwapInstruction.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/ILevelFlow.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/LoseConditions/TimeLoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

namespace {

// The order is the precedence: processCommands() asks from the front and stops at the first
// handler that takes the record. A new kind of record needs a handler in this list, or processing
// it throws. The reserved size matches the 36 entries, so raise it along with the list.
std::vector<std::unique_ptr<CommandHandler>> makeChain() {
    std::vector<std::unique_ptr<CommandHandler>> chain;
    chain.reserve(36);
    chain.push_back(std::make_unique<DebugHandler>());
    chain.push_back(std::make_unique<InitializationHandler>());
    chain.push_back(std::make_unique<SwapHandler>());
    chain.push_back(std::make_unique<StandardMatchHandler>());
    chain.push_back(std::make_unique<FallHandler>());
    chain.push_back(std::make_unique<FillHandler>());
    chain.push_back(std::make_unique<BrokenRockHandler>());
    chain.push_back(std::make_unique<BubblePopHandler>());
    chain.push_back(std::make_unique<CageOpenedHandler>());
    chain.push_back(std::make_unique<WandStarHandler>());
    chain.push_back(std::make_unique<QuorMetalBlockHandler>());
    chain.push_back(std::make_unique<QuorGraniteBlockHandler>());
    chain.push_back(std::make_unique<GraniteCagedBubbleHandler>());
    chain.push_back(std::make_unique<BroomHandler>());
    chain.push_back(std::make_unique<WinHandler>());
    chain.push_back(std::make_unique<LoseHandler>());
    chain.push_back(std::make_unique<ScoreHandler>());
    chain.push_back(std::make_unique<SpawnBubbleHandler>());
    chain.push_back(std::make_unique<BubbleTileHandler>());
    chain.push_back(std::make_unique<MergeMatchHandler>());
    chain.push_back(std::make_unique<ConvertToSwipeMatchHandler>());
    chain.push_back(std::make_unique<SwipeMatchHandler>());
    chain.push_back(std::make_unique<ConvertToBombMatchHandler>());
    chain.push_back(std::make_unique<BombMatchHandler>());
    chain.push_back(std::make_unique<ConvertToPavinaMatchHandler>());
    chain.push_back(std::make_unique<PavinaMatchHandler>());
    chain.push_back(std::make_unique<ExecuteHammerHandler>());
    chain.push_back(std::make_unique<ExecuteMachineHandler>());
    chain.push_back(std::make_unique<BoosterUsedHandler>());
    chain.push_back(std::make_unique<BoosterStockHandler>());
    chain.push_back(std::make_unique<ExecuteExtendLoseConditionHandler>());
    chain.push_back(std::make_unique<HintHandler>());
    chain.push_back(std::make_unique<ReshufleHandler>());
    chain.push_back(std::make_unique<SpawnPieceHandler>());
    chain.push_back(std::make_unique<ScoreModeLevelCompletedHandler>());
    chain.push_back(std::make_unique<PotionsModeLevelCompletedHandler>());
    return chain;
}

} // namespace

// m_forceProcess is created once and queued again and again, because update() and boardAtRest()
// recognise it by its pointer. A fresh instance for each use would look like a real request to
// both.
ControllerManager::ControllerManager()
    : m_userInputProcessor(std::make_unique<UserInputProcessor>(*this)), m_pavinaStars(*this),
      m_boosters(std::make_unique<BoostersController>(*this)), m_pets(std::make_unique<Pets>(*this)),
      m_pipesController(std::make_unique<PipesController>(*this)), m_chainOfResponsibility(makeChain()),
      m_forceProcess(std::make_shared<ForceProcessModelInstruction>()) {}

ControllerManager::~ControllerManager() = default;

// Null both when no controller is registered and when the registered one is of another class.
ControllerManager* ControllerManager::currentOrNull() {
    return dynamic_cast<ControllerManager*>(GameResolver::controller());
}

// For callers that cannot go on without a level: both cases in which currentOrNull() gives null
// end in a std::logic_error here.
ControllerManager& ControllerManager::current() {
    ControllerManager* controller = currentOrNull();
    if (!controller) throw std::logic_error("ControllerManager: no level controller is registered");
    return *controller;
}

// The model's starting records are processed first, so their handlers have run before the stars
// and the lose condition are updated. Those two updates pass 0 and so charge no time. The boosters
// come last, as their stock records go through the same handler chain.
void ControllerManager::init(int32_t stage, int32_t level, const BinaryLevelData& data, IPiecesValidator* validator,
                             IBoundsDetector* detector) {
    ModelCommandList commands = ModelManager::current().init(stage, level, data, validator, detector);
    processCommands(commands);
    m_pavinaStars.update(0);
    updateLoseCondition(0);
    m_boosters->init();
}

// Only ends the listening for item changes; the queue, the game state and the model are left as
// they are.
void ControllerManager::dispose() {
    if (m_boosters) m_boosters->dispose();
}

void ControllerManager::update(double dt) {
    // While this flag is set the whole frame is skipped, including the ending and a waiting
    // extension, until the model reports all pieces static. The frame that finds them static
    // clears the flag and carries on.
    if (m_waitForAnimationEnd) {
        if (!ModelManager::current().allPiecesStatic()) return;
        m_waitForAnimationEnd = false;
    }
    if (m_gameFinishedState == GAME_STOPED && m_extendLooseConditionInstruction) {
        // Moved out before it runs, so the member is already empty: the extension runs once, and
        // one stored during execute() is kept for a later frame. The local pointer keeps the
        // instruction alive meanwhile.
        std::shared_ptr<Instruction> extension = std::move(m_extendLooseConditionInstruction);
        extension->execute();
        return;
    }
    if (m_gameFinishedState == GAME_ENDING) {
        // Evaluated every frame of the ending, whatever the run gate: it charges the waiting budget.
        const bool ended = m_endGameHelper.gameEnded(*this);
        // The cheat counts only during the ending and is used up here, so it cannot pass a later
        // ending by itself. gameEnded() has already been called above, so the cheat does not
        // bypass its bookkeeping.
        if (ended || m_endGameCheatActivated) {
            m_endGameCheatActivated = false;
            passLevel();
        }
    }
    if (!running()) return;
    // Time and stars advance only in an active game. The instruction queue below does not look at
    // this state, so it is still worked off during the ending as long as running() allows it.
    if (m_gameFinishedState == GAME_ACTIVE) {
        updateLoseCondition(dt);
        m_pavinaStars.update(dt);
    }
    IGameView* view = IGameView::current();
    if (!m_instructions.empty()) {
        // Taken off the queue before it executes, because execute() may queue further
        // instructions. Three queued requests need three running frames.
        std::shared_ptr<Instruction> next = std::move(m_instructions.front());
        m_instructions.pop_front();
        // Any real request may change the board, so it no longer counts as settled; the
        // force-process instruction leaves the flag alone here.
        if (next != m_forceProcess) m_boardSettled = false;
        next->execute();
    } else if (view && view->allPiecesStatic()) {
        // Only queued in this frame and executed in a later one, behind anything that is queued in
        // between.
        queueInstruction(m_forceProcess);
    }
    if (m_pipesController->initialized()) m_pipesController->update();
    // Reached only at the end of a full frame; frames that returned early above do not report to
    // the flow.
    if (ILevelFlow* flow = ILevelFlow::current()) flow->keepAlive();
}

// Does nothing until the view has its GUI, so no time is charged to the lose condition before the
// player can see it. The records it makes are processed at once, not queued.
void ControllerManager::updateLoseCondition(double dt) {
    IGameView* view = IGameView::current();
    if (!view || !view->hasGui() || !m_loseCondition) return;
    ModelCommandList commands;
    m_loseCondition->update(dt, commands);
    processCommands(commands);
}

void ControllerManager::passLevel() {
    // Set before the records are processed, so handlers already see a stopped game, and a handler
    // that continues the game is not overridden afterwards.
    m_gameFinishedState = GAME_STOPED;
    ModelCommandList commands;
    // Without a lose condition the end is counted as one by moves.
    ModelManager::current().gameMode().endGame(m_loseCondition ? m_loseCondition->name() : LoseCondition::MOVES,
                                               commands);
    processCommands(commands);
}

// Runs synchronously: when it returns, every record has been taken by exactly one handler. An
// empty list does nothing.
void ControllerManager::processCommands(const ModelCommandList& commands) {
    // By index: each call walks its own list, and a handler may process further records before returning.
    for (size_t i = 0; i < commands.size(); ++i) {
        const ModelCommand& record = *commands[i];
        bool taken = false;
        for (const std::unique_ptr<CommandHandler>& handler : m_chainOfResponsibility)
            if (handler->handleCommand(record)) {
                taken = true;
                break;
            }
        // The exception ends the walk: records before this one have taken effect, those after it
        // are never offered to a handler.
        if (!taken)
            throw UnhandledCommandError("Model command " + record.toString() + " could not be handled by the controller");
    }
}

// While the simulation holds the lock, anything but a serialized command is dropped without
// notice, so callers cannot rely on their request being executed.
void ControllerManager::queueInstruction(std::shared_ptr<Instruction> instruction) {
    if (m_userLockedBySimulation && !dynamic_cast<SerializedCommandInstruction*>(instruction.get())) return;
    m_instructions.push_back(std::move(instruction));
}

// Like the other request methods below it only queues: the board is unchanged on return, and the
// swap waits behind everything queued earlier.
void ControllerManager::executeSwap(int32_t xA, int32_t yA, int32_t xB, int32_t yB) {
    queueInstruction(std::make_shared<SwapInstruction>(xA, yA, xB, yB));
}

void ControllerManager::bubbleTile(int32_t x, int32_t y) { queueInstruction(std::make_shared<BubbleTileInstruction>(x, y)); }

void ControllerManager::executeBroom(int32_t x, int32_t y, const std::string& placerType) {
    queueInstruction(std::make_shared<BroomInstruction>(x, y, placerType));
}

void ControllerManager::purchaseBooster(const BoosterType& type) {
    queueInstruction(std::make_shared<PurchaseBoosterInstruction>(type));
}

void ControllerManager::activateHammer(int32_t x, int32_t y) { queueInstruction(std::make_shared<HammerInstruction>(x, y)); }

void ControllerManager::activateMachine(const JewelColor& color) {
    queueInstruction(std::make_shared<MachineInstruction>(color));
}

void ControllerManager::forcePieceMatch(int32_t pieceId) {
    queueInstruction(std::make_shared<ForcePieceMatchInstruction>(pieceId));
}

void ControllerManager::floodTile(int32_t row, int32_t column) {
    queueInstruction(std::make_shared<FloodTileInstruction>(row, column));
}

// The one request method here whose instruction still gets into the queue while the simulation
// lock is on.
void ControllerManager::consumeSerializedCommand(const platform::XmlElement& command) {
    queueInstruction(std::make_shared<SerializedCommandInstruction>(command));
}

// Input that arrives while none is taken is lost, not kept for later. Accepted input goes to the
// processor at once, without passing through the queue here.
void ControllerManager::handleUserInput(int32_t x, int32_t y) {
    if (takesInput()) m_userInputProcessor->handleUserInput(x, y);
}

// Starts the ending only from an active game, so repeated calls neither restart an ending nor
// reopen a stopped level. The level is passed later, by update().
void ControllerManager::finishGame() {
    if (m_gameFinishedState == GAME_ACTIVE) m_gameFinishedState = GAME_ENDING;
}

// Works from any state, unlike finishGame(), and makes the lose condition and the stars advance
// again in running frames.
void ControllerManager::continueFinishedGame() {
    m_gameFinishedState = GAME_ACTIVE;
    // The next end waits for the board to settle again, with a fresh budget.
    m_endGameHelper.restart();
}

// Only stores the extension; update() executes it once the game is stopped. A second call before
// that replaces the first, so the extensions do not add up. The amount is 30 for a time condition
// and 10 otherwise, which includes a level without a lose condition.
void ControllerManager::keepPlaying() {
    if (dynamic_cast<TimeLoseCondition*>(m_loseCondition.get()))
        m_extendLooseConditionInstruction = std::make_shared<ExtraTimeInstruction>(30, false);
    else
        m_extendLooseConditionInstruction = std::make_shared<ExtraMovesInstruction>(10, false);
}

int32_t ControllerManager::timeOrMovesLeft() const { return m_loseCondition ? m_loseCondition->getLeft() : 0; }
int32_t ControllerManager::percentageCleared() const { return ModelManager::current().percentageCleared(); }
int32_t ControllerManager::clearedBonus() const { return ModelManager::current().clearedBonus(); }
bool ControllerManager::allPiecesStatic() const { return ModelManager::current().allPiecesStatic(); }

// True only if nothing is pending: the board has settled, no animation is waited for, no real
// request is queued, and view and model both report still pieces. The force-process instruction is
// ignored in the queue because update() puts it there on idle frames; counting it would make a
// resting board look busy.
bool ControllerManager::boardAtRest() const {
    if (!m_boardSettled || !running() || m_waitForAnimationEnd) return false;
    for (const std::shared_ptr<Instruction>& queued : m_instructions)
        if (queued != m_forceProcess) return false;
    IGameView* view = IGameView::current();
    return view && view->allPiecesStatic() && ModelManager::current().allPiecesStatic();
}

void ControllerManager::callLater(double seconds, std::function<void()> call) {
    platform::Scheduler::i().delayCall(std::move(call), seconds);
}

void ControllerManager::setInputMask(const std::optional<std::vector<GridPoint>>& cells) {
    m_userInputProcessor->setInputMask(cells);
}

// Null without a current view, so callers must check the result.
IPipesView* ControllerManager::pipesView() {
    IGameView* view = IGameView::current();
    return view ? view->pipesView() : nullptr;
}

void ControllerManager::initMagic(int32_t row, int32_t column) {
    if (ILevelFlow* flow = ILevelFlow::current()) flow->initMagic(row, column);
}

void ControllerManager::playSound(const std::string& name) {
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound(name);
}

bool ControllerManager::acceptsPipeTap(int32_t row, int32_t column) {
    // The mask takes x before y, so the column goes first: row 2, column 5 is looked up as (5, 2).
    return takesInput() && m_userInputProcessor->onMask(column, row);
}

void ControllerManager::recordInstruction(const std::string& type,
                                          std::vector<std::pair<std::string, std::string>> attributes,
                                          const ModelCommandList& commands) {
    // Tested first so that no document is built when nobody listens.
    if (!m_userInputCallback) return;
    const platform::XmlDocument record = m_serializedCommandsManager.createSerializedCommand(type, attributes, commands);
    // The document is local and ends with this method, so the callback must copy whatever it wants
    // to keep.
    m_userInputCallback(record.root());
}

// The pointer is stored without taking ownership, so the listener must stay alive until it is
// replaced. Passing null only detaches it; the model's snapshots are not switched off here.
void ControllerManager::setSnapshotListener(IModelSnapshotListener* listener) {
    m_snapshotListener = listener;
    if (listener) ModelManager::current().enableDebugSnapshots(true);
}

} // namespace zarrow
