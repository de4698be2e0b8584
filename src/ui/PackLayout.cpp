/*
 * Turns a symbol of a layout pack into a display tree and places such trees on the stage. symbol
 * finds the clip node and build parses it over the atlas; fill puts a picture into a holder part,
 * and follow ties a callback, such as one calling centre or toCorner, to screen turns until
 * stopFollowing releases the slot.
 */
#include "ui/PackLayout.h"

#include "Zarrow.h"
#include "display/Resolution.h"
#include "services/MobileUtils.h"

#include <algorithm>
#include <cmath>
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/object/ObjectValue.h"
#include "uiparser/ClipParser.h"
#include "uiparser/LayoutError.h"

namespace zarrow {

platform::ObjectValue& PackLayout::symbol(AtlasPack& pack, const std::string& name, const std::string& packFile) {
    if (pack.descriptor()) {
        auto& symbols = (*pack.descriptor())["pos"];
        if (auto it = symbols.find(name); it != symbols.end() && it->is_object()) return *it;
    }
    throw LayoutError(packFile + ": the pack has no \"" + name + "\" clip");
}

std::shared_ptr<platform::Container> PackLayout::build(AtlasPack& pack, const std::string& name,
                                                       const std::string& packFile) {
    platform::ObjectValue& node = symbol(pack, name, packFile);
    if (!pack.atlas()) throw LayoutError(packFile + ": the pack's atlas is not registered");
    auto tree = ClipParser::parseFromObject(node, pack.atlas().get());
    if (!tree || !tree->asContainer()) throw LayoutError(packFile + ": \"" + name + "\" is not a group");
    // asContainer has just confirmed the type, which a static cast does not check.
    return std::static_pointer_cast<platform::Container>(tree);
}

std::shared_ptr<platform::Image> PackLayout::fill(platform::DisplayObject* holder,
                                                  const std::shared_ptr<platform::Texture>& texture) {
    auto* box = holder ? holder->asContainer() : nullptr;
    if (!box || !texture) return nullptr;
    // The image lives inside the holder and takes on its scale, so the scale is divided out: a
    // holder 100 wide at scale 0.5 gives w = 200, seen as 100 again. Measured before addChild,
    // since the image could add to the extent.
    const double w = holder->width() / std::max(1e-9, holder->scaleX());
    const double h = holder->height() / std::max(1e-9, holder->scaleY());
    auto image = std::make_shared<platform::Image>(texture);
    if (w > 0 && h > 0) {
        image->setWidth(w);
        image->setHeight(h);
    }
    box->addChild(image);
    return image;
}

void PackLayout::follow(RotationManager::Listener& slot, RotationManager::Function fn) {
    // Releases an earlier listener first, or it would stay registered with nothing left to remove
    // it by.
    stopFollowing(slot);
    slot = RotationManager::makeListener(std::move(fn));
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(slot);
        rotation->adviceOrientation(*slot);
    } else {
        (*slot)(true);
    }
}

void PackLayout::centre(platform::DisplayObject& object, bool landscape) {
    if (!MobileUtils::isMobile()) return;
    const Resolution stage = Resolution::getResolutionOrientation(landscape);
    // Its size at full scale, whatever a turn before left.
    const double w = object.scaleX() > 0 ? object.width() / object.scaleX() : object.width();
    const double h = object.scaleY() > 0 ? object.height() / object.scaleY() : object.height();
    // On a stage 770 wide, an object 1000 wide gets (770 - 20) / 1000 = 0.75 if its height fits;
    // the 1.0 keeps small objects from growing.
    const double scale = w > 0 && h > 0 ? std::min({1.0, (stage.width - 2 * FIT_MARGIN) / w, (stage.height - 2 * FIT_MARGIN) / h}) : 1.0;
    object.setScaleX(scale);
    object.setScaleY(scale);
    // Width and height are read again after scaling: the object above, now 750 wide, lands at x =
    // (770 - 750) / 2 = 10.
    object.setPosition(std::floor((stage.width - object.width()) / 2), std::floor((stage.height - object.height()) / 2));
}

void PackLayout::toCorner(platform::DisplayObject& object, bool landscape) {
    if (!MobileUtils::isMobile()) return;
    const Resolution stage = Resolution::getResolutionOrientation(landscape);
    object.setPosition(stage.width - object.width(), stage.height - object.height());
}

void PackLayout::stopFollowing(RotationManager::Listener& slot) {
    if (!slot) return;
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(slot);
    slot.reset();
}

} // namespace zarrow
