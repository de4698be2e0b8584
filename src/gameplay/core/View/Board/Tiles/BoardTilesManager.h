#pragma once

#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Tiles/PlacerFlyweight.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zarrow {

class TileVO;
class VisualBoardTile;

// The running level's tile views, by id and by cell; steps them every frame and owns the level's placers.
class BoardTilesManager {
public:
    BoardTilesManager();
    ~BoardTilesManager();

    // The running level view's manager, or null.
    static BoardTilesManager* current();

    // One tile view per description (the whole board, background cells included), filed by id and by cell.
    void placeTiles(const std::vector<const TileVO*>& tiles);
    VisualBoardTile* getTileByID(int32_t id) const;
    // Null outside the board.
    VisualBoardTile* getTileByPosition(int32_t x, int32_t y) const;
    void update(double dt);
    void dispose();
    PlacerFlyweight& placerFlyWeight() { return m_placerFlyWeight; }

    // A cell's centre in board pixels, and the cell of a board position.
    static double getPixelX(double x) { return x * Camera::TILE_WIDTH; }
    static double getPixelY(double y) { return y * Camera::TILE_HEIGHT; }
    static int32_t getGridX(double px) { return static_cast<int32_t>(std::floor(px / Camera::TILE_WIDTH)); }
    static int32_t getGridY(double py) { return static_cast<int32_t>(std::floor(py / Camera::TILE_HEIGHT)); }

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }

private:
    size_t index(int32_t x, int32_t y) const { return static_cast<size_t>(x) * static_cast<size_t>(m_height) + y; }

    int32_t m_width = 0;
    int32_t m_height = 0;
    // [x][y], column-major as the board model indexes.
    std::vector<std::unique_ptr<VisualBoardTile>> m_tilesByPosition;
    std::unordered_map<int32_t, VisualBoardTile*> m_tilesByID;
    PlacerFlyweight m_placerFlyWeight;
};

} // namespace zarrow
