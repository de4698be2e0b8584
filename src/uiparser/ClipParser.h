#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/display/Container.h"
#include "platform/display/Rectangle.h"
#include "platform/object/ObjectValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zarrow::platform {
class TextureAtlas;
}

namespace zarrow {

class ClipParserPlugin;

// Turns clip nodes of layout descriptors into display trees: pictures, nine-slice pictures, text fields, particle
// containers, groups, frame sprites and, by name suffix, buttons ("Btn"), check boxes ("Chk") and tabs ("Tab").
// Built trees read their frames from the node in place (and add `map` and placement defaults to it), so the node
// must outlive them. A node that breaks the format gives a LayoutError naming it.
class ClipParser {
public:
    using Callback = std::function<void(platform::DisplayObject& child, platform::DisplayObject& parent)>;

    static inline bool autoPlay = false;
    static inline platform::VAlign defaultTextVAlignment = platform::VAlign::Center;
    static inline bool parseComponents = true;

    // atlas null: every picture becomes an empty container. particles: the pack's `particles` array. Returns null
    // for a plug-in leaf without a plug-in.
    static std::shared_ptr<platform::DisplayObject> parseFromObject(platform::ObjectValue& node,
                                                                    const platform::TextureAtlas* atlas,
                                                                    const platform::ObjectValue* particles = nullptr,
                                                                    const Callback& callback = {});
    // A descendant by a path of display names; through a frame sprite only what its current frame shows. Null when
    // a name is missing.
    static std::shared_ptr<platform::DisplayObject> getChildByPath(platform::Container& container,
                                                                   std::string_view path,
                                                                   std::string_view separator = ".");
    // A descendant node by a path of full names ("$" suffixes included), or null.
    static platform::ObjectValue* getObjectByPath(platform::ObjectValue& node, std::string_view path,
                                                  std::string_view separator = ".");
    // "x|y|width|height" or an object with those fields; none for null or empty.
    static std::optional<platform::Rectangle> getRectangle(const platform::ObjectValue* grid);

    static void registerPlugins(const std::vector<std::shared_ptr<ClipParserPlugin>>& plugins);
    static std::shared_ptr<ClipParserPlugin> getPluginForType(const std::string& type);
    // Empties the registry and restores the settings; for tests.
    static void reset();

private:
    static std::shared_ptr<platform::DisplayObject> build(platform::ObjectValue& node,
                                                          const platform::TextureAtlas* atlas,
                                                          const platform::ObjectValue* particles,
                                                          const Callback& callback, int32_t depth);
};

} // namespace zarrow
