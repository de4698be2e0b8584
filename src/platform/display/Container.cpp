/*
 * Keeps an ordered list of shared children and a raw parent pointer in each child, and keeps the
 * two in step. Adding and removing send events whose listeners may change the tree, so the code
 * holds shared pointers and checks its state again after such calls. Broadcasts run in two stages:
 * collect gathers the listeners of the subtree, then deliver calls them. Drawing walks the list
 * forwards and hit testing walks it backwards, so the object drawn last is hit first.
 */
#include "platform/display/Container.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace zarrow::platform {

Container::~Container() {
    for (const auto& child : m_children) {
        // A child may by now belong to another container, whose link must stay.
        if (child->m_parent == this) child->m_parent = nullptr;
    }
}

std::shared_ptr<DisplayObject> Container::addChild(std::shared_ptr<DisplayObject> child) {
    int32_t n = numChildren();
    // A child already here does not add to the count, so its top position is one lower: with 3
    // children it moves to index 2.
    if (child && child->parent() == this) --n;
    return addChildAt(std::move(child), n);
}

std::shared_ptr<DisplayObject> Container::addChildAt(std::shared_ptr<DisplayObject> child, int32_t index) {
    if (!child) throw std::invalid_argument("addChild of a null object");
    // Walks up from this container to the root; meeting the child on the way means the add would
    // close a loop in the tree.
    for (const DisplayObject* o = this; o; o = o->parent()) {
        if (o == child.get()) throw std::logic_error("an object cannot be added to itself or to one of its children");
    }
    if (child->parent() == this) {
        if (index < 0 || index > numChildren()) throw std::out_of_range("child index out of range");
        // Index numChildren() is accepted here too and means the last place. A move within the
        // same parent sends no events.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index changes nothing.
    if (index < 0 || index > numChildren()) throw std::out_of_range("child index out of range");
    child->removeFromParent();
    index = std::min(index, numChildren()); // a listener of the removal may have changed this container
    m_children.insert(m_children.begin() + index, child);
    child->m_parent = this;
    changed();
    child->dispatchEventWith(DisplayEvent::ADDED, true);
    // A listener of ADDED may have taken the child away again, in which case it is not told that
    // it reached the stage.
    if (stage() && child->parent() == this) {
        if (Container* c = child->asContainer()) {
            c->broadcastEventWith(DisplayEvent::ADDED_TO_STAGE);
        } else {
            child->dispatchEventWith(DisplayEvent::ADDED_TO_STAGE);
        }
    }
    return child;
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child, bool dispose) {
    int32_t i = getChildIndex(child);
    return i < 0 ? nullptr : removeChildAt(i, dispose);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int32_t index, bool dispose) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    // This copy keeps the child alive through the listeners and the erase, even if the list held
    // the last reference.
    std::shared_ptr<DisplayObject> child = m_children[index];
    // The events go out while the child is still linked, so REMOVED can bubble through this
    // container and its ancestors.
    child->dispatchEventWith(DisplayEvent::REMOVED, true);
    if (stage()) {
        if (Container* c = child->asContainer()) {
            c->broadcastEventWith(DisplayEvent::REMOVED_FROM_STAGE);
        } else {
            child->dispatchEventWith(DisplayEvent::REMOVED_FROM_STAGE);
        }
    }
    // Listeners may have moved it; take it off only if it is still here.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        changed();
    }
    if (dispose) child->dispose();
    return child;
}

void Container::removeChildren(int32_t begin, int32_t end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Removing at begin shifts the rest down, so the same index is used each time: 1 to 3 removes
    // index 1 three times. The second test stops the loop if listeners have shortened the list.
    for (int32_t i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

std::shared_ptr<DisplayObject> Container::getChildAt(int32_t index) const {
    int32_t n = numChildren();
    // With 4 children, -1 becomes 3, while -5 becomes -1 and gives null.
    if (index < 0) index += n;
    return index >= 0 && index < n ? m_children[index] : nullptr;
}

std::shared_ptr<DisplayObject> Container::getChildByName(std::string_view name) const {
    for (const auto& c : m_children) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

int32_t Container::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child) return static_cast<int32_t>(i);
    }
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int32_t index) {
    int32_t old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("setChildIndex of an object that is not a child");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("child index out of range");
    if (old == index) return;
    // The index is the final position: moving a from 0 to 2 in a b c d erases it to leave b c d,
    // then inserts it to give b c a d. The held reference keeps the object alive in between.
    auto held = m_children[old];
    m_children.erase(m_children.begin() + old);
    m_children.insert(m_children.begin() + index, std::move(held));
    changed();
}

void Container::swapChildren(DisplayObject* a, DisplayObject* b) {
    int32_t i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0) throw std::invalid_argument("swapChildren of an object that is not a child");
    swapChildrenAt(i, j);
}

void Container::swapChildrenAt(int32_t a, int32_t b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) throw std::out_of_range("child index out of range");
    if (a == b) return;
    std::swap(m_children[a], m_children[b]);
    changed();
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void Container::collect(const std::string& type, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (hasEventListener(type)) {
        // The lock yields null when no shared_ptr owns this container; deliver covers that case.
        // Adding itself before its children puts a container ahead of its subtree.
        if (auto self = weak_from_this().lock()) out.push_back(std::move(self));
    }
    for (const auto& c : m_children) {
        if (Container* sub = c->asContainer()) {
            sub->collect(type, out);
        } else if (c->hasEventListener(type)) {
            out.push_back(c);
        }
    }
}

size_t Container::broadcastEvent(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> receivers;
    collect(event.type(), receivers);
    return deliver(event, receivers);
}

size_t Container::deliver(Event& event, const std::vector<std::shared_ptr<DisplayObject>>& receivers) {
    size_t heard = 0;
    // collect puts this container first if it lists it at all, so checking the front is enough to
    // avoid sending the event twice.
    bool selfListed = !receivers.empty() && receivers.front().get() == this;
    // An object not held by a shared_ptr (a stage on the stack) still hears its own broadcast.
    if (!selfListed && hasEventListener(event.type())) {
        dispatchEvent(event);
        ++heard;
    }
    for (const auto& r : receivers) {
        // An earlier receiver may have removed this one's listeners since the list was made.
        if (r->hasEventListener(event.type())) {
            r->dispatchEvent(event);
            ++heard;
        }
    }
    return heard;
}

void Container::broadcastEventWith(const std::string& type) {
    Event event(type);
    broadcastEvent(event);
}

Rectangle Container::getBounds(const DisplayObject* targetSpace) const {
    if (m_children.empty()) {
        // An empty container still has a place: a rectangle of no size at its origin, in the
        // target space.
        Point p = getTransformationMatrix(targetSpace).transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    Rectangle r;
    // Without the flag the default rectangle would join the union and stretch it towards its own
    // position.
    bool first = true;
    for (const auto& c : m_children) {
        Rectangle b = c->getBounds(targetSpace);
        if (first) {
            r = b;
            first = false;
        } else {
            // The new left and top are taken before r is replaced. Joining (10, 10, 20, 20) with
            // (25, 5, 10, 10) gives (10, 5, 25, 25).
            double l = std::min(r.x, b.x), t = std::min(r.y, b.y);
            r = Rectangle(l, t, std::max(r.right(), b.right()) - l, std::max(r.bottom(), b.bottom()) - t);
        }
    }
    return r;
}

DisplayObject* Container::hitTest(const Point& local) {
    if (!visible() || !touchable() || isDisposed()) return nullptr;
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        DisplayObject& c = **it;
        if (!c.visible() || !c.touchable()) continue;
        Matrix inverse = c.transformationMatrix();
        // A matrix without an inverse, such as one with zero scale, cannot map the point into the
        // child, so the child is skipped.
        if (!inverse.invert()) continue;
        if (DisplayObject* hit = c.hitTest(inverse.transform(local))) return hit;
    }
    // The container itself is not a target; a point that misses the children gives null.
    return nullptr;
}

void Container::dispose() {
    if (isDisposed()) return;
    // The list is emptied first, so code run by a child's dispose finds no children here and
    // cannot disturb the loop. This path sends no REMOVED events itself.
    auto children = std::move(m_children);
    m_children.clear();
    if (!children.empty()) changed();
    for (auto& c : children) {
        c->m_parent = nullptr;
        c->dispose();
    }
    DisplayObject::dispose();
}

void Container::render(RenderContext& context) const {
    for (const auto& c : m_children) context.renderObject(*c);
}

} // namespace zarrow::platform
