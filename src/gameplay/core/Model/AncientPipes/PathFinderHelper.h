#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zarrow {

class AncientPipesGame;
class Node;

// The path through full pipes from the source that reached a filling source to that source.
class PathFinderHelper {
public:
    // Labels the full pipes depth first from the source (whose cost must be 0 and every other node's
    // INFINITE_COST), then walks the labels back from the first other source found. The path runs from that source
    // to this one, both included; none when no other source is reached.
    static std::optional<std::vector<Node*>> shortestPath(Node& source, AncientPipesGame& game);

private:
    static Node* label(Node& node, const Node& source, int32_t stamp);
};

} // namespace zarrow
