#pragma once

#include "platform/core/Event.h"
#include "platform/display/Point.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// Between the pieces, the board and the puzzle screen: a piece swiped (its one parameter is the direction, x and y
// each -1, 0 or +1), and a swap ended or the picture came whole.
class PuzzleEvent : public platform::Event {
public:
    static inline const std::string PRESS_SLOT = "PRESS_SLOT";
    static inline const std::string CHECK_PUZZLE_COMPLETED = "CHECK_PUZZLE_COMPLETED";

    explicit PuzzleEvent(std::string type, std::vector<platform::Point> params = {})
        : Event(std::move(type)), m_params(std::move(params)) {}
    const std::vector<platform::Point>& params() const { return m_params; }
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<PuzzleEvent>(*this); }

private:
    std::vector<platform::Point> m_params;
};

} // namespace zarrow
