#pragma once

#include "platform/display/Bitmap.h"

#include <map>
#include <memory>
#include <string>

namespace zarrow::platform {
class Texture;
}

namespace zarrow {

// The book selection's cover pictures by loader name, one texture per file: both layout variants and every book
// that shares a file (the coming-soon cover) show the same texture.
class NewBooksCovers {
public:
    void add(const std::string& loaderName, const std::string& url, const platform::Bitmap& picture);
    // The texture of the file the loader loaded, made on first use; null for a loader never added.
    std::shared_ptr<platform::Texture> texture(const std::string& loaderName);
    size_t textureCount() const { return m_textures.size(); }
    void dispose();

private:
    std::map<std::string, std::pair<std::string, platform::Bitmap>> m_loaded;
    std::map<std::string, std::shared_ptr<platform::Texture>> m_textures;
};

} // namespace zarrow
