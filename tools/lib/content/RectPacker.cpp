/*
 * Places rectangles in a fixed bin by keeping a list of the free rectangles, which may overlap one
 * another but never a placed one. `insert` picks a spot, `split` cuts it out of every free
 * rectangle it touches, and `prune` removes the pieces that lie within others. Nothing is rotated
 * or moved later, so the result depends on the order of the calls.
 */
#include "content/RectPacker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zarrow::content {

namespace {

bool contains(const PackRect& outer, const PackRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool intersects(const PackRect& a, const PackRect& b) {
    // Strict comparisons: rectangles that merely share an edge do not intersect, so neighbours can
    // sit flush.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

RectPacker::RectPacker(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("RectPacker needs a bin of positive size");
    }
    m_free.push_back({0, 0, width, height});
}

std::optional<PackRect> RectPacker::insert(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("RectPacker places rectangles of positive size only");
    }
    std::optional<PackRect> best;
    for (const PackRect& free : m_free) {
        if (free.width < width || free.height < height) {
            continue;
        }
        // Topmost spot first, then leftmost. A failed call leaves the free list untouched, so a
        // smaller rectangle can still be tried.
        if (!best || free.y < best->y || (free.y == best->y && free.x < best->x)) {
            best = PackRect{free.x, free.y, width, height};
        }
    }
    if (!best) {
        return std::nullopt;
    }
    split(*best);
    prune();
    m_usedWidth = std::max(m_usedWidth, best->x + best->width);
    m_usedHeight = std::max(m_usedHeight, best->y + best->height);
    return best;
}

void RectPacker::split(const PackRect& used) {
    std::vector<PackRect> next;
    next.reserve(m_free.size() + 4);
    for (const PackRect& free : m_free) {
        if (!intersects(free, used)) {
            next.push_back(free);
            continue;
        }
        // Up to four maximal pieces of the free rectangle remain around the used one.
        if (used.x > free.x) {
            next.push_back({free.x, free.y, used.x - free.x, free.height});
        }
        if (used.x + used.width < free.x + free.width) {
            next.push_back({used.x + used.width, free.y, free.x + free.width - used.x - used.width, free.height});
        }
        if (used.y > free.y) {
            next.push_back({free.x, free.y, free.width, used.y - free.y});
        }
        if (used.y + used.height < free.y + free.height) {
            next.push_back({free.x, used.y + used.height, free.width, free.y + free.height - used.y - used.height});
        }
    }
    m_free = std::move(next);
}

void RectPacker::prune() {
    std::vector<bool> dropped(m_free.size(), false);
    for (size_t i = 0; i < m_free.size(); ++i) {
        if (dropped[i]) {
            continue;
        }
        for (size_t j = 0; j < m_free.size(); ++j) {
            // Skipping dropped entries matters for equal rectangles: each contains the other, and
            // without this check both would go.
            if (i == j || dropped[j]) {
                continue;
            }
            if (contains(m_free[j], m_free[i])) {
                dropped[i] = true;
                break;
            }
        }
    }
    std::vector<PackRect> kept;
    kept.reserve(m_free.size());
    for (size_t i = 0; i < m_free.size(); ++i) {
        if (!dropped[i]) {
            kept.push_back(m_free[i]);
        }
    }
    m_free = std::move(kept);
}

} // namespace zarrow::content
