#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/States/Tiles/TileStateKind.h"
#include "gameplay/core/util/TileVO.h"

#include <cstdint>
#include <memory>

namespace zarrow {

class BoardTileState;
class GameBoard;

// One cell of the board: a tile state (what kind of cell it is) and at most one piece.
class BoardTile {
public:
    // Takes the next tile id. The board is the one whose visit mark the tile uses (the current board when none).
    BoardTile(int32_t x, int32_t y, GameBoard* board = nullptr);
    ~BoardTile();
    BoardTile(const BoardTile&) = delete;
    BoardTile& operator=(const BoardTile&) = delete;

    static void resetIDs();

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    BoardTileState* state() { return m_state.get(); }
    const BoardTileState* state() const { return m_state.get(); }
    // The state's flags, kept here for the engine's inner loops.
    bool isHollow() const { return m_hollow; }
    bool isObstacle() const { return m_obstacle; }
    bool isSpawner() const { return m_spawner; }
    TileStateKind kind() const { return m_kind; }
    // Installs a new state and makes this tile its owner.
    void switchToState(std::shared_ptr<BoardTileState> state);
    BoardPiece* piece() { return m_piece; }
    const BoardPiece* piece() const { return m_piece; }
    void setPiece(BoardPiece* piece);
    // The piece standing here changed its colour or match flag.
    void pieceChanged();
    // A cell a falling piece can stop on (neither hollow nor an obstacle).
    bool isPlayable() const { return !m_hollow && !m_obstacle; }

    void mark() { m_mark = m_markSource ? *m_markSource : currentMark(); }
    bool marked() const { return m_mark == (m_markSource ? *m_markSource : currentMark()); }

    // The tile's one description, rewritten at every call; keep a clone.
    const TileVO& getVO();

    // The record-and-replay form: "tile" with "id", "x", "y" and "hasPiece", holding the state's element and, when
    // withPiece and a piece stands here, the piece's (without its tile data).
    platform::XmlElement toXML(platform::XmlElement parent, bool withPiece = true) const;

    // Matches the tile through its state, keeping the state alive while it replaces itself.
    bool match(TileList tiles, ModelCommandList& commands);
    // Matches the tile alone.
    bool matchAlone(ModelCommandList& commands);

private:
    friend class GameBoard;

    // The current board's visit mark, for a tile made without a board.
    static int32_t currentMark();

    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
    GameBoard* m_board;
    const int32_t* m_markSource; // the board's visit mark, when the tile has a board
    std::shared_ptr<BoardTileState> m_state;
    BoardPiece* m_piece = nullptr;
    int32_t m_mark = 0;
    bool m_changed = false; // listed in the board's changed cells
    bool m_hollow = true;
    bool m_obstacle = true;
    bool m_spawner = false;
    TileStateKind m_kind = TileStateKind::Background;
    std::unique_ptr<TileVO> m_vo; // made by the first getVO
};

} // namespace zarrow
