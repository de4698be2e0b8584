/*
 * Collects quads in painting order and groups them into batches. A quad is compared with the last
 * batch only, so textures A, A, B, A give three batches and B still lies between the two A runs.
 */
#include "platform/display/RenderList.h"

namespace zarrow::platform {

void RenderList::add(const std::shared_ptr<const Texture>& rootTexture, bool smoothing, bool repeat,
                     const DrawQuad& quad) {
    if (!rootTexture) { // sampling modes only matter with a texture
        smoothing = false;
        repeat = false;
    }
    if (m_batches.empty() || m_batches.back().texture != rootTexture || m_batches.back().smoothing != smoothing ||
        m_batches.back().repeat != repeat) {
        // A spare batch brings only its quads' capacity; texture and sampling modes are set anew
        // below.
        DrawBatch batch;
        if (!m_spare.empty()) {
            batch = std::move(m_spare.back());
            m_spare.pop_back();
        }
        batch.texture = rootTexture;
        batch.smoothing = smoothing;
        batch.repeat = repeat;
        m_batches.push_back(std::move(batch));
    }
    m_batches.back().quads.push_back(quad);
}

void RenderList::restart(int32_t width, int32_t height, uint32_t clearArgb) {
    m_width = width;
    m_height = height;
    m_clear = clearArgb;
    for (DrawBatch& batch : m_batches) {
        // Lets go of the texture, so that a spare batch does not keep it alive.
        batch.texture.reset();
        batch.quads.clear();
        m_spare.push_back(std::move(batch));
    }
    m_batches.clear();
}

size_t RenderList::quadCount() const {
    size_t n = 0;
    for (const auto& b : m_batches) n += b.quads.size();
    return n;
}

} // namespace zarrow::platform
