#pragma once

#include "gameplay/core/View/Board/Decorations/Decoration.h"

#include <memory>

namespace zarrow::platform {
class TextField;
}

namespace zarrow {

// "Reshuffling..." over the HUD: it grows in, holds for 1.5 s and floats away, stepped every FACTOR_24 on the frame
// clock's deferred calls (each step adds one frame's elapsed time, so faster frame rates stretch it).
class ReshuffleMessageDecoration : public Decoration {
public:
    ReshuffleMessageDecoration();
    ~ReshuffleMessageDecoration() override;
    bool update() override { return !m_state->ended; }
    const std::shared_ptr<platform::TextField>& text() const { return m_state->text; }

private:
    enum class Phase { Grow, Hold, Fade };
    struct State {
        std::shared_ptr<platform::TextField> text;
        Phase phase = Phase::Grow;
        double hold = 1.5;
        double rise = 0;
        bool ended = false;
    };
    static void step(const std::weak_ptr<State>& weak);

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace zarrow
