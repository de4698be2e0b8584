#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Image;
}

namespace zarrow {

// The three cell pictures of the level map, one image each, drawn again for every cell.
class MinimapAssets {
public:
    MinimapAssets();
    // Throws for a state that is not drawn.
    std::shared_ptr<platform::Image> getTile(int32_t state) const;

private:
    std::shared_ptr<platform::Image> m_ground, m_magic, m_goal;
};

} // namespace zarrow
