#pragma once

#include <cstdint>

namespace zarrow {

class Node;

// Whether a full node still reaches a source through full pipes.
class FlowSearchHelper {
public:
    // Depth first from the node over connected full nodes; nodes stamped with the stamp or later are not entered.
    // Every side is searched, also after one has found a source.
    static bool nodeHasFlowWithSource(Node& node, int32_t stamp);
};

} // namespace zarrow
