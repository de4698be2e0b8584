#pragma once

// A board model for tests, written as a small text grid.
//
// One token per cell, tokens separated by blanks, one line per row (row 0 first). A token is a tile character, a
// piece character and optionally a modifier:
//   tile:  .  open cell     #  rock          ~  magic cell       x  hole (background)
//          o  bubble        c  cage          C  caged bubble     G  granite-caged bubble
//          B  granite block M  metal block   *  wand star        >  <  ^  v  brooms (forward, backward, up, down)
//          P  prize         p  potion        T  treasure chest   |  pipe    S  source pipe
//          F  flooded prize f  flooded potion t  flooded chest   s  flooded source pipe
//   piece: -  none   r y c g v b  the six colours   p  pet   k  colour bomb (no colour)
//   modifier: A area bomb   L line bomb   !  match-locked   n  not matching
// Goal cells get id 1 (chests a reward limit of 1).
//
// render() writes the board back in the same form, so a test can compare a whole board.

#include "foundation/Time.h"
#include "gameplay/core/Model/Commands/BoosterStockCommand.h"
#include "gameplay/core/Model/Commands/InitializationCommand.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/IBoundsDetector.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/ILevelView.h"
#include "gameplay/core/Model/IPets.h"
#include "gameplay/core/Model/IPiecesValidator.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/Fall/FallManager.h"
#include "gameplay/core/Model/Hints/ReshufleHelper.h"
#include "gameplay/core/Model/States/Pieces/BombMatchPowerupState.h"
#include "gameplay/core/Model/States/Pieces/NormalState.h"
#include "gameplay/core/Model/States/Pieces/PavinaMatchState.h"
#include "gameplay/core/Model/States/Pieces/PetState.h"
#include "gameplay/core/Model/States/Pieces/SwipeMatchPowerupState.h"
#include "gameplay/core/Model/States/Tiles/BackgroundState.h"
#include "gameplay/core/Model/States/Tiles/BoardTileStateFactory.h"
#include "gameplay/core/Model/States/Tiles/BroomState.h"
#include "gameplay/core/Model/States/Tiles/EmptyState.h"
#include "gameplay/core/Model/States/Tiles/FloodedPotionState.h"
#include "gameplay/core/Model/States/Tiles/FloodedPrizeState.h"
#include "gameplay/core/Model/States/Tiles/FloodedSourcePipeState.h"
#include "gameplay/core/Model/States/Tiles/FloodedTreasureChestState.h"
#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/Model/States/Tiles/PipeState.h"
#include "gameplay/core/Model/States/Tiles/PotionState.h"
#include "gameplay/core/Model/States/Tiles/PrizeState.h"
#include "gameplay/core/Model/States/Tiles/SourcePipeState.h"
#include "gameplay/core/Model/States/Tiles/TreasureChestState.h"
#include "gameplay/core/util/BoosterType.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/util/Random.h"
#include "platform/core/Clock.h"
#include "platform/display/Scheduler.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow::testing {

// The processing window; the whole board unless a test sets one.
class WindowDetector : public IBoundsDetector {
public:
    Bounds getCurrentBounds() override {
        ++calls;
        return window;
    }
    Bounds window;
    int calls = 0;
};

// Every piece is free unless listed as busy; counts the questions.
class FakeValidator : public IPiecesValidator {
public:
    bool isPieceAvailable(int32_t id) override {
        ++asked;
        // Asked for every piece in every frame: most runs list none.
        return busy.empty() || !busy.count(id);
    }
    std::string getUnavailableReason(int32_t id) override { return busy.count(id) ? "moving" : "None"; }
    bool isSwapValid(int32_t a, int32_t b) override { return isPieceAvailable(a) && isPieceAvailable(b); }
    std::set<int32_t> busy;
    int asked = 0;
};

class FakeMoves : public LoseCondition {
public:
    explicit FakeMoves(int32_t limit = 20) : left(limit), limit(limit) {}
    const std::string& name() const override { return MOVES; }
    void informMove() override {
        ++moves;
        --left;
    }
    int32_t getLimit() const override { return limit; }
    int32_t getLeft() const override { return left; }
    int32_t bonusPoints() const override { return 500; }
    void update(double, ModelCommandList&) override {}
    int32_t getWarning() const override { return 0; }
    int32_t getCount() const override { return moves; }
    std::shared_ptr<ModelCommand> extendCondition(int32_t amount, bool) override {
        left += amount;
        return nullptr;
    }
    int32_t moves = 0;
    int32_t left;
    int32_t limit;
};

// Spawns a pet for every piece while `spawning` is set.
class FakePets : public IPets {
public:
    void init(int32_t goal, int32_t interval) override {
        initialised = true;
        petsGoal = goal;
        spawnInterval = interval;
    }
    bool rescuedAll() const override { return rescued; }
    void freeObject_() override { calls.push_back("freeObject"); }
    void displayEndGame_() override { calls.push_back("displayEndGame"); }
    bool shouldSpawn() override { return spawning; }
    void petSpawned(BoardPiece& piece) override {
        piece.setMatches(false);
        piece.setMatchUnlocked(false);
        spawned.push_back(piece.id());
    }
    bool spawning = false;
    std::vector<int32_t> spawned;
    bool initialised = false;
    int32_t petsGoal = 0;
    int32_t spawnInterval = 0;
    bool rescued = false;
    std::vector<std::string> calls;
};

// The condition is the fake moves unless a test installs a real one.
class FakeController : public ILevelController {
public:
    LoseCondition* loseCondition() override { return condition ? condition.get() : &moves; }
    IPets& pets() override { return petsMode; }
    void setInputMask(const std::optional<std::vector<GridPoint>>& cells) override { inputMask = cells; }
    void finishGame() override { ++finishCalls; }
    void processCommands(const ModelCommandList& commands) override {
        processed.insert(processed.end(), commands.begin(), commands.end());
    }
    void setStock(const BoosterType& type, int32_t amount, ModelCommandList& commands) override {
        stock[type.name()] = amount;
        appendCommand<BoosterStockCommand>(commands, type, amount);
    }
    bool hasStock(const BoosterType& type) override { return stock[type.name()] > 0; }
    void callLater(double seconds, std::function<void()> call) override {
        platform::Scheduler::i().delayCall(std::move(call), seconds);
    }
    FakeMoves moves;
    std::shared_ptr<LoseCondition> condition;
    FakePets petsMode;
    std::optional<std::vector<GridPoint>> inputMask;
    int finishCalls = 0;
    ModelCommandList processed;
    std::map<std::string, int32_t> stock;
};

class FakeView : public ILevelView {
public:
    void fireTileFlooded(int32_t tileId) override { flooded.push_back(tileId); }
    void setTimer(int32_t seconds) override { timer.push_back(seconds); }
    void setMoves(int32_t left, bool warning) override { movesShown.emplace_back(left, warning); }
    void highlightExtraMovesPowerup(double seconds) override { highlights.push_back(seconds); }
    void makePotionFlyToCog(int32_t id) override { potionsFlown.push_back(id); }
    void openChest(int32_t chestId, const BoosterType& booster) override {
        chestsOpened.emplace_back(chestId, booster.name());
    }
    std::vector<int32_t> flooded;
    std::vector<int32_t> timer;
    std::vector<std::pair<int32_t, bool>> movesShown;
    std::vector<double> highlights;
    std::vector<int32_t> potionsFlown;
    std::vector<std::pair<int32_t, std::string>> chestsOpened;
};

// Owns a model registered as the running level, with fake controller, view, validator and camera, and a manual
// clock that leaves more than the chain gap between the set-up and the first match.
class BoardFixture {
public:
    BoardFixture() : m_clock(std::make_unique<platform::ManualClock>(1'000'000)) {
        m_previousClock = platform::Clock::install(std::unique_ptr<platform::Clock>(m_clockRaw = m_clock.release()));
        Time::resetForTests();
        ReshufleHelper::WAITING_FOR_MATCH = false;
        FallManager::petMode = false;
        JewelColor::setRandomColors({"red", "yellow", "cyan", "green", "violet", "blue"});
        // The model's sequence from its start, whatever an earlier test drew from it.
        Random::i().resetForTests();
        newModel();
    }
    ~BoardFixture() {
        GameResolver::clear();
        m_model.reset();
        platform::Clock::install(std::move(m_previousClock));
        Time::resetForTests();
        Random::i().resetForTests();
    }
    BoardFixture(const BoardFixture&) = delete;
    BoardFixture& operator=(const BoardFixture&) = delete;

    // A fresh model as the running level (the previous one is dropped).
    void newModel() {
        GameResolver::clear();
        m_model = std::make_unique<ModelManager>();
        GameResolver::registerLevel(m_model.get(), &controller, &view);
    }

    // Builds the board through the model's init, then restores the grid's colours (init recolours ready-made runs)
    // and rewinds the seeded sequence, so tests start at draw 0 on exactly the board written.
    void build(const std::string& grid, bool keepColors = true) {
        std::vector<std::vector<std::string>> rows = parse(grid);
        const int32_t height = static_cast<int32_t>(rows.size());
        const int32_t width = height ? static_cast<int32_t>(rows[0].size()) : 0;
        window.window = Bounds(0, 0, width, height);
        std::vector<std::pair<BoardPiece*, const JewelColor*>> colors;
        m_model->init(1, 1, [&](GameBoard& board, InitializationCommand& record) {
            record.setStarScores({1000, 2000, 3000});
            record.setMaxScore(4000);
            board.createBoard(width, height);
            for (int32_t x = 0; x < width; ++x)
                for (int32_t y = 0; y < height; ++y) {
                    const std::string& token = rows[static_cast<size_t>(y)].at(static_cast<size_t>(x));
                    BoardTile& tile = board.createAndAddTile(x, y);
                    tile.switchToState(tileState(token.at(0)));
                    if (BoardPiece* piece = makePiece(board, x, y, token)) colors.emplace_back(piece, piece->color());
                }
        }, &validator, &window);
        if (keepColors)
            for (auto& [piece, color] : colors) piece->setColor(color);
        Random::i().resetForTests();
        validator.asked = 0;
        window.calls = 0;
        m_clockRaw->advance(10'000);
    }

    // The board as a grid in the token form (modifiers for bombs and flags only).
    std::string render() {
        GameBoard& b = board();
        std::string out;
        for (int32_t y = 0; y < b.boardHeight(); ++y) {
            for (int32_t x = 0; x < b.boardWidth(); ++x) {
                if (x) out += ' ';
                out += token(*b.tile(x, y));
            }
            out += '\n';
        }
        return out;
    }

    ModelManager& model() { return *m_model; }
    GameBoard& board() { return m_model->board(); }
    BoardTile* tile(int32_t x, int32_t y) { return board().tile(x, y); }
    BoardPiece* piece(int32_t x, int32_t y) { return board().tile(x, y)->piece(); }
    // Values drawn from the seeded sequence since build().
    uint32_t draws() const { return Random::i().pointer(); }
    platform::ManualClock& clock() { return *m_clockRaw; }
    // A player action starts (combo level 1), as the model's player operations do.
    void startMove() { m_model->scoreManager().informPlayerMove(); }
    // Forgets the latest swap, so no piece counts as the swapped one.
    static void clearLatestSwap() { SwapCommand(0, {}, {}, 0, {}, {}); }
    // One match step on a new list.
    ModelCommandList step() {
        ModelCommandList commands;
        m_model->matchManager().findMatches(commands);
        return commands;
    }
    // The next frame: the validator is asked again.
    void nextFrame() {
        m_clockRaw->advance(16);
        Time::i().update();
    }

    WindowDetector window;
    FakeValidator validator;
    FakeController controller;
    FakeView view;

    static std::vector<std::vector<std::string>> parse(const std::string& grid) {
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(grid);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream cells(line);
            std::vector<std::string> row;
            std::string cell;
            while (cells >> cell) row.push_back(cell);
            if (row.empty()) continue;
            if (!rows.empty() && row.size() != rows[0].size()) throw std::invalid_argument("ragged grid: " + line);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    static std::shared_ptr<BoardTileState> tileState(char c) {
        switch (c) {
        case '.': return std::make_shared<EmptyState>();
        case '#': return BoardTileStateFactory::getTile(0);
        case '~': return std::make_shared<MagicState>();
        case 'x': return std::make_shared<BackgroundState>();
        case 'o': return BoardTileStateFactory::getObstacle(0);
        case 'c': return BoardTileStateFactory::getObstacle(1);
        case '*': return BoardTileStateFactory::getObstacle(2);
        case 'B': return BoardTileStateFactory::getObstacle(3);
        case 'M': return BoardTileStateFactory::getObstacle(4);
        case '>': return BoardTileStateFactory::getObstacle(5);
        case 'v': return BoardTileStateFactory::getObstacle(6);
        case '<': return BoardTileStateFactory::getObstacle(7);
        case '^': return BoardTileStateFactory::getObstacle(8);
        case 'C': return BoardTileStateFactory::getObstacle(9);
        case 'G': return BoardTileStateFactory::getObstacle(10);
        case 'P': return std::make_shared<PrizeState>();
        case 'p': return std::make_shared<PotionState>(1);
        case 'T': return std::make_shared<TreasureChestState>(1, 1);
        case '|': return std::make_shared<PipeState>(1);
        case 'S': return std::make_shared<SourcePipeState>(1);
        case 'F': return std::make_shared<FloodedPrizeState>();
        case 'f': return std::make_shared<FloodedPotionState>(1);
        case 't': return std::make_shared<FloodedTreasureChestState>(1, 1);
        case 's': return std::make_shared<FloodedSourcePipeState>(1);
        default: throw std::invalid_argument(std::string("unknown tile character ") + c);
        }
    }

    static const JewelColor* colorOf(char c) {
        switch (c) {
        case 'r': return &JewelColor::RED;
        case 'y': return &JewelColor::YELLOW;
        case 'c': return &JewelColor::CYAN;
        case 'g': return &JewelColor::GREEN;
        case 'v': return &JewelColor::VIOLET;
        case 'b': return &JewelColor::BLUE;
        case 'p': return &JewelColor::PET;
        case 'k': return &JewelColor::NOCOLOR;
        default: return nullptr;
        }
    }

private:
    static BoardPiece* makePiece(GameBoard& board, int32_t x, int32_t y, const std::string& token) {
        if (token.size() < 2 || token[1] == '-') return nullptr;
        const JewelColor* color = colorOf(token[1]);
        if (!color) throw std::invalid_argument("unknown piece character in " + token);
        BoardPiece& piece = board.createAndAddPiece(x, y, color);
        const char modifier = token.size() > 2 ? token[2] : ' ';
        if (token[1] == 'p') {
            piece.setState(std::make_shared<PetState>(&piece));
            piece.setMatches(false);
            piece.setMatchUnlocked(false);
        } else if (token[1] == 'k') {
            piece.setState(std::make_shared<PavinaMatchState>(&piece));
            piece.setMatches(false);
        } else if (modifier == 'A') {
            piece.setState(std::make_shared<BombMatchPowerupState>(&piece));
            piece.setMatches(false);
        } else if (modifier == 'L') {
            piece.setState(std::make_shared<SwipeMatchPowerupState>(&piece));
            piece.setMatches(false);
        } else {
            piece.setState(std::make_shared<NormalState>(&piece));
        }
        if (modifier == '!') piece.setMatchUnlocked(false);
        if (modifier == 'n') piece.setMatches(false);
        return &piece;
    }

    static char tileChar(const BoardTileState& state) {
        switch (state.kind()) {
        case TileStateKind::Empty: return '.';
        case TileStateKind::Ground: return '#';
        case TileStateKind::Magic: return '~';
        case TileStateKind::Background: return 'x';
        case TileStateKind::Bubble: return 'o';
        case TileStateKind::Cage: return 'c';
        case TileStateKind::CagedBubble: return 'C';
        case TileStateKind::GraniteCagedBubble: return 'G';
        case TileStateKind::QuorGraniteBlock: return 'B';
        case TileStateKind::QuorMetalBlock: return 'M';
        case TileStateKind::PavinaWandStar: return '*';
        case TileStateKind::Broom:
        case TileStateKind::FloodedBroom: {
            const std::string& n = state.name();
            return n == "broomForward" ? '>' : n == "broomBackward" ? '<' : n == "broomUp" ? '^' : 'v';
        }
        case TileStateKind::Prize: return 'P';
        case TileStateKind::Potion: return 'p';
        case TileStateKind::TreasureChest: return 'T';
        case TileStateKind::Pipe: return '|';
        case TileStateKind::SourcePipe: return 'S';
        case TileStateKind::FloodedPrize: return 'F';
        case TileStateKind::FloodedPotion: return 'f';
        case TileStateKind::FloodedTreasureChest: return 't';
        case TileStateKind::FloodedSourcePipe: return 's';
        }
        return '?';
    }

    static std::string token(const BoardTile& tile) {
        std::string t(1, tileChar(*tile.state()));
        const BoardPiece* piece = tile.piece();
        if (!piece) return t + "-";
        const JewelType* type = piece->type();
        if (type == &JewelType::PET) return t + "p";
        if (type == &JewelType::PAVINA_BOMB) return t + "k";
        t += piece->color() ? piece->color()->name().substr(0, 1) : "?";
        if (type == &JewelType::BOMB) return t + "A";
        if (type == &JewelType::LINE_BOMB) return t + "L";
        if (!piece->matchUnlocked()) return t + "!";
        if (!piece->matches()) return t + "n";
        return t;
    }

    std::unique_ptr<ModelManager> m_model;
    std::unique_ptr<platform::ManualClock> m_clock;
    platform::ManualClock* m_clockRaw = nullptr;
    std::unique_ptr<platform::Clock> m_previousClock;
};

// The names of the records, in order.
inline std::vector<std::string> names(const ModelCommandList& commands) {
    std::vector<std::string> out;
    for (const auto& c : commands) out.push_back(c->name());
    return out;
}

// The n-th record named like T (from 0), or null.
template <typename T>
const T* nth(const ModelCommandList& commands, size_t n = 0) {
    for (const auto& c : commands)
        if (const T* t = c->as<T>(); t && n-- == 0) return t;
    return nullptr;
}

template <typename T>
size_t count(const ModelCommandList& commands) {
    size_t n = 0;
    for (const auto& c : commands)
        if (c->as<T>()) ++n;
    return n;
}

} // namespace zarrow::testing
