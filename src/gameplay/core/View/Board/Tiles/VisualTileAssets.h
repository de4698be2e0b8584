#pragma once

#include <memory>
#include <vector>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

// The result of a tile view's asset renewal: the images current until now (still in their layers) and the new ones.
struct VisualTileAssets {
    std::vector<std::shared_ptr<platform::DisplayObject>> oldAssets;
    std::vector<std::shared_ptr<platform::DisplayObject>> newAssets;
};

} // namespace zarrow
