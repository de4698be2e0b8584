// The board's debugging aids: snapshots of the window for the records, and its record-and-replay form.
#include "gameplay/core/Model/GameBoard.h"

#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

#include <algorithm>
#include <set>

namespace zarrow {

namespace {

// Piece ids index the board's dictionary, so a snapshot may not name one beyond what a long level hands out.
constexpr int32_t MAX_PIECE_ID = 1 << 20;

// One cell of a checked snapshot element, ready to be put into the grid.
struct CellPlan {
    int32_t x = 0;
    int32_t y = 0;
    // Built with no tile attached, so making it leaves the grid untouched; consumeXMLSnapshot
    // later moves it into the cell's tile.
    std::shared_ptr<BoardTileState> state;
    platform::XmlElement piece;
    // Stays 0 for a cell without a piece; ids read from a snapshot start at 1.
    int32_t pieceId = 0;
};

// The element against the board's grid; with standing, also against the pieces standing on it now.
std::vector<CellPlan> planSnapshot(const GameBoard& board, const platform::XmlElement& snapshot, bool standing) {
    if (snapshot.name() != "snapshot") ModelXml::fail(snapshot, "not a snapshot");
    // The window is half-open: minX 2 and maxX 5 cover columns 2, 3 and 4, so each row must hold
    // three tiles. A maximum may equal its minimum, which gives an empty window and an empty plan.
    const int32_t minX = ModelXml::intAttribute(snapshot, "minX", 0, board.boardWidth());
    const int32_t minY = ModelXml::intAttribute(snapshot, "minY", 0, board.boardHeight());
    const int32_t maxX = ModelXml::intAttribute(snapshot, "maxX", minX, board.boardWidth());
    const int32_t maxY = ModelXml::intAttribute(snapshot, "maxY", minY, board.boardHeight());
    const std::vector<platform::XmlElement> rows = snapshot.children("row");
    // This count is what keeps rows[y - minY] in range below; the tile count of each row does the
    // same for tiles[x - minX].
    if (rows.size() != static_cast<size_t>(maxY - minY))
        ModelXml::fail(snapshot, std::to_string(rows.size()) + " rows for a window of " + std::to_string(maxY - minY));
    std::vector<CellPlan> plan;
    std::set<int32_t> pieceIds;
    for (int32_t y = minY; y < maxY; ++y) {
        const platform::XmlElement& row = rows[static_cast<size_t>(y - minY)];
        const std::vector<platform::XmlElement> tiles = row.children("tile");
        if (tiles.size() != static_cast<size_t>(maxX - minX))
            ModelXml::fail(row, "row " + std::to_string(y) + " has " + std::to_string(tiles.size()) +
                                    " tiles for a window of " + std::to_string(maxX - minX));
        for (int32_t x = minX; x < maxX; ++x) {
            const platform::XmlElement& element = tiles[static_cast<size_t>(x - minX)];
            const BoardTile* tile = board.tile(x, y);
            if (!tile) ModelXml::fail(element, "the board has no tile at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            // A range of one value makes these equality checks: the element must name the very
            // cell its position in the row implies, and the id of the tile that the board has
            // there.
            ModelXml::intAttribute(element, "x", x, x);
            ModelXml::intAttribute(element, "y", y, y);
            ModelXml::intAttribute(element, "id", tile->id(), tile->id());
            CellPlan cell{x, y, nullptr, {}, 0};
            // A fault inside the state is raised again against the tile element, so the report
            // points at the cell it belongs to.
            try {
                cell.state = BoardTileState::fromXML(nullptr, ModelXml::requiredChild(element, "state"));
            } catch (const ModelXmlError& error) {
                ModelXml::fail(element, error.what());
            }
            if (ModelXml::flagAttribute(element, "hasPiece")) {
                cell.piece = ModelXml::requiredChild(element, "piece");
                cell.pieceId = ModelXml::intAttribute(cell.piece, "id", 1, MAX_PIECE_ID);
                // Two cells with one id would compete for the same dictionary entry, so the second
                // insert, which reports false, ends the reading.
                if (!pieceIds.insert(cell.pieceId).second)
                    ModelXml::fail(cell.piece, "piece " + std::to_string(cell.pieceId) + " stands on two cells");
                // An id in use inside the window is fine, because consumeXMLSnapshot removes those
                // pieces before it registers new ones. A piece outside the window stays, so its id
                // is taken: with columns 2 to 5, piece 7 at column 4 passes and at column 5 is
                // refused. Without standing, this test is skipped and the pieces now on the board
                // play no part.
                const BoardPiece* registered = standing ? board.pieceDictionary(cell.pieceId) : nullptr;
                const BoardTile* at = registered ? registered->currentTile() : nullptr;
                if (at && (at->x() < minX || at->x() >= maxX || at->y() < minY || at->y() >= maxY))
                    ModelXml::fail(cell.piece, "piece " + std::to_string(cell.pieceId) + " stands outside the window, at (" +
                                                   std::to_string(at->x()) + ", " + std::to_string(at->y()) + ")");
                // Colour and state are checked on a piece of no board.
                BoardPiece(cell.pieceId).readXML(cell.piece, nullptr);
            }
            plan.push_back(std::move(cell));
        }
    }
    return plan;
}

} // namespace

ModelSnapshot GameBoard::createSnapshot(const std::string& title) {
    ModelSnapshot snapshot(title);
    const Bounds window = clamp(getProcessingBounds());
    for (int32_t y = window.minY(); y < window.maxY(); ++y) {
        RowSnapshot row;
        for (int32_t x = window.minX(); x < window.maxX(); ++x) {
            const BoardTile* t = tile(x, y);
            CellSnapshot cell;
            // A cell without a tile still adds a default entry, so that later cells of the row
            // keep their column.
            if (!t) {
                row.cells.push_back(cell);
                continue;
            }
            const BoardPiece* piece = t->piece();
            // A piece on a Background tile counts as empty too: the entry then carries the tile's
            // id, while the type and colour are still taken from the piece.
            cell.empty = !piece || t->kind() == TileStateKind::Background;
            cell.id = cell.empty ? t->id() : piece->id();
            if (piece) {
                cell.type = piece->type();
                cell.color = piece->color();
            }
            cell.mark = t->m_mark;
            if (t->state()) cell.tileState = t->state()->name();
            row.cells.push_back(std::move(cell));
        }
        snapshot.addRow(std::move(row));
    }
    return snapshot;
}

platform::XmlElement GameBoard::createXMLSnapshot(platform::XmlElement parent) {
    const Bounds window = clamp(getProcessingBounds());
    platform::XmlElement element = parent.appendChild("snapshot");
    ModelXml::setInt(element, "minX", window.minX());
    ModelXml::setInt(element, "minY", window.minY());
    // A window whose maximum lies below its minimum is written as empty, since planSnapshot
    // accepts no maximum below the minimum. For example, 5 and 3 become 5 and 5, matching the
    // loops below, which then do not run.
    ModelXml::setInt(element, "maxX", std::max(window.minX(), window.maxX()));
    ModelXml::setInt(element, "maxY", std::max(window.minY(), window.maxY()));
    for (int32_t y = window.minY(); y < window.maxY(); ++y) {
        platform::XmlElement row = element.appendChild("row");
        for (int32_t x = window.minX(); x < window.maxX(); ++x)
            if (const BoardTile* t = tile(x, y)) t->toXML(row);
    }
    return element;
}

// The plan is thrown away; the call matters only for the error it raises on a fault.
void GameBoard::checkXMLSnapshot(const platform::XmlElement& snapshot) const { planSnapshot(*this, snapshot, false); }

void GameBoard::consumeXMLSnapshot(const platform::XmlElement& snapshot) {
    std::vector<CellPlan> plan = planSnapshot(*this, snapshot, true);
    // The old pieces leave in a pass of their own, because a piece may change cells within the
    // window. If piece 7 stands at (2, 3) and the snapshot has it at (1, 3), a single pass would
    // register the new 7 first and then, on reaching (2, 3), clear its dictionary entry along with
    // the old piece.
    for (const CellPlan& cell : plan)
        if (BoardPiece* piece = tile(cell.x, cell.y)->piece()) removePiece(*piece);
    for (CellPlan& cell : plan) {
        BoardTile& t = *tile(cell.x, cell.y);
        t.switchToState(std::move(cell.state));
        if (!cell.piece) continue;
        // The id is free by now: the plan holds it once, no piece outside the window has it, and
        // the pass above removed those inside.
        BoardPiece& piece = registerPiece(cell.pieceId);
        piece.readXML(cell.piece, &piece);
        piece.moveToTile(t);
    }
}

} // namespace zarrow
