/*
 * Wraps the open picture in a container, so placing the container at the cell's corner leaves the
 * picture centred.
 */
#include "gameplay/core/View/Chests/ChestView.h"

#include "gameplay/core/View/Board/Camera.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

namespace zarrow {

ChestView::ChestView(int32_t id, std::shared_ptr<platform::Image> closed, std::shared_ptr<platform::Image> opened)
    : m_id(id), m_closed(std::move(closed)), m_opened(std::make_shared<platform::Container>()) {
    // The container stays empty here but is never null.
    if (!opened) return;
    const double t = Camera::TILE_WIDTH;
    opened->setPosition((t - opened->width()) / 2, (t - opened->height()) / 2);
    m_opened->addChild(opened);
}

} // namespace zarrow
