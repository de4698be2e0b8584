/*
 * Flattens a level's data into one list of goals, each carrying the board cells it covers. Gem and
 * pipe records already hold cell positions, while the other pieces are stored in editor units and
 * go through OGMO first. The order of the list is fixed: pets row by row, then the flow's source,
 * pipe sources, potions, chests and the prize.
 */
#include "level/LevelGoals.h"

#include "gameplay/core/Model/Setup/OGMO.h"
#include "gameplay/core/util/BinaryLevelData.h"

#include <algorithm>
#include <iterator>

namespace zarrow {

namespace {
// The gem code of a pet piece, and a pipe record's codes for a source pipe ("source0", "source90"): where the flow
// enters the pipes and comes out.
constexpr int32_t PET = 6;
constexpr int32_t SOURCE_PIPES[] = {9, 10};
constexpr int32_t PRIZE_SIDE = 4;
} // namespace

std::vector<LevelGoals::Goal> LevelGoals::of(const BinaryLevelData& level) {
    std::vector<Goal> out;
    for (int32_t y = 0; y < level.rows(); ++y)
        for (int32_t x = 0; x < level.columns(); ++x)
            if (const BinaryTileData* gem = level.getGemData(x, y); gem && gem->id() == PET)
                out.push_back({Kind::Pet, {{x, y}}, "the pet", false});
    // A flow record alone is not enough: in any mode but "magic" it yields no goal.
    if (level.mode() == "magic" && level.magic())
        out.push_back({Kind::FlowSource, {{OGMO::toGridX(level.magic()->x()), OGMO::toGridY(level.magic()->y())}},
                       "the flow's source", false});
    if (level.pipes())
        for (const BinaryTileData& pipe : *level.pipes())
            if (std::find(std::begin(SOURCE_PIPES), std::end(SOURCE_PIPES), pipe.id()) != std::end(SOURCE_PIPES))
                out.push_back({Kind::PipesSource, {{pipe.x(), pipe.y()}}, "a pipes' source", false});
    if (level.potions())
        for (const BinaryTileData& potion : *level.potions()) {
            const int32_t x = OGMO::toGridX(potion.x()), y = OGMO::toGridY(potion.y());
            // The record gives the top-left cell, so a potion at cell (2, 3) covers (2, 3), (3,
            // 3), (2, 4) and (3, 4).
            out.push_back({Kind::Potion, {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}, "a potion", true});
        }
    if (level.treasureChests())
        for (const BinaryChestData& chest : *level.treasureChests())
            out.push_back({Kind::Chest, {{OGMO::toGridX(chest.x()), OGMO::toGridY(chest.y())}}, "a chest", true});
    if (level.mode() == "magic" && level.prize()) {
        Goal prize{Kind::Prize, {}, "the prize", true};
        // The prize's record is its top-left cell too: from (5, 1) it covers columns 5 to 8 and
        // rows 1 to 4.
        const int32_t x0 = OGMO::toGridX(level.prize()->x()), y0 = OGMO::toGridY(level.prize()->y());
        for (int32_t y = y0; y < y0 + PRIZE_SIDE; ++y)
            for (int32_t x = x0; x < x0 + PRIZE_SIDE; ++x) prize.cells.push_back({x, y});
        out.push_back(std::move(prize));
    }
    return out;
}

} // namespace zarrow
