/*
 * Holds each loaded cover under its loader name and builds its texture on the first request, keyed
 * by url so that names with the same url share one.
 */
#include "ui/NewBooks/NewBooksCovers.h"

#include "platform/display/Texture.h"

namespace zarrow {

void NewBooksCovers::add(const std::string& loaderName, const std::string& url, const platform::Bitmap& picture) {
    m_loaded[loaderName] = {url, picture};
}

std::shared_ptr<platform::Texture> NewBooksCovers::texture(const std::string& loaderName) {
    const auto found = m_loaded.find(loaderName);
    if (found == m_loaded.end()) return nullptr;
    auto& texture = m_textures[found->second.first];
    // Later calls find the texture by url and skip the bitmap.
    if (!texture) texture = platform::Texture::fromBitmap(found->second.second);
    return texture;
}

void NewBooksCovers::dispose() {
    for (auto& [url, texture] : m_textures)
        if (texture) texture->dispose();
    m_textures.clear();
    m_loaded.clear();
}

} // namespace zarrow
