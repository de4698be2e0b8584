#include "gameplay/core/Controller/PipesController.h"

#include "gameplay/core/Model/AncientPipes/IPipesHost.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/SourceNode.h"
#include "gameplay/core/Model/BoardLogic/Pipes/PipeBoardData.h"
#include "gameplay/core/Model/States/Tiles/FloodedSourcePipeState.h"
#include "gameplay/core/util/PipeType.h"

#include <cmath>

namespace zarrow {

namespace {
bool near(double rotation, double angle) { return std::abs(rotation - angle) <= 0.1; }
} // namespace

PipesController::PipesController(IPipesHost& host) : m_host(host), m_game(&host) {}

PipesController::~PipesController() = default;

std::array<int32_t, 4> PipesController::portLayout(const PipeType& type, double rotation) {
    constexpr int32_t N = Node::NO_PORT;
    constexpr int32_t G = Node::PORT_GENERIC;
    constexpr int32_t S = Node::PORT_SOURCE;
    constexpr int32_t D = Node::PORT_DESTINATION;
    if (&type == &PipeType::JOIN_PIPE) return {G, G, G, G};
    if (&type == &PipeType::L_PIPE) {
        if (near(rotation, 0)) return {S, N, D, N};
        if (near(rotation, 90)) return {N, D, S, N};
        if (near(rotation, 180)) return {N, S, N, D};
        return {D, N, N, S};
    }
    // Straight pipes and sources.
    if (near(rotation, 0)) return {N, N, S, D};
    return {D, S, N, N};
}

void PipesController::init(const std::vector<PipeBoardData>& records) {
    for (const PipeBoardData& record : records) {
        const PipeType* type = record.type();
        if (!type || type == &PipeType::BROKEN_PIPE) continue;
        const auto [top, bottom, right, left] = portLayout(*type, record.rotation());
        std::unique_ptr<Node> made;
        if (type == &PipeType::SOURCE_PIPE)
            made = std::make_unique<SourceNode>(m_game, record.id(), record.row(), record.column(), top, bottom,
                                                right, left);
        else
            made = std::make_unique<Node>(m_game, record.id(), record.row(), record.column(), top, bottom, right,
                                          left);
        // A node outside the grid takes no part in the puzzle, not even through taps.
        if (!m_game.addNode(made.get())) continue;
        m_nodes[record.id()] = made.get();
        m_owned.push_back(std::move(made));
    }
    m_initialized = true;
    PipeBoardData::resetIDs();
}

void PipesController::update() { m_game.update(); }

Node* PipesController::node(int32_t id) {
    auto found = m_nodes.find(id);
    return found == m_nodes.end() ? nullptr : found->second;
}

const Node* PipesController::node(int32_t id) const { return const_cast<PipesController&>(*this).node(id); }

void PipesController::pressed(int32_t id) {
    Node* pipe = node(id);
    if (pipe && m_host.acceptsPipeTap(pipe->row(), pipe->column())) pipe->onTouch();
}

void PipesController::onSourcePipeFlooded(const FloodedSourcePipeState& state) {
    if (Node* pipe = node(state.id())) pipe->handleMagic();
}

} // namespace zarrow
