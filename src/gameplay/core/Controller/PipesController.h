#pragma once

#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zarrow {

class FloodedSourcePipeState;
class IPipesHost;
class Node;
class PipeBoardData;
class PipeType;

// Owns the pipe puzzle of one level: builds its nodes from the level's pipe records, steps them once per controller
// update, and passes taps and the flooding of source tiles to them.
class PipesController {
public:
    explicit PipesController(IPipesHost& host);
    ~PipesController();
    PipesController(const PipesController&) = delete;
    PipesController& operator=(const PipesController&) = delete;

    // One node per record that names a working pipe; broken pipes and unknown codes make none. Resets the pipe
    // record counter so that the next level's pipes are numbered from 0.
    void init(const std::vector<PipeBoardData>& records);
    bool initialized() const { return m_initialized; }
    void update();
    // A touch ended on the pipe. Taken only while the level accepts a tap on its cell, since a turn costs a move.
    void pressed(int32_t id);
    // The magic flow has flooded a source pipe's tile.
    void onSourcePipeFlooded(const FloodedSourcePipeState& state);
    bool isFlooded(int32_t row, int32_t column) const { return m_game.isFlooded(row, column); }

    AncientPipesGame& game() { return m_game; }
    // The node of the pipe, or null.
    Node* node(int32_t id);
    const Node* node(int32_t id) const;

    // The ports (top, bottom, right, left) of a pipe of the kind at the rotation in degrees.
    static std::array<int32_t, 4> portLayout(const PipeType& type, double rotation);

private:
    IPipesHost& m_host;
    AncientPipesGame m_game;
    std::vector<std::unique_ptr<Node>> m_owned;
    // By pipe id; a map, so that ids need not run from 0.
    std::unordered_map<int32_t, Node*> m_nodes;
    bool m_initialized = false;
};

} // namespace zarrow
