#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zarrow {

class BinaryLevelData;

// What a player meets when a level starts, in a landscape and in an upright window: the goal's pieces in sight
// at every camera stop, the cells a tutorial asks for first within reach, and a first board with a move and
// without a match already made.
class LevelSight {
public:
    // A window shape and the part of it the level screen's top bar covers, in stage pixels.
    struct Screen {
        const char* name;
        double width, height;
        double barLeft, barRight, barBottom;
    };
    // The top bar of a level of that mode, for the game's two window shapes.
    static std::vector<Screen> screens(const std::string& mode);

    // Cells that the top bar covers or the window cuts or leaves out: the pets, the flow's source, the pipes' sources and the cells
    // of `touchFirst` at the start, the potions and chests at every camera stop. One line each.
    static std::vector<std::string> hiddenCells(const BinaryLevelData& level, const std::vector<GridPoint>& touchFirst);

    // Starts with a match already on the board (score before the first move) or without a move in the model's
    // window (a reshuffle before the first move), for the starts of `seeds` plays in either window.
    static std::vector<std::string> startProblems(const BinaryLevelData& level, int32_t seeds);

    // The cells of each level's tutorials that the player must touch first (their input mask and arrows), by
    // level number, read from a book's tutorial description.
    static std::map<int32_t, std::vector<GridPoint>> touchFirstCells(const std::string& tutorialXml);
};

} // namespace zarrow
