#pragma once

namespace zarrow {

class BoardPiece;

// The pets mode as the refill sees it.
class IPets {
public:
    virtual ~IPets() = default;
    // Asked once for every new piece of the refill: true when that piece is to be a pet.
    virtual bool shouldSpawn() = 0;
    // A pet has been made; the pets mode locks it and keeps it for its rescue check.
    virtual void petSpawned(BoardPiece& piece) = 0;
};

} // namespace zarrow
