#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// One change of a flow square's index: the clip (texture prefix) that shows it, turned clockwise and mirrored.
struct FlowTransition {
    int32_t from = 0;
    int32_t to = 0;
    std::string textures;
    // Radians, clockwise.
    double rotation = 0;
    bool flip = false;
};

} // namespace zarrow
