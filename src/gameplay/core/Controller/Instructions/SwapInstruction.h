#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"

#include <cstdint>
#include <string>

namespace zarrow {

// The player's swap of two cells.
class SwapInstruction : public Instruction {
public:
    static inline const std::string TYPE = "swap";

    SwapInstruction(int32_t xGridA, int32_t yGridA, int32_t xGridB, int32_t yGridB) : m_xGridA(xGridA), m_yGridA(yGridA), m_xGridB(xGridB), m_yGridB(yGridB) {}

    void execute() override;
    const std::string& type() const override { return TYPE; }
    int32_t xGridA() const { return m_xGridA; }
    int32_t yGridA() const { return m_yGridA; }
    int32_t xGridB() const { return m_xGridB; }
    int32_t yGridB() const { return m_yGridB; }

private:
    int32_t m_xGridA;
    int32_t m_yGridA;
    int32_t m_xGridB;
    int32_t m_yGridB;
};

} // namespace zarrow
