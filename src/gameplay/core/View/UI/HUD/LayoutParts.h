#pragma once

#include "platform/display/Container.h"

#include <memory>
#include <string>

namespace zarrow {

class FrameSprite;

// Finding the parts of a built layout by dotted path.
class LayoutParts {
public:
    // The part at the path below root, or null (also for a null root).
    static std::shared_ptr<platform::DisplayObject> find(platform::DisplayObject* root, const std::string& path);
    template <typename T>
    static std::shared_ptr<T> findAs(platform::DisplayObject* root, const std::string& path) {
        return std::dynamic_pointer_cast<T>(find(root, path));
    }
    // Writes the text when the path holds a text field; false otherwise.
    static bool setText(platform::DisplayObject* root, const std::string& path, const std::string& text);
    static std::string text(platform::DisplayObject* root, const std::string& path);
    // The first child, a frame clip, of a layout of the in-level pack, built anew over the pack's atlas; null when
    // the pack lacks it. It reads its frames from the pack, so it must go with the level.
    static std::shared_ptr<FrameSprite> packClip(const std::string& layout);
};

} // namespace zarrow
