/*
 * Builds level sources as text: header writes the settings, grid repeats one token over the board,
 * and the public methods join such parts with the lines their mode needs. Rows and columns are
 * given separately to the header and to the tiles, so the two have to agree.
 */
#include "level/SampleLevels.h"

namespace zarrow {

namespace {

// Scores follow from firstStar: 50 gives "mastery 50 1000 2000" and "maxScore 2500". The goal is
// written as it comes, so a caller that needs quotes includes them. The third booster depends on
// the condition: extra time for "Time", extra moves otherwise.
std::string header(int32_t rows, int32_t columns, const std::string& condition, int32_t limit, int32_t firstStar,
                   const std::string& mode, const std::string& goal) {
    return "rows " + std::to_string(rows) + "\ncolumns " + std::to_string(columns) + "\nmastery " +
           std::to_string(firstStar) + " " + std::to_string(firstStar * 20) + " " + std::to_string(firstStar * 40) +
           "\ncolors red yellow cyan green\nloseCondition " + condition + "\nloseLimit " + std::to_string(limit) +
           "\nmaxScore " + std::to_string(firstStar * 50) + "\nmode " + mode + "\nmodeGoal " + goal +
           "\nbooster_1 Hammer\nbooster_2 \"Bubble Machine\"\nbooster_3 " +
           (condition == "Time" ? "\"Extra Time\"" : "\"Extra Moves\"") + "\n";
}

std::string grid(int32_t rows, int32_t columns, const std::string& token) {
    std::string out;
    for (int32_t r = 0; r < rows; ++r) {
        // The space goes before every token but the first, so with one-character tokens column c
        // stands at offset 2 * c of its row. The pets level relies on this.
        for (int32_t c = 0; c < columns; ++c) out += (c ? " " : "") + token;
        out += "\n";
    }
    return out;
}

} // namespace

std::string SampleLevels::magic(int32_t moves, int32_t firstStar) {
    return header(10, 9, "Moves", moves, firstStar, "magic", "1") + "tiles\n" + grid(10, 9, "e") +
           "waypoint 0 32 32\nflow 8 8\nprize 32 48\n";
}

std::string SampleLevels::magicRocks(int32_t limit, const std::string& condition) {
    // A column without tiles walls the prize off from the magic.
    std::string tiles;
    // Nine tokens, to match the nine columns in the header: three, the gap, then five.
    for (int32_t r = 0; r < 10; ++r) tiles += "g g g . g g g g g\n";
    return header(10, 9, condition, limit, 50, "magic", "1") + "tiles\n" + tiles +
           "waypoint 0 32 32\nflow 8 8\nprize 32 48\n";
}

std::string SampleLevels::magicTime(int32_t seconds) {
    return header(10, 9, "Time", seconds, 50, "magic", "1") + "tiles\n" + grid(10, 9, "e") +
           "waypoint 0 32 32\nflow 8 8\nprize 32 48\n";
}

std::string SampleLevels::pets(int32_t moves, int32_t firstStar, const std::vector<GridPoint>& pets) {
    std::string gems = grid(8, 8, ".");
    // A row of 8 cells takes 16 characters: 8 tokens, 7 spaces and the line break. The default pet
    // at x 4, y 2 lands at 2 * 16 + 4 * 2 = 40. Both coordinates must lie in 0 to 7, and the cells
    // must differ, as the goal counts the list and not the letters.
    for (const GridPoint& p : pets) gems[static_cast<size_t>(p.y * 16 + p.x * 2)] = 'p';
    return header(8, 8, "Moves", moves, firstStar, "pets", std::to_string(pets.size())) + "petSpawnInterval 10\ntiles\n" + grid(8, 8, "e") +
           "gems\n" + gems + "waypoint 0 32 32\n";
}

std::string SampleLevels::score(int32_t moves, int32_t firstStar) {
    return header(8, 8, "Moves", moves, firstStar, "score", "1") + "tiles\n" + grid(8, 8, "e") + "waypoint 0 32 32\n";
}

std::string SampleLevels::elixir(int32_t moves, int32_t firstStar, bool open) {
    return header(10, 9, "Moves", moves, firstStar, "elixir", "\"\"") + "tiles\n" + grid(10, 9, open ? "e" : "g") +
           "waypoint 0 32 32\nflow 8 8\npotions\npotion 1 40 16\npotion 2 16 56\n";
}

// Leaves out magicRocks, which is built to be lost.
std::vector<std::pair<std::string, std::string>> SampleLevels::all() {
    return {{"magic", magic()}, {"pets", pets()}, {"score", score()}, {"elixir", elixir()}, {"time", magicTime()}};
}

} // namespace zarrow
