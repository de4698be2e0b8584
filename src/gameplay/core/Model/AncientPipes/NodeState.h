#pragma once

#include <cstdint>

namespace zarrow {

class IPipesView;
class Node;

// One state of a pipe node's machine. A state is made with its node and becomes current through the node's state
// setter, which enters it.
class NodeState {
public:
    static constexpr int32_t WAITING_EMPTY_STATE = 1;
    static constexpr int32_t WAITING_FULL_STATE = 2;
    static constexpr int32_t EMPTYING_STATE = 3;
    static constexpr int32_t FILLING_STATE = 4;
    static constexpr int32_t ROTATING_STATE = 5;

    explicit NodeState(Node& node, bool flowDirectionPositive = true)
        : m_node(node), m_flowDirectionPositive(flowDirectionPositive) {}
    virtual ~NodeState() = default;
    NodeState(const NodeState&) = delete;
    NodeState& operator=(const NodeState&) = delete;

    virtual int32_t currentStep() const { return 0; }
    // Every state defines these two; the base throws std::logic_error.
    virtual void update();
    virtual int32_t stateID() const;
    virtual void enterState() {}
    virtual void onTouch() {}

    // The full neighbours that the node fed check whether they still reach a source. Sources are never asked.
    void adviseNeighborsFlowCeased();

    // The way the flow runs through the pipe: the sign of the fill values drawn.
    bool isFlowDirectionPositive() const { return m_flowDirectionPositive; }
    void setFlowDirectionPositive(bool v) { m_flowDirectionPositive = v; }

    Node& node() const { return m_node; }

protected:
    IPipesView* pipesView() const;

private:
    Node& m_node;
    bool m_flowDirectionPositive;
};

} // namespace zarrow
