#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace zarrow {

class AncientPipesGame;
class NodeState;

// One pipe of the pipe puzzle: its cell, one port state per side and the state machine that turns, fills and drains
// it. The game owns the grid the neighbours are read from; the node's owner keeps it alive while the game holds it.
class Node {
public:
    // Port states.
    static constexpr int32_t NO_PORT = 0;
    static constexpr int32_t PORT_GENERIC = 1;
    // Flow entering here runs the pipe's positive way; through a destination port, its negative way.
    static constexpr int32_t PORT_SOURCE = 2;
    static constexpr int32_t PORT_DESTINATION = 3;

    // Side numbers. Scans run top, bottom, right, left (see SCAN_ORDER).
    static constexpr int32_t TOP = 0;
    static constexpr int32_t BOTTOM = 1;
    static constexpr int32_t LEFT = 2;
    static constexpr int32_t RIGHT = 3;
    static constexpr std::array<int32_t, 4> SCAN_ORDER = {TOP, BOTTOM, RIGHT, LEFT};

    // The path label of a node that is on no branch to a source.
    static constexpr int32_t INFINITE_COST = 10000;

    Node(AncientPipesGame& game, int32_t id, int32_t row, int32_t column, int32_t top, int32_t bottom, int32_t right,
         int32_t left);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    void setPortStates(int32_t top, int32_t bottom, int32_t right, int32_t left);

    // Forwarded to the current state; nothing while the node has none.
    void onTouch();
    void update();
    // The magic flow has flooded the node's tile.
    virtual void handleMagic() {}

    NodeState* state() { return m_state.get(); }
    const NodeState* state() const { return m_state.get(); }
    const std::shared_ptr<NodeState>& currentState() const { return m_state; }
    // Stores the state, then enters it. The state being replaced lives on until the call that replaced it returns.
    void setState(std::shared_ptr<NodeState> state);
    // The current state's id, 0 while there is none.
    int32_t stateID() const;
    bool isFull() const;

    // A node turns when it has a source and a destination port and is not a source.
    bool canRotate() const;
    bool isSource() const { return m_isSource; }

    Node* top() const;
    Node* bottom() const;
    Node* right() const;
    Node* left() const;
    Node* neighbour(int32_t side) const;
    static int32_t opposite(int32_t side);
    int32_t portState(int32_t side) const { return m_ports[static_cast<size_t>(side)]; }
    // The neighbour across the side when both facing ports are open; null otherwise.
    Node* connected(int32_t side) const;
    // True when the side joins a full neighbour from which a chain of full nodes, not passing back through this
    // one, reaches a source.
    bool hasFlowWithSource(int32_t side);

    // Sets up the paid path from this node; sources call it when they begin to fill from the pipes.
    void handleInternalMagicArrived();

    void resetCost() { m_cost = INFINITE_COST; }
    int32_t cost() const { return m_cost; }
    void setCost(int32_t v) { m_cost = v; }
    bool isPrizeGiven() const { return m_prizeGiven; }
    void setPrizeGiven(bool v) { m_prizeGiven = v; }
    void setStamp(int32_t v) { m_stamp = v; }
    int32_t getStamp() const { return m_stamp; }

    AncientPipesGame& game() const { return m_game; }
    int32_t id() const { return m_id; }
    int32_t row() const { return m_row; }
    int32_t column() const { return m_column; }
    int32_t topPortState() const { return portState(TOP); }
    int32_t bottomPortState() const { return portState(BOTTOM); }
    int32_t rightPortState() const { return portState(RIGHT); }
    int32_t leftPortState() const { return portState(LEFT); }

protected:
    bool m_isSource = false;

private:
    AncientPipesGame& m_game;
    int32_t m_id;
    int32_t m_row;
    int32_t m_column;
    // Indexed by side number.
    std::array<int32_t, 4> m_ports{};
    std::shared_ptr<NodeState> m_state;
    int32_t m_cost = INFINITE_COST;
    bool m_prizeGiven = false;
    int32_t m_stamp = -1;
};

} // namespace zarrow
