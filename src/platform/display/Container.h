#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zarrow::platform {

// A display object with ordered children, the first drawn lowest. Adding a child that has another parent takes it
// off that parent first; adding a child again to its own parent moves it (to the top for addChild). Children are
// told with ADDED / REMOVED (bubbling) and, when the container is on the stage, every object of the child's subtree
// with ADDED_TO_STAGE / REMOVED_FROM_STAGE.
class Container : public DisplayObject {
public:
    Container() = default;
    // Children that others still hold lose their parent: none points at a container that is gone.
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // index 0 is the bottom; numChildren() appends. Out of range throws std::out_of_range.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int32_t index);
    // Typed conveniences returning the child as given.
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        addChild(child);
        return child;
    }

    // Returns the removed child (null when it is not a child).
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(int32_t index, bool dispose = false);
    // Removes the children [begin, end]; end -1 means the last.
    void removeChildren(int32_t begin = 0, int32_t end = -1, bool dispose = false);

    int32_t numChildren() const { return static_cast<int32_t>(m_children.size()); }
    // Null when out of range; a negative index counts from the top (-1 is the topmost).
    std::shared_ptr<DisplayObject> getChildAt(int32_t index) const;
    // The lowest child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    int32_t getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int32_t index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int32_t a, int32_t b);
    // True for this container and every object below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return m_children; }

    // Sends the event to this container and every object below it that listens for it (not bubbling). The
    // receivers are fixed before the first listener runs. Returns how many objects heard it.
    size_t broadcastEvent(Event& event);
    void broadcastEventWith(const std::string& type);

    // A hint that the subtree changes rarely; it is drawn the same either way (draws of one texture are batched
    // whether flattened or not).
    void flatten() { m_flattened = true; }
    void unflatten() { m_flattened = false; }
    bool isFlattened() const { return m_flattened; }

    Container* asContainer() override { return this; }
    bool keepsDrawing() const override { return true; }
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local) override;
    // Disposes every child, then the container.
    void dispose() override;
    void render(RenderContext& context) const override;

protected:
    // The children's bounds in the container's own space, so width and height measure the content.
    Rectangle localBounds() const override { return getBounds(this); }
    // Dispatches the event to this container, when it listens and is not the first receiver, then to each receiver
    // still listening, in order. Returns how many heard it.
    size_t deliver(Event& event, const std::vector<std::shared_ptr<DisplayObject>>& receivers);

private:
    void collect(const std::string& type, std::vector<std::shared_ptr<DisplayObject>>& out);

    std::vector<std::shared_ptr<DisplayObject>> m_children;
    bool m_flattened = false;
};

} // namespace zarrow::platform
