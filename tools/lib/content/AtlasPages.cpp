/*
 * Turns named bitmaps into atlas pages and describes a page as XML. `pack` validates the sprites,
 * folds identical ones together and then works through the groups: `tryPage` looks for one page
 * that holds all that is left, and when no width does, `fillPage` takes what it can and the loop
 * goes round with the rest. Both only compute positions, each with a fresh `RectPacker`; `render`
 * then draws the pixels and lists the regions. Sprites travel as indices into the vector `pack`
 * owns, so that vector must keep its order until the last page is drawn.
 */
#include "content/AtlasPages.h"

#include "content/RectPacker.h"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zarrow::content {

using platform::Bitmap;

namespace {

// Must stay ascending: `pack` stops at the first width above maxSize, and on equal areas it keeps
// the width it met first, which is the narrowest.
constexpr int32_t PAGE_WIDTHS[] = {256, 512, 768, 1024, 1280, 1536, 1792, 2048, 4096};

// `sprite` indexes the sprite vector; `rect` is where the picture itself goes on the page, with
// the padding already taken off.
struct Placement {
    size_t sprite;
    PackRect rect;
};

// Tries to place every sprite of `order` on one page of the given width; the placements, or nothing.
std::optional<std::vector<Placement>> tryPage(const std::vector<AtlasSprite>& sprites, const std::vector<size_t>& order,
                                              int32_t width, int32_t height, int32_t padding) {
    // Each picture is packed as a cell with its padding on the left and top, and the bin is one
    // padding short, which leaves the margin on the right and bottom. With width 256 and padding 2
    // the bin is 254 wide; a picture 252 wide fills it, lands at x = 2 and ends 2 pixels before
    // the edge.
    RectPacker packer(width - padding, height - padding);
    std::vector<Placement> placed;
    placed.reserve(order.size());
    for (size_t index : order) {
        const Bitmap& image = sprites[index].image;
        auto rect = packer.insert(image.width() + padding, image.height() + padding);
        if (!rect) {
            // One sprite that does not fit rules out the whole width, and the placements made so
            // far are dropped.
            return std::nullopt;
        }
        placed.push_back({index, {rect->x + padding, rect->y + padding, image.width(), image.height()}});
    }
    return placed;
}

// Fills one page of maxSize x maxSize greedily from `pending` (largest first); returns what it placed.
std::vector<Placement> fillPage(const std::vector<AtlasSprite>& sprites, std::vector<size_t>& pending, int32_t maxSize,
                                int32_t padding) {
    RectPacker packer(maxSize - padding, maxSize - padding);
    std::vector<Placement> placed;
    std::vector<size_t> left;
    for (size_t index : pending) {
        const Bitmap& image = sprites[index].image;
        auto rect = packer.insert(image.width() + padding, image.height() + padding);
        if (rect) {
            placed.push_back({index, {rect->x + padding, rect->y + padding, image.width(), image.height()}});
        } else {
            // A sprite that fails does not end the page, since smaller ones after it may still
            // fill the gaps. The leftovers keep their largest-first order, so they need no new
            // sort.
            left.push_back(index);
        }
    }
    pending = std::move(left);
    return placed;
}

// Rounds up to a multiple of 4 for values from zero up: 5 gives 8 / 4 * 4 = 8, and 8 gives 11 / 4
// * 4 = 8.
int32_t roundUp4(int32_t v) { return (v + 3) / 4 * 4; }

void blit(Bitmap& page, const Bitmap& image, int32_t x, int32_t y, bool extrude) {
    const int32_t w = image.width();
    const int32_t h = image.height();
    for (int32_t row = 0; row < h; ++row) {
        std::copy(image.row(row), image.row(row) + w, page.row(y + row) + x);
    }
    if (!extrude) {
        return;
    }
    // One pixel of edge copies all round (the padding is at least two pixels between sprites).
    for (int32_t row = -1; row <= h; ++row) {
        const int32_t src = std::clamp(row, 0, h - 1);
        const int32_t py = y + row;
        if (py < 0 || py >= page.height()) {
            continue;
        }
        uint32_t* out = page.row(py);
        const uint32_t* in = image.row(src);
        if (x - 1 >= 0) {
            out[x - 1] = in[0];
        }
        if (x + w < page.width()) {
            out[x + w] = in[w - 1];
        }
        // Inside the picture the row was copied above, so only the two outer rows need their full
        // width written.
        if (row < 0 || row >= h) {
            std::copy(in, in + w, out + x);
        }
    }
}

// `twins[i]`: the sprites whose pictures are sprite i's, drawn once at its place.
AtlasPage render(const std::vector<AtlasSprite>& sprites, const std::vector<std::vector<size_t>>& twins,
                 const std::vector<Placement>& placed, int32_t padding) {
    // Starting at 1 keeps the page from having a zero side. The page shrinks to what the
    // placements reach plus the closing padding, so it can end up narrower than the width it was
    // packed for.
    int32_t usedW = 1;
    int32_t usedH = 1;
    for (const Placement& p : placed) {
        usedW = std::max(usedW, p.rect.x + p.rect.width + padding);
        usedH = std::max(usedH, p.rect.y + p.rect.height + padding);
    }
    AtlasPage page;
    page.image = Bitmap(roundUp4(usedW), roundUp4(usedH), 0);
    for (const Placement& p : placed) {
        const AtlasSprite& s = sprites[p.sprite];
        // Two sprites can be just `padding` apart; with a gap of one pixel both would write their
        // edge copies into the same column or row.
        blit(page.image, s.image, p.rect.x, p.rect.y, s.extrude && padding >= 2);
        std::vector<size_t> named{p.sprite};
        named.insert(named.end(), twins[p.sprite].begin(), twins[p.sprite].end());
        // The picture is drawn once, but each name gets its own region over the same rectangle.
        // The frame values can come from `s` for all of them because `pack` pairs only sprites
        // whose frame fields are equal.
        for (size_t i : named) {
            AtlasRegion region;
            region.name = sprites[i].name;
            region.x = p.rect.x;
            region.y = p.rect.y;
            region.width = p.rect.width;
            region.height = p.rect.height;
            region.trimmed = s.trimmed;
            region.frameX = s.frameX;
            region.frameY = s.frameY;
            region.frameWidth = s.frameWidth;
            region.frameHeight = s.frameHeight;
            page.regions.push_back(std::move(region));
        }
    }
    // Names are unique after the check in `pack`, so the order does not depend on how the packer
    // placed the sprites.
    std::sort(page.regions.begin(), page.regions.end(),
              [](const AtlasRegion& a, const AtlasRegion& b) { return a.name < b.name; });
    return page;
}

} // namespace

std::vector<AtlasPage> AtlasPages::pack(std::vector<AtlasSprite> sprites, int32_t maxSize, int32_t padding) {
    std::set<std::string> names;
    // An ordered set, so the pages come out by ascending group number whatever the order of the
    // input.
    std::set<int32_t> groups;
    for (const AtlasSprite& s : sprites) {
        if (!names.insert(s.name).second) {
            throw std::runtime_error("Duplicate texture name " + s.name);
        }
        if (s.image.empty()) {
            throw std::runtime_error("Texture " + s.name + " is empty");
        }
        // Padding counts on both sides: with maxSize 256 and padding 2 the longest side allowed is
        // 252. The loop below relies on this check, because a sprite too big for an empty page
        // would stay in `order` for good.
        if (s.image.width() + 2 * padding > maxSize || s.image.height() + 2 * padding > maxSize) {
            throw std::runtime_error("Texture " + s.name + " is larger than a page of " + std::to_string(maxSize));
        }
        groups.insert(s.group);
    }

    // Sprites of one group whose pictures are the same, pixel for pixel and frame for frame, take one place.
    std::vector<std::vector<size_t>> twins(sprites.size());
    std::vector<bool> isTwin(sprites.size(), false);
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Looks only at earlier sprites and skips those that are twins themselves, so each twin
        // hangs directly on the first of its kind. If sprites 0, 2 and 5 are equal, twins[0]
        // becomes {2, 5}, and only 0 is packed.
        for (size_t j = 0; j < i && !isTwin[i]; ++j) {
            const AtlasSprite& a = sprites[j];
            const AtlasSprite& b = sprites[i];
            // The sizes are compared before the pixels, since `std::equal` reads as many pixels
            // from `b` as `a` has.
            if (isTwin[j] || a.group != b.group || a.extrude != b.extrude || a.trimmed != b.trimmed ||
                a.frameX != b.frameX || a.frameY != b.frameY || a.frameWidth != b.frameWidth ||
                a.frameHeight != b.frameHeight || a.image.width() != b.image.width() ||
                a.image.height() != b.image.height() ||
                !std::equal(a.image.data(), a.image.data() + size_t(a.image.width()) * a.image.height(),
                            b.image.data())) {
                continue;
            }
            twins[j].push_back(i);
            isTwin[i] = true;
        }
    }

    std::vector<AtlasPage> pages;
    for (int32_t group : groups) {
        std::vector<size_t> order;
        for (size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i].group == group && !isTwin[i]) {
                order.push_back(i);
            }
        }
        // Largest first: by the longer side, then by area, then by name so that the result is reproducible.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const Bitmap& ia = sprites[a].image;
            const Bitmap& ib = sprites[b].image;
            const int32_t sa = std::max(ia.width(), ia.height());
            const int32_t sb = std::max(ib.width(), ib.height());
            if (sa != sb) {
                return sa > sb;
            }
            // The product is taken in 64 bits so that large sides cannot overflow it.
            const int64_t aa = int64_t{ia.width()} * ia.height();
            const int64_t ab = int64_t{ib.width()} * ib.height();
            if (aa != ab) {
                return aa > ab;
            }
            return sprites[a].name < sprites[b].name;
        });

        while (!order.empty()) {
            // The narrowest width (of the smallest area) that takes everything left on one page, if any does.
            std::optional<std::vector<Placement>> best;
            int64_t bestArea = 0;
            for (int32_t width : PAGE_WIDTHS) {
                if (width > maxSize) {
                    break;
                }
                auto placed = tryPage(sprites, order, width, maxSize, padding);
                if (!placed) {
                    continue;
                }
                // Height is not fixed in advance: every width is tried at the full maxSize, and
                // the area is judged by the height really used, bottom padding included.
                int32_t usedH = 0;
                for (const Placement& p : *placed) {
                    usedH = std::max(usedH, p.rect.y + p.rect.height + padding);
                }
                const int64_t area = int64_t{width} * usedH;
                if (!best || area < bestArea) {
                    best = std::move(placed);
                    bestArea = area;
                }
            }
            if (best) {
                pages.push_back(render(sprites, twins, *best, padding));
                // `best` holds everything in `order`, so the group is finished although `order`
                // itself is not emptied.
                break;
            }
            // Also reached when maxSize is below the smallest listed width. The first sprite
            // always fits on the empty page, so `order` shrinks on each round.
            auto placed = fillPage(sprites, order, maxSize, padding);
            pages.push_back(render(sprites, twins, placed, padding));
        }
    }
    return pages;
}

AtlasSprite AtlasPages::trimmed(std::string name, const Bitmap& canvas) {
    // The box starts inside out, so the first pixel with a non-zero top byte (alpha) sets all four
    // sides, and maxX still at -1 means there was none.
    int32_t minX = canvas.width();
    int32_t minY = canvas.height();
    int32_t maxX = -1;
    int32_t maxY = -1;
    for (int32_t y = 0; y < canvas.height(); ++y) {
        const uint32_t* row = canvas.row(y);
        for (int32_t x = 0; x < canvas.width(); ++x) {
            if ((row[x] >> 24) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        minX = minY = maxX = maxY = 0;
    }
    AtlasSprite sprite;
    sprite.name = std::move(name);
    const int32_t w = maxX - minX + 1;
    const int32_t h = maxY - minY + 1;
    if (w == canvas.width() && h == canvas.height()) {
        sprite.image = canvas;
        return sprite;
    }
    sprite.image = Bitmap(w, h, 0);
    sprite.image.copyPixels(canvas, platform::Rectangle(minX, minY, w, h), platform::Point(0, 0));
    sprite.trimmed = true;
    // The offsets are zero or negative: the canvas corner as seen from the cut picture. If columns
    // 3 to 6 and rows 2 to 4 of a 10 x 8 canvas are visible, the image is 4 x 3, the frame -3, -2
    // and its size 10 x 8.
    sprite.frameX = -minX;
    sprite.frameY = -minY;
    sprite.frameWidth = canvas.width();
    sprite.frameHeight = canvas.height();
    return sprite;
}

// Keeps transparent borders and leaves the frame fields at their defaults, so `toXml` writes no
// frame attributes for it.
AtlasSprite AtlasPages::untrimmed(std::string name, Bitmap canvas) {
    AtlasSprite sprite;
    sprite.name = std::move(name);
    sprite.image = std::move(canvas);
    return sprite;
}

std::string AtlasPages::toXml(const AtlasPage& page, const std::string& imagePath) {
    pugi::xml_document doc;
    // Added by hand because the declaration pugixml writes by itself names no encoding.
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = imagePath.c_str();
    for (const AtlasRegion& r : page.regions) {
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = r.name.c_str();
        node.append_attribute("x") = r.x;
        node.append_attribute("y") = r.y;
        node.append_attribute("width") = r.width;
        node.append_attribute("height") = r.height;
        if (r.trimmed) {
            node.append_attribute("frameX") = r.frameX;
            node.append_attribute("frameY") = r.frameY;
            node.append_attribute("frameWidth") = r.frameWidth;
            node.append_attribute("frameHeight") = r.frameHeight;
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace zarrow::content
