#pragma once

#include <stdexcept>

namespace zarrow {

// An entry point of the model asked to act where it cannot: a cell off the board or without a tile, a swap of
// cells that are not side by side or hold no piece. The callers' own checks should have stopped it.
class ModelInputError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace zarrow
