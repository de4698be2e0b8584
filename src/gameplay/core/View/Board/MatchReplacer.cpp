/*
 * Changes the board model just outside a window that has grown, so that fewer ready-made lines
 * scroll into it. replace gathers the cells of the new strips through visit, fills empty ones,
 * then finds the pieces standing in runs and recolours them. Filling comes first so that inRun
 * also counts the new pieces. Colours come from newColor, which looks at the neighbours and,
 * failing that, at the lines through the cell. The model changes even when there is no
 * PiecesManager to show it.
 */
#include "gameplay/core/View/Board/MatchReplacer.h"

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/States/Pieces/NormalState.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/SwapAssetAnimation.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/PieceVO.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace zarrow {

namespace {

constexpr double RECOLOUR_FADE = 0.05;

bool playable(TileStateKind kind) {
    return kind == TileStateKind::Magic || kind == TileStateKind::Ground || kind == TileStateKind::Empty;
}

bool solid(TileStateKind kind) {
    switch (kind) {
    case TileStateKind::Cage:
    case TileStateKind::CagedBubble:
    case TileStateKind::GraniteCagedBubble:
    case TileStateKind::QuorGraniteBlock:
    case TileStateKind::QuorMetalBlock: return true;
    default: return false;
    }
}

// The pieces in a line through (x, y) of that colour, the cell itself counted, empty cells breaking the line.
int32_t lineLength(const GameBoard& board, int32_t x, int32_t y, int32_t dx, int32_t dy, const JewelColor* color) {
    int32_t n = 1;
    for (int32_t sign : {1, -1})
        for (int32_t k = 1;; ++k) {
            const BoardTile* t = board.tileAt(x + sign * k * dx, y + sign * k * dy);
            if (!t || !t->piece() || t->piece()->color() != color) break;
            ++n;
        }
    return n;
}

} // namespace

void MatchReplacer::replace(const Bounds& window, const Bounds* previous) {
    if (!previous) return;
    GameBoard* board = GameBoard::currentOrNull();
    if (!board) return;
    // The lists still hold raw pointers from the previous call, which may no longer be valid.
    m_withPiece.clear();
    m_empty.clear();
    m_recolour.clear();
    // The maximum edges count as exclusive: the strip on the low side is minX - 1, on the high
    // side maxX itself. If minX goes from 3 to 2, column 1 is visited, from row minY - 1 to row
    // maxY, corners included.
    if (window.minX() < previous->minX())
        for (int32_t y = window.minY() - 1; y <= window.maxY(); ++y) visit(window.minX() - 1, y);
    if (window.minY() < previous->minY())
        for (int32_t x = window.minX() - 1; x <= window.maxX(); ++x) visit(x, window.minY() - 1);
    if (window.maxX() > previous->maxX())
        for (int32_t y = window.minY() - 1; y <= window.maxY(); ++y) visit(window.maxX(), y);
    if (window.maxY() > previous->maxY())
        for (int32_t x = window.minX() - 1; x <= window.maxX(); ++x) visit(x, window.maxY());

    PiecesManager* pieces = PiecesManager::current();
    for (BoardTile* tile : m_empty) {
        // A corner cell is listed twice when two adjoining edges grow at once; the check for a
        // piece stops the second entry from filling it again. Cells below a solid tile or a pet
        // are left empty.
        if (tile->piece() || underSolid(tile->x(), tile->y()) || underPet(tile->x(), tile->y())) continue;
        const JewelColor* color = newColor(tile->x(), tile->y(), nullptr);
        // A level without any colour leaves the cell empty.
        if (!color) continue;
        BoardPiece& piece = BoardPiece::create();
        piece.setColor(color);
        piece.setState(std::make_shared<NormalState>(&piece));
        // The piece needs its colour, state and tile before createVO, because the view is built
        // from that value object.
        piece.moveToTile(*tile);
        if (pieces) pieces->addPiece(std::make_unique<Piece>(piece.createVO()))->setAlpha(1);
    }
    // The runs are all judged before the first recolouring, so changing one piece of a run does
    // not hide its other members from the test.
    for (BoardTile* tile : m_withPiece)
        if (inRun(tile->x(), tile->y())) m_recolour.push_back(tile->piece());
    for (BoardPiece* piece : m_recolour) {
        BoardTile* tile = piece->currentTile();
        if (!tile) continue;
        const JewelColor* color = newColor(tile->x(), tile->y(), piece->color());
        if (!color) continue;
        piece->setColor(color);
        Piece* view = pieces ? pieces->getPiece(piece->id()) : nullptr;
        // The model already has its new colour here; without a view or a display object there is
        // just nothing to fade.
        if (!view || !view->asset()) continue;
        std::shared_ptr<platform::Image> image = pieces->assets().getPieceAsset(view->pieceType(), color->name());
        image->setPivotX(image->texture()->width() / 2);
        image->setPivotY(image->texture()->height() / 2);
        // Takes over the old image's position, so the colours change in place even if the piece is
        // not resting on its cell.
        image->setPosition(view->asset()->x(), view->asset()->y());
        image->setTouchable(false);
        // As a blocking animation, the fade waits for those already queued on the piece.
        view->addBlockingAnimation(std::make_unique<SwapAssetAnimation>(view, AnimationBatch::CONCURRENT, image,
                                                                        RECOLOUR_FADE, RECOLOUR_FADE));
    }
}

void MatchReplacer::visit(int32_t x, int32_t y) {
    GameBoard& board = GameBoard::current();
    BoardTile* tile = board.tileAt(x, y);
    if (!tile || !playable(tile->kind())) return;
    (tile->piece() ? m_withPiece : m_empty).push_back(tile);
}

// Looks through the four rows y-1 to y-4, first straight up the column, then up a slanting path on
// either side. The path moves one column further out after a cell with a piece that is not solid.
// From (5, 10) on the right, an ordinary piece at (6, 9) leads to (7, 8), and a cage with a piece
// there returns true. Solid tiles without a piece do not count.
bool MatchReplacer::underSolid(int32_t x, int32_t y) const {
    const GameBoard& board = GameBoard::current();
    for (int32_t r = y - 1; r >= y - 4; --r) {
        const BoardTile* t = board.tileAt(x, r);
        if (t && t->piece() && solid(t->kind())) return true;
    }
    for (int32_t side : {-1, 1}) {
        int32_t k = 1;
        for (int32_t r = y - 1; r >= y - 4; --r) {
            const BoardTile* t = board.tileAt(x + side * k, r);
            if (!t) continue;
            if (t->piece()) {
                if (solid(t->kind())) return true;
                ++k;
            }
        }
    }
    return false;
}

// Checks the cell's own column alone, without the side paths of underSolid.
bool MatchReplacer::underPet(int32_t x, int32_t y) const {
    const GameBoard& board = GameBoard::current();
    for (int32_t r = y - 1; r >= y - 4; --r) {
        const BoardTile* t = board.tileAt(x, r);
        if (t && t->piece() && t->piece()->color() == &JewelColor::PET) return true;
    }
    return false;
}

bool MatchReplacer::inRun(int32_t x, int32_t y) const {
    const GameBoard& board = GameBoard::current();
    const BoardPiece* tested = board.tile(x, y)->piece();
    if (!tested) return false;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        int32_t count = 0;
        // The range covers runs that end on the cell or one past it. With red at x-1, x and x+1,
        // the count reaches 3 at k = 1.
        for (int32_t k = -2; k <= 1; ++k) {
            const BoardTile* t = board.tileAt(x + k * dx, y + k * dy);
            if (!t || !t->piece()) continue;
            count = t->piece()->color() == tested->color() ? count + 1 : 0;
            if (count >= 3) return true;
        }
    }
    return false;
}

std::vector<const JewelColor*> MatchReplacer::neighbourColors(int32_t x, int32_t y) const {
    const GameBoard& board = GameBoard::current();
    std::vector<const JewelColor*> colors;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 0}, std::pair{0, 1}}) {
        const BoardTile* t = board.tileAt(x + dx, y + dy);
        if (!t || !t->piece()) continue;
        const BoardPiece* p = t->piece();
        // A piece with no state, or with another state than NormalState, fails the cast and is
        // skipped. The result may name a colour twice.
        if (!dynamic_cast<const NormalState*>(p->state()) || p->color() == &JewelColor::PET) continue;
        colors.push_back(p->color());
    }
    return colors;
}

const JewelColor* MatchReplacer::newColor(int32_t x, int32_t y, const JewelColor* current) const {
    const std::vector<const JewelColor*> avoid = neighbourColors(x, y);
    if (const JewelColor* color = JewelColor::getNewColor(avoid)) return color;
    // Every colour of the level is next to the cell: take the first one that completes no line through it,
    // preferring a change of colour for a piece being recoloured.
    const GameBoard& board = GameBoard::current();
    const JewelColor* fallback = nullptr;
    for (const JewelColor* c : JewelColor::validColors()) {
        // The pet colour is not handed out by this search.
        if (c == &JewelColor::PET) continue;
        if (lineLength(board, x, y, 1, 0, c) >= 3 || lineLength(board, x, y, 0, 1, c) >= 3) continue;
        if (c != current) return c;
        // The piece's present colour completes no line either, so it serves if no other colour
        // passes.
        fallback = c;
    }
    if (fallback) return fallback;
    // Nothing safe: a piece keeps its colour, a new piece takes the level's first colour.
    if (current) return nullptr;
    return JewelColor::validColors().empty() ? nullptr : JewelColor::validColors().front();
}

} // namespace zarrow
