#pragma once

#include "platform/display/BitmapFont.h"

#include <memory>
#include <string>
#include <string_view>

namespace zarrow::platform {

// Text in a face that has no bitmap font (debug text, a field whose "Face_size" font is not registered) is drawn
// from the system's TrueType sans face, baked on demand into a bitmap font per pixel size and weight.
class SystemFont {
public:
    // The font of that size and weight, holding at least the glyphs of `text` (baked now when it lacks some), or
    // null when no system face file is installed. Covers Latin and Latin-1/Extended-A letters, punctuation and the
    // euro sign.
    static std::shared_ptr<BitmapFont> get(double size, bool bold, std::string_view text = {});
    // Drops every baked font (their textures are disposed).
    static void clear();
};

} // namespace zarrow::platform
