/*
 * Builds fonts from an XML description or from glyphs added one by one, and lays out text as
 * positioned pieces of texture. Loading checks sizes and glyph regions up front and throws on bad
 * content, so the layout can divide by the font's measures. Layout decodes the text, breaks it
 * into lines in font units, then aligns and scales what fits the box. Disposing clears the glyphs,
 * after which layout returns nothing.
 */
#include "platform/display/BitmapFont.h"

#include "platform/display/ResourceError.h"
#include "platform/display/XmlReader.h"

#include <cmath>
#include <cstring>

namespace zarrow::platform {

namespace {
constexpr int32_t MAX_CODE_POINT = 0x10ffff;
constexpr int32_t MAX_CHARS = 65536;
} // namespace

// Never fails: a byte that starts no valid sequence gives U+FFFD, and decoding resumes at the next
// byte. For example, C3 A9 starts with v = 3, and 3 << 6 | 0x29 gives 0xE9.
std::vector<int32_t> decodeUtf8(std::string_view s) {
    std::vector<int32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int32_t cp = 0xfffd;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 || (c >> 4) == 0xe || (c >> 3) == 0x1e) {
            len = (c >> 5) == 0x6 ? 2 : ((c >> 4) == 0xe ? 3 : 4);
            int32_t v = c & (len == 2 ? 0x1f : (len == 3 ? 0x0f : 0x07));
            // A sequence cut off by the end of the text is rejected here, before the loop could
            // read past it.
            bool ok = i + len <= s.size();
            for (size_t k = 1; ok && k < len; ++k) {
                auto cc = static_cast<unsigned char>(s[i + k]);
                ok = (cc >> 6) == 0x2;
                v = (v << 6) | (cc & 0x3f);
            }
            // The smallest code point that needs each length, indexed by length, which rejects
            // overlong forms. C0 80 decodes to 0, below 0x80, so it yields two replacement
            // characters, one for each byte.
            static const int32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (ok && v >= minimum[len] && v <= MAX_CODE_POINT && !(v >= 0xd800 && v <= 0xdfff)) {
                cp = v;
            } else {
                len = 1;
            }
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::vector<std::shared_ptr<BitmapFont>> BitmapFont::fromXml(std::shared_ptr<Texture> texture, std::string_view xml,
                                                             const std::string& source) {
    const XmlDocument doc = XmlReader::parse(xml, source);
    std::vector<std::shared_ptr<BitmapFont>> fonts;
    const XmlElement root = doc.root();
    // The root is either a single font or a wrapper around several; all of them share the one
    // texture.
    if (root.name() == "font") {
        fonts.push_back(std::make_shared<BitmapFont>(texture, root, source));
    } else {
        for (const XmlElement& f : root.children("font")) fonts.push_back(std::make_shared<BitmapFont>(texture, f, source));
    }
    if (fonts.empty()) throw ResourceError(source, "no <font> element");
    return fonts;
}

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, const XmlElement& font, const std::string& source,
                       bool ownsTexture)
    : m_texture(std::move(texture)), m_ownsTexture(ownsTexture) {
    if (!m_texture) throw ResourceError(source, "no font texture");
    const XmlElement info = font.child("info"), common = font.child("common");
    if (!info) throw ResourceError(source, "<font> has no <info>");
    if (!common) throw ResourceError(source, "<font> has no <common>");
    m_face = info.attribute("face");
    if (m_face.empty()) throw ResourceError(source, "<info> has no face");
    std::string at = "font \"" + m_face.substr(0, 60) + "\"";
    // Some exporters write a negative size to mean "match the glyph height".
    m_size = std::fabs(XmlReader::number(info, "size", source));
    // arrange() divides the requested font size by this one, so zero cannot be accepted.
    if (m_size == 0) throw ResourceError(source, at + " has size 0");
    m_lineHeight = XmlReader::number(common, "lineHeight", source);
    m_baseline = XmlReader::number(common, "base", m_lineHeight, source);
    if (m_lineHeight <= 0) throw ResourceError(source, at + " has a line height of 0 or less");
    const double tw = m_texture->nativeWidth(), th = m_texture->nativeHeight();
    int32_t count = 0;
    for (const XmlElement& c : font.child("chars").children("char")) {
        // Counts elements, not distinct ids: a repeated id counts again, though its later entry
        // replaces the earlier one.
        if (++count > MAX_CHARS) throw ResourceError(source, at + " has more than 65536 chars");
        int32_t id = XmlReader::integer(c, "id", 0, MAX_CODE_POINT, source);
        if (XmlReader::integer(c, "page", 0, 1'000'000, 0, source) != 0) {
            throw ResourceError(source, at + " char " + std::to_string(id) + " is on a page other than 0");
        }
        Rectangle r(XmlReader::number(c, "x", source), XmlReader::number(c, "y", source),
                    XmlReader::number(c, "width", source), XmlReader::number(c, "height", source));
        // Checked before addChar() cuts the region out of the texture. Touching the edge is
        // allowed: x 90 with width 10 fits a texture 100 wide.
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.right() > tw || r.bottom() > th) {
            throw ResourceError(source, at + " char " + std::to_string(id) + " lies outside its texture");
        }
        addChar(id, r, XmlReader::number(c, "xoffset", 0, source), XmlReader::number(c, "yoffset", 0, source),
                XmlReader::number(c, "xadvance", source));
    }
    for (const XmlElement& k : font.child("kernings").children("kerning")) {
        addKerning(XmlReader::integer(k, "first", 0, MAX_CODE_POINT, source),
                   XmlReader::integer(k, "second", 0, MAX_CODE_POINT, source), XmlReader::number(k, "amount", source));
    }
}

BitmapFont::BitmapFont(std::string face, double size, double lineHeight, double baseline,
                       std::shared_ptr<Texture> texture, bool ownsTexture)
    : m_face(std::move(face)), m_size(size), m_lineHeight(lineHeight), m_baseline(baseline),
      m_texture(std::move(texture)), m_ownsTexture(ownsTexture) {}

// A face "Body" of size 12 gives "Body_12", and of size 12.5 gives "Body_12.500000".
std::string BitmapFont::registeredName() const {
    double rounded = std::round(m_size);
    // A whole size is written without a fraction; one too large for an integer (content may say anything) keeps
    // the real number's text.
    const bool whole = rounded == m_size && std::fabs(rounded) < 0x1p53;
    std::string size = whole ? std::to_string(static_cast<int64_t>(rounded)) : std::to_string(m_size);
    return m_face + "_" + size;
}

void BitmapFont::addChar(int32_t id, const Rectangle& region, double xOffset, double yOffset, double xAdvance) {
    addChar(id, m_texture, region, xOffset, yOffset, xAdvance);
}

void BitmapFont::addChar(int32_t id, const std::shared_ptr<Texture>& page, const Rectangle& region, double xOffset,
                         double yOffset, double xAdvance) {
    // Pages other than the main texture are remembered so that dispose() can reach them.
    // Consecutive chars from one page list it once.
    if (page && page != m_texture && (m_pages.empty() || m_pages.back() != page)) m_pages.push_back(page);
    BitmapChar ch;
    ch.id = id;
    // A glyph without area, such as a space, gets no texture; arrange() then draws nothing for it
    // but still advances the pen.
    if (region.width > 0 && region.height > 0) ch.texture = Texture::fromTexture(page, region);
    ch.xOffset = xOffset;
    ch.yOffset = yOffset;
    ch.xAdvance = xAdvance;
    ch.width = region.width;
    ch.height = region.height;
    m_chars[id] = std::move(ch);
}

void BitmapFont::addKerning(int32_t first, int32_t second, double amount) {
    // The first code point fills the upper 32 bits and the second the lower, so the pair is
    // ordered: "AV" and "VA" are separate entries. The unsigned cast keeps a negative second value
    // from spreading its sign over the upper half. kerning() must build the key the same way.
    m_kernings[int64_t(first) << 32 | uint32_t(second)] = amount;
}

// The pointer leads into the font's own table, so it must not be used after dispose(), which
// clears it.
const BitmapChar* BitmapFont::getChar(int32_t id) const {
    auto it = m_chars.find(id);
    return it == m_chars.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(int32_t first, int32_t second) const {
    auto it = m_kernings.find(int64_t(first) << 32 | uint32_t(second));
    return it == m_kernings.end() ? 0 : it->second;
}

std::vector<PlacedGlyph> BitmapFont::arrange(std::string_view text, double width, double height, double fontSize,
                                             HAlign hAlign, VAlign vAlign, bool useKerning) const {
    std::vector<PlacedGlyph> out;
    if (m_disposed || m_size <= 0 || fontSize <= 0) return out;
    const double scale = fontSize / m_size;
    // Lines are broken in font units and scaled only on output. With a font of size 20 drawn at
    // 40, scale is 2 and a box 200 wide offers 100 units.
    const double boxW = width / scale, boxH = height / scale;

    struct Glyph {
        const BitmapChar* ch;
        double x; // pen position in font units
        int32_t cp;
    };
    auto isSpace = [](int32_t cp) { return cp == ' ' || cp == '\t'; };
    std::vector<std::vector<Glyph>> lines(1);
    double pen = 0;
    int32_t prev = -1;
    int32_t lastSpace = -1; // index in the current line of its last space

    for (int32_t cp : decodeUtf8(text)) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            lines.emplace_back();
            pen = 0;
            prev = -1;
            lastSpace = -1;
            continue;
        }
        const BitmapChar* ch = getChar(cp);
        // A character the font lacks is skipped without touching prev, so kerning applies between
        // its neighbours.
        if (!ch) continue;
        auto& line = lines.back();
        if (useKerning && prev >= 0) pen += kerning(prev, cp);
        // Taken before the glyph is added, so the size is the index the space is about to get.
        if (isSpace(cp)) lastSpace = static_cast<int32_t>(line.size());
        line.push_back({ch, pen, cp});
        pen += ch->xAdvance;
        prev = cp;
        // Spaces may hang over the edge without causing a wrap, and a lone glyph wider than the
        // box stays, so a wrap never leaves an empty line.
        if (isSpace(cp) || pen <= boxW || line.size() < 2) continue;
        // Too wide: wrap at the last space (which is dropped), or before this glyph when the line has none.
        size_t cut = lastSpace > 0 ? size_t(lastSpace) : line.size() - 1;
        // With advances of 10 and a box of 45, "ab cd" reaches 50 at "d". The space at index 2 is
        // the cut and 3 the resume, so "cd" moves down, shifted by 30 to start at 0, and the pen
        // becomes 20. A space at index 0 is not used, as cutting there would leave the line empty.
        size_t resume = lastSpace > 0 ? cut + 1 : cut;
        std::vector<Glyph> moved(line.begin() + long(resume), line.end());
        line.erase(line.begin() + long(cut), line.end());
        // There is always a moved glyph: the current one is not a space, so it lies after the last
        // space.
        double shift = moved.front().x;
        for (auto& g : moved) g.x -= shift;
        pen -= shift;
        lastSpace = -1;
        // This may reallocate the lines, so the reference to the current line must not be used
        // afterwards.
        lines.push_back(std::move(moved));
    }
    std::vector<double> ends;
    for (const auto& line : lines) {
        // The width used for alignment stops at the last glyph that is not a space, so trailing
        // spaces do not shift centred or right-aligned text. A line of spaces alone has width 0.
        double end = 0;
        for (auto it = line.rbegin(); it != line.rend(); ++it) {
            if (!isSpace(it->cp)) {
                end = it->x + it->ch->xAdvance;
                break;
            }
        }
        ends.push_back(end);
    }

    // As many lines as fit the box, at least one. The quotient is compared before it is cut to an integer: a font
    // of any size in a box of any size may make it too large for one.
    const double fit = std::floor(boxH / m_lineHeight + 1e-9);
    const size_t count = fit >= double(lines.size()) ? lines.size() : fit >= 1 ? static_cast<size_t>(fit) : 1;
    double total = double(count) * m_lineHeight;
    // Only the lines kept are aligned: in that box, two lines start at 5 when centred and at 10 at
    // the bottom. A single line taller than the box gets a negative start and sticks out.
    double top = vAlign == VAlign::Top ? 0 : (vAlign == VAlign::Center ? (boxH - total) / 2 : boxH - total);
    for (size_t i = 0; i < count; ++i) {
        double left = hAlign == HAlign::Left ? 0 : (hAlign == HAlign::Center ? (boxW - ends[i]) / 2 : boxW - ends[i]);
        for (const Glyph& g : lines[i]) {
            if (!g.ch->texture) continue;
            double x = (left + g.x + g.ch->xOffset) * scale;
            double y = (top + double(i) * m_lineHeight + g.ch->yOffset) * scale;
            out.push_back({g.ch->texture, Rectangle(x, y, g.ch->width * scale, g.ch->height * scale)});
        }
    }
    return out;
}

// A second call does nothing. The main texture and the extra pages are disposed only when the font
// owns them; otherwise the font just lets go of the pages.
void BitmapFont::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_chars.clear();
    if (m_ownsTexture && m_texture) m_texture->dispose();
    if (m_ownsTexture)
        for (const auto& page : m_pages) page->dispose();
    m_pages.clear();
}

} // namespace zarrow::platform
