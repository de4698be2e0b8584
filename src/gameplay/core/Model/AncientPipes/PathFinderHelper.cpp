/*
 * Finds a chain of full pipes between two sources in two passes. The first labels pipes with their
 * step count from the starting source, the second follows falling labels back to it. Each pass
 * marks nodes with a stamp of its own.
 */
#include "gameplay/core/Model/AncientPipes/PathFinderHelper.h"

#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/Node.h"

namespace zarrow {

Node* PathFinderHelper::label(Node& node, const Node& source, int32_t stamp) {
    if (node.getStamp() >= stamp) return nullptr;
    node.setStamp(stamp);
    if (node.isSource() && &node != &source) return &node;
    Node* found = nullptr;
    for (int32_t side : Node::SCAN_ORDER) {
        Node* next = node.connected(side);
        // Pipes already stamped in this pass are skipped, so loops in the pipes end the recursion.
        if (!next || next->getStamp() >= stamp || !next->isFull()) continue;
        if (next->cost() > node.cost() + 1) next->setCost(node.cost() + 1);
        Node* reached = label(*next, source, stamp);
        // A branch that leads to no source keeps no label, so the walk back never enters it.
        if (!reached) next->setCost(Node::INFINITE_COST);
        // The remaining sides are still labelled after a hit, but the first source found stays the
        // result.
        if (!found) found = reached;
    }
    return found;
}

std::optional<std::vector<Node*>> PathFinderHelper::shortestPath(Node& source, AncientPipesGame& game) {
    Node* first = label(source, source, game.stamp());
    if (!first) return std::nullopt;

    std::vector<Node*> path{first};
    // The walk needs a higher stamp than the labelling, or the nodes just labelled would count as
    // visited.
    const int32_t stamp = game.stamp();
    Node* current = first;
    while (true) {
        current->setStamp(stamp);
        if (current == &source) break;
        Node* next = nullptr;
        for (int32_t side : Node::SCAN_ORDER) {
            Node* candidate = current->connected(side);
            // Each step back lowers the cost by one: from a source labelled 3 the walk takes nodes
            // labelled 2, 1 and 0.
            if (candidate && candidate->getStamp() < stamp && candidate->cost() + 1 == current->cost()) {
                next = candidate;
                break;
            }
        }
        if (!next) break;
        path.push_back(next);
        current = next;
    }
    return path;
}

} // namespace zarrow
