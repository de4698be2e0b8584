#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <vector>

namespace zarrow {

// The colour machine cleared one colour: the pieces it took and their tiles, in step.
class ExecuteMachineCommand : public ModelCommand {
public:
    static inline const std::string NAME = "MachineCommand";

    ExecuteMachineCommand() : ModelCommand(NAME) {}

    const std::vector<int32_t>& affectedPieceIds() const { return m_affectedPieceIds; }
    const std::vector<int32_t>& matchedTileIds() const { return m_matchedTileIds; }
    void addAffetedPieceID(int32_t id) { m_affectedPieceIds.push_back(id); }
    void addMatchedTileID(int32_t id) { m_matchedTileIds.push_back(id); }

private:
    std::vector<int32_t> m_affectedPieceIds;
    std::vector<int32_t> m_matchedTileIds;
};

} // namespace zarrow
