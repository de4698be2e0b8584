/*
 * Adjusts the colours of a new board in two separate passes. removeMatches lists the cells
 * standing in runs and then recolours them away from their neighbours. provideMove tries other
 * colours on one piece at a time, using inLine to refuse a new run and hasMove to see whether a
 * move has appeared.
 */
#include "gameplay/core/Model/MatchRemover.h"

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Hints/HintDetector.h"
#include "gameplay/core/Model/Hints/PairFinder.h"
#include "gameplay/core/util/GridPoint.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/JewelType.h"

#include <array>

namespace zarrow {

MatchRemover::MatchRemover() : m_board(&GameBoard::current()) {}

// Three of the piece's colour among the cells two before it, itself and one after it; cells without a piece neither
// count nor break the count.
bool MatchRemover::inRun(int32_t x, int32_t y, int32_t dx, int32_t dy) const {
    // The cell must hold a piece. In a run over x = 3, 4, 5 the cell at 3 sees only two of the
    // colour in its span 1 to 4, while those at 4 and 5 see all three; so the first cell is not
    // listed, and recolouring the others breaks the run.
    const JewelColor* color = m_board->tile(x, y)->piece()->color();
    int32_t count = 0;
    for (int32_t k = -2; k <= 1; ++k) {
        const BoardTile* cell = m_board->tileAt(x + k * dx, y + k * dy);
        if (!cell || !cell->piece()) continue;
        if (cell->piece()->color() == color) {
            if (++count == 3) return true;
        } else {
            count = 0;
        }
    }
    return false;
}

void MatchRemover::removeMatches() {
    // The list is completed before any colour changes, because a recoloured piece would alter what
    // inRun finds for the cells after it.
    m_matched.clear();
    for (int32_t y = 0; y < m_board->boardHeight(); ++y)
        for (int32_t x = 0; x < m_board->boardWidth(); ++x) {
            BoardTile* tile = m_board->tile(x, y);
            if (!tile || !tile->piece()) continue;
            if (inRun(x, y, 1, 0) || inRun(x, y, 0, 1)) m_matched.push_back(tile);
        }
    static constexpr std::array<GridPoint, 4> NEIGHBOURS{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    for (BoardTile* tile : m_matched) {
        std::array<const JewelColor*, 4> avoid{};
        size_t count = 0;
        for (const GridPoint& d : NEIGHBOURS) {
            // Neighbours are read as they are now, so a colour given to an adjacent piece earlier
            // in this loop is avoided too.
            const BoardTile* n = m_board->tileAt(tile->x() + d.x, tile->y() + d.y);
            if (n && n->piece() && n->piece()->type() == &JewelType::NORMAL) avoid[count++] = n->piece()->color();
        }
        // With every playable colour around it there is none left to give: the piece keeps its own rather than
        // standing on the board without one.
        if (const JewelColor* color = JewelColor::getNewColor(std::span<const JewelColor* const>(avoid.data(), count)))
            tile->piece()->setColor(color);
    }
}

// Counts from the cell itself in both directions, so it finds a run wherever the cell stands in
// it: one match on each side gives 1 + 1 + 1 = 3. Unlike in inRun, a cell without a piece ends the
// line.
bool MatchRemover::inLine(int32_t x, int32_t y) const {
    const JewelColor* color = m_board->tile(x, y)->piece()->color();
    auto same = [&](int32_t cx, int32_t cy) {
        const BoardTile* cell = m_board->tileAt(cx, cy);
        return cell && cell->piece() && cell->piece()->color() == color;
    };
    for (const GridPoint d : {GridPoint{1, 0}, GridPoint{0, 1}}) {
        int32_t count = 1;
        for (int32_t k = 1; same(x + k * d.x, y + k * d.y); ++k) ++count;
        for (int32_t k = 1; same(x - k * d.x, y - k * d.y); ++k) ++count;
        if (count >= 3) return true;
    }
    return false;
}

bool MatchRemover::hasMove() {
    // Whatever the detector appends goes into this local list and is dropped on return, so the
    // search leaves no records with the caller.
    ModelCommandList scratch;
    HintDetector detector(scratch);
    return PairFinder::visitPairs([&detector](BoardTile& tile, BoardTile& compare, bool horizontal) {
        return detector.detectHint(tile, compare, horizontal);
    });
}

bool MatchRemover::provideMove() {
    if (hasMove()) return true;
    const Bounds window = m_board->getProcessingBounds();
    for (int32_t x = window.minX(); x < window.maxX(); ++x)
        for (int32_t y = window.minY(); y < window.maxY(); ++y) {
            BoardTile* tile = m_board->tileAt(x, y);
            BoardPiece* piece = tile ? tile->piece() : nullptr;
            if (!piece || piece->type() != &JewelType::NORMAL || piece->color() == &JewelColor::PET) continue;
            const JewelColor* own = piece->color();
            for (const JewelColor* color : JewelColor::validColors()) {
                if (color == own || color == &JewelColor::PET) continue;
                piece->setColor(color);
                // Only this piece has changed, so testing the lines through its cell is enough to
                // rule out a new run. The short test comes first and spares a full move search; on
                // success the piece keeps the trial colour.
                if (!inLine(x, y) && hasMove()) return true;
            }
            // Restored before the next piece is tried, so that at most one piece differs from the
            // board as it was, and a false result leaves every colour unchanged.
            piece->setColor(own);
        }
    return false;
}

} // namespace zarrow
