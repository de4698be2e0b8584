#pragma once

namespace zarrow {

class PieceVO;

// A new piece view, fully transparent until its fall fades it in.
class AddNewPiece {
public:
    static void addNewPiece(const PieceVO& piece);
};

} // namespace zarrow
