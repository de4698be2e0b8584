#pragma once

#include "platform/core/EventListener.h"
#include "platform/display/Container.h"

#include <cstdint>
#include <memory>

namespace zarrow {

class FrameSprite;

// The moves left in the HUD's top bar: red under the warning threshold, a flash on every change, and the tense
// music from the first time the count is at or under the threshold (not in score levels).
class MovesWidget {
public:
    explicit MovesWidget(platform::Container& root);
    ~MovesWidget();

    void hide();
    void setMoves(int32_t moves, bool warning);
    int32_t moves() const { return m_moves; }
    bool highlighted() const { return m_highlighted; }
    bool tense() const { return m_tense; }
    void dispose();

private:
    std::shared_ptr<platform::DisplayObject> m_container;
    std::shared_ptr<platform::DisplayObject> m_text;
    std::shared_ptr<FrameSprite> m_effect;
    platform::EventListener m_effectDone;
    int32_t m_moves = 0;
    int32_t m_movesWarning = 0;
    int32_t m_movesLimit = 0;
    bool m_highlighted = false;
    bool m_disabled = false;
    bool m_tense = false;
};

} // namespace zarrow
