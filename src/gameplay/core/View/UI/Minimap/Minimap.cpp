/*
 * Assembles the level map: the grid reads the board, the view paints the grid into one picture,
 * and the camera frame is computed from both, so they are built in that order. Rotation redraws
 * the frame only.
 */
#include "gameplay/core/View/UI/Minimap/Minimap.h"

#include "Zarrow.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

#include <cmath>

namespace zarrow {

Minimap::Minimap(platform::Container& container) : m_container(container) {
    m_assets = std::make_unique<MinimapAssets>();
    m_grid = std::make_unique<MinimapGrid>();
    m_view = std::make_unique<MinimapView>(container, *m_grid, *m_assets);
    m_camera = std::make_unique<MinimapCamera>(*m_grid, *m_view);
    if (const auto& image = m_view->display()) {
        image->setPosition(std::floor((container.width() - m_view->width()) / 2),
                           std::floor((container.height() - m_view->height()) / 2));
        container.addChild(image);
    }
    m_rotation = RotationManager::makeListener([this](bool) { drawCamera(); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->addListener(m_rotation);
    drawCamera();
}

Minimap::~Minimap() { destroy(); }

void Minimap::drawCamera() {
    if (!m_camera || !m_view->display()) return;
    m_camera->draw();
    if (const auto& frame = m_camera->display()) {
        // The frame's position is relative to the picture, but both are children of the holder: a
        // frame at 30 with the picture at 50 goes to 80. The image is new after each draw(), so
        // the offset does not add up.
        frame->setPosition(frame->x() + m_view->display()->x(), frame->y() + m_view->display()->y());
        m_container.addChildAt(frame, 0);
    }
}

void Minimap::destroy() {
    // The listener captures this, so it is removed before the object goes.
    if (m_rotation) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_rotation);
        m_rotation.reset();
    }
    if (m_camera) m_camera->disposeContents();
}

} // namespace zarrow
