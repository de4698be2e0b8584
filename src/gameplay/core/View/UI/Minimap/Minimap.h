#pragma once

#include "display/RotationManager.h"
#include "gameplay/core/View/UI/Minimap/MinimapAssets.h"
#include "gameplay/core/View/UI/Minimap/MinimapCamera.h"
#include "gameplay/core/View/UI/Minimap/MinimapGrid.h"
#include "gameplay/core/View/UI/Minimap/MinimapView.h"

#include <memory>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

// The picture of the whole board in the level map's holder, with the camera's frame under it; made at every
// opening from the board as it stands.
class Minimap {
public:
    explicit Minimap(platform::Container& container);
    ~Minimap();

    void destroy();
    const MinimapGrid& grid() const { return *m_grid; }
    const MinimapView& view() const { return *m_view; }
    const MinimapCamera& camera() const { return *m_camera; }

private:
    void drawCamera();

    platform::Container& m_container;
    std::unique_ptr<MinimapAssets> m_assets;
    std::unique_ptr<MinimapGrid> m_grid;
    std::unique_ptr<MinimapView> m_view;
    std::unique_ptr<MinimapCamera> m_camera;
    RotationManager::Listener m_rotation;
};

} // namespace zarrow
