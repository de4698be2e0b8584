#pragma once

#include "platform/object/ObjectValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace zarrow {

// Checked reads of clip-node and frame fields: a field of the wrong kind is a LayoutError naming the node and the
// field, never undefined behaviour.
class ClipNode {
public:
    static const platform::ObjectValue* field(const platform::ObjectValue& node, std::string_view key);
    // The node's name for messages ("?" when it has none).
    static std::string nameOf(const platform::ObjectValue& node);

    static std::optional<std::string> text(const platform::ObjectValue& node, std::string_view key);
    static std::string requireText(const platform::ObjectValue& node, std::string_view key);
    // Finite numbers only.
    static std::optional<double> number(const platform::ObjectValue& node, std::string_view key);
    static double requireNumber(const platform::ObjectValue& node, std::string_view key);
    // Absent counts as false; a number counts by being non-zero.
    static bool boolean(const platform::ObjectValue& node, std::string_view key);
    // The clips array, or null when absent, null or empty.
    static const platform::ObjectValue* clips(const platform::ObjectValue& node);
    static platform::ObjectValue* clips(platform::ObjectValue& node);
    // 0 for a leaf, else totalFrames with absent or 0 taken as 1.
    static int32_t frameCount(const platform::ObjectValue& node);

    [[noreturn]] static void fail(const platform::ObjectValue& node, const std::string& fault);
};

} // namespace zarrow
