#include "platform/display/FrameDamage.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zarrow::platform {

namespace {

// Quads looked ahead for the next pair alike, after one that differs: a few came, went or changed, and the frames
// agree again after them.
constexpr size_t RESYNC = 8;
// Two boxes that share pixels become one when that adds at most this many pixels to draw: each box costs a pass over
// the frame's quads and a copy of its own to the window. Boxes apart stay apart (each may lie under one opaque
// picture, a tile, that hides all below it, which their union does not) until there are too many.
constexpr int64_t JOIN_ALLOWANCE = 32 * 32;

int64_t area(const PixelBox& b) { return int64_t(b.w) * b.h; }

// What joining two boxes adds to drawing them apart (below 0 when they overlap enough).
int64_t joinCost(const PixelBox& a, const PixelBox& b) { return area(a.united(b)) - area(a) - area(b); }

// Pixels a quad may change: those whose centres it covers, as our rasterizer paints them, with a pixel more round a
// quad that is not upright (its edges are stepped in floats) and `margin` more for renderers that smear an edge.
// Empty when none of the target. Corners far outside (or not numbers) are held to the target's edge first.
PixelBox pixelsOf(const DrawQuad& q, int32_t width, int32_t height, int32_t margin) {
    const QuadBox b = QuadBox::of(q);
    if (!(b.x0 <= b.x1 && b.y0 <= b.y1)) return PixelBox{};
    const Vertex* v = q.v;
    const bool upright = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[2].x && v[1].x == v[3].x;
    const int32_t spread = margin + (upright ? 0 : 1);
    const float w = float(width), h = float(height);
    const int32_t left = int32_t(std::ceil(std::clamp(b.x0, -4.0f, w + 4) - 0.5f)) - spread;
    const int32_t top = int32_t(std::ceil(std::clamp(b.y0, -4.0f, h + 4) - 0.5f)) - spread;
    const int32_t right = int32_t(std::ceil(std::clamp(b.x1, -4.0f, w + 4) - 0.5f)) + spread;
    const int32_t bottom = int32_t(std::ceil(std::clamp(b.y1, -4.0f, h + 4) - 0.5f)) + spread;
    return PixelBox{left, top, right - left, bottom - top}.intersected(PixelBox{0, 0, width, height});
}

} // namespace

bool FrameDamage::Drawn::operator==(const Drawn& other) const {
    return texture == other.texture && version == other.version && smoothing == other.smoothing &&
           repeat == other.repeat && std::memcmp(&quad, &other.quad, sizeof(DrawQuad)) == 0;
}

void FrameDamage::gather(const std::vector<PixelBox>& raw, int32_t width, int32_t height, FrameBoxes& out) {
    out.boxes.clear();
    const PixelBox whole{0, 0, width, height};
    const int64_t most = area(whole) * 2 / 3;
    std::vector<PixelBox>& boxes = out.boxes;
    // The pixels the boxes draw, a pixel in two boxes twice.
    int64_t covered = 0;
    auto take = [&](size_t i) {
        covered -= area(boxes[i]);
        const PixelBox b = boxes[i];
        boxes[i] = boxes.back();
        boxes.pop_back();
        return b;
    };
    for (PixelBox box : raw) {
        box = box.intersected(whole);
        if (box.empty()) continue;
        // Joined with the box it costs least to join while that is cheap, and again while the grown box finds one.
        for (;;) {
            size_t best = boxes.size();
            int64_t bestCost = JOIN_ALLOWANCE + 1;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (const int64_t cost = joinCost(box, boxes[i]); cost < bestCost && !box.intersected(boxes[i]).empty()) {
                    bestCost = cost;
                    best = i;
                }
            if (best == boxes.size()) break;
            box = box.united(take(best));
        }
        boxes.push_back(box);
        covered += area(box);
        // Too many: the two that cost least to join become one.
        if (boxes.size() > MAX_BOXES) {
            size_t a = 0, b = 1;
            int64_t bestCost = std::numeric_limits<int64_t>::max();
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    if (const int64_t cost = joinCost(boxes[i], boxes[j]); cost < bestCost) {
                        bestCost = cost;
                        a = i;
                        b = j;
                    }
            const PixelBox second = take(b), first = take(a);
            boxes.push_back(first.united(second));
            covered += area(boxes.back());
        }
        if (covered >= most) break;
    }
    if (covered >= most) boxes.assign(1, whole);
}

const FrameBoxes& FrameDamage::next(const RenderList& list, bool partial) {
    const PixelBox whole{0, 0, list.width(), list.height()};
    m_boxes.boxes.clear();
    if (!partial) {
        // Nothing to compare with next time.
        m_drawn.clear();
        m_before.clear();
        m_whole = true;
        if (!whole.empty()) m_boxes.boxes.push_back(whole);
        return m_boxes;
    }
    // The last frame's quads move aside, and the storage of the frame before them takes this one's.
    std::swap(m_drawn, m_before);
    std::vector<Drawn>& now = m_drawn;
    now.clear();
    for (const DrawBatch& batch : list.batches()) {
        const uint64_t id = batch.texture ? batch.texture->id() : 0, version = batch.texture ? batch.texture->version() : 0;
        for (const DrawQuad& q : batch.quads) now.push_back(Drawn{id, version, batch.smoothing, batch.repeat, q});
    }
    const bool redrawAll = m_whole || list.width() != m_width || list.height() != m_height || list.clearColor() != m_clear;
    m_width = list.width();
    m_height = list.height();
    m_clear = list.clearColor();
    m_whole = false;
    if (redrawAll) {
        if (!whole.empty()) m_boxes.boxes.push_back(whole);
        return m_boxes;
    }
    // A pixel looks as it did when the same quads, in the same order, cover it in both frames. The quads the two
    // frames share in order are paired off; each one left over, gone or new, marks its pixels as changed.
    const std::vector<Drawn>& before = m_before;
    const std::vector<Drawn>& after = m_drawn;
    size_t i = 0, j = 0;
    size_t iEnd = before.size(), jEnd = after.size();
    while (iEnd > i && jEnd > j && before[iEnd - 1] == after[jEnd - 1]) {
        --iEnd;
        --jEnd;
    }
    m_changed.clear();
    auto changed = [&](const Drawn& d) {
        const PixelBox box = pixelsOf(d.quad, m_width, m_height, m_margin);
        if (box.empty()) return;
        // The quads of one object come together: joined with the last box where they overlap enough to save pixels.
        if (!m_changed.empty() && joinCost(m_changed.back(), box) < 0) m_changed.back() = m_changed.back().united(box);
        else m_changed.push_back(box);
    };
    while (i < iEnd && j < jEnd) {
        if (before[i] == after[j]) {
            ++i;
            ++j;
            continue;
        }
        // The nearest pair alike ahead: `gone` quads of the last frame went and `came` of this one came before it.
        size_t gone = 1, came = 1;
        bool found = false;
        for (size_t d = 1; d <= RESYNC && !found; ++d) {
            for (size_t a = 0; a <= d; ++a) {
                const size_t b = d - a;
                if (i + a < iEnd && j + b < jEnd && before[i + a] == after[j + b]) {
                    gone = a;
                    came = b;
                    found = true;
                    break;
                }
            }
        }
        for (size_t k = 0; k < gone; ++k) changed(before[i + k]);
        for (size_t k = 0; k < came; ++k) changed(after[j + k]);
        i += gone;
        j += came;
    }
    for (; i < iEnd; ++i) changed(before[i]);
    for (; j < jEnd; ++j) changed(after[j]);
    gather(m_changed, m_width, m_height, m_boxes);
    return m_boxes;
}

} // namespace zarrow::platform
