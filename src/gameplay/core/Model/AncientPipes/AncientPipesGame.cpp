/*
 * Holds the puzzle's board and drives it one update at a time. Nodes are stepped through the list,
 * while neighbour lookups go through the grid. When a source begins to fill, it asks for a path,
 * and the following steps of update pay that path node by node before the final score is animated.
 * Drawing and sound go through the host and are skipped without one.
 */
#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"

#include "gameplay/core/Model/AncientPipes/IPipesHost.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/PathFinderHelper.h"
#include "gameplay/core/Model/AncientPipes/WaitingEmptyState.h"

#include <algorithm>

namespace zarrow {

AncientPipesGame::AncientPipesGame(IPipesHost* host)
    : m_host(host), m_grid(static_cast<size_t>(MAX_GAME_LENGTH * MAX_GAME_LENGTH), nullptr) {}

bool AncientPipesGame::inGrid(int32_t row, int32_t column) {
    return row >= 0 && row < MAX_GAME_LENGTH && column >= 0 && column < MAX_GAME_LENGTH;
}

// Cells outside the grid read as null, so lookups past an edge need no check of their own. The
// cell method has no such check and needs a position already tested with inGrid.
Node* AncientPipesGame::at(int32_t row, int32_t column) const {
    return inGrid(row, column) ? m_grid[static_cast<size_t>(row * MAX_GAME_LENGTH + column)] : nullptr;
}

Node*& AncientPipesGame::cell(int32_t row, int32_t column) {
    return m_grid[static_cast<size_t>(row * MAX_GAME_LENGTH + column)];
}

bool AncientPipesGame::addNode(Node* node) {
    if (!node || !inGrid(node->row(), node->column())) return false;
    cell(node->row(), node->column()) = node;
    m_nodes.push_back(node);
    // Set last, so the node is already in the grid and the list when its first state is entered.
    node->setState(std::make_shared<WaitingEmptyState>(*node));
    return true;
}

bool AncientPipesGame::removeNode(Node* node) {
    if (!node) return false;
    // The cell is cleared only while it still holds this node, since a later node may have taken
    // it over.
    if (inGrid(node->row(), node->column()) && at(node->row(), node->column()) == node)
        cell(node->row(), node->column()) = nullptr;
    m_nodes.erase(std::remove(m_nodes.begin(), m_nodes.end(), node), m_nodes.end());
    // Nulled rather than erased, so m_pathIndex keeps pointing at the same next node; update skips
    // the gap.
    if (m_path) std::replace(m_path->begin(), m_path->end(), node, static_cast<Node*>(nullptr));
    return true;
}

bool AncientPipesGame::isFlooded(int32_t row, int32_t column) const {
    const Node* node = at(row, column);
    return node && node->isFull();
}

Node* AncientPipesGame::getTop(const Node& node) const { return at(node.row() - 1, node.column()); }
Node* AncientPipesGame::getBottom(const Node& node) const { return at(node.row() + 1, node.column()); }
Node* AncientPipesGame::getRight(const Node& node) const { return at(node.row(), node.column() + 1); }
Node* AncientPipesGame::getLeft(const Node& node) const { return at(node.row(), node.column() - 1); }

IPipesView* AncientPipesGame::pipesView() const { return m_host ? m_host->pipesView() : nullptr; }

void AncientPipesGame::update() {
    // By index: a state change takes effect at once for the nodes after it, and the list itself does not change.
    for (size_t i = 0; i < m_nodes.size(); ++i) m_nodes[i]->update();

    if (!m_path) return;
    // A path of three unpaid nodes pays 100 points in each of three updates, and the fourth closes
    // the overlay and drops the path. A removed or already paid node still uses up its update.
    const auto length = static_cast<int32_t>(m_path->size());
    if (m_pathIndex < length) {
        Node* node = (*m_path)[static_cast<size_t>(m_pathIndex)];
        if (node && !node->isPrizeGiven()) {
            node->setPrizeGiven(true);
            if (IPipesView* view = pipesView()) view->scorePipe(node->id(), PIPE_PRIZE);
            if (m_host) m_host->playSound("BonusScore");
        }
        ++m_pathIndex;
    } else {
        if (IPipesView* view = pipesView()) {
            view->disablePipes();
            view->animateFinalScore();
        }
        m_path.reset();
        m_pathIndex = 0;
    }
}

// Replaces a path that is still being paid. Nodes paid earlier keep their prize flag, so a new
// path through them does not pay them twice.
void AncientPipesGame::handleInternalMagicArrived(Node& source) {
    for (Node* node : m_nodes) node->resetCost();
    source.setCost(0);
    m_path = PathFinderHelper::shortestPath(source, *this);
    m_pathIndex = 0;
}

} // namespace zarrow
