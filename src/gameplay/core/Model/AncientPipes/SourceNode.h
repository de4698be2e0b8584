#pragma once

#include "gameplay/core/Model/AncientPipes/Node.h"

namespace zarrow {

// A source pipe: it never turns, and when the magic flow floods its tile it becomes full and starts the magic there.
class SourceNode : public Node {
public:
    SourceNode(AncientPipesGame& game, int32_t id, int32_t row, int32_t column, int32_t top, int32_t bottom,
               int32_t right, int32_t left);

    // Drawn full and put full whatever its state; a fill from the pipes under way is dropped.
    void handleMagic() override;
};

} // namespace zarrow
