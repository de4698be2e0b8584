// The board model's speed on a full 10 x 10 window: a cascade run to rest, and an auto-player making random legal
// swaps. Budgets: a model pass (match steps, fall, refill) under 20 us; at least 100,000 moves with their cascades
// per second.

#include "gameplay/support/BoardFixture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <random>

namespace zarrow::testing {
namespace {

constexpr int32_t SIZE = 10;

// A level of open cells filled by the refill and run to rest.
class Level {
public:
    explicit Level(int colours) {
        const std::vector<std::string> names{"red", "yellow", "cyan", "green", "violet", "blue"};
        m_colours.assign(names.begin(), names.begin() + colours);
        restart();
    }

    void restart() {
        m_commands.clear();
        m_fixture.newModel();
        std::string grid;
        for (int32_t y = 0; y < SIZE; ++y) {
            for (int32_t x = 0; x < SIZE; ++x) grid += ".- ";
            grid += "\n";
        }
        m_fixture.build(grid);
        JewelColor::setRandomColors(m_colours);
        settle();
        m_moves = 0;
    }

    // Idle passes until nothing matches, falls or is refilled, setting off new area and line bombs as the view does
    // when their fuse ends; returns the number of passes.
    int settle() {
        ModelManager& model = m_fixture.model();
        int passes = 0;
        for (;;) {
            Time::i().update(); // a new frame: the validator is asked again
            // One list for all passes, as a controller that hands each pass's records on at once would keep.
            m_commands.clear();
            const bool matched = model.processBoard(m_commands);
            const bool moved = model.makePiecesFall(m_commands);
            ++passes;
            benchmark::DoNotOptimize(m_commands.data());
            if (matched || moved) continue;
            if (!fireBombs()) return passes;
        }
    }

    bool fireBombs() {
        m_bombs.clear();
        GameBoard& b = board();
        for (int32_t x = 0; x < SIZE; ++x)
            for (int32_t y = 0; y < SIZE; ++y)
                if (const BoardPiece* p = b.tile(x, y)->piece())
                    if (p->type() == &JewelType::BOMB || p->type() == &JewelType::LINE_BOMB) m_bombs.push_back(p->id());
        for (int32_t id : m_bombs)
            if (BoardPiece* p = b.pieceDictionary(id)) benchmark::DoNotOptimize(model().forcePieceMatch(p));
        return !m_bombs.empty();
    }

    GameBoard& board() { return m_fixture.board(); }
    ModelManager& model() { return m_fixture.model(); }
    int& moves() { return m_moves; }

private:
    BoardFixture m_fixture;
    std::vector<std::string> m_colours;
    std::vector<int32_t> m_bombs;
    ModelCommandList m_commands;
    int m_moves = 0;
};

// The board's colours with a border of nothing around them, looked up often by the legal-swap search.
class ColourGrid {
public:
    static constexpr int32_t COLOUR_BOMB = -1;

    void read(GameBoard& board) {
        for (int32_t x = 0; x < SIZE; ++x)
            for (int32_t y = 0; y < SIZE; ++y) {
                const BoardPiece* p = board.tile(x, y)->piece();
                int32_t code = 0;
                if (p && p->type() == &JewelType::PAVINA_BOMB) code = COLOUR_BOMB;
                else if (p && p->matches()) code = p->color()->value() + 1;
                at(x, y) = code;
            }
    }
    int32_t& at(int32_t x, int32_t y) { return m_cells[static_cast<size_t>((x + 2) * (SIZE + 4) + y + 2)]; }

private:
    std::array<int32_t, (SIZE + 4) * (SIZE + 4)> m_cells{};
};

bool runThrough(ColourGrid& grid, int32_t x, int32_t y) {
    const int32_t colour = grid.at(x, y);
    if (colour <= 0) return false;
    auto same = [&](int32_t dx, int32_t dy) { return grid.at(x + dx, y + dy) == colour; };
    return (same(-1, 0) && same(-2, 0)) || (same(-1, 0) && same(1, 0)) || (same(1, 0) && same(2, 0)) ||
           (same(0, -1) && same(0, -2)) || (same(0, -1) && same(0, 1)) || (same(0, 1) && same(0, 2));
}

// Whether swapping the piece at (x, y) with its neighbour in direction d makes a run or sets off a colour bomb.
bool legal(ColourGrid& grid, int32_t x, int32_t y, GridPoint d) {
    const int32_t bx = x + d.x;
    const int32_t by = y + d.y;
    if (bx >= SIZE || by >= SIZE) return false;
    int32_t& a = grid.at(x, y);
    int32_t& b = grid.at(bx, by);
    if (a == 0 || b == 0) return false;
    if (a == ColourGrid::COLOUR_BOMB || b == ColourGrid::COLOUR_BOMB) return true;
    std::swap(a, b);
    const bool run = runThrough(grid, x, y) || runThrough(grid, bx, by);
    std::swap(a, b);
    return run;
}

// A legal swap chosen evenly among all of them (by rejection), or none.
std::optional<std::pair<GridPoint, GridPoint>> randomLegalSwap(GameBoard& board, ColourGrid& grid, std::mt19937& rng) {
    grid.read(board);
    for (int tries = 0; tries < 400; ++tries) {
        const uint32_t r = rng();
        const int32_t x = static_cast<int32_t>(r % SIZE);
        const int32_t y = static_cast<int32_t>((r / SIZE) % SIZE);
        const GridPoint d = (r / (SIZE * SIZE)) % 2 ? GridPoint{1, 0} : GridPoint{0, 1};
        if (legal(grid, x, y, d)) return std::pair{GridPoint{x, y}, GridPoint{x + d.x, y + d.y}};
    }
    // Legal swaps are rare on this board: list them all.
    std::vector<std::pair<GridPoint, GridPoint>> all;
    for (int32_t x = 0; x < SIZE; ++x)
        for (int32_t y = 0; y < SIZE; ++y)
            for (const GridPoint d : {GridPoint{1, 0}, GridPoint{0, 1}})
                if (legal(grid, x, y, d)) all.emplace_back(GridPoint{x, y}, GridPoint{x + d.x, y + d.y});
    if (all.empty()) return std::nullopt;
    return all[rng() % all.size()];
}

void BM_ModelWave(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    std::mt19937 rng(1);
    int64_t passes = 0;
    for (auto _ : state) {
        // Three normal pieces of a colour down a column start a cascade, run to rest.
        int32_t x = 0, y = 0;
        auto normal = [&](int32_t k) {
            const BoardPiece* p = level.board().tile(x, y + k)->piece();
            return p && p->type() == &JewelType::NORMAL;
        };
        do {
            x = static_cast<int32_t>(rng() % SIZE);
            y = static_cast<int32_t>(rng() % (SIZE - 2));
        } while (!normal(0) || !normal(1) || !normal(2));
        const JewelColor* colour = level.board().tile(x, y)->piece()->color();
        for (int32_t k = 1; k < 3; ++k) level.board().tile(x, y + k)->piece()->setColor(colour);
        level.model().board().initializePlayerMove();
        passes += level.settle();
        if (++level.moves() == 2000) level.restart();
    }
    state.counters["passes_per_wave"] = benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kAvgIterations);
    state.counters["us_per_pass"] = benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_ModelWave)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

// One idle pass over a board at rest: the failing match step and the fall and refill that find nothing.
void BM_StillPass(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Time::i().update();
        ModelCommandList commands;
        benchmark::DoNotOptimize(level.model().processBoard(commands));
        benchmark::DoNotOptimize(level.model().makePiecesFall(commands));
    }
}
BENCHMARK(BM_StillPass)->Arg(5)->Unit(benchmark::kMicrosecond);


void BM_AutoPlayer(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    std::mt19937 rng(2);
    ColourGrid grid;
    int64_t moves = 0;
    int64_t passes = 0;
    int64_t reshuffles = 0;
    for (auto _ : state) {
        const auto swap = randomLegalSwap(level.board(), grid, rng);
        if (!swap) {
            // No move left: the hint check reshuffles; a board that cannot be mended starts over.
            ++reshuffles;
            if (level.model().findHint(false).empty()) level.restart();
            continue;
        }
        const auto& [a, b] = *swap;
        benchmark::DoNotOptimize(level.model().executeRegularSwap(a.x, a.y, b.x, b.y).data());
        passes += level.settle();
        ++moves;
        // A level lasts a few hundred moves; a new one keeps the board's piece table small.
        if (++level.moves() == 500) level.restart();
    }
    state.SetItemsProcessed(moves);
    state.counters["moves_per_second"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
    state.counters["reshuffles"] = static_cast<double>(reshuffles);
    state.counters["passes_per_move"] = static_cast<double>(passes) / static_cast<double>(std::max<int64_t>(moves, 1));
}
BENCHMARK(BM_AutoPlayer)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zarrow::testing
