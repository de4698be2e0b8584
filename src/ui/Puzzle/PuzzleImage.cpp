/*
 * Cuts a picture into a grid of pieces, places them as the record's board says and turns swipes
 * into swaps. A piece's id is row * cols + col of its solved place, and board positions are
 * numbered the same way, so the picture is whole when each piece's position equals its id. Pieces
 * report through events: onPress starts a swap, onSwapEnded frees the board for the next one and
 * tests for the end. A swap doesn't touch the record; saveProgress reads the pieces back into it.
 */
#include "ui/Puzzle/PuzzleImage.h"

#include "foundation/Assets.h"
#include "platform/display/Container.h"
#include "platform/display/Rectangle.h"
#include "progress/PuzzleVO.h"
#include "ui/Puzzle/PuzzleEvent.h"
#include "ui/Puzzle/PuzzleSlot.h"

#include <cmath>

namespace zarrow {

PuzzleImage::PuzzleImage(std::shared_ptr<platform::Container> container, const platform::Bitmap& picture,
                         std::shared_ptr<PuzzleVO> record)
    : m_container(std::move(container)), m_record(std::move(record)) {
    const int32_t rows = m_record->rows(), cols = m_record->cols();
    // Without rows or columns the divisions below make no sense, so the board stays without pieces
    // and allOnBoard() answers false.
    if (rows <= 0 || cols <= 0) return;
    const double width = static_cast<double>(picture.width()) / cols;
    const double height = static_cast<double>(picture.height()) / rows;
    const auto w = static_cast<int32_t>(width), h = static_cast<int32_t>(height);
    for (int32_t col = 0; col < cols; ++col) {
        for (int32_t row = 0; row < rows; ++row) {
            // The bitmap takes whole pixels while the source rectangle keeps the fraction: a
            // picture 1000 wide in 3 columns gives pieces 333 wide, cut from 0, 333.33 and 666.67,
            // so the rounding doesn't add up.
            platform::Bitmap piece(std::max(w, 1), std::max(h, 1));
            piece.copyPixels(picture, platform::Rectangle{width * col, height * row, width, height}, {0, 0});
            const std::string name = TEXTURE_PREFIX + std::to_string(row * cols + col);
            Assets::registerTextureImage(name, piece, true);
            auto slot = std::make_shared<PuzzleSlot>(name, Assets::getTexture(name), col, row, width, height, rows, cols);
            PuzzleSlot* raw = slot.get();
            auto alive = m_lifetime.token();
            platform::EventListener press([this, raw, alive](platform::Event& e) {
                if (alive) onPress(*raw, e);
            });
            platform::EventListener ended([this, alive](platform::Event&) {
                if (alive) onSwapEnded();
            });
            slot->addEventListener(PuzzleEvent::PRESS_SLOT, press);
            slot->addEventListener(PuzzleEvent::CHECK_PUZZLE_COMPLETED, ended);
            // Kept in step with m_slots, since dispose() finds a slot's two listeners by the
            // slot's index.
            m_listeners.emplace_back(press, ended);
            if (m_container) m_container->addChild(slot->ui());
            m_slots.push_back(std::move(slot));
        }
    }
    const auto& board = m_record->board();
    // The index is the position, the value the piece: with 4 columns, board[5] = 2 puts piece 2 in
    // row 1, column 1.
    for (size_t p = 0; p < board.size(); ++p) {
        PuzzleSlot* slot = slotOf(board[p]);
        if (!slot) continue;
        slot->setEnabled(true);
        slot->setRow(static_cast<int32_t>(p) / cols);
        slot->setCol(static_cast<int32_t>(p) % cols);
    }
    m_solved = m_record->isCompleted();
}

PuzzleImage::~PuzzleImage() { dispose(); }

// Searches by id because m_slots is filled column by column: with 3 rows and 4 columns, m_slots[1]
// holds piece 4.
PuzzleSlot* PuzzleImage::slotOf(int32_t id) const {
    for (const auto& slot : m_slots) {
        if (slot->idOriginal() == id) return slot.get();
    }
    return nullptr;
}

bool PuzzleImage::allOnBoard() const {
    if (m_slots.empty()) return false;
    for (const auto& slot : m_slots) {
        if (!slot->enabled()) return false;
    }
    return true;
}

platform::Point PuzzleImage::getNewPieceSlot() {
    // The new piece is a pair: its id, then its board position.
    const auto& piece = m_record->newPiece();
    PuzzleSlot* slot = piece.size() == 2 ? slotOf(piece[0]) : nullptr;
    if (!slot) return {};
    slot->setRow(piece[1] / m_record->cols());
    slot->setCol(piece[1] % m_record->cols());
    return slot->ui()->localToGlobal({0, 0});
}

void PuzzleImage::setNewPieceSlot() {
    const auto& piece = m_record->newPiece();
    if (piece.size() != 2) return;
    m_record->setPiece(piece[0], piece[1]);
    if (PuzzleSlot* slot = slotOf(piece[0])) {
        slot->setRow(piece[1] / m_record->cols());
        slot->setCol(piece[1] % m_record->cols());
        slot->setEnabled(true);
    }
    if (allOnBoard()) setGreyScale(true);
}

void PuzzleImage::saveProgress(std::function<void()> onDone) {
    if (allOnBoard()) {
        // Pieces take their places only when their swaps end, so a swap under way saves the board from before it.
        std::vector<int32_t> board(static_cast<size_t>(m_record->total()), PuzzleVO::EMPTY);
        for (const auto& slot : m_slots) {
            const int32_t at = slot->idCurrent();
            if (at >= 0 && at < static_cast<int32_t>(board.size())) board[static_cast<size_t>(at)] = slot->idOriginal();
        }
        m_record->setBoard(std::move(board));
    }
    m_record->save(std::move(onDone));
}

void PuzzleImage::setGreyScale(bool on) {
    for (const auto& slot : m_slots) slot->setGreyScale(on);
}

void PuzzleImage::onPress(PuzzleSlot& slot, platform::Event& e) {
    if (m_swapping || m_solved || !allOnBoard()) return;
    const auto& params = static_cast<PuzzleEvent&>(e).params();
    if (params.empty()) return;
    const auto dx = static_cast<int32_t>(params[0].x), dy = static_cast<int32_t>(params[0].y);
    PuzzleSlot* neighbour = nullptr;
    for (const auto& other : m_slots) {
        // A swipe over the edge matches no piece and a direction of 0, 0 matches the piece itself;
        // neither starts a swap.
        if (other->col() == slot.col() + dx && other->row() == slot.row() + dy) neighbour = other.get();
    }
    if (!neighbour || neighbour == &slot) return;
    // Set before the swaps begin, so that an end reported from within swap() isn't overwritten.
    m_swapping = true;
    slot.swap(*neighbour);
    neighbour->swap(slot);
}

void PuzzleImage::onSwapEnded() {
    m_swapping = false;
    for (const auto& slot : m_slots) {
        if (slot->idCurrent() != slot->idOriginal()) return;
    }
    // Set before the event goes out, so its listeners already find solved() true.
    m_solved = true;
    PuzzleEvent event(PuzzleEvent::CHECK_PUZZLE_COMPLETED);
    dispatchEvent(event);
}

void PuzzleImage::dispose() {
    // Ends the tokens first, so a late slot event does nothing. A second call, from the
    // destructor, finds the lists empty.
    m_lifetime.reset();
    for (size_t i = 0; i < m_slots.size(); ++i) {
        auto& slot = m_slots[i];
        slot->removeEventListener(PuzzleEvent::PRESS_SLOT, m_listeners[i].first);
        slot->removeEventListener(PuzzleEvent::CHECK_PUZZLE_COMPLETED, m_listeners[i].second);
        slot->dispose();
    }
    m_slots.clear();
    m_listeners.clear();
    m_container.reset();
    m_swapping = false;
}

} // namespace zarrow
