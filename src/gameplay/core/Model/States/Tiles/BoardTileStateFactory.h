#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace zarrow {

class BoardTileState;

class UnexpectedTileCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The level file's tile and obstacle codes to tile states (without an owner yet).
class BoardTileStateFactory {
public:
    // 0 rock, 1 open cell, 2 magic cell; else throws "Unexpected tile state " and the code.
    static std::shared_ptr<BoardTileState> getTile(int32_t code);
    // 0..10 the obstacles; else throws "Unexpected tile obstacle " and the code.
    static std::shared_ptr<BoardTileState> getObstacle(int32_t code);
};

} // namespace zarrow
