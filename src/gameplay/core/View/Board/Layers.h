#pragma once

#include "platform/display/Container.h"

#include <memory>

namespace zarrow {

// The fixed display layers of a running level, bottom to top. Only `board` moves (the camera places it); its
// sub-layers hold everything that lies on the board, in board pixels.
class Layers : public platform::Container {
public:
    Layers();

    // The running level's layers, or null when no level view has built them.
    static Layers* current();

    // Root layers.
    platform::Container& background() const { return *m_background; }
    platform::Container& board() const { return *m_board; }
    platform::Container& hud() const { return *m_hud; }
    platform::Container& powerupDecorections() const { return *m_powerupDecorections; }
    platform::Container& settings() const { return *m_settings; }
    platform::Container& ingameUI() const { return *m_ingameUI; }
    platform::Container& story() const { return *m_story; }
    platform::Container& uiEffects() const { return *m_uiEffects; }

    // Board sub-layers.
    platform::Container& rockTiles() const { return *m_rockTiles; }
    platform::Container& flowLayer() const { return *m_flowLayer; }
    platform::Container& groundTiles() const { return *m_groundTiles; }
    platform::Container& emptyTiles() const { return *m_emptyTiles; }
    platform::Container& obstaclesUnder() const { return *m_obstaclesUnder; }
    platform::Container& hint() const { return *m_hint; }
    platform::Container& jewels() const { return *m_jewels; }
    platform::Container& obstacles() const { return *m_obstacles; }
    platform::Container& highlighter() const { return *m_highlighter; }
    platform::Container& effects() const { return *m_effects; }
    platform::Container& scores() const { return *m_scores; }

private:
    using Layer = std::shared_ptr<platform::Container>;
    Layer m_background, m_board, m_hud, m_powerupDecorections, m_settings, m_ingameUI, m_story, m_uiEffects;
    Layer m_rockTiles, m_flowLayer, m_groundTiles, m_emptyTiles, m_obstaclesUnder, m_hint, m_jewels, m_obstacles,
        m_highlighter, m_effects, m_scores;
};

} // namespace zarrow
