#pragma once

#include "platform/object/ObjectValue.h"
#include "platform/object/XmlElement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// A level's view of a picture puzzle, and the puzzle's board. The picture is cut into rows × cols pieces; a piece's
// id is its position in the solved picture (row × cols + column), and the board holds, per position, the id of the
// piece lying there or -1. `enabled` counts the pieces the player holds before this level's reward (plus the
// offset the record was built with).
class PuzzleVO {
public:
    static constexpr int32_t EMPTY = -1;

    // From a level's `puzzle` element; null for a null element. `pieceOffset` is added to `enabled`.
    static std::shared_ptr<PuzzleVO> fromXML(const platform::XmlElement& puzzle, int32_t pieceOffset = 0);

    // Builds the board from the book's saved boards (filling up a board that lags behind the level) and draws this
    // level's new piece, then calls onComplete once.
    void load(std::function<void()> onComplete);
    // Stores the board as its text; onComplete (may be null) follows the synchronisation's outcome.
    void save(std::function<void()> onComplete);

    // Every position holds its own piece.
    bool isCompleted() const;
    // No position is empty.
    bool areAllThePieces() const;
    int32_t countPiecesFound() const;
    // Puts the piece at the position only when the position is empty (and both are on the board).
    void setPiece(int32_t pieceId, int32_t position);

    const std::string& id() const { return m_id; }
    // The picture's content path, expanded for the device when the record is built.
    const std::string& picture() const { return m_picture; }
    int32_t rows() const { return m_rows; }
    int32_t cols() const { return m_cols; }
    int32_t total() const { return m_rows * m_cols; }
    int32_t enabled() const { return m_enabled; }
    const std::string& caption() const { return m_caption; }
    const std::vector<int32_t>& board() const { return m_board; }
    void setBoard(std::vector<int32_t> board) { m_board = std::move(board); }
    // Empty, or [piece id, position] of the piece this level awards, not yet on the board.
    const std::vector<int32_t>& newPiece() const { return m_newPiece; }

    // The board as it is stored: every entry in position order, joined by ",".
    static std::string boardText(const std::vector<int32_t>& board);
    // A stored text read for a board of `total` positions. Whatever does not fit (an entry that is no number, an id
    // out of range or already placed, entries past the end) leaves its position empty, so the board is always
    // valid; a short text leaves the positions after it empty.
    static std::vector<int32_t> readBoard(const std::string& text, int32_t total);

private:
    void build(const platform::ObjectValue& saved);

    std::string m_id;
    std::string m_picture;
    int32_t m_rows = 0;
    int32_t m_cols = 0;
    int32_t m_enabled = 0;
    std::string m_caption;
    std::vector<int32_t> m_board;
    std::vector<int32_t> m_newPiece;
    std::function<void()> m_onLoaded;
};

} // namespace zarrow
