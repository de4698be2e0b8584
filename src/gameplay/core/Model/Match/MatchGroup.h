#pragma once

#include <vector>

namespace zarrow {

class BoardTile;

// The connected same-colour cells of one match step, each in the order the group generator finished it, bucketed by
// how many same-colour valid neighbours it has.
class MatchGroup {
public:
    const std::vector<BoardTile*>& oneNeighborTiles() const { return m_buckets[0]; }
    const std::vector<BoardTile*>& twoNeighborTiles() const { return m_buckets[1]; }
    const std::vector<BoardTile*>& threeNeighborTiles() const { return m_buckets[2]; }
    const std::vector<BoardTile*>& fourNeighborTiles() const { return m_buckets[3]; }
    const std::vector<BoardTile*>& allTiles() const { return m_allTiles; }

    // Adds a finished tile with that many same-colour neighbours (0 to 4).
    void add(BoardTile* tile, int neighbours) {
        if (neighbours > 0) m_buckets[neighbours - 1].push_back(tile);
        m_allTiles.push_back(tile);
    }
    void clear() {
        for (auto& bucket : m_buckets) bucket.clear();
        m_allTiles.clear();
    }

private:
    std::vector<BoardTile*> m_buckets[4];
    std::vector<BoardTile*> m_allTiles;
};

} // namespace zarrow
