#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"

#include <cstdint>
#include <string>

namespace zarrow {

// A bomb's fuse has run out: its cell is matched alone once its view is free; retried until the tile takes it.
class ForcePieceMatchInstruction : public Instruction {
public:
    static inline const std::string TYPE = "forceMatch";

    explicit ForcePieceMatchInstruction(int32_t pieceID) : m_pieceID(pieceID) {}

    void execute() override;
    const std::string& type() const override { return TYPE; }
    int32_t pieceID() const { return m_pieceID; }

private:
    int32_t m_pieceID;
};

} // namespace zarrow
