/*
 * Ties a pipe's ports, its current state and its place in the grid together. Touches and updates
 * go to the state object, which may replace itself through setState. Neighbours are looked up in
 * the game at each call, and connected is the base for the flow checks, since it demands an open
 * port on both facing sides.
 */
#include "gameplay/core/Model/AncientPipes/Node.h"

#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/FlowSearchHelper.h"
#include "gameplay/core/Model/AncientPipes/NodeState.h"

namespace zarrow {

Node::Node(AncientPipesGame& game, int32_t id, int32_t row, int32_t column, int32_t top, int32_t bottom,
           int32_t right, int32_t left)
    : m_game(game), m_id(id), m_row(row), m_column(column) {
    setPortStates(top, bottom, right, left);
}

Node::~Node() = default;

// The arguments run top, bottom, right, left, but LEFT is side 2 and RIGHT side 3, so the ports
// are stored by name and not by position.
void Node::setPortStates(int32_t top, int32_t bottom, int32_t right, int32_t left) {
    m_ports[TOP] = top;
    m_ports[BOTTOM] = bottom;
    m_ports[RIGHT] = right;
    m_ports[LEFT] = left;
}

void Node::onTouch() {
    // Held so that a state replacing itself finishes its call.
    std::shared_ptr<NodeState> current = m_state;
    if (current) current->onTouch();
}

void Node::update() {
    std::shared_ptr<NodeState> current = m_state;
    if (current) current->update();
}

void Node::setState(std::shared_ptr<NodeState> state) {
    std::shared_ptr<NodeState> previous = std::move(m_state);
    m_state = std::move(state);
    if (m_state) {
        // The new state is already current when it is entered, so enterState may call setState
        // again; this copy keeps the entered object alive until its call returns.
        std::shared_ptr<NodeState> entered = m_state;
        entered->enterState();
    }
}

int32_t Node::stateID() const { return m_state ? m_state->stateID() : 0; }

bool Node::isFull() const { return stateID() == NodeState::WAITING_FULL_STATE; }

// One port of each kind is enough, on whichever sides; generic ports do not count towards it.
bool Node::canRotate() const {
    bool source = false;
    bool destination = false;
    for (int32_t port : m_ports) {
        source = source || port == PORT_SOURCE;
        destination = destination || port == PORT_DESTINATION;
    }
    return source && destination && !m_isSource;
}

Node* Node::top() const { return m_game.getTop(*this); }
Node* Node::bottom() const { return m_game.getBottom(*this); }
Node* Node::right() const { return m_game.getRight(*this); }
Node* Node::left() const { return m_game.getLeft(*this); }

Node* Node::neighbour(int32_t side) const {
    switch (side) {
    case TOP: return top();
    case BOTTOM: return bottom();
    case RIGHT: return right();
    case LEFT: return left();
    default: return nullptr;
    }
}

// LEFT is handled by the default, so a number that is no side also gives RIGHT.
int32_t Node::opposite(int32_t side) {
    switch (side) {
    case TOP: return BOTTOM;
    case BOTTOM: return TOP;
    case RIGHT: return LEFT;
    default: return RIGHT;
    }
}

Node* Node::connected(int32_t side) const {
    if (portState(side) == NO_PORT) return nullptr;
    Node* other = neighbour(side);
    if (!other || other->portState(opposite(side)) == NO_PORT) return nullptr;
    return other;
}

bool Node::hasFlowWithSource(int32_t side) {
    Node* other = connected(side);
    if (!other || !other->isFull()) return false;
    // A fresh stamp is higher than those earlier searches left behind, so old marks block nothing.
    // This node takes it first: with stamp 7, a chain that leads back here finds 7 >= 7 and stops,
    // so the pipe cannot count itself as its own supply.
    const int32_t stamp = m_game.stamp();
    setStamp(stamp);
    return FlowSearchHelper::nodeHasFlowWithSource(*other, stamp);
}

void Node::handleInternalMagicArrived() { m_game.handleInternalMagicArrived(*this); }

} // namespace zarrow
