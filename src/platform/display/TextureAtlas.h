#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {

// Named regions over one or more page textures, read from SubTexture XML:
//   <TextureAtlas><SubTexture name="a" x="0" y="0" width="10" height="10"
//                 [frameX="-1" frameY="-1" frameWidth="12" frameHeight="12"]/></TextureAtlas>
// With several pages, description i names regions of texture i and a name is looked up across all pages (the first
// page holding it wins).
class TextureAtlas {
public:
    TextureAtlas() = default;
    TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml, const std::string& source = "atlas");
    TextureAtlas(std::vector<std::shared_ptr<Texture>> textures, const std::vector<std::string>& xmls,
                 const std::string& source = "atlas");

    // Adds one region to a page (0 when the atlas has one page).
    void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = std::nullopt,
                   size_t page = 0);

    // The region's texture, or null.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every region whose name starts with prefix, in ascending name order (byte order).
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

    const std::vector<std::shared_ptr<Texture>>& pages() const { return m_pages; }
    // The first page.
    std::shared_ptr<Texture> texture() const { return m_pages.empty() ? nullptr : m_pages.front(); }

    // Disposes every page. Idempotent.
    void dispose();
    bool disposed() const { return m_disposed; }

private:
    void addPage(std::shared_ptr<Texture> texture, std::string_view xml, const std::string& source);

    std::vector<std::shared_ptr<Texture>> m_pages;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_regions;
    bool m_disposed = false;
};

} // namespace zarrow::platform
