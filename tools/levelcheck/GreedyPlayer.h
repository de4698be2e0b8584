#pragma once

#include "level/LevelRunner.h"

#include <cstdint>
#include <map>
#include <random>

namespace zarrow {

class PipesController;

// A simple player for judging levels: it takes the legal swap that matches the most pieces at once (ties at
// random), and first turns the level's pipes into a chain that joins its sources, one tap at a time.
class GreedyPlayer {
public:
    explicit GreedyPlayer(uint32_t seed) : m_random(seed) {}

    std::optional<RunnerSwap> choose(LevelRunner& runner);

    // Quarter turns each pipe (by id) needs so that every source joins one chain; empty when no turns do it.
    static std::map<int32_t, int32_t> solvePipes(PipesController& pipes);

private:
    std::mt19937 m_random;
    bool m_pipesSolved = false;
    std::map<int32_t, int32_t> m_turnsLeft;
    static constexpr int32_t MAX_REPEATS = 3;
    RunnerSwap m_refused{};
    int32_t m_repeats = 0;
};

} // namespace zarrow
