/*
 * Works out where a display object lies, how large it is and when it needs drawing again, mostly
 * by walking the parent pointers. Transform setters just flag the matrix, and transformationMatrix
 * rebuilds it at the next read, which bounds, sizes and coordinate conversions all rely on.
 * Changes to what is drawn end in changed(), which flags the object and its ancestors. Derived
 * classes supply the content through localBounds and render.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/FrameListeners.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <vector>

namespace zarrow::platform {

DisplayObject::DisplayObject() = default;
// Pairs with listenerAdded, so that no pointer to a dead object stays registered for frames.
DisplayObject::~DisplayObject() { FrameListeners::remove(this); }

void DisplayObject::listenerAdded(const std::string& type) {
    if (type == DisplayEvent::ENTER_FRAME) FrameListeners::add(this);
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (m_matrixDirty) {
        m_matrixDirty = false;
        double cs = 1, sn = 0;
        if (m_rotation != 0) {
            cs = std::cos(m_rotation);
            sn = std::sin(m_rotation);
        }
        double a = m_scaleX * cs, b = m_scaleX * sn, c = -m_scaleY * sn, d = m_scaleY * cs;
        // The offset puts the pivot at (x, y). With x 100, pivotX 10, scale 2 and no rotation, it
        // is 100 - 10 * 2 = 80, and local x 10 lands on 10 * 2 + 80 = 100.
        m_matrix = Matrix(a, b, c, d, m_x - (m_pivotX * a + m_pivotY * c), m_y - (m_pivotX * b + m_pivotY * d));
    }
    return m_matrix;
}

DisplayObject* DisplayObject::base() {
    DisplayObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

const DisplayObject* DisplayObject::base() const {
    const DisplayObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* b = base();
    // The static_cast is valid only as long as nothing but a Stage calls markAsStage.
    return b->m_isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(b)) : nullptr;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix();
    if (targetSpace == m_parent) return transformationMatrix();
    Matrix toBase;
    for (const DisplayObject* o = this; o; o = o->m_parent) {
        if (o == targetSpace) return toBase;
        toBase = toBase.then(o->transformationMatrix());
    }
    if (!targetSpace) return toBase;
    Matrix targetToBase;
    for (const DisplayObject* o = targetSpace; o; o = o->m_parent) targetToBase = targetToBase.then(o->transformationMatrix());
    // Both paths run through the base, whose own matrix cancels out. If unscaled objects lie at x
    // 105 and x 30 in the base, the result shifts by 105 - 30 = 75. Nothing checks that the two
    // share a tree.
    return toBase.then(targetToBase.inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transform(localBounds());
}

double DisplayObject::width() const { return transformationMatrix().transform(localBounds()).width; }
double DisplayObject::height() const { return transformationMatrix().transform(localBounds()).height; }

void DisplayObject::scaleToSize(bool horizontal, double size) {
    // The size at scale 1 (keeping the rotation), then the scale that gives `size`, keeping a mirror.
    // Measured with the scale set aside, so that setting the size an object already has changes nothing.
    double& scale = horizontal ? m_scaleX : m_scaleY;
    const double old = scale;
    const double sign = old < 0 ? -1 : 1;
    // Written directly instead of through the setter, so that measuring counts as no display
    // change. It also lets an object scaled to 0 be measured and grow again.
    scale = 1;
    m_matrixDirty = true;
    const double unscaled = horizontal ? width() : height();
    scale = old;
    // Measuring cached a matrix for scale 1. Without this second flag it would stay in use
    // whenever the setter finds the scale unchanged.
    m_matrixDirty = true;
    // An unrotated object 50 wide at scale -2, set to width 150, gets -1 * 150 / 50 = -3. One
    // without any extent keeps its scale, which avoids a division by zero.
    const double next = unscaled != 0 ? sign * size / unscaled : old;
    horizontal ? setScaleX(next) : setScaleY(next);
}

void DisplayObject::setWidth(double w) { scaleToSize(true, w); }
void DisplayObject::setHeight(double h) { scaleToSize(false, h); }

Point DisplayObject::localToGlobal(const Point& local) const { return getTransformationMatrix(nullptr).transform(local); }

Point DisplayObject::globalToLocal(const Point& global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(const Point& local) {
    if (!m_visible || !m_touchable || m_disposed) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (m_parent) {
        // With a parent, disposal is left to removeChild; the branch below covers an object that
        // has none.
        m_parent->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    changed(); // it is drawn no more
    m_drawing.reset();
    removeEventListeners();
    if (m_filter) {
        // The filter is disposed even if another owner still holds it, so a filter should not be
        // shared with an object that outlives this one.
        m_filter->dispose();
        m_filter.reset();
    }
}

void DisplayObject::changed() {
    for (DisplayObject* o = this; o; o = o->m_parent) o->m_drawingStale = true;
    DisplayChanges::markFlagged();
}

void DisplayObject::setAlpha(double v) {
    // Clamping comes before the comparison, so setting 1.5 on an opaque object counts as no
    // change.
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (v == m_alpha) return;
    m_alpha = v;
    changed();
}

void DisplayObject::setFilter(std::shared_ptr<FragmentFilter> filter) {
    m_filter = std::move(filter);
    changed();
}

bool DisplayObject::dispatchEvent(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> keep;
    for (DisplayObject* o = this; o; o = event.bubbles() ? o->m_parent : nullptr) {
        // An object not owned by a shared_ptr yields an empty lock and is skipped, so its caller
        // must keep it alive during the dispatch.
        if (auto held = o->weak_from_this().lock()) keep.push_back(std::move(held));
    }
    return EventDispatcher::dispatchEvent(event);
}

EventDispatcher* DisplayObject::bubbleParent() const { return m_parent; }

void DisplayObject::render(RenderContext&) const {}

} // namespace zarrow::platform
