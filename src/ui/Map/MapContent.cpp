/*
 * Turns loaded items and map pack symbols into bytes, parsed trees and parts, and throws a
 * MapContentError for whatever cannot be used. Callers parse a clip first and then pick its parts
 * by path from the tree.
 */
#include "ui/Map/MapContent.h"

#include "foundation/Assets.h"
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "ui/Map/MapContentError.h"
#include "uiparser/ClipParser.h"

namespace zarrow::MapContent {

const std::vector<uint8_t>& bytes(const std::string& item, const std::string& file) {
    // The result refers to the loaded item's own bytes, so it is valid only while those bytes stay
    // alive. An empty item counts as not loaded.
    auto content = Assets::getLoaderContent(item);
    if (!content || !content->bytes || content->bytes->empty()) throw MapContentError(file + ": not loaded");
    return *content->bytes;
}

Clip parseMapPackClip(const std::string& symbol) {
    MapAtlasPack& pack = MapAtlasPack::i();
    const platform::ObjectValue* node = nullptr;
    if (pack.descriptor()) {
        const auto& symbols = (*pack.descriptor())["pos"];
        if (auto it = symbols.find(symbol); it != symbols.end() && it->is_object()) node = &*it;
    }
    if (!node || !pack.atlas()) throw MapContentError("ZRWmap.swfpck: the map pack has no \"" + symbol + "\" clip");
    Clip clip;
    // The tree is parsed from this heap copy, whose address stays the same when the Clip is copied
    // or moved.
    clip.node = std::make_shared<platform::ObjectValue>(*node);
    std::shared_ptr<platform::DisplayObject> tree;
    try {
        tree = ClipParser::parseFromObject(*clip.node, pack.atlas().get());
    } catch (const std::exception& e) {
        throw MapContentError(std::string("ZRWmap.swfpck: ") + e.what());
    }
    if (!tree || !tree->asContainer()) throw MapContentError("ZRWmap.swfpck: \"" + symbol + "\" is not a group");
    // The asContainer check above makes this unchecked cast valid.
    clip.tree = std::static_pointer_cast<platform::Container>(tree);
    return clip;
}

std::shared_ptr<platform::DisplayObject> part(platform::Container& tree, const std::string& path,
                                             const std::string& symbol) {
    auto found = ClipParser::getChildByPath(tree, path);
    if (!found) throw MapContentError("ZRWmap.swfpck: \"" + symbol + "\" has no part \"" + path + "\"");
    return found;
}

} // namespace zarrow::MapContent
