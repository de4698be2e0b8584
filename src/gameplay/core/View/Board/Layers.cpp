/*
 * Builds the tree of named containers that the level's views draw into. The order of the make
 * calls is the drawing order, so moving a line changes what covers what: hint, for example, lies
 * under jewels, and highlighter above them.
 */
#include "gameplay/core/View/Board/Layers.h"

#include "gameplay/core/View/GameView.h"

namespace zarrow {

Layers::Layers() {
    auto make = [](platform::Container& parent, const char* name) {
        auto layer = std::make_shared<platform::Container>();
        layer->setName(name);
        parent.addChild(layer);
        return layer;
    };
    m_background = make(*this, "background");
    m_board = make(*this, "board");
    m_hud = make(*this, "hud");
    m_powerupDecorections = make(*this, "powerupDecorections");
    m_settings = make(*this, "settings");
    m_ingameUI = make(*this, "ingameUI");
    m_story = make(*this, "story");
    m_uiEffects = make(*this, "uiEffects");
    // The sub-layers hang on m_board, which therefore has to be made first.
    m_rockTiles = make(*m_board, "rockTiles");
    m_flowLayer = make(*m_board, "flowLayer");
    m_groundTiles = make(*m_board, "groundTiles");
    m_emptyTiles = make(*m_board, "emptyTiles");
    m_obstaclesUnder = make(*m_board, "obstaclesUnder");
    m_hint = make(*m_board, "hint");
    m_jewels = make(*m_board, "jewels");
    m_obstacles = make(*m_board, "obstacles");
    m_highlighter = make(*m_board, "highlighter");
    m_effects = make(*m_board, "effects");
    m_scores = make(*m_board, "scores");
}

// Looks the layers up through the current view at each call, so callers have to check for null.
Layers* Layers::current() {
    GameView* view = GameView::current();
    return view ? view->layers() : nullptr;
}

} // namespace zarrow
