/*
 * Turns atlas descriptions into region textures that are looked up by name. Both constructors feed
 * addPage(), which parses one description, checks each entry against its page and hands it to
 * addRegion(); that one can also be called directly. Lookups read one sorted map shared by all
 * pages, which is what makes prefix searches cheap. Bad descriptions throw ResourceError carrying
 * the source name.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/display/ResourceError.h"
#include "platform/display/XmlReader.h"

#include <cstring>

namespace zarrow::platform {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view xml, const std::string& source) {
    addPage(std::move(texture), xml, source);
}

TextureAtlas::TextureAtlas(std::vector<std::shared_ptr<Texture>> textures, const std::vector<std::string>& xmls,
                           const std::string& source) {
    if (textures.size() != xmls.size()) {
        throw ResourceError(source, std::to_string(textures.size()) + " textures for " +
                                        std::to_string(xmls.size()) + " atlas descriptions");
    }
    for (size_t i = 0; i < textures.size(); ++i) {
        addPage(std::move(textures[i]), xmls[i], source + " page " + std::to_string(i));
    }
}

void TextureAtlas::addPage(std::shared_ptr<Texture> texture, std::string_view xml, const std::string& source) {
    if (!texture) throw ResourceError(source, "no texture");
    // Parsed before the page is stored, so malformed XML adds no page.
    const XmlDocument doc = XmlReader::parse(xml, source);
    size_t page = m_pages.size();
    m_pages.push_back(std::move(texture));
    const double maxX = m_pages.back()->nativeWidth(), maxY = m_pages.back()->nativeHeight();
    for (const XmlElement& sub : doc.root().children("SubTexture")) {
        std::string name = sub.attribute("name");
        if (name.empty()) throw ResourceError(source, XmlReader::where(sub) + " has no name");
        std::string at = XmlReader::where(sub) + " \"" + name.substr(0, 60) + "\"";
        Rectangle r(XmlReader::number(sub, "x", source), XmlReader::number(sub, "y", source),
                    XmlReader::number(sub, "width", source), XmlReader::number(sub, "height", source));
        // Checked here, ahead of the same test in Texture::fromTexture, so that the error can name
        // the source and the element. On a page 256 wide, x 246 with width 10 ends at 256 and
        // passes; x 250 ends at 260 and throws.
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.right() > maxX || r.bottom() > maxY) {
            throw ResourceError(source, at + " lies outside its " + std::to_string(int(maxX)) + "x" +
                                            std::to_string(int(maxY)) + " texture");
        }
        if (sub.attribute("rotated") == "true") {
            throw ResourceError(source, at + " is rotated, which is not supported");
        }
        std::optional<Rectangle> frame;
        // Either size attribute makes a frame, with frameX and frameY defaulting to 0. A 10x10
        // region with frame (-1, -1, 12, 12) reports width() 12 but nativeWidth() 10.
        if (sub.hasAttribute("frameWidth") || sub.hasAttribute("frameHeight")) {
            frame = Rectangle(XmlReader::number(sub, "frameX", 0, source), XmlReader::number(sub, "frameY", 0, source),
                              XmlReader::number(sub, "frameWidth", source),
                              XmlReader::number(sub, "frameHeight", source));
            if (frame->width < 0 || frame->height < 0) throw ResourceError(source, at + " has a negative frame");
        }
        addRegion(name, r, frame, page);
    }
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame,
                             size_t page) {
    if (page >= m_pages.size()) throw std::out_of_range("atlas page " + std::to_string(page) + " does not exist");
    // A repeated name is dropped silently, before its rectangle is checked by fromTexture. The
    // page test above comes first, so a bad page throws even for a known name.
    if (m_regions.count(name)) return;
    m_regions.emplace(name, Texture::fromTexture(m_pages[page], region, frame));
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = m_regions.find(name);
    return it == m_regions.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Names sharing a prefix lie side by side in the sorted map, so the walk stops at the first
    // that differs. Byte order puts "run10" before "run2", so numbered frames need leading zeros
    // to come out in sequence. An empty prefix matches every name.
    for (auto it = m_regions.lower_bound(prefix); it != m_regions.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->second);
    }
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    // The same walk as in getTextures(), so equal prefixes give lists whose entries match index by
    // index.
    for (auto it = m_regions.lower_bound(prefix); it != m_regions.end() && it->first.starts_with(prefix); ++it) {
        out.push_back(it->first);
    }
    return out;
}

void TextureAtlas::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    // The regions stay in the map and can still be looked up; those whose root was emptied here
    // report disposed().
    for (auto& page : m_pages) page->dispose();
}

} // namespace zarrow::platform
