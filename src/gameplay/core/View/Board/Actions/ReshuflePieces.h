#pragma once

#include <vector>

namespace zarrow {

class ReshufleMoveVO;

// The reshuffle on screen: each piece moves one cell's length in a random direction, then to its destination.
class ReshuflePieces {
public:
    static constexpr double OFF_CENTRE_TIME = 1.25;
    static constexpr double DESTINATION_TIME = 2.75;

    static void reshuflePieces(const std::vector<ReshufleMoveVO>& moves);
};

} // namespace zarrow
