#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform::test {

inline std::shared_ptr<Texture> solidTexture(int32_t w, int32_t h, uint32_t argb = 0xffffffff) {
    return Texture::fromBitmap(Bitmap(w, h, argb));
}

// Records event types (and the name of the object that heard them) in order.
struct EventLog {
    std::vector<std::string> entries;
    void add(const std::string& s) { entries.push_back(s); }
};

} // namespace zarrow::platform::test
