#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/GridPoint.h"

#include <cstdint>

namespace zarrow {

// Two pieces exchanged: A stood on the first cell and now stands on the second. Making one also records the two
// pieces as the latest swap, where the matchers look for the power-up cell.
class SwapCommand : public ModelCommand {
public:
    static inline const std::string NAME = "SwapCommand";

    SwapCommand(int32_t pieceAID, GridPoint pieceAStart, GridPoint pieceAEnd, int32_t pieceBID, GridPoint pieceBStart,
                GridPoint pieceBEnd, bool validSwap = true)
        : ModelCommand(NAME), m_pieceAID(pieceAID), m_pieceAStart(pieceAStart), m_pieceAEnd(pieceAEnd),
          m_pieceBID(pieceBID), m_pieceBStart(pieceBStart), m_pieceBEnd(pieceBEnd), m_validSwap(validSwap) {
        s_currentSwapA = pieceAID;
        s_currentSwapB = pieceBID;
    }

    int32_t pieceAID() const { return m_pieceAID; }
    const GridPoint& pieceAStart() const { return m_pieceAStart; }
    const GridPoint& pieceAEnd() const { return m_pieceAEnd; }
    int32_t pieceBID() const { return m_pieceBID; }
    const GridPoint& pieceBStart() const { return m_pieceBStart; }
    const GridPoint& pieceBEnd() const { return m_pieceBEnd; }
    bool validSwap() const { return m_validSwap; }
    void setValidSwap(bool v) { m_validSwap = v; }

    static int32_t currentSwapA() { return s_currentSwapA; }
    static int32_t currentSwapB() { return s_currentSwapB; }
    static void resetCurrentSwap() { s_currentSwapA = s_currentSwapB = 0; }

private:
    static inline int32_t s_currentSwapA = 0;
    static inline int32_t s_currentSwapB = 0;

    int32_t m_pieceAID;
    GridPoint m_pieceAStart;
    GridPoint m_pieceAEnd;
    int32_t m_pieceBID;
    GridPoint m_pieceBStart;
    GridPoint m_pieceBEnd;
    bool m_validSwap;
};

} // namespace zarrow
