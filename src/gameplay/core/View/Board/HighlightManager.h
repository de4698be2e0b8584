#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Image;
class MovieClip;
} // namespace zarrow::platform

namespace zarrow {

// The board's three markers that are not pieces: the selection frame on the first cell of a swap, the hint clip
// under a piece the player could move, and the target that follows a hovering pointer while the hammer or the
// colour machine waits for its cell. All start hidden and take no touches.
class HighlightManager {
public:
    HighlightManager();
    ~HighlightManager();
    HighlightManager(const HighlightManager&) = delete;
    HighlightManager& operator=(const HighlightManager&) = delete;

    // A piece id other than -1 shows the frame on the cell; -1 hides it.
    void highlight(int32_t column, int32_t row, int32_t pieceId);
    // Plays the hint on the cell: down and up the clip's frames for six passes, stepped every FACTOR_24 on the frame
    // clock's deferred calls; a later hint starts over.
    void hint(int32_t column, int32_t row);
    // The pointer hovers over the cell.
    void adviseTileMove(int32_t column, int32_t row);
    void activateConstantHighlight() { m_constantHighlightOn = true; }
    void deactivateConstantHighlight();

    const std::shared_ptr<platform::Image>& selectionFrame() const { return m_select; }
    const std::shared_ptr<platform::MovieClip>& hintClip() const { return m_hint; }
    const std::shared_ptr<platform::Image>& hammerTarget() const { return m_target; }
    double hintCount() const { return m_hintCount; }
    bool constantHighlightOn() const { return m_constantHighlightOn; }

private:
    void hintStep(int32_t generation);

    std::shared_ptr<platform::Image> m_select;
    std::shared_ptr<platform::MovieClip> m_hint;
    std::shared_ptr<platform::Image> m_target;
    double m_hintCount = 0;
    bool m_constantHighlightOn = false;
    int32_t m_hintGeneration = 0;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zarrow
