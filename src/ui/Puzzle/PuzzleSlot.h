#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Point.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class Image;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

// One piece of the picture puzzle: a white frame of the piece's size with the piece's picture inset by 1 unit. It
// knows where it belongs (idOriginal) and where it lies (col, row); a swipe on it sends PRESS_SLOT with the
// direction, and a swap tweens it onto the other piece's place and then sends CHECK_PUZZLE_COMPLETED.
class PuzzleSlot : public platform::EventDispatcher {
public:
    static constexpr double SWAP_TIME = 0.5;

    PuzzleSlot(std::string textureName, std::shared_ptr<platform::Texture> texture, int32_t col, int32_t row,
               double width, double height, int32_t rows, int32_t cols);
    ~PuzzleSlot() override;

    void swap(PuzzleSlot& other);
    int32_t col() const { return m_col; }
    int32_t row() const { return m_row; }
    void setCol(int32_t col);
    void setRow(int32_t row);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool greyScale() const { return m_greyScale; }
    void setGreyScale(bool on);
    // Greys the picture while greying is on and the piece lies off its own position.
    void setGreyScale();
    bool swapping() const { return m_swapping; }

    int32_t idOriginal() const { return m_idOriginal; }
    int32_t idCurrent() const { return m_row * m_cols + m_col; }
    double x() const { return m_col * m_width; }
    double y() const { return m_row * m_height; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    const std::shared_ptr<platform::Container>& ui() const { return m_ui; }
    const std::shared_ptr<platform::Image>& image() const { return m_image; }
    void dispose();

private:
    void place();
    void onTouch(platform::Event& e);
    void onSwapEnded();

    std::string m_textureName;
    std::shared_ptr<platform::Container> m_ui;
    std::shared_ptr<platform::Image> m_image;
    int32_t m_idOriginal;
    int32_t m_col, m_row;
    double m_width, m_height;
    int32_t m_rows, m_cols;
    bool m_enabled = false;
    bool m_greyScale = false;
    bool m_swapping = false;
    int32_t m_targetCol = 0, m_targetRow = 0;
    bool m_pressed = false, m_moved = false;
    platform::Point m_anchor;
    platform::EventListener m_touchListener;
    platform::Lifetime m_lifetime;
    bool m_disposed = false;
};

} // namespace zarrow
