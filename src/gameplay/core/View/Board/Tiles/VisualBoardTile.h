#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"
#include "gameplay/core/View/Board/Tiles/VisualTileAssets.h"
#include "gameplay/core/util/TileVO.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

class TileInput;
class VisualTileState;

// The view of one board cell: its static images (placed once, always shown), the images of its current visual
// state (replaced by each asset renewal, shown and hidden by culling), its touch input, and its animations: a
// sequential queue of which only the head runs, and a concurrent list that all run every frame.
class VisualBoardTile {
public:
    explicit VisualBoardTile(const TileVO& tile, bool flooded = false);
    ~VisualBoardTile();
    VisualBoardTile(const VisualBoardTile&) = delete;
    VisualBoardTile& operator=(const VisualBoardTile&) = delete;

    const TileVO& tileVO() const { return m_tile; }
    // Stores the description and makes the visual state for its state name; changes no image.
    void setTileVO(const TileVO& tile);
    VisualTileState* state() const { return m_state.get(); }

    // Places the current state's images; the old ones stay in their layers for the caller.
    VisualTileAssets renewTileAssets();
    // The same, with the old images removed and disposed at once.
    void renewAssetTilesInstantly();
    // Open cells draw their borders again for a changed neighbourhood.
    void resetTile();

    void addAnimation(std::unique_ptr<TileAnimation> animation);
    void addConcurrentAnimation(std::unique_ptr<TileAnimation> animation);
    void update(double dt);
    // Shows or hides the current images; static images always show.
    void setVisible(bool visible);
    bool flooded() const;
    void setFlooded(bool flooded);
    void dispose();

    const std::vector<std::shared_ptr<platform::DisplayObject>>& staticTiles() const { return m_staticTiles; }
    const std::vector<std::shared_ptr<platform::DisplayObject>>& currentTiles() const { return m_currentTiles; }
    TileInput* input() const { return m_input.get(); }
    bool hasAnimations() const { return !m_animations.empty() || !m_concurrentAnimations.empty(); }

private:
    TileVO m_tile;
    std::unique_ptr<VisualTileState> m_state;
    std::vector<std::shared_ptr<platform::DisplayObject>> m_staticTiles;
    std::vector<std::shared_ptr<platform::DisplayObject>> m_currentTiles;
    std::shared_ptr<platform::DisplayObject> m_tileArea;
    std::unique_ptr<TileInput> m_input;
    std::vector<std::unique_ptr<TileAnimation>> m_animations;
    std::vector<std::unique_ptr<TileAnimation>> m_concurrentAnimations;
};

} // namespace zarrow
