#pragma once

#include <cstdint>

namespace zarrow {

class BoardPiece;

// The level's pets mode, as the model sees it. Until init it answers "no pet" and ignores pets.
class IPets {
public:
    virtual ~IPets() = default;
    // A pets level starts: that many pets to rescue, a new pet every spawnInterval pieces of the refill.
    virtual void init(int32_t petsToRescue, int32_t spawnInterval) = 0;
    // Asked once for every new piece of the refill: true when that piece is to be a pet.
    virtual bool shouldSpawn() = 0;
    // A pet has been made; the pets mode locks it and keeps it for its rescue check.
    virtual void petSpawned(BoardPiece& piece) = 0;
    // As many pets rescued as the level asks.
    virtual bool rescuedAll() const = 0;
    // The won level's end: the pets widget's closing animation, then the widget's position handed to the view.
    virtual void freeObject_() = 0;
    virtual void displayEndGame_() = 0;
};

} // namespace zarrow
