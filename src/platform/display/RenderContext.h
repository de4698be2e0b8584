#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/RenderList.h"

#include <cstdint>
#include <memory>

namespace zarrow::platform {

class DisplayObject;
class Texture;

// Walks a display tree into a RenderList: keeps the transform from the object being drawn to the target's pixels
// and the alpha multiplied down the tree. Filters are applied here, on the CPU, so every renderer gets the same
// picture.
class RenderContext {
public:
    RenderContext(RenderList& out, const Matrix& rootMatrix = Matrix(), double rootAlpha = 1.0)
        : m_out(out), m_matrix(rootMatrix), m_alpha(rootAlpha) {}

    // Draws an object (and its subtree) under the current transform; skips invisible and disposed objects and
    // objects with alpha or scale 0.
    void renderObject(const DisplayObject& object);
    // Draws an object's content without its own transform (the object's space is the current space).
    void renderContent(const DisplayObject& object);

    const Matrix& matrix() const { return m_matrix; }
    double alpha() const { return m_alpha; }

    // A quad of a texture in the current object's space. pos and uv are corners 0..3 (top-left, top-right,
    // bottom-left, bottom-right); uv is normalised over `texture` itself (0..1 is the whole region).
    void drawTexturedQuad(const Texture& texture, const Point pos[4], const Point uv[4], uint32_t rgb, bool smoothing,
                          double alpha = 1.0);
    // A plain-colour rectangle in the current object's space.
    void drawColorQuad(const Point pos[4], uint32_t rgb, double alpha = 1.0);

    RenderList& output() { return m_out; }

private:
    void renderFiltered(const DisplayObject& object);
    void addAsPicture(const std::shared_ptr<const Texture>& root, bool smoothing, bool repeat, const DrawQuad& quad);
    uint32_t vertexColor(uint32_t rgb, double alpha) const;

    RenderList& m_out;
    Matrix m_matrix;
    double m_alpha;
};

} // namespace zarrow::platform
