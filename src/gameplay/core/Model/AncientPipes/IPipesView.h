#pragma once

#include <cstdint>

namespace zarrow {

// The level view's pipes overlay, as the pipe puzzle draws through it. An id without a pipe view does nothing.
class IPipesView {
public:
    virtual ~IPipesView() = default;
    // Adds the degrees to the pipe's drawn rotation.
    virtual void rotatePipe(int32_t id, double degrees) = 0;
    // The pipe's fill, from -1 to 1; the sign gives the way the flow runs, 0 draws it empty.
    virtual void fillPipe(int32_t id, double value) = 0;
    // Shows the points at the pipe and adds them to the running total.
    virtual void scorePipe(int32_t id, int32_t points) = 0;
    virtual void disablePipes() = 0;
    // Flies the running total to the level's score.
    virtual void animateFinalScore() = 0;
};

} // namespace zarrow
