#pragma once

namespace zarrow {

// The drawing of one tile state name.
class VisualTileState {
public:
    virtual ~VisualTileState() = default;
};

} // namespace zarrow
