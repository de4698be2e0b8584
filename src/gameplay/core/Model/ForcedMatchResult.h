#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

// The outcome of a forced match: whether the piece's tile took it, and the records of it and of the match steps
// after it.
class ForcedMatchResult {
public:
    ForcedMatchResult(bool pieceMatchSuccessful, ModelCommandList modelCommands)
        : m_pieceMatchSuccessful(pieceMatchSuccessful), m_modelCommands(std::move(modelCommands)) {}

    bool pieceMatchSuccessful() const { return m_pieceMatchSuccessful; }
    const ModelCommandList& modelCommands() const { return m_modelCommands; }

private:
    bool m_pieceMatchSuccessful;
    ModelCommandList m_modelCommands;
};

} // namespace zarrow
