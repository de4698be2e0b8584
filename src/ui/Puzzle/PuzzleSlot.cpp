/*
 * Builds one puzzle piece as a container with a white quad under an image, and turns touches and
 * swaps into events. A drag that ends on the piece becomes PRESS_SLOT with a unit direction; the
 * listener decides what to do with it and may call swap(). Column and row change only when the
 * tween ends, and onSwapEnded() then re-places the piece, refreshes the greying and dispatches
 * CHECK_PUZZLE_COMPLETED. Callbacks carry a lifetime token, which dispose() ends before it takes
 * the display objects apart.
 */
#include "ui/Puzzle/PuzzleSlot.h"

#include "foundation/Assets.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "ui/Puzzle/PuzzleEvent.h"

#include <cmath>

namespace zarrow {

// The home id is fixed here, row by row: with 4 columns, row 2 and column 1 give 2 * 4 + 1 = 9.
PuzzleSlot::PuzzleSlot(std::string textureName, std::shared_ptr<platform::Texture> texture, int32_t col, int32_t row,
                       double width, double height, int32_t rows, int32_t cols)
    : m_textureName(std::move(textureName)), m_ui(std::make_shared<platform::Container>()),
      m_idOriginal(row * cols + col), m_col(col), m_row(row), m_width(width), m_height(height), m_rows(rows),
      m_cols(cols) {
    m_ui->addChild(std::make_shared<platform::Quad>(width, height, 0xFFFFFF));
    m_image = std::make_shared<platform::Image>(std::move(texture));
    m_image->setPosition(1, 1);
    // A 100 unit piece gets a 98 unit picture; the clamp keeps a piece narrower than 2 units from
    // asking for a negative size.
    m_image->setWidth(std::max(0.0, width - 2));
    m_image->setHeight(std::max(0.0, height - 2));
    m_ui->addChild(m_image);
    // Matches m_enabled, which starts false: the piece shows only after setEnabled(true).
    m_ui->setVisible(false);
    place();
    m_touchListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
        if (alive) onTouch(e);
    });
    m_ui->addEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
}

PuzzleSlot::~PuzzleSlot() { dispose(); }

void PuzzleSlot::place() { m_ui->setPosition(x(), y()); }

// Moves the piece at once, without a tween or an event, and leaves the greying as it was.
void PuzzleSlot::setCol(int32_t col) {
    m_col = col;
    place();
}

void PuzzleSlot::setRow(int32_t row) {
    m_row = row;
    place();
}

void PuzzleSlot::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_ui) m_ui->setVisible(enabled);
}

void PuzzleSlot::setGreyScale(bool on) {
    m_greyScale = on;
    setGreyScale();
}

// Testing for an existing filter makes repeated calls cheap and keeps a second filter from being
// built.
void PuzzleSlot::setGreyScale() {
    if (!m_image) return;
    if (m_greyScale && idCurrent() != m_idOriginal) {
        if (!m_image->filter()) {
            auto filter = std::make_shared<platform::ColorMatrixFilter>();
            filter->adjustSaturation(-1);
            m_image->setFilter(std::move(filter));
        }
    } else if (m_image->filter()) {
        m_image->setFilter(nullptr);
    }
}

// Moves this piece only, so a full exchange needs a call on each piece. Both calls can be made
// back to back, because col and row keep their old values until the tween ends and each piece
// still reads the other's starting place.
void PuzzleSlot::swap(PuzzleSlot& other) {
    if (!m_ui) return;
    m_targetCol = other.m_col;
    m_targetRow = other.m_row;
    m_swapping = true;
    platform::Scheduler::i().tween(m_ui, SWAP_TIME)->moveTo(other.x(), other.y()).onComplete(
        [this, alive = m_lifetime.token()] {
            if (alive) onSwapEnded();
        });
}

void PuzzleSlot::onSwapEnded() {
    m_swapping = false;
    m_col = m_targetCol;
    m_row = m_targetRow;
    place();
    setGreyScale();
    PuzzleEvent event(PuzzleEvent::CHECK_PUZZLE_COMPLETED);
    dispatchEvent(event);
}

// Both points are in the piece's own coordinates. A drag from (10, 10) to (40, 25) gives dx 30 and
// dy 15, so the direction is (1, 0).
void PuzzleSlot::onTouch(platform::Event& e) {
    const auto& touches = static_cast<platform::TouchEvent&>(e);
    const platform::Touch* touch = touches.getTouch(m_ui.get());
    if (!touch) return;
    const platform::Point at = touch->getLocation(m_ui.get());
    switch (touch->phase()) {
    case platform::TouchPhase::Began:
        m_pressed = true;
        m_moved = false;
        m_anchor = at;
        break;
    case platform::TouchPhase::Moved:
        if (m_pressed) m_moved = true;
        break;
    case platform::TouchPhase::Ended: {
        if (m_pressed && m_moved) {
            const double dx = at.x - m_anchor.x, dy = at.y - m_anchor.y;
            // No least distance: equal movement on both axes counts as vertical, none at all as downward.
            platform::Point direction = std::abs(dx) > std::abs(dy) ? platform::Point{dx < 0 ? -1.0 : 1.0, 0}
                                                                    : platform::Point{0, dy < 0 ? -1.0 : 1.0};
            // Cleared before the dispatch, so that a listener finds no gesture still in progress.
            m_pressed = m_moved = false;
            PuzzleEvent event(PuzzleEvent::PRESS_SLOT, {direction});
            dispatchEvent(event);
        }
        m_pressed = m_moved = false;
        break;
    }
    default:
        break;
    }
}

void PuzzleSlot::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    // Ends the token first, so that a tween or touch callback that still fires does nothing.
    m_lifetime.reset();
    if (m_ui) {
        platform::Scheduler::i().removeTweens(m_ui.get());
        m_ui->removeEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
        m_ui->removeFromParent();
        m_ui->dispose();
    }
    m_ui.reset();
    m_image.reset();
    Assets::disposeTexture(m_textureName);
}

} // namespace zarrow
