#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zarrow::content {

struct PackRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Places rectangles without overlap inside a fixed bin (maximal free rectangles, bottom-left rule: lowest top edge
// first, then leftmost), so filled pages stay compact towards their top and can be cropped to their used height.
class RectPacker {
public:
    RectPacker(int32_t width, int32_t height);

    // The top-left corner of a free place for a width x height rectangle, or nothing when none is left.
    std::optional<PackRect> insert(int32_t width, int32_t height);

    int32_t usedWidth() const { return m_usedWidth; }
    int32_t usedHeight() const { return m_usedHeight; }

private:
    void split(const PackRect& used);
    void prune();

    int32_t m_usedWidth = 0;
    int32_t m_usedHeight = 0;
    std::vector<PackRect> m_free;
};

} // namespace zarrow::content
