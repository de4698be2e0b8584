#pragma once

#include "gameplay/core/Controller/BoostersController.h"
#include "gameplay/core/Controller/EndGameHelper.h"
#include "gameplay/core/Controller/IModelSnapshotListener.h"
#include "gameplay/core/Model/AncientPipes/IPipesHost.h"
#include "gameplay/core/Controller/PavinaStarTimers.h"
#include "gameplay/core/Controller/Pets.h"
#include "gameplay/core/Controller/PipesController.h"
#include "gameplay/core/Controller/SerializedCommandsManager.h"
#include "gameplay/core/Model/ILevelController.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow {

class BinaryLevelData;
class CommandHandler;
class IBoundsDetector;
class IPiecesValidator;
class Instruction;
class JewelColor;
class LoseCondition;
class TileVO;
class UserInputProcessor;

// A record that no handler of the chain takes.
class UnhandledCommandError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The gameplay controller of one level: runs at most one queued instruction per frame, lets the model take its
// next step once every piece view is still, hands every model record down the handler chain and settles the end
// of the game. Reached as current() while its level is registered.
class ControllerManager : public ILevelController, public IPipesHost {
public:
    static constexpr int32_t GAME_ACTIVE = 0;
    static constexpr int32_t GAME_ENDING = 1;
    static constexpr int32_t GAME_STOPED = 2;

    ControllerManager();
    ~ControllerManager() override;
    ControllerManager(const ControllerManager&) = delete;
    ControllerManager& operator=(const ControllerManager&) = delete;

    // The running level's controller; throws std::logic_error when none is registered.
    static ControllerManager& current();
    static ControllerManager* currentOrNull();

    // Sets the board up through the model and hands the level-start record to the chain.
    void init(int32_t stage, int32_t level, const BinaryLevelData& data, IPiecesValidator* validator,
              IBoundsDetector* detector);
    void update(double dt);
    void dispose();

    void processCommands(const ModelCommandList& commands) override;

    // Instruction posting.
    void executeSwap(int32_t xA, int32_t yA, int32_t xB, int32_t yB);
    void bubbleTile(int32_t x, int32_t y);
    // Throws "Unknown broom direction: " for a placer name that is not a broom.
    void executeBroom(int32_t x, int32_t y, const std::string& placerType);
    void purchaseBooster(const BoosterType& type);
    void activateHammer(int32_t x, int32_t y);
    void activateMachine(const JewelColor& color);
    void forcePieceMatch(int32_t pieceId);
    void floodTile(int32_t row, int32_t column);
    // Queues the replay of a recorded instruction (a "serialized-command" element, copied).
    void consumeSerializedCommand(const platform::XmlElement& command);
    // Dropped while the replay lock is on, unless it is a replay instruction.
    void queueInstruction(std::shared_ptr<Instruction> instruction);
    size_t queuedInstructions() const { return m_instructions.size(); }
    // The board at rest: the model's last pass found nothing to match, drop or refill and nothing else ran since,
    // only that idle pass may be queued, the run gate is open and no piece moves in the model or the view. A swap
    // asked for now lands on the pieces the player sees.
    bool boardAtRest() const;
    // The idle pass tells whether it found the board settled (nothing changed, flow and camera still).
    void noteBoardPass(bool settled) { m_boardSettled = settled; }

    // A touched cell, or (-1, -1) to drop the selection; taken only while the controller runs and the game is active.
    void handleUserInput(int32_t x, int32_t y);
    UserInputProcessor& userInputProcessor() { return *m_userInputProcessor; }

    // Run gate.
    void activateController() { m_controllerActive = true; }
    void deactivateController() { m_controllerActive = false; }
    bool controllerActive() const { return m_controllerActive; }
    // A reshuffle holds the controller on its own account, so that it does not undo another pause when it ends.
    void holdForReshuffle() {
        m_heldByReshuffle = true;
        m_boardSettled = false;
    }
    void releaseReshuffleHold() { m_heldByReshuffle = false; }
    bool heldByReshuffle() const { return m_heldByReshuffle; }
    // The gate is open and nothing holds the controller.
    bool running() const { return m_controllerActive && !m_heldByReshuffle; }

    // Game state.
    void finishGame() override;
    void continueFinishedGame();
    void keepPlaying();
    void waitForAnimationEnd() { m_waitForAnimationEnd = true; }
    void lockUserBySimulation() { m_userLockedBySimulation = true; }
    void releaseSimulationUserLock() { m_userLockedBySimulation = false; }
    int32_t gameState() const { return m_gameFinishedState; }
    bool gameFinished() const { return m_gameFinishedState != GAME_ACTIVE; }

    LoseCondition* loseCondition() override { return m_loseCondition.get(); }
    void setLoseCondition(std::shared_ptr<LoseCondition> condition) { m_loseCondition = std::move(condition); }
    int32_t timeOrMovesLeft() const;
    int32_t percentageCleared() const;
    int32_t clearedBonus() const;
    bool allPiecesStatic() const;
    void removeWandStarTimer(const TileVO& tile) { m_pavinaStars.remove(tile); }

    // ILevelController.
    Pets& pets() override { return *m_pets; }
    void setInputMask(const std::optional<std::vector<GridPoint>>& cells) override;
    void setStock(const BoosterType& type, int32_t amount, ModelCommandList& commands) override {
        m_boosters->setStock(type, amount, commands);
    }
    bool hasStock(const BoosterType& type) override { return m_boosters->hasStock(type); }
    void callLater(double seconds, std::function<void()> call) override;

    // IPipesHost.
    IPipesView* pipesView() override;
    void initMagic(int32_t row, int32_t column) override;
    bool acceptsPipeTap(int32_t row, int32_t column) override;
    void playSound(const std::string& name) override;

    PavinaStarTimers& pavinaStars() { return m_pavinaStars; }
    BoostersController& boosters() { return *m_boosters; }
    PipesController& pipesController() { return *m_pipesController; }
    EndGameHelper& endGameHelper() { return m_endGameHelper; }
    const std::vector<std::unique_ptr<CommandHandler>>& chain() const { return m_chainOfResponsibility; }

    // Dormant record/replay and debug hooks: nothing in play sets them.
    SerializedCommandsManager& serializedCommandsManager() { return m_serializedCommandsManager; }
    // Hears every instruction as a "serialized-command" element, valid during the call.
    using UserInputCallback = std::function<void(const platform::XmlElement&)>;
    const UserInputCallback& userInputCallback() const { return m_userInputCallback; }
    void setUserInputCallback(UserInputCallback callback) { m_userInputCallback = std::move(callback); }
    // Hands the instruction's records to the record callback when one is set.
    void recordInstruction(const std::string& type, std::vector<std::pair<std::string, std::string>> attributes,
                           const ModelCommandList& commands);
    IModelSnapshotListener* snapshotListener() const { return m_snapshotListener; }
    void setSnapshotListener(IModelSnapshotListener* listener);
    void setEndGameCheatActivated(bool v) { m_endGameCheatActivated = v; }

private:
    // The player's taps count: the controller runs, no simulation holds the user and the game is active.
    bool takesInput() const { return running() && !m_userLockedBySimulation && m_gameFinishedState == GAME_ACTIVE; }
    void updateLoseCondition(double dt);
    void passLevel();

    std::unique_ptr<UserInputProcessor> m_userInputProcessor;
    bool m_controllerActive = false;
    bool m_heldByReshuffle = false;
    bool m_userLockedBySimulation = false;
    bool m_waitForAnimationEnd = false;
    bool m_boardSettled = false;
    std::shared_ptr<LoseCondition> m_loseCondition;
    UserInputCallback m_userInputCallback;
    SerializedCommandsManager m_serializedCommandsManager;
    PavinaStarTimers m_pavinaStars;
    std::unique_ptr<BoostersController> m_boosters;
    std::unique_ptr<Pets> m_pets;
    int32_t m_gameFinishedState = GAME_ACTIVE;
    bool m_endGameCheatActivated = false;
    std::unique_ptr<PipesController> m_pipesController;
    std::shared_ptr<Instruction> m_extendLooseConditionInstruction;
    IModelSnapshotListener* m_snapshotListener = nullptr;
    EndGameHelper m_endGameHelper;
    std::vector<std::unique_ptr<CommandHandler>> m_chainOfResponsibility;
    std::deque<std::shared_ptr<Instruction>> m_instructions;
    // The idle step carries nothing, so one object serves every board pass.
    std::shared_ptr<Instruction> m_forceProcess;
};

} // namespace zarrow
