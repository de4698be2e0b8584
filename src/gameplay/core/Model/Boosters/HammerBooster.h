#pragma once

#include "gameplay/core/Model/Boosters/PremiumBooster.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <string>

namespace zarrow {

class GameBoard;

// Breaks one cell through all its layers; scores nothing.
class HammerBooster : public PremiumBooster {
public:
    HammerBooster() : PremiumBooster(BoosterType::HAMMER) {}
    // Why a tap of the hammer may not strike (x, y): off the board, no tile, or a hole in the board; "" when it may.
    static std::string tapRefusal(const GameBoard& board, int32_t x, int32_t y);
    // The hammer record comes first, then what the strike breaks. Throws ModelInputError for a refused tap.
    void execute(int32_t x, int32_t y, ModelCommandList& commands);
};

} // namespace zarrow
