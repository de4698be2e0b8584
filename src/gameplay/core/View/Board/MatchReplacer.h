#pragma once

#include "gameplay/core/util/Bounds.h"

#include <vector>

namespace zarrow {

class BoardPiece;
class BoardTile;
class JewelColor;

// Prepares the cells the camera's window has just come next to: an empty playable cell in the strip beyond a grown
// edge gets a new piece, and a piece there that already stands in a run of three a new colour, so that no
// ready-made match enters the window. Writes into the board model and shows the change at once.
class MatchReplacer {
public:
    void replace(const Bounds& window, const Bounds* previous);

private:
    void visit(int32_t x, int32_t y);
    bool underSolid(int32_t x, int32_t y) const;
    bool underPet(int32_t x, int32_t y) const;
    bool inRun(int32_t x, int32_t y) const;
    // The colours of the four neighbours holding normal, non-pet pieces.
    std::vector<const JewelColor*> neighbourColors(int32_t x, int32_t y) const;
    // A colour for the cell: one no neighbour shows, else (no colour left) one that completes no line through the
    // cell; null keeps a recoloured piece's colour.
    const JewelColor* newColor(int32_t x, int32_t y, const JewelColor* current) const;

    std::vector<BoardTile*> m_withPiece;
    std::vector<BoardTile*> m_empty;
    std::vector<BoardPiece*> m_recolour;
};

} // namespace zarrow
