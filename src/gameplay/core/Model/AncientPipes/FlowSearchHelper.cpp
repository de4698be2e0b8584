/*
 * Searches recursively through full pipes, with the node stamps as visited marks.
 */
#include "gameplay/core/Model/AncientPipes/FlowSearchHelper.h"

#include "gameplay/core/Model/AncientPipes/Node.h"

namespace zarrow {

bool FlowSearchHelper::nodeHasFlowWithSource(Node& node, int32_t stamp) {
    if (node.getStamp() >= stamp) return false;
    // Marked before going deeper; otherwise two joined full pipes would call each other without
    // end.
    node.setStamp(stamp);
    if (node.isSource()) return true;
    bool found = false;
    for (int32_t side : Node::SCAN_ORDER) {
        Node* next = node.connected(side);
        if (next && next->isFull() && nodeHasFlowWithSource(*next, stamp)) found = true;
    }
    return found;
}

} // namespace zarrow
