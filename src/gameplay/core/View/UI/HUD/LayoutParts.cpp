/*
 * Looks up parts of a built layout by path and builds single clips from the in-level pack. The
 * text helpers go through the same lookup, so a missing part or one of the wrong type yields
 * false, an empty string or null instead of an error.
 */
#include "gameplay/core/View/UI/HUD/LayoutParts.h"

#include "loading/AtlasPack.h"
#include "platform/display/TextField.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"

#include <iostream>

namespace zarrow {

std::shared_ptr<platform::DisplayObject> LayoutParts::find(platform::DisplayObject* root, const std::string& path) {
    platform::Container* group = root ? root->asContainer() : nullptr;
    return group ? ClipParser::getChildByPath(*group, path) : nullptr;
}

bool LayoutParts::setText(platform::DisplayObject* root, const std::string& path, const std::string& text) {
    auto field = findAs<platform::TextField>(root, path);
    if (!field) return false;
    field->setText(text);
    return true;
}

std::string LayoutParts::text(platform::DisplayObject* root, const std::string& path) {
    auto field = findAs<platform::TextField>(root, path);
    // An empty result can mean a missing field as well as an empty one.
    return field ? field->text() : std::string();
}

std::shared_ptr<FrameSprite> LayoutParts::packClip(const std::string& layout) {
    GameAtlasPack& pack = GameAtlasPack::i();
    if (!pack.descriptor() || !pack.atlas()) return nullptr;
    auto& symbols = (*pack.descriptor())["pos"];
    auto it = symbols.find(layout);
    if (it == symbols.end() || !it->is_object()) return nullptr;
    // Particles are optional: without that entry the parser gets null and the clip is still built.
    const platform::ObjectValue* particles = nullptr;
    if (auto p = pack.descriptor()->find("particles"); p != pack.descriptor()->end()) particles = &*p;
    try {
        auto tree = ClipParser::parseFromObject(*it, pack.atlas().get(), particles);
        platform::Container* group = tree ? tree->asContainer() : nullptr;
        if (!group || group->numChildren() == 0) return nullptr;
        auto clip = std::dynamic_pointer_cast<FrameSprite>(group->getChildAt(0));
        // Detaches the clip from the temporary tree, which is released on return, so the caller
        // gets a clip without a parent, ready to be added elsewhere.
        if (clip) clip->removeFromParent();
        return clip;
    } catch (const std::exception& e) {
        std::cerr << "zarrow: " << layout << ": " << e.what() << "\n";
        return nullptr;
    }
}

} // namespace zarrow
