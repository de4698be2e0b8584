#include "platform/display/FrameDamage.h"

#include <algorithm>
#include <cstring>

namespace zarrow::platform {

bool FrameDamage::Drawn::operator==(const Drawn& other) const {
    return texture == other.texture && version == other.version && smoothing == other.smoothing &&
           repeat == other.repeat && std::memcmp(&quad, &other.quad, sizeof(DrawQuad)) == 0;
}

PixelBox FrameDamage::next(const RenderList& list, bool partial) {
    const PixelBox whole{0, 0, list.width(), list.height()};
    if (!partial) {
        // Nothing to compare with next time.
        m_drawn.clear();
        m_before.clear();
        m_whole = true;
        return whole;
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
    const std::vector<Drawn>& before = m_before;
    m_width = list.width();
    m_height = list.height();
    m_clear = list.clearColor();
    m_whole = false;
    if (redrawAll) return whole;
    const std::vector<Drawn>& after = m_drawn;
    // The quads alike at both ends stay as drawn; what lies between changed, in the last frame or in this one.
    size_t head = 0;
    while (head < after.size() && head < before.size() && after[head] == before[head]) ++head;
    size_t tail = 0;
    while (tail < after.size() - head && tail < before.size() - head &&
           after[after.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    QuadBox changed;
    auto cover = [&](const std::vector<Drawn>& quads) {
        for (size_t i = head; i < quads.size() - tail; ++i) changed.add(quads[i].quad);
    };
    cover(before);
    cover(after);
    if (!(changed.x0 <= changed.x1 && changed.y0 <= changed.y1)) return PixelBox{};
    // A pixel of margin for smoothing, which reaches beyond a quad's edge.
    const int32_t left = std::max(0, int32_t(std::floor(changed.x0)) - 2);
    const int32_t top = std::max(0, int32_t(std::floor(changed.y0)) - 2);
    const int32_t right = std::min(whole.w, int32_t(std::ceil(changed.x1)) + 2);
    const int32_t bottom = std::min(whole.h, int32_t(std::ceil(changed.y1)) + 2);
    if (left >= right || top >= bottom) return PixelBox{};
    return PixelBox{left, top, right - left, bottom - top};
}

} // namespace zarrow::platform
