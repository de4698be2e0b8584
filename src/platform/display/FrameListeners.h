#pragma once

#include <memory>
#include <vector>

namespace zarrow::platform {

class DisplayObject;
class Stage;

// The display objects that have listened for ENTER_FRAME, so that a frame reaches them without a walk of the whole
// tree. An object joins when it adds such a listener and leaves when it is destroyed or found listening no more.
// The set mirrors live objects only, so it holds nothing a reset would have to undo.
class FrameListeners {
public:
    static void add(const DisplayObject* object);
    static void remove(const DisplayObject* object);
    // The objects on the stage (not the stage itself) that listen, in the order of a walk of its tree: parents
    // before their children, children in their order.
    static std::vector<std::shared_ptr<DisplayObject>> on(const Stage& stage);
};

} // namespace zarrow::platform
