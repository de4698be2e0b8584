#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/RenderList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {

class DisplayObject;
class Texture;

// What an object (DisplayObject::keepsDrawing) drew last, and under what: the transform to the target, the alpha,
// the target's size and DisplayChanges::wholesale().
struct RenderCache {
    Matrix matrix;
    double alpha = 1;
    int32_t width = 0, height = 0;
    uint64_t wholesale = 0;
    bool drawn = false;   // the fields above hold the last drawing's conditions
    bool changing = false; // the last drawing found the object changed
    bool kept = false;    // `batches` holds the last drawing
    std::vector<DrawBatch> batches;
};

// Walks a display tree into a RenderList: keeps the transform from the object being drawn to the target's pixels
// and the alpha multiplied down the tree. Filters are applied here, on the CPU, so every renderer gets the same
// picture.
//
// A container or filtered object that nothing changed since it was last drawn, under the same transform and alpha,
// hands on the quads it drew then instead of walking its subtree again. An object found changed two drawings in a
// row keeps nothing (it would be copied for nothing each frame) until it has been drawn unchanged once.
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

    // Off: every object is walked and nothing is kept or used (a reference to compare the kept drawings with).
    void setCaching(bool on) { m_caching = on; }

private:
    void renderKept(const DisplayObject& object);
    void draw(const DisplayObject& object);
    void renderFiltered(const DisplayObject& object);
    void addAsPicture(const std::shared_ptr<const Texture>& root, bool smoothing, bool repeat, const DrawQuad& quad);
    uint32_t vertexColor(uint32_t rgb, double alpha) const;

    RenderList& m_out;
    Matrix m_matrix;
    double m_alpha;
    bool m_caching = true;
};

} // namespace zarrow::platform
