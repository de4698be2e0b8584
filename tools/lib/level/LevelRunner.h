#pragma once

#include "level/RecordingGameView.h"
#include "level/RunnerFlow.h"
#include "level/RunnerGameView.h"
#include "gameplay/core/util/Bounds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow {

class AnimatedPieceValidator;
class Flow;
class BinaryLevelData;
class ControllerManager;
class GameBoard;
class UserInputProcessor;
class ModelManager;

namespace platform {
class Clock;
class ManualClock;
} // namespace platform

// A swap of two neighbouring cells (column, row).
struct RunnerSwap {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    bool operator==(const RunnerSwap&) const = default;
};

// A swap that makes a match on the current board, with the number of pieces its first match step takes.
struct CandidateSwap {
    RunnerSwap swap;
    int32_t matchedPieces = 0;
};

// The run did not end within its frame cap.
class LevelRunnerTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays one level headless: the model and the controller stepped frame by frame on a manual clock against a
// recording view, the start animation's end activating the controller, and a player choosing swaps whenever the
// board is still and the game takes input. Runs until the view is told the level is won or lost. One runner at a
// time: from start() to its destruction it owns the runtime clock, the frame clock and the level registration.
class LevelRunner {
public:
    struct Options {
        double dt = 1.0 / 60;
        // The run fails with LevelRunnerTimeout after this many frames.
        int32_t maxFrames = 60 * 60 * 20;
        RecordingGameView::Timings timings;
        // Frames of the start animation before the controller is activated.
        int32_t startFrames = 30;
        // Frames the player waits on a still board before choosing.
        int32_t thinkFrames = 2;
        bool recordCalls = false;
        // Position in the model's seeded sequence, and the seed of the runtime's generator.
        uint32_t modelRandomStart = 0;
        uint32_t runtimeSeed = 1;
        // The booster counts of the player before the level starts, by booster key (an unknown key throws).
        std::vector<std::pair<std::string, int32_t>> boosterStock;
        // The game's level view with its animations instead of the recording view: the board intro starts play,
        // and the board takes input only once every piece view is still. Needs the gameplay atlases registered
        // (ShippedArt) and applies the view configuration of contentDir when one is given.
        bool realView = false;
        std::string contentDir;
        // The model's window of the recording view, still; the whole board when none is given.
        std::optional<Bounds> window;
    };

    struct Result {
        bool won = false;
        // Lost with the mode's goal reached (the score missed).
        bool goalReached = false;
        int32_t score = 0;
        int32_t stars = 0;
        int32_t movesUsed = 0;
        int32_t frames = 0;
        std::vector<std::string> calls;
    };

    // Chooses the next swap from the current board, or none to wait.
    using Player = std::function<std::optional<RunnerSwap>(LevelRunner&)>;

    explicit LevelRunner(std::vector<uint8_t> levelFile);
    LevelRunner(std::vector<uint8_t> levelFile, Options options);
    ~LevelRunner();
    LevelRunner(const LevelRunner&) = delete;
    LevelRunner& operator=(const LevelRunner&) = delete;

    // Plays to the end; throws LevelRunnerTimeout at the frame cap.
    Result run(const Player& player);

    // Step by step, for tests: start() sets the level up (the controller stays off until the start animation has
    // played), step() plays one frame, ended() is true once the view heard the result.
    void start();
    void step(const Player* player = nullptr);
    bool ended() const;
    RecordingGameView::Ending ending() const;
    Result result() const;
    // Frames until the condition holds; throws LevelRunnerTimeout after the frame cap.
    void stepUntil(const std::function<bool()>& condition, const Player* player = nullptr);

    // The board is still and the game takes a swap now.
    bool readyForInput() const;
    // Plays the swap through the board input (a swipe from the first cell to the second).
    void swipe(const RunnerSwap& swap);
    void tap(int32_t x, int32_t y);

    // The swaps that make a match on the current board; none while a booster is armed.
    std::vector<CandidateSwap> legalSwaps() const;
    // The same for any board, with the cells the input takes.
    static std::vector<CandidateSwap> legalSwaps(const GameBoard& board, const UserInputProcessor& input);

    ModelManager& model() { return *m_model; }
    ControllerManager& controller() { return *m_controller; }
    // The recording view (not in real-view mode).
    RecordingGameView& view() { return *m_view; }
    // The game's level view (real-view mode only, else null).
    RunnerGameView* gameView() { return m_gameView.get(); }
    IGameView& viewApi() { return *m_viewApi; }
    // The flow without its drawing (not in real-view mode).
    RunnerFlow& flow() { return m_flow; }
    // The game's flow on the level view's flow layer (real-view mode only, else null).
    Flow* viewFlow() { return m_viewFlow.get(); }
    int32_t frame() const { return m_frame; }
    const Options& options() const { return m_options; }

    // A player that picks one of the legal swaps at random (seeded); none when the board has none.
    static Player randomPlayer(uint32_t seed);
    // Plays the swaps in order, then waits.
    static Player scriptedPlayer(std::vector<RunnerSwap> swaps);

private:
    std::vector<uint8_t> m_levelFile;
    Options m_options;
    std::unique_ptr<platform::Clock> m_previousClock;
    platform::ManualClock* m_clock = nullptr;
    std::unique_ptr<ModelManager> m_model;
    std::unique_ptr<RecordingGameView> m_view;
    std::unique_ptr<RunnerGameView> m_gameView;
    IGameView* m_viewApi = nullptr;
    std::unique_ptr<ControllerManager> m_controller;
    std::unique_ptr<AnimatedPieceValidator> m_validator;
    RunnerFlow m_flow;
    std::shared_ptr<Flow> m_viewFlow;
    int32_t m_frame = 0;
    int32_t m_playerSwaps = 0;
    bool m_started = false;
    int32_t m_startFrame = 0;
};

} // namespace zarrow
