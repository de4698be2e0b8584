#pragma once

#include "gameplay/core/Model/AncientPipes/IPipesView.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zarrow {

class IPipesHost;
class Node;

// The pipe puzzle of one level: its nodes in the order they were added, a fixed grid for neighbour lookups, the
// stamp counter of the searches and the path between two sources that is being paid, one node per update.
class AncientPipesGame {
public:
    static constexpr int32_t MAX_GAME_LENGTH = 200;
    static constexpr int32_t PIPE_PRIZE = 100;

    // Without a host nothing is drawn, no move is counted and no magic starts (the puzzle alone, in tools and tests).
    explicit AncientPipesGame(IPipesHost* host = nullptr);
    AncientPipesGame(const AncientPipesGame&) = delete;
    AncientPipesGame& operator=(const AncientPipesGame&) = delete;

    // Refuses a node outside the grid. A later node in the same cell takes the cell; both stay in the list. The
    // node starts waiting empty. The caller keeps the node alive while the game holds it.
    bool addNode(Node* node);
    bool removeNode(Node* node);
    // A full node is in the cell.
    bool isFlooded(int32_t row, int32_t column) const;
    const std::vector<Node*>& nodes() const { return m_nodes; }
    // Every read gives a new, higher stamp; the first is 1.
    int32_t stamp() { return ++m_stamp; }

    // Steps every node, then pays the next node of the path.
    void update();

    Node* getTop(const Node& node) const;
    Node* getBottom(const Node& node) const;
    Node* getRight(const Node& node) const;
    Node* getLeft(const Node& node) const;

    // The source has begun to fill from the pipes: the path from the source it was reached from is paid anew.
    void handleInternalMagicArrived(Node& source);

    IPipesHost* host() const { return m_host; }
    IPipesView* pipesView() const;
    // The path being paid and the index of its next node.
    const std::optional<std::vector<Node*>>& path() const { return m_path; }
    int32_t pathIndex() const { return m_pathIndex; }

private:
    static bool inGrid(int32_t row, int32_t column);
    Node* at(int32_t row, int32_t column) const;
    Node*& cell(int32_t row, int32_t column);

    IPipesHost* m_host;
    std::vector<Node*> m_nodes;
    // MAX_GAME_LENGTH rows of MAX_GAME_LENGTH cells, row-major.
    std::vector<Node*> m_grid;
    int32_t m_stamp = 0;
    std::optional<std::vector<Node*>> m_path;
    int32_t m_pathIndex = 0;
};

} // namespace zarrow
