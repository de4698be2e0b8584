/*
 * Marks a node as a source and lets the magic fill it at once, where entering the full state
 * starts the magic at its cell.
 */
#include "gameplay/core/Model/AncientPipes/SourceNode.h"

#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/WaitingFullState.h"

namespace zarrow {

SourceNode::SourceNode(AncientPipesGame& game, int32_t id, int32_t row, int32_t column, int32_t top, int32_t bottom,
                       int32_t right, int32_t left)
    : Node(game, id, row, column, top, bottom, right, left) {
    // The base constructor takes no value for this flag.
    m_isSource = true;
}

void SourceNode::handleMagic() {
    if (IPipesView* view = game().pipesView()) view->fillPipe(id(), 1);
    setState(std::make_shared<WaitingFullState>(*this, true));
}

} // namespace zarrow
