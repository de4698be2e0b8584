/*
 * Lays out the regions of atlas pages as labelled thumbnails on one sheet and writes it as a PNG.
 * A first pass only places cells and headers, because the sheet's height must be known before its
 * bitmap is made. A second pass paints a checkerboard and the thumbnail into each cell. Titles,
 * frames and names are then drawn as one SVG of the sheet's size and blended on top.
 */
#include "ContactSheet.h"

#include "SvgRasterizer.h"

#include "platform/display/PngCodec.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zarrow::content {

using platform::Bitmap;

namespace {

constexpr int32_t SHEET_WIDTH = 1800;
// The limit for a thumbnail's longer side before zoom is applied.
constexpr int32_t MAX_THUMB = 132;
constexpr int32_t GAP = 8;
constexpr int32_t LABEL = 14;
constexpr int32_t HEADER = 30;

// Points into the caller's sections, so the cells are valid only as long as those pages and their
// regions stay in place.
struct Cell {
    const AtlasRegion* region;
    const AtlasPage* page;
    int32_t x, y, w, h;       // the thumbnail's box on the sheet
    int32_t cellW;
};

// Source-over for premultiplied pixels: the source is added as it is and only the destination is
// scaled. With alpha 128, a source channel of 128 over 255 gives 128 + 127 = 255. The cap keeps a
// sum above 255 from spilling into the next channel.
void blend(uint32_t& dst, uint32_t src) {
    const uint32_t a = src >> 24;
    if (a == 0) {
        return;
    }
    const uint32_t inv = 255 - a;
    auto ch = [&](int shift) {
        const uint32_t s = (src >> shift) & 0xFF;
        const uint32_t d = (dst >> shift) & 0xFF;
        return std::min<uint32_t>(255, s + (d * inv + 127) / 255);
    };
    dst = ch(0) | ch(8) << 8 | ch(16) << 16 | ch(24) << 24;
}

// Box-filtered copy of the region (placed at its frame offset) into the thumbnail box.
void drawThumb(Bitmap& sheet, const Cell& c) {
    const AtlasRegion& r = *c.region;
    // A trimmed region is shown in its full frame, with the stored pixels at the negated frame
    // offset: a frameX of -5 starts them 5 pixels from the left.
    const int32_t fw = r.trimmed ? r.frameWidth : r.width;
    const int32_t fh = r.trimmed ? r.frameHeight : r.height;
    const int32_t ox = r.trimmed ? -r.frameX : 0;
    const int32_t oy = r.trimmed ? -r.frameY : 0;
    // Source pixels per thumbnail pixel, taken from the width and used for both axes. A frame 264
    // wide in a box of 132 gives 2, so each thumbnail pixel averages a block of 2 x 2.
    const double k = static_cast<double>(fw) / c.w;
    for (int32_t ty = 0; ty < c.h; ++ty) {
        for (int32_t tx = 0; tx < c.w; ++tx) {
            const int32_t x0 = static_cast<int32_t>(tx * k);
            const int32_t y0 = static_cast<int32_t>(ty * k);
            // When zoom enlarges the picture k is below 1 and the block could be empty; this keeps
            // it at least one pixel wide.
            const int32_t x1 = std::max(x0 + 1, static_cast<int32_t>((tx + 1) * k));
            const int32_t y1 = std::max(y0 + 1, static_cast<int32_t>((ty + 1) * k));
            uint64_t sum[4] = {0, 0, 0, 0};
            int32_t n = 0;
            for (int32_t sy = y0; sy < y1 && sy < fh; ++sy) {
                for (int32_t sx = x0; sx < x1 && sx < fw; ++sx) {
                    // Counted before the bounds test, so trimmed margins weigh in as transparent
                    // pixels and the picture's edges fade correctly.
                    ++n;
                    const int32_t px = sx - ox;
                    const int32_t py = sy - oy;
                    if (px < 0 || py < 0 || px >= r.width || py >= r.height) {
                        continue;
                    }
                    const uint32_t p = c.page->image.row(r.y + py)[r.x + px];
                    for (int ch = 0; ch < 4; ++ch) {
                        sum[ch] += (p >> (8 * ch)) & 0xFF;
                    }
                }
            }
            // Rounding of the box can put a row past the frame: 5 x 528 at zoom 1 becomes 1 x 132
            // with k = 5, and row 106 would start at 530. Such pixels keep the backdrop, and the
            // division by n is avoided.
            if (n == 0) {
                continue;
            }
            uint32_t avg = 0;
            for (int ch = 0; ch < 4; ++ch) {
                avg |= static_cast<uint32_t>(sum[ch] / n) << (8 * ch);
            }
            blend(sheet.row(c.y + ty)[c.x + tx], avg);
        }
    }
}

// Enough for text between tags, the one place where the result is used; an attribute value would
// need quotes escaped too.
std::string escape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '&') {
            out += "&amp;";
        } else if (ch == '<') {
            out += "&lt;";
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace

void ContactSheet::write(const std::string& path, const std::vector<Section>& sections, const std::string& only,
                         double zoom) {
    std::vector<Cell> cells;
    std::vector<std::pair<int32_t, std::string>> headers;
    int32_t y = GAP;
    for (const Section& section : sections) {
        headers.push_back({y, section.title + "  (" + std::to_string(section.page->image.width()) + " x " +
                                  std::to_string(section.page->image.height()) + ")"});
        y += HEADER;
        int32_t x = GAP;
        int32_t rowH = 0;
        for (const AtlasRegion& r : section.page->regions) {
            if (!only.empty() && r.name.find(only) == std::string::npos) {
                continue;
            }
            const int32_t fw = r.trimmed ? r.frameWidth : r.width;
            const int32_t fh = r.trimmed ? r.frameHeight : r.height;
            // Frames are shrunk to fit but not enlarged before zoom: 264 x 66 becomes 132 x 33 at
            // zoom 1, while 40 x 40 stays as it is.
            const double k = zoom * std::min(1.0, static_cast<double>(MAX_THUMB) / std::max(fw, fh));
            const int32_t w = std::max(1, static_cast<int32_t>(std::lround(fw * k)));
            const int32_t h = std::max(1, static_cast<int32_t>(std::lround(fh * k)));
            // An estimate of the label's width at font size 9: a name of 10 characters reserves 60
            // pixels.
            const int32_t labelW = static_cast<int32_t>(r.name.size() * 5.6) + 4;
            const int32_t cellW = std::max({w, labelW, 40});
            // The second test keeps the first cell of a row in place, as wrapping it would only
            // leave an empty row above.
            if (x + cellW + GAP > SHEET_WIDTH && x > GAP) {
                x = GAP;
                y += rowH + LABEL + GAP;
                rowH = 0;
            }
            cells.push_back({&r, section.page, x + (cellW - w) / 2, y, w, h, cellW});
            cells.back().x = x + (cellW - w) / 2;
            rowH = std::max(rowH, h);
            x += cellW + GAP;
        }
        y += rowH + LABEL + 2 * GAP;
    }
    const int32_t height = std::max(y, 64);
    // Tested before the bitmap is allocated.
    if (height > 8192) {
        throw std::runtime_error("Contact sheet would be " + std::to_string(height) +
                                 " pixels high; choose fewer textures with --only");
    }

    Bitmap sheet(SHEET_WIDTH, height, 0xFF201C2C);
    const uint32_t checkA = Bitmap::premultiply(0xFF3B3552);
    const uint32_t checkB = Bitmap::premultiply(0xFF332E47);
    for (const Cell& c : cells) {
        for (int32_t yy = 0; yy < c.h; ++yy) {
            for (int32_t xx = 0; xx < c.w; ++xx) {
                // Squares of 8 pixels make transparent areas visible. They must be painted before
                // drawThumb, which blends over them.
                sheet.row(c.y + yy)[c.x + xx] = (((xx / 8) + (yy / 8)) & 1) ? checkA : checkB;
            }
        }
        drawThumb(sheet, c);
    }

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(SHEET_WIDTH) +
                      "\" height=\"" + std::to_string(height) + "\">";
    for (const auto& [hy, title] : headers) {
        svg += "<text x=\"" + std::to_string(GAP) + "\" y=\"" + std::to_string(hy + 20) +
               "\" font-family=\"DejaVu Sans\" font-size=\"16\" font-weight=\"bold\" fill=\"#f0e6c8\">" +
               escape(title) + "</text>";
    }
    // The half-pixel offset centres the 1-pixel stroke on whole pixels: x = 10 and w = 132 run
    // from 10.5 to 141.5, which covers columns 10 and 141, the thumbnail's first and last.
    for (const Cell& c : cells) {
        // The frame's outline shows where the pivot and the trimmed edges lie.
        svg += "<rect x=\"" + std::to_string(c.x) + ".5\" y=\"" + std::to_string(c.y) + ".5\" width=\"" +
               std::to_string(c.w - 1) + "\" height=\"" + std::to_string(c.h - 1) +
               "\" fill=\"none\" stroke=\"#6d6690\" stroke-width=\"1\"/>";
        svg += "<text x=\"" + std::to_string(c.x + c.w / 2) + "\" y=\"" + std::to_string(c.y + c.h + 11) +
               "\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-size=\"9\" fill=\"#d8d2ee\">" +
               escape(c.region->name) + "</text>";
    }
    svg += "</svg>";
    const Bitmap labels = SvgRasterizer::render(svg, SHEET_WIDTH, height, "contact sheet labels");
    for (int32_t yy = 0; yy < height; ++yy) {
        const uint32_t* in = labels.row(yy);
        uint32_t* out = sheet.row(yy);
        for (int32_t xx = 0; xx < SHEET_WIDTH; ++xx) {
            // Where the label layer is transparent, blend leaves the sheet unchanged.
            blend(out[xx], in[xx]);
        }
    }
    platform::PngCodec::writeFile(sheet, path);
}

} // namespace zarrow::content
