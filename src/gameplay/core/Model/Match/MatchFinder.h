#pragma once

namespace zarrow {

class BoardTile;

// Looks for a run of three inside the processing window, rows or columns first as the seeded sequence decides.
class MatchFinder {
public:
    // The third cell of the first run found (the rightmost of a row run, the lowest of a column run), or null.
    static BoardTile* findMatch();
};

} // namespace zarrow
