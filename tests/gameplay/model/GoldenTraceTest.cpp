// A fixed run of player moves on a few boards, written out record by record with the board and the seeded
// sequence's position after every operation, and compared with a stored trace. It pins down the engine's whole
// observable behaviour, so that speed work on the matchers, the fall and the refill cannot change a record, its order
// or a draw. Set ZARROW_WRITE_TRACE to a path to write a new trace there instead.

#include "gameplay/core/Model/Commands/BombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/HintCommand.h"
#include "gameplay/core/Model/Commands/MergeMatchCommand.h"
#include "gameplay/core/Model/Commands/PavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/ReshufleCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/Commands/SwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/TileChangeCommand.h"
#include "gameplay/core/Model/Commands/TrajectoryCommand.h"
#include "gameplay/support/BoardFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace zarrow::testing {
namespace {

// Coordinates print as column then row, so the piece in column 3 of row 0 gives "3,0".
std::string point(const GridPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// A piece without a colour or type gets "-" in that place, so the fields keep their positions in
// the line. A red piece with id 12 and no type in column 3, row 4 gives "#12 red - @3,4"; off the
// board it loses the "@" part.
std::string describe(const BoardPiece& p) {
    std::ostringstream s;
    s << "#" << p.id() << " " << (p.color() ? p.color()->name() : "-") << " " << (p.type() ? p.type()->name() : "-");
    if (const BoardTile* t = p.currentTile()) s << " @" << t->x() << "," << t->y();
    if (p.blown()) s << " blown";
    return s.str();
}

// The command's name is written first for each kind, so a record that no branch knows still leaves
// a line in the trace. The branches run from top to bottom and the first hit wins.
// MergeMatchCommand is tried ahead of the wider MatchPieceCommand branch so that its destination
// gets written.
std::string describe(const ModelCommand& c) {
    std::ostringstream s;
    s << c.name();
    if (const auto* r = c.as<SwapCommand>()) {
        s << " a#" << r->pieceAID() << " " << point(r->pieceAStart()) << ">" << point(r->pieceAEnd()) << " b#"
          << r->pieceBID() << " " << point(r->pieceBStart()) << ">" << point(r->pieceBEnd())
          << (r->validSwap() ? "" : " invalid");
    } else if (const auto* r = dynamic_cast<const TrajectoryCommand*>(&c)) {
        // Each trajectory starts its own indented line, so a fall record with two pieces takes
        // three lines of the trace.
        for (const FallTrajectory& t : r->pieceTrajectories()) {
            s << "\n  " << describe(t.piece()) << " fade " << t.fadeInRow() << ":";
            for (const GridPoint& p : t.trajectory()) s << " " << point(p);
        }
    } else if (const auto* r = c.as<MergeMatchCommand>()) {
        s << " " << describe(r->matchPiece()) << " to " << point(r->destination());
    } else if (const auto* r = dynamic_cast<const MatchPieceCommand*>(&c)) {
        s << " " << describe(r->matchPiece());
    } else if (const auto* r = c.as<ScoreCommand>()) {
        s << " " << r->x() << "," << r->y() << " #" << r->matchedPieceID() << " +" << r->pieceScore() << " ="
          << r->totalScore() << " m" << r->mastery() << " s" << r->starsAchieved();
    } else if (const auto* r = c.as<BombMatchPowerupCommand>()) {
        s << " " << describe(r->piece());
        for (const BombMatchMember& m : r->blownTiles()) s << " t" << m.tileID() << "#" << m.pieceID();
    } else if (const auto* r = c.as<SwipeMatchPowerupCommand>()) {
        s << " " << describe(r->piece());
        for (const SwipeMatchMember& m : r->swipedTiles())
            s << " t" << m.tileID() << "#" << m.pieceID() << "o" << m.order();
    } else if (const auto* r = c.as<PavinaMatchCommand>()) {
        s << " " << describe(r->piece()) << " pieces";
        for (int32_t id : r->affectedPieceIds()) s << " " << id;
        s << " tiles";
        for (int32_t id : r->matchedTilesIds()) s << " " << id;
    } else if (const auto* r = dynamic_cast<const TileChangeCommand*>(&c)) {
        s << " t" << r->tile().tileID() << " " << r->tile().xPosition() << "," << r->tile().yPosition() << " "
          << r->tile().state() << " #" << r->matchPieceID();
    } else if (const auto* r = c.as<ReshufleCommand>()) {
        for (const ReshufleMoveVO& m : r->swaps()) s << " #" << m.piece() << ">" << point(m.pieceDestination());
    } else if (const auto* r = c.as<HintCommand>()) {
        s << " " << describe(r->hintPiece());
    }
    return s.str();
}

// Plays moves on a fixture's board and writes down everything that comes out.
class TracePlayer {
public:
    // The player keeps references to the fixture and the stream, so both must outlive it. The seed
    // feeds the choice of moves and nothing else.
    TracePlayer(BoardFixture& f, std::ostringstream& out, uint32_t seed) : m_f(f), m_out(out), m_rng(seed) {}

    // The draw count follows every logged operation. One extra or missing draw therefore shows at
    // the operation that made it, even when the records are the same.
    void log(const std::string& what, const ModelCommandList& commands) {
        m_out << "> " << what << "\n";
        for (const auto& c : commands) m_out << describe(*c) << "\n";
        m_out << "draws " << m_f.draws() << "\n";
    }

    // Idle passes until nothing matches or moves; bombs left on the board then go off, as their fuse ends.
    void settle() {
        // The limit ends a board that keeps moving. After 200 passes the board is written as it
        // stands and play goes on.
        for (int guard = 0; guard < 200; ++guard) {
            // The frame must advance before each search, because the match finder can go on giving
            // the same answer within one frame after a busy piece has stopped.
            m_f.nextFrame();
            ModelCommandList commands;
            const bool matched = m_f.model().processBoard(commands);
            // Falling runs in the same pass as matching and appends to the same list, so the trace
            // shows match records before the falls they cause.
            const bool moved = m_f.model().makePiecesFall(commands);
            // A pass without records is not logged. The values it drew still count and turn up in
            // the next logged "draws" line.
            if (!commands.empty()) log("pass", commands);
            if (matched || moved) continue;
            // Bombs wait until a pass neither matches nor moves anything. If there were some, the
            // loop goes round again, because an explosion can leave gaps to fall into.
            if (!fireBombs()) break;
        }
        m_out << m_f.render();
    }

    // The board settles once before the first move, which fills the scenarios that start empty. A
    // turn spent on a hint counts as a move just like a swap, so the trace length is bounded by
    // the move count.
    void play(int moves) {
        settle();
        for (int i = 0; i < moves; ++i) {
            std::vector<std::pair<GridPoint, GridPoint>> legal;
            std::vector<std::pair<GridPoint, GridPoint>> any;
            candidates(legal, any);
            // About one turn in six takes its pair from the wider list, so that swaps the model
            // may refuse get into the trace too. The random value is used up just when that list
            // has entries; changing the order of this condition would shift all later picks.
            const bool wild = !any.empty() && m_rng() % 6 == 0;
            // Past this point the chosen list has at least one entry: either there is a legal
            // pair, or the turn is wild and the wider list is not empty. The modulo below relies
            // on that.
            if (legal.empty() && !wild) {
                log("hint", m_f.model().findHint(true));
                settle();
                continue;
            }
            const auto& list = wild ? any : legal;
            const auto [a, b] = list[m_rng() % list.size()];
            m_f.nextFrame();
            log("swap " + point(a) + " " + point(b), m_f.model().executeRegularSwap(a.x, a.y, b.x, b.y));
            settle();
        }
    }

private:
    // Sets off the bombs standing on the board, column by column from the top row down. It returns
    // whether it found bombs, not whether they fired, so a failed one still sends settle() round
    // again.
    bool fireBombs() {
        std::vector<int32_t> bombs;
        GameBoard& b = m_f.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y)
                if (const BoardPiece* p = b.tile(x, y)->piece())
                    if (p->type() == &JewelType::BOMB || p->type() == &JewelType::LINE_BOMB) bombs.push_back(p->id());
        // The ids are collected before the first explosion, as one bomb can remove another. A bomb
        // that is already gone is no longer in the dictionary and is skipped.
        for (int32_t id : bombs)
            if (BoardPiece* p = b.pieceDictionary(id)) {
                ForcedMatchResult r = m_f.model().forcePieceMatch(p);
                log("fire #" + std::to_string(id) + (r.pieceMatchSuccessful() ? "" : " failed"), r.modelCommands());
            }
        return !bombs.empty();
    }

    // Gives a cell's code for the move search: 0 for a cell that cannot take part, -1 for a
    // PAVINA_BOMB, otherwise the colour's value plus one. The added one keeps a colour whose value
    // is 0 apart from an empty cell.
    int32_t colour(int32_t x, int32_t y) const {
        const GameBoard& b = m_f.board();
        if (!b.inside(x, y)) return 0;
        const BoardPiece* p = b.tile(x, y)->piece();
        if (!p) return 0;
        if (p->type() == &JewelType::PAVINA_BOMB) return -1;
        return p->matches() && p->color() ? p->color()->value() + 1 : 0;
    }

    // Tells whether three equal colours lie in a line through the cell, across or down. The offset
    // k slides the window over it: for x = 3 the cells tried are 1 to 3, 2 to 4 and 3 to 5.
    bool runAt(const std::vector<int32_t>& grid, int32_t w, int32_t h, int32_t x, int32_t y) const {
        // The grid is stored column by column, so with h = 10 the cell (2, 3) is at index 23. A
        // cell outside reads as 0, which cannot equal the positive code searched for.
        auto at = [&](int32_t cx, int32_t cy) { return cx < 0 || cy < 0 || cx >= w || cy >= h ? 0 : grid[cx * h + cy]; };
        const int32_t c = at(x, y);
        if (c <= 0) return false;
        for (const GridPoint d : {GridPoint{1, 0}, GridPoint{0, 1}})
            for (int32_t k = -2; k <= 0; ++k)
                if (at(x + k * d.x, y + k * d.y) == c && at(x + (k + 1) * d.x, y + (k + 1) * d.y) == c &&
                    at(x + (k + 2) * d.x, y + (k + 2) * d.y) == c)
                    return true;
        return false;
    }

    // Fills both lists with neighbouring pairs. Each pair is met once, since a cell looks right
    // and down but not back. The loop order fixes the order of the lists, and the random picks are
    // indexes into them, so another order gives another trace.
    void candidates(std::vector<std::pair<GridPoint, GridPoint>>& legal,
                    std::vector<std::pair<GridPoint, GridPoint>>& any) const {
        const GameBoard& b = m_f.board();
        const int32_t w = b.boardWidth();
        const int32_t h = b.boardHeight();
        std::vector<int32_t> grid(static_cast<size_t>(w * h));
        for (int32_t x = 0; x < w; ++x)
            for (int32_t y = 0; y < h; ++y) grid[static_cast<size_t>(x * h + y)] = colour(x, y);
        for (int32_t x = 0; x < w; ++x)
            for (int32_t y = 0; y < h; ++y)
                for (const GridPoint d : {GridPoint{1, 0}, GridPoint{0, 1}}) {
                    const int32_t bx = x + d.x;
                    const int32_t by = y + d.y;
                    if (!b.inside(bx, by) || !b.tile(x, y)->piece() || !b.tile(bx, by)->piece()) continue;
                    if (b.tile(x, y)->isObstacle() || b.tile(bx, by)->isObstacle()) continue;
                    // Every pair with two pieces and no obstacle goes in here, including those the
                    // checks below keep out of the legal list.
                    any.emplace_back(GridPoint{x, y}, GridPoint{bx, by});
                    int32_t& p = grid[static_cast<size_t>(x * h + y)];
                    int32_t& q = grid[static_cast<size_t>(bx * h + by)];
                    if (p == 0 || q == 0) continue;
                    bool ok = p == -1 || q == -1;
                    // The swap is tried on the code grid, leaving the board untouched. Both cells
                    // are tested, since either moved piece may complete a line, and the second
                    // swap must undo the first before the next pair is looked at.
                    std::swap(p, q);
                    ok = ok || runAt(grid, w, h, x, y) || runAt(grid, w, h, bx, by);
                    std::swap(p, q);
                    if (ok) legal.emplace_back(GridPoint{x, y}, GridPoint{bx, by});
                }
    }

    BoardFixture& m_f;
    std::ostringstream& m_out;
    // The standard fixes the output of mt19937, and picks are taken by modulo instead of a library
    // distribution, whose results may differ between implementations. The model does not use this
    // generator, so choosing a move does not change draws().
    std::mt19937 m_rng;
};

std::string openGrid(int32_t w, int32_t h) {
    std::string grid;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) grid += ".- ";
        grid += "\n";
    }
    return grid;
}

// One board to play, with the colour list for new pieces and the number of turns.
struct Scenario {
    const char* name;
    std::vector<std::string> colours;
    std::string grid;
    Bounds window; // empty: the whole board
    int moves;
};

// The position in this list decides the seed, counting from 1. A new scenario belongs at the end:
// put in the middle, it would change the moves of those after it.
std::vector<Scenario> scenarios() {
    const std::vector<std::string> five{"red", "yellow", "cyan", "green", "violet"};
    const std::vector<std::string> four{"red", "yellow", "cyan", "green"};
    const std::vector<std::string> six{"red", "yellow", "cyan", "green", "violet", "blue"};
    return {
        {"open five colours", five, openGrid(10, 10), Bounds(), 50},
        {"open four colours", four, openGrid(10, 10), Bounds(), 40},
        {"obstacles and power-ups", six,
         ".r .y .g #- .- .- .b .v .r .c\n"
         ".r .k .y .- .- .- .- .c .rA .y\n"
         ".g .r .r .y .g .rL .r .b .y .v\n"
         "x- x- .c .- .- .- .- #r #g .c\n"
         ".- .- .- cr cg .- .- .- .- .-\n"
         ".- o- .- .- .- .- .gA .- M- .-\n"
         ".- .- .- B- .- .- .- .k .- .-\n"
         "#- #- .- .- .- .- .- .- .- .-\n"
         ".- .- .- .- Gr .- x- .- .- .-\n"
         ".- .- .- .- .- .- .- .- .yL .-\n",
         Bounds(), 50},
        {"goals, magic and pipes", five,
         ".- .- .- P- .- .- .- .- .- .-\n"
         ".- .- .- .- .- .- p- .- .- .-\n"
         ".- T- .- .- .- .- .- .- .- .-\n"
         ".- .- .- .- ~- ~- .- .- |- .-\n"
         ".- .- .- .- .- .- .- .- |- .-\n"
         ".- .- cr .- .- .- .- .- S- .-\n"
         ".- .- .- .- .- .- .- .- .- .-\n"
         ".- .- .- .- .- .- .- .- .- .-\n",
         Bounds(), 40},
        {"window below the top", five, openGrid(9, 12), Bounds(0, 2, 9, 11), 40},
        // Few moves: the hint search reshuffles.
        {"cramped", six, openGrid(5, 5), Bounds(), 40},
    };
}

// Without the environment variable the path is relative, so the test must run from a directory
// that contains tests/data.
std::string dataPath() {
    const char* dir = std::getenv("ZARROW_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/gameplay/golden_trace.txt";
}

std::string runAll() {
    std::ostringstream out;
    uint32_t seed = 1;
    for (const Scenario& s : scenarios()) {
        BoardFixture f;
        f.build(s.grid);
        // A default window has no width and leaves the fixture's own window in place.
        if (s.window.width() > 0) f.window.window = s.window;
        JewelColor::setRandomColors(s.colours);
        out << "=== " << s.name << "\n" << f.render();
        TracePlayer player(f, out, seed++);
        player.play(s.moves);
    }
    return out.str();
}

TEST(GoldenTraceTest, MovesCascadesAndDrawsMatchTheStoredTrace) {
    const std::string trace = runAll();
    if (const char* target = std::getenv("ZARROW_WRITE_TRACE")) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the skip is reported. Binary mode on both sides keeps line ends from
        // being translated.
        std::ofstream(target, std::ios::binary) << trace;
        GTEST_SKIP() << "trace written to " << target;
    }
    std::ifstream in(dataPath(), std::ios::binary);
    ASSERT_TRUE(in) << dataPath();
    std::istringstream actual(trace);
    std::string want;
    std::string got;
    for (int line = 1;; ++line) {
        const bool moreWanted = static_cast<bool>(std::getline(in, want));
        const bool moreGot = static_cast<bool>(std::getline(actual, got));
        if (!moreWanted && !moreGot) break;
        ASSERT_EQ(moreWanted, moreGot) << "trace length differs at line " << line;
        ASSERT_EQ(want, got) << "first difference at line " << line;
    }
}

} // namespace
} // namespace zarrow::testing
