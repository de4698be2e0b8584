/*
 * Builds a puzzle record from a level element, restores its board from saved text and answers
 * questions about that board. fromXML fixes the board's size and the number of pieces held, which
 * build needs. build then reads the stored board, tops it up at random to that number and draws
 * one further piece that stays off the board. boardText and readBoard are the two directions of
 * the stored form.
 */
#include "progress/PuzzleVO.h"

#include "platform/core/RuntimeRandom.h"
#include "progress/ProgressContent.h"
#include "progress/ProgressXml.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace zarrow {

namespace {

// Takes the element at ⌊r × size⌋ out of the pool.
int32_t draw(std::vector<int32_t>& pool) {
    // The pool must not be empty, since size() - 1 would wrap. The min keeps an r of 1 on the last
    // element; with three entries and r = 0.5 the index is 1.
    const double r = platform::RuntimeRandom::i().random();
    const auto index = std::min(pool.size() - 1, static_cast<size_t>(r * static_cast<double>(pool.size())));
    const int32_t value = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}

std::string asText(const platform::ObjectValue& value) {
    // Lets an id or board be compared and read as text whatever its stored kind: other values go
    // through dump, and null counts as empty.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

} // namespace

std::shared_ptr<PuzzleVO> PuzzleVO::fromXML(const platform::XmlElement& puzzle, int32_t pieceOffset) {
    if (!puzzle) return nullptr;
    auto record = std::make_shared<PuzzleVO>();
    auto number = [&puzzle](const char* name) { return ProgressXml::number(puzzle.attribute(name)); };
    record->m_id = puzzle.attribute("id");
    record->m_picture = ProgressContent::i().expandExtended(puzzle.attribute("picture"));
    // A board of at most 100 × 100 pieces keeps every sum of ids within range.
    record->m_rows = std::clamp(number("rows"), 0, 100);
    record->m_cols = std::clamp(number("cols"), 0, 100);
    // Must follow rows and cols, because total() reads them. On a 3 × 4 board, enabled 10 with an
    // offset of 5 is held to 12.
    record->m_enabled = std::clamp(number("enabled") + pieceOffset, 0, record->total());
    record->m_caption = ProgressXml::childText(puzzle, "caption");
    return record;
}

std::vector<int32_t> PuzzleVO::readBoard(const std::string& text, int32_t total) {
    std::vector<int32_t> board(static_cast<size_t>(std::max(total, 0)), EMPTY);
    std::vector<bool> placed(board.size(), false);
    size_t position = 0, start = 0;
    // With a total of 4, "2,,2,9" gives [2, -1, -1, -1]: the second entry is empty, the third
    // repeats an id and the fourth is out of range.
    while (position < board.size() && start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        // real returns 0 for an empty text, which would place piece 0 here; NaN keeps the position
        // free instead.
        const double value = entry.empty() ? NAN : ProgressXml::real(entry);
        // A stored -1 fails the range test and leaves EMPTY, so the free positions written by
        // boardText read back as free.
        if (std::isfinite(value) && value >= 0 && value < total) {
            const auto id = static_cast<int32_t>(value);
            if (!placed[static_cast<size_t>(id)]) {
                placed[static_cast<size_t>(id)] = true;
                board[position] = id;
            }
        }
        // Advances for a refused entry too, so that the entries after it keep their own positions.
        ++position;
        start = end + 1;
    }
    return board;
}

void PuzzleVO::build(const platform::ObjectValue& saved) {
    const int32_t total = this->total();
    std::string text;
    bool found = false;
    if (saved.is_array()) {
        for (const platform::ObjectValue& entry : saved) {
            // The first entry with this id decides, even when it has no data; later ones are not
            // looked at.
            if (!entry.is_object() || !entry.contains("id") || asText(entry["id"]) != m_id) continue;
            text = entry.contains("data") ? asText(entry["data"]) : std::string();
            found = true;
            break;
        }
    }
    m_board = found && !text.empty() ? readBoard(text, total) : std::vector<int32_t>(static_cast<size_t>(total), EMPTY);
    std::vector<int32_t> ids, positions;
    int32_t placed = 0;
    for (int32_t p = 0; p < total; ++p) {
        if (m_board[static_cast<size_t>(p)] != EMPTY) ++placed;
        else positions.push_back(p);
    }
    // readBoard places no id twice, so there are as many unplaced ids as free positions. That is
    // why the loop below tests only ids before drawing from both pools.
    for (int32_t id = 0; id < total; ++id) {
        if (std::find(m_board.begin(), m_board.end(), id) == m_board.end()) ids.push_back(id);
    }
    // Levels won without the puzzle being shown or saved: their pieces land on free positions now.
    while (placed < m_enabled && !ids.empty()) {
        const int32_t id = draw(ids);
        m_board[static_cast<size_t>(draw(positions))] = id;
        ++placed;
    }
    m_newPiece.clear();
    // A saved board with more than m_enabled pieces fails the equality and gets no new piece, and
    // a full board has no ids left. With 12 positions and 5 pieces both placed and enabled, one of
    // the 7 remaining ids is drawn.
    if (placed == m_enabled && !ids.empty() && !positions.empty()) {
        const int32_t id = draw(ids);
        m_newPiece = {id, draw(positions)};
    }
    // Moved to a local first, so the callback can set m_onLoaded again without replacing the
    // function that is running.
    if (auto done = std::move(m_onLoaded)) done();
}

std::string PuzzleVO::boardText(const std::vector<int32_t>& board) {
    std::string text;
    for (size_t i = 0; i < board.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(board[i]);
    }
    return text;
}

bool PuzzleVO::isCompleted() const {
    for (size_t p = 0; p < m_board.size(); ++p) {
        if (m_board[p] != static_cast<int32_t>(p)) return false;
    }
    // A board without positions passes the loop untested, so it is ruled out here.
    return !m_board.empty();
}

bool PuzzleVO::areAllThePieces() const {
    return std::none_of(m_board.begin(), m_board.end(), [](int32_t v) { return v == EMPTY; });
}

int32_t PuzzleVO::countPiecesFound() const {
    return static_cast<int32_t>(std::count_if(m_board.begin(), m_board.end(), [](int32_t v) { return v != EMPTY; }));
}

void PuzzleVO::setPiece(int32_t pieceId, int32_t position) {
    // The position is checked against the board as held and the id against total(). Before a board
    // is built or set there are no positions, so the call does nothing.
    if (position < 0 || position >= static_cast<int32_t>(m_board.size())) return;
    if (pieceId < 0 || pieceId >= total()) return;
    int32_t& slot = m_board[static_cast<size_t>(position)];
    if (slot == EMPTY) slot = pieceId;
}

} // namespace zarrow
