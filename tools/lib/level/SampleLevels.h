#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// Small built-in level sources, one per game mode, for playing levels headless in tests and benchmarks.
class SampleLevels {
public:
    // Magic mode: open cells lead the magic from its start to the prize, so any decent play wins.
    static std::string magic(int32_t moves = 15, int32_t firstStar = 50);
    // Magic mode behind rocks, with the prize walled off: the magic never reaches it, so the level is lost.
    static std::string magicRocks(int32_t limit = 3, const std::string& condition = "Moves");
    // Magic mode on a time limit.
    static std::string magicTime(int32_t seconds = 20);
    // Pets mode: the pets (cells) to bring down to the bottom row, one in the top rows by default.
    static std::string pets(int32_t moves = 20, int32_t firstStar = 50,
                            const std::vector<GridPoint>& pets = {GridPoint{4, 2}});
    // Score mode: reach the first star within the moves.
    static std::string score(int32_t moves = 5, int32_t firstStar = 50);
    // Potions mode: two potions, on open cells or behind rocks.
    static std::string elixir(int32_t moves = 15, int32_t firstStar = 50, bool open = true);

    // The named sources above at their defaults, for benchmarks: "magic", "pets", "score", "elixir", "time".
    static std::vector<std::pair<std::string, std::string>> all();
};

} // namespace zarrow
