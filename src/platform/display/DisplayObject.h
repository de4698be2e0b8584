#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <memory>
#include <string>

namespace zarrow::platform {

class Container;
class FragmentFilter;
class RenderContext;
struct RenderCache;
class Stage;

// A node of the display tree. Objects are held by std::shared_ptr and owned by their parent; the parent link is a
// plain pointer. The local transform applies, in order: -pivot, scale (negative mirrors), rotation (radians,
// clockwise with y down), then the position. Alpha multiplies down the tree when drawn.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double v) { if (v != m_x) { m_x = v; transformed(); } }
    void setY(double v) { if (v != m_y) { m_y = v; transformed(); } }
    void setPosition(double x, double y) { setX(x); setY(y); }
    double pivotX() const { return m_pivotX; }
    double pivotY() const { return m_pivotY; }
    void setPivotX(double v) { if (v != m_pivotX) { m_pivotX = v; transformed(); } }
    void setPivotY(double v) { if (v != m_pivotY) { m_pivotY = v; transformed(); } }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double v) { if (v != m_scaleX) { m_scaleX = v; transformed(); } }
    void setScaleY(double v) { if (v != m_scaleY) { m_scaleY = v; transformed(); } }
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    // Radians, kept as set.
    double rotation() const { return m_rotation; }
    void setRotation(double v) { if (v != m_rotation) { m_rotation = v; transformed(); } }
    double alpha() const { return m_alpha; }
    void setAlpha(double v);
    bool visible() const { return m_visible; }
    void setVisible(bool v) {
        if (v == m_visible) return;
        m_visible = v;
        changed();
    }
    // An untouchable object (and, for a container, its whole subtree) lets touches through to what lies below.
    bool touchable() const { return m_touchable; }
    void setTouchable(bool v) { m_touchable = v; }

    // The size of the bounds in the parent's space. Setting it changes the scale (keeping a mirroring sign);
    // nine-slice images and text fields resize themselves instead.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    Container* parent() const { return m_parent; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* base();
    const DisplayObject* base() const;
    // The stage this object is on, or null.
    Stage* stage() const;
    bool isStage() const { return m_isStage; }
    // This object as a container, or null.
    virtual Container* asContainer() { return nullptr; }

    // The transform to the parent's space.
    const Matrix& transformationMatrix() const;
    // The transform from this object's space to targetSpace's; null means the space of the tree's base (the
    // stage's, for an object on the stage).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds in targetSpace (null: the base's space).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The deepest object under a point of this object's space that takes touches, or null. Invisible and
    // untouchable objects are skipped; transparent ones are not.
    virtual DisplayObject* hitTest(const Point& local);

    // Takes the object off its parent; does nothing without one.
    void removeFromParent(bool dispose = false);

    // Frees what the object holds and drops its listeners. Safe to call more than once.
    virtual void dispose();
    bool isDisposed() const { return m_disposed; }

    const std::shared_ptr<FragmentFilter>& filter() const { return m_filter; }
    void setFilter(std::shared_ptr<FragmentFilter> filter);

    // Keeps the objects of a bubbling chain alive while listeners run, since one may remove or drop them.
    bool dispatchEvent(Event& event) override;
    using EventDispatcher::dispatchEvent;

    // Draws the object's own content in its own space (the context holds the transform). Containers draw children.
    virtual void render(RenderContext& context) const;
    // True for objects whose drawing is worth keeping between frames: containers, and anything filtered.
    virtual bool keepsDrawing() const { return m_filter != nullptr; }

protected:
    EventDispatcher* bubbleParent() const override;
    void listenerAdded(const std::string& type) override;
    // The bounds of the object's own content in its own space.
    virtual Rectangle localBounds() const { return {}; }
    void markAsStage() { m_isStage = true; }
    // Whatever the object draws changed: a display change, and the object and its ancestors draw anew next time
    // (DisplayChanges::mark where the change may reach beyond one branch).
    void changed();
    // Sets the scale along one axis so that the size in the parent's space becomes `size`.
    void scaleToSize(bool horizontal, double size);

private:
    friend class Container;
    friend class RenderContext;

    // Marks the transform for recomputing and the display as changed.
    void transformed() {
        m_matrixDirty = true;
        changed();
    }

    std::string m_name;
    double m_x = 0, m_y = 0, m_pivotX = 0, m_pivotY = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0, m_alpha = 1;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_disposed = false;
    bool m_isStage = false;
    Container* m_parent = nullptr;
    std::shared_ptr<FragmentFilter> m_filter;
    mutable Matrix m_matrix;
    mutable bool m_matrixDirty = true;
    // Set by a change of the object or below it; cleared when it is drawn.
    mutable bool m_drawingStale = true;
    // What the object drew last, with what it was drawn under (RenderContext).
    mutable std::unique_ptr<RenderCache> m_drawing;
};

} // namespace zarrow::platform
