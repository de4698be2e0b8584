/*
 * Owns the bubbles in flight, moves them each update and turns each arrival into a cell report. A
 * landed bubble leaves the list and its layer before the report goes out.
 */
#include "gameplay/core/View/Board/Bubbles/FlyingBubbles.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Board/Bubbles/Bubble.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Layers.h"

#include <algorithm>

namespace zarrow {

FlyingBubbles::FlyingBubbles(LandingReport report) : m_report(std::move(report)) {
    if (!m_report)
        m_report = [](int32_t column, int32_t row) {
            if (ControllerManager* controller = ControllerManager::currentOrNull()) controller->bubbleTile(column, row);
        };
}

FlyingBubbles::~FlyingBubbles() {
    // The layer shares ownership, so clearing the list alone would leave the bubbles on it; no
    // landing is reported.
    for (const auto& bubble : m_bubbles) bubble->removeFromParent();
}

void FlyingBubbles::spawnBubble(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    auto bubble = std::make_shared<Bubble>(fromX, fromY, toX, toY);
    m_bubbles.push_back(bubble);
    if (Layers* layers = Layers::current()) layers->obstacles().addChild(bubble);
}

void FlyingBubbles::update(double dt) {
    // Going backwards keeps the lower indexes valid when a bubble is erased; one spawned by a
    // report is appended and first moves in the next update.
    for (size_t i = m_bubbles.size(); i-- > 0;) {
        std::shared_ptr<Bubble> bubble = m_bubbles[i];
        bubble->update(dt);
        if (bubble->done()) removeBubble(*bubble);
    }
}

void FlyingBubbles::removeBubble(Bubble& bubble) {
    bubble.destroy();
    auto found = std::find_if(m_bubbles.begin(), m_bubbles.end(), [&](const auto& b) { return b.get() == &bubble; });
    if (found == m_bubbles.end()) return;
    // Erasing could destroy the bubble that the parameter refers to; this share keeps it for the
    // lines below.
    std::shared_ptr<Bubble> keep = *found;
    m_bubbles.erase(found);
    keep->removeFromParent();
    // A tile centre lies at column + 0.5 tiles, which truncates to the column.
    m_report(static_cast<int32_t>(keep->to().x / Camera::TILE_WIDTH), static_cast<int32_t>(keep->to().y / Camera::TILE_HEIGHT));
}

} // namespace zarrow
