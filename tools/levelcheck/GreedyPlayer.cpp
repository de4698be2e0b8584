/*
 * Decides what a simulated player does each time a level run asks: tap a pipe, swap two pieces, or
 * nothing. The first request after the pipes are initialized tries combinations of quarter turns
 * until the sources join, and the following requests spend those turns one tap at a time. Only
 * when no pipe can be tapped does it compare the legal swaps by matched pieces. The turns left and
 * the last swap chosen are kept between requests, so a player object belongs to a single play.
 */
#include "GreedyPlayer.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/PipesController.h"
#include "gameplay/core/Model/AncientPipes/AncientPipesGame.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/NodeState.h"

#include <array>
#include <functional>
#include <vector>

namespace zarrow {

namespace {

// Open sides in clockwise order (top, right, bottom, left), so a quarter turn is a shift by one.
using Sides = std::array<bool, 4>;

Sides openSides(const Node& node) {
    return {node.topPortState() != Node::NO_PORT, node.rightPortState() != Node::NO_PORT,
            node.bottomPortState() != Node::NO_PORT, node.leftPortState() != Node::NO_PORT};
}

// Side i takes the value that was `turns` places before it: after one turn the right side (1) gets
// the old top (0), and the top gets (0 - 1 + 4) % 4 = 3, the old left. Adding 4 keeps the index
// from going negative.
Sides turned(const Sides& sides, int32_t turns) {
    Sides out{};
    for (int32_t i = 0; i < 4; ++i) out[size_t(i)] = sides[size_t((i - turns % 4 + 4) % 4)];
    return out;
}

// Whether every source lies in one chain of pipes whose facing sides are open.
bool sourcesJoined(const std::vector<Node*>& nodes, const std::vector<Sides>& sides) {
    std::map<std::pair<int32_t, int32_t>, size_t> at;
    for (size_t i = 0; i < nodes.size(); ++i) at[{nodes[i]->row(), nodes[i]->column()}] = i;
    // nodes.size() stands for "no source found yet".
    size_t first = nodes.size();
    size_t sources = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]->isSource()) {
            ++sources;
            if (first == nodes.size()) first = i;
        }
    // With no source at all, `first` is still out of range, so this return also protects the
    // indexing of `seen` below.
    if (sources < 2) return true;
    // Steps as row and column, in the same order as Sides. The facing side is two places on: a
    // pipe open to the right (1) needs its neighbour open to the left (3).
    const std::array<std::pair<int32_t, int32_t>, 4> step = {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    std::vector<bool> seen(nodes.size(), false);
    std::vector<size_t> todo = {first};
    seen[first] = true;
    size_t reached = 0;
    while (!todo.empty()) {
        const size_t i = todo.back();
        todo.pop_back();
        if (nodes[i]->isSource()) ++reached;
        for (size_t side = 0; side < 4; ++side) {
            if (!sides[i][side]) continue;
            auto next = at.find({nodes[i]->row() + step[side].first, nodes[i]->column() + step[side].second});
            if (next == at.end() || seen[next->second] || !sides[next->second][(side + 2) % 4]) continue;
            // Marked when queued, not when visited, so a pipe reached from two sides is queued
            // once and its source counted once.
            seen[next->second] = true;
            todo.push_back(next->second);
        }
    }
    return reached == sources;
}

} // namespace

std::map<int32_t, int32_t> GreedyPlayer::solvePipes(PipesController& pipes) {
    const std::vector<Node*>& nodes = pipes.game().nodes();
    std::vector<Sides> base, sides;
    std::vector<int32_t> choices;
    for (const Node* node : nodes) {
        base.push_back(openSides(*node));
        const Sides& s = base.back();
        // When opposite sides are alike, a half turn changes nothing, so two positions cover every
        // case; a bend needs all four. A pipe that cannot rotate has one.
        const bool straight = s[0] == s[2] && s[1] == s[3];
        choices.push_back(node->canRotate() ? (straight ? 2 : 4) : 1);
    }
    sides = base;
    std::vector<int32_t> turns(nodes.size(), 0);
    // Few pipes per level, so every combination of turns can be tried.
    std::function<bool(size_t)> search = [&](size_t i) {
        if (i == nodes.size()) return sourcesJoined(nodes, sides);
        for (int32_t t = 0; t < choices[i]; ++t) {
            turns[i] = t;
            sides[i] = turned(base[i], t);
            // Leaving at once keeps the successful combination in `turns`, which is read after the
            // search.
            if (search(i + 1)) return true;
        }
        return false;
    };
    std::map<int32_t, int32_t> out;
    if (!search(0)) return out;
    for (size_t i = 0; i < nodes.size(); ++i) out[nodes[i]->id()] = turns[i];
    return out;
}

std::optional<RunnerSwap> GreedyPlayer::choose(LevelRunner& runner) {
    PipesController& pipes = runner.controller().pipesController();
    // Solved once only: the turns count from the rotation the pipes have now, and m_turnsLeft
    // keeps track of them from here on.
    if (!m_pipesSolved && pipes.initialized()) {
        m_pipesSolved = true;
        m_turnsLeft = solvePipes(pipes);
    }
    for (auto& [id, turns] : m_turnsLeft) {
        if (turns == 0) continue;
        const Node* node = pipes.node(id);
        const int32_t state = node ? node->stateID() : 0;
        // A pipe in any other state keeps its remaining turns for a later call, and the next pipe
        // gets its chance now.
        if (state != NodeState::WAITING_EMPTY_STATE && state != NodeState::WAITING_FULL_STATE) continue;
        pipes.pressed(id);
        --turns;
        return std::nullopt;
    }

    int32_t best = 0;
    std::vector<RunnerSwap> ties;
    for (const CandidateSwap& candidate : runner.legalSwaps()) {
        const RunnerSwap& swap = candidate.swap;
        const int32_t matched = candidate.matchedPieces;
        if (matched == 0 || (swap == m_refused && m_repeats >= MAX_REPEATS)) continue;
        // A better swap discards the earlier ties: matches of 3, 4, 3, 4 leave the second and
        // fourth swap to draw from.
        if (matched > best) {
            best = matched;
            ties.clear();
        }
        if (matched == best) ties.push_back(swap);
    }
    if (ties.empty()) return std::nullopt;
    const RunnerSwap chosen = ties[std::uniform_int_distribution<size_t>(0, ties.size() - 1)(m_random)];
    // A swap the game keeps refusing would be chosen forever; after a few tries it is set aside until another
    // swap is played.
    m_repeats = chosen == m_refused ? m_repeats + 1 : 1;
    // Holds the last swap chosen, whether or not the game took it. Chosen three times in a row it
    // reaches MAX_REPEATS, and the loop above skips it until a different swap resets the count to
    // 1.
    m_refused = chosen;
    return chosen;
}

} // namespace zarrow
