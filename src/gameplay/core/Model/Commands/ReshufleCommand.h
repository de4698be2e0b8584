#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/ReshufleMoveVO.h"

#include <vector>

namespace zarrow {

// A reshuffle: every piece of the window with the cell it stands on afterwards.
class ReshufleCommand : public ModelCommand {
public:
    static inline const std::string NAME = "ReshufleCommand";

    ReshufleCommand() : ModelCommand(NAME) {}

    const std::vector<ReshufleMoveVO>& swaps() const { return m_swaps; }
    void movePiece(int32_t pieceId, GridPoint cell) { m_swaps.emplace_back(pieceId, cell); }

private:
    std::vector<ReshufleMoveVO> m_swaps;
};

} // namespace zarrow
