#pragma once

#include "display/RotationManager.h"
#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
class Image;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

class AtlasPack;

// What the screens over the map and the level share: their layout from a symbol of a layout pack, pictures fitted
// into holder parts, and following the screen's orientation.
class PackLayout {
public:
    // The symbol's clip node in the pack; throws LayoutError naming the pack file when the pack lacks it.
    static platform::ObjectValue& symbol(AtlasPack& pack, const std::string& name, const std::string& packFile);
    // The symbol built over the pack's atlas; throws LayoutError when it is missing or not a group.
    static std::shared_ptr<platform::Container> build(AtlasPack& pack, const std::string& name,
                                                      const std::string& packFile);
    // An image of the texture sized to the holder's own extent, added to it; null (the holder left as it is) when
    // either is missing.
    static std::shared_ptr<platform::Image> fill(platform::DisplayObject* holder,
                                                 const std::shared_ptr<platform::Texture>& texture);
    // Calls fn with the orientation now and on every turn until stop; without a rotation manager, landscape once.
    static void follow(RotationManager::Listener& slot, RotationManager::Function fn);
    static void stopFollowing(RotationManager::Listener& slot);
    // On a phone build, centres the object in the design stage of that orientation, by its own size; one wider or
    // taller than that stage (less FIT_MARGIN on each side) is scaled down to fit, so its edges and buttons show.
    static void centre(platform::DisplayObject& object, bool landscape);
    static constexpr double FIT_MARGIN = 10;
    // On a phone build, puts the object in the design stage's bottom-right corner.
    static void toCorner(platform::DisplayObject& object, bool landscape);
};

} // namespace zarrow
