/*
 * Drives the game's model and controller through a level one frame at a time, on a manual clock
 * and with seeded generators. start() takes over the process-wide clocks, scheduler and
 * GameResolver registration and builds the model, one of two views and the controller; the
 * destructor gives them back. Each step() then moves time on, lets the player swap, and updates
 * the controller and the view, until the view reports an ending. Players pick from legalSwaps(),
 * which works out matches by looking at the board without changing it.
 */
#include "level/LevelRunner.h"

#include "foundation/Time.h"
#include "gameplay/core/Controller/AnimatedPieceValidator.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/Hints/ReshufleHelper.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/View/Board/Flow/Flow.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/BoosterType.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/util/TileType.h"
#include "gameplay/core/util/Random.h"
#include "level/ShippedArt.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/display/Scheduler.h"

#include <cmath>
#include <random>

namespace zarrow {

namespace {
constexpr int64_t START_TIME_MS = 1'000'000;
} // namespace

LevelRunner::LevelRunner(std::vector<uint8_t> levelFile) : LevelRunner(std::move(levelFile), Options{}) {}

// Only stores its inputs; the clock and the level registration are taken over in start().
LevelRunner::LevelRunner(std::vector<uint8_t> levelFile, Options options)
    : m_levelFile(std::move(levelFile)), m_options(std::move(options)) {}

// The order matters: the flow, controller and view are disposed while the model and the
// registration still exist. The registration, which was given raw pointers, is cleared next, and
// only then are the objects freed, the controller before the views, model and validator it was
// handed.
LevelRunner::~LevelRunner() {
    if (m_viewFlow) m_viewFlow->dispose();
    if (m_controller) m_controller->dispose();
    if (m_gameView) m_gameView->dispose();
    GameResolver::clear();
    m_controller.reset();
    m_view.reset();
    m_gameView.reset();
    m_model.reset();
    m_validator.reset();
    // Only a started runner has replaced the clock; otherwise m_previousClock is null and must not
    // be installed.
    if (m_started) {
        platform::Scheduler::i().purge();
        Time::resetForTests();
        platform::Clock::install(std::move(m_previousClock));
    }
}

void LevelRunner::start() {
    // A second set-up would store this runner's own manual clock as the previous one and lose the
    // real clock.
    if (m_started) return;
    m_started = true;
    auto clock = std::make_unique<platform::ManualClock>(START_TIME_MS);
    // Ownership goes to Clock::install() below, so this raw pointer is valid only while the manual
    // clock stays installed.
    m_clock = clock.get();
    m_previousClock = platform::Clock::install(std::move(clock));
    Time::resetForTests();
    Time::i().update();
    platform::Scheduler::i().purge();
    Random::i().resetForTests(m_options.modelRandomStart);
    platform::RuntimeRandom::i().seed(m_options.runtimeSeed);
    ReshufleHelper::WAITING_FOR_MATCH = false;
    BoostersStock::getInstance().init();
    // Set after init(), so the counts from the options have the last word.
    for (const auto& [key, count] : m_options.boosterStock)
        BoostersStock::getInstance().setStock(BoosterType::fromXML(key), count);

    m_model = std::make_unique<ModelManager>();
    // Exactly one of m_gameView and m_view is created. Later code tells the modes apart by which
    // one is null, and m_viewApi points at whichever exists.
    if (m_options.realView) {
        if (!m_options.contentDir.empty()) ShippedArt::applyViewConfig(m_options.contentDir);
        m_gameView = std::make_unique<RunnerGameView>();
        m_viewApi = m_gameView.get();
    } else {
        m_view = std::make_unique<RecordingGameView>(m_options.timings, m_options.recordCalls);
        m_view->setWindow(m_options.window);
        m_viewApi = m_view.get();
    }
    m_controller = std::make_unique<ControllerManager>();
    m_validator = std::make_unique<AnimatedPieceValidator>();
    GameResolver::registerLevel(m_model.get(), m_controller.get(), m_viewApi);
    // In real-view mode this is replaced further down by the flow that is drawn.
    GameResolver::setFlow(&m_flow);
    if (m_view) {
        m_view->setFlow(&m_flow);
        // The HUD's pets widget registers before the board is set up.
        m_controller->pets().setWidget(&m_view->petsWidget());
    }

    // As the level root does: the model learns the level's opened chests before the board is built. An account
    // that answers later leaves every chest closed for this run.
    m_model->asyncInit(1, [] {});
    // This lives only until start() returns, so nothing set up from it may keep a pointer into it.
    const BinaryLevelData data(m_levelFile);
    if (m_gameView) {
        // The level view is built before the controller's set-up, which places the board through it; the end of
        // the board intro then starts play.
        m_gameView->init();
        // As the level root does: the game's flow, drawn on the flow layer, before the board is set up.
        m_viewFlow = std::make_shared<Flow>();
        if (Layers* layers = m_gameView->layers()) layers->flowLayer().addChild(m_viewFlow);
        GameResolver::setFlow(m_viewFlow.get());
        m_controller->init(1, 1, data, m_validator.get(), m_gameView->camera());
    } else {
        m_controller->init(1, 1, data, m_validator.get(), m_view.get());
        // step() raises m_frame before comparing, so with the default of 30 the controller is
        // activated during the 30th step.
        m_startFrame = m_frame + m_options.startFrames;
    }
}

void LevelRunner::step(const Player* player) {
    if (!m_started) start();
    ++m_frame;
    // Elapsed time comes from the frame count rather than a running sum: at 1/60 s, frames 1, 2
    // and 3 fall at 17, 33 and 50 ms, where adding a rounded 17 each time would already give 51.
    const double dt = m_options.dt;
    // Whole milliseconds, without drift.
    const int64_t elapsedMs = std::llround(m_frame * dt * 1000);
    m_clock->setTimerMs(START_TIME_MS + elapsedMs);
    m_clock->setWallTimeMs(1'700'000'000'000 + elapsedMs);
    Time::i().update();
    platform::Scheduler::i().advanceTime(dt);
    // The view gets the new number before anything else can touch it in this frame, because
    // readyForInput() subtracts its last touch frame from m_frame.
    if (m_view) m_view->beginFrame(m_frame);
    m_flow.advance(dt);
    // The end of the start animation (the game's view starts play itself).
    if (m_view && m_frame == m_startFrame) m_controller->activateController();
    // The player is asked at most once a frame, and before the controller's update, so a swap is
    // sent in the frame it was chosen. A null pointer, an empty function or an empty answer just
    // lets the frame pass.
    if (player && *player && readyForInput()) {
        if (std::optional<RunnerSwap> swap = (*player)(*this)) swipe(*swap);
    }
    m_controller->update(dt);
    // Both with the frame clock's step, as the level root does.
    m_viewApi->update(Time::i().elapsedTime());
}

bool LevelRunner::ended() const { return ending() != RecordingGameView::Ending::None; }

// Before start() neither view exists, and the answer is None.
RecordingGameView::Ending LevelRunner::ending() const {
    if (m_view) return m_view->ending();
    if (m_gameView) return m_gameView->ending();
    return RecordingGameView::Ending::None;
}

// The condition is tested before each step, so one that already holds plays no frame. The cap
// counts all frames since start(), not those of this call: the default 60 * 60 * 20 is 72,000
// frames, or 20 minutes at 1/60 s.
void LevelRunner::stepUntil(const std::function<bool()>& condition, const Player* player) {
    if (!m_started) start();
    while (!condition()) {
        if (m_frame >= m_options.maxFrames)
            throw LevelRunnerTimeout("The level did not end within " + std::to_string(m_options.maxFrames) + " frames");
        step(player);
    }
}

LevelRunner::Result LevelRunner::run(const Player& player) {
    stepUntil([this] { return ended(); }, &player);
    return result();
}

LevelRunner::Result LevelRunner::result() const {
    Result r;
    // The model and controller do not exist yet, so the default result is returned.
    if (!m_started) return r;
    r.won = ending() == RecordingGameView::Ending::Won;
    r.goalReached = ending() == RecordingGameView::Ending::LostGoalReached;
    ScoreManager& score = m_model->scoreManager();
    r.score = static_cast<int32_t>(score.totalScore());
    r.stars = score.starsObtained();
    LoseCondition* condition = m_controller->loseCondition();
    // In a level limited by moves the game's own count is used; otherwise it is the number of
    // swipes sent, whether or not they matched.
    r.movesUsed = condition && condition->name() == LoseCondition::MOVES ? condition->getCount() : m_playerSwaps;
    r.frames = m_frame;
    if (m_view) r.calls = m_view->calls();
    return r;
}

bool LevelRunner::readyForInput() const {
    if (!m_started) return false;
    // With thinkFrames at 2, a board last touched in frame 100 is ready from frame 102. The real
    // view has no such wait.
    const bool thought = !m_view || m_frame - m_view->lastTouchFrame() >= m_options.thinkFrames;
    return m_controller->running() && m_controller->gameState() == ControllerManager::GAME_ACTIVE &&
           m_controller->queuedInstructions() == 0 && m_viewApi->allPiecesStatic() && thought;
}

// Sends an off-board position, then the two cells in order. Readiness is not checked here: step()
// does that before it calls, and other callers must do it themselves.
void LevelRunner::swipe(const RunnerSwap& swap) {
    ++m_playerSwaps;
    m_controller->handleUserInput(-1, -1);
    m_controller->handleUserInput(swap.x1, swap.y1);
    m_controller->handleUserInput(swap.x2, swap.y2);
}

// Not counted in m_playerSwaps, unlike a swipe.
void LevelRunner::tap(int32_t x, int32_t y) { m_controller->handleUserInput(x, y); }

std::vector<CandidateSwap> LevelRunner::legalSwaps() const {
    return legalSwaps(m_model->board(), m_controller->userInputProcessor());
}

// Tries every selectable cell with its right and lower neighbours, so each pair comes up once. A
// swap is only imagined, through colorAt below; the board stays as it is.
std::vector<CandidateSwap> LevelRunner::legalSwaps(const GameBoard& board, const UserInputProcessor& input) {
    std::vector<CandidateSwap> out;
    // An armed booster takes the next tap, so a swipe strikes instead of swapping; the cells it takes may hold no
    // piece.
    if (input.powerupInputProcessor().isAnyPowerupActive()) return out;
    const int32_t w = board.boardWidth();
    const int32_t h = board.boardHeight();
    // Null for positions off the board, which is what stops the run scans at its edges.
    auto pieceAt = [&](int32_t x, int32_t y) -> const BoardPiece* {
        if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
        return board.tile(x, y)->piece();
    };
    // A piece held in a granite-caged bubble takes no part in a match, so a swap that needs it is refused.
    auto held = [&](const BoardPiece* p) {
        return p && p->currentTile() && &p->currentTile()->state()->tileType() == &TileType::GRANITE_CAGED_BUBBLE;
    };
    // Types and colours are compared by address here and below, so each must be one shared object.
    auto matchable = [&](const BoardPiece* p) {
        return p && p->matches() && p->color() && p->type() != &JewelType::PET && !held(p);
    };
    // Swaps start at row 1 and column 1, but pieces in row 0 and column 0 still count towards
    // runs.
    for (int32_t y = 1; y < h; ++y)
        for (int32_t x = 1; x < w; ++x) {
            if (!input.selectable(x, y)) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int32_t x2 = x + dx;
                const int32_t y2 = y + dy;
                if (x2 >= w || y2 >= h || !input.selectable(x2, y2)) continue;
                // Both pointers are used unchecked below, which relies on a selectable cell
                // holding a piece while no booster is armed.
                const BoardPiece* a = pieceAt(x, y);
                const BoardPiece* b = pieceAt(x2, y2);
                // A colour bomb swapped with a piece that can match takes that piece's colour.
                const bool bombA = a->type() == &JewelType::PAVINA_BOMB;
                const bool bombB = b->type() == &JewelType::PAVINA_BOMB;
                if ((bombA && matchable(b)) || (bombB && matchable(a))) {
                    const JewelColor* color = bombA ? b->color() : a->color();
                    // Counts every matchable piece of the colour on the board, the swapped partner
                    // included; the bomb itself is the extra one. With 12 red pieces the swap is
                    // worth 13.
                    int32_t n = 0;
                    for (int32_t cx = 0; cx < w; ++cx)
                        for (int32_t cy = 0; cy < h; ++cy) {
                            const BoardPiece* p = pieceAt(cx, cy);
                            if (matchable(p) && p->color() == color) ++n;
                        }
                    out.push_back({{x, y, x2, y2}, n + 1});
                    // The bomb swap is already listed, so the run check must not add the pair
                    // again.
                    continue;
                }
                // The colour a cell shows once the two pieces have changed places.
                auto colorAt = [&](int32_t cx, int32_t cy) -> const JewelColor* {
                    const BoardPiece* p = cx == x && cy == y ? b : cx == x2 && cy == y2 ? a : pieceAt(cx, cy);
                    return matchable(p) ? p->color() : nullptr;
                };
                auto runs = [&](int32_t cx, int32_t cy) {
                    const JewelColor* color = colorAt(cx, cy);
                    // A null colour has to leave here: cells off the board also give null, so the
                    // scans below would keep matching and never end.
                    if (!color) return 0;
                    int32_t total = 0;
                    for (const auto& [sx, sy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                        int32_t len = 1;
                        for (int32_t k = 1; colorAt(cx + sx * k, cy + sy * k) == color; ++k) ++len;
                        for (int32_t k = 1; colorAt(cx - sx * k, cy - sy * k) == color; ++k) ++len;
                        // Two equal neighbours to the left and one to the right give a length of
                        // 4, which counts; a vertical pair through the same cell gives 2 and adds
                        // nothing.
                        if (len >= 3) total += len;
                    }
                    return total;
                };
                // Both pieces can match at their new cells: a run of 3 at one and of 4 at the
                // other gives 7.
                const int32_t n = runs(x, y) + runs(x2, y2);
                if (n > 0) out.push_back({{x, y, x2, y2}, n});
            }
        }
    return out;
}

LevelRunner::Player LevelRunner::randomPlayer(uint32_t seed) {
    // A Player is a copyable std::function, so the engine is shared: copies continue one sequence
    // rather than each restarting it.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](LevelRunner& runner) -> std::optional<RunnerSwap> {
        const std::vector<CandidateSwap> swaps = runner.legalSwaps();
        // Must come before the range below, where size() - 1 would wrap for an empty list.
        if (swaps.empty()) return std::nullopt;
        // The standard leaves this distribution's algorithm open, so the same seed may pick other
        // swaps under another standard library.
        std::uniform_int_distribution<size_t> pick(0, swaps.size() - 1);
        return swaps[pick(*engine)].swap;
    };
}

LevelRunner::Player LevelRunner::scriptedPlayer(std::vector<RunnerSwap> swaps) {
    // The position is shared between copies as well, so a player used for a second run goes on
    // where the first stopped.
    auto next = std::make_shared<size_t>(0);
    auto list = std::make_shared<std::vector<RunnerSwap>>(std::move(swaps));
    return [next, list](LevelRunner&) -> std::optional<RunnerSwap> {
        if (*next >= list->size()) return std::nullopt;
        // An entry is used up when it is handed out, even if the game then refuses the swap;
        // nothing here checks it against legalSwaps().
        return (*list)[(*next)++];
    };
}

} // namespace zarrow
