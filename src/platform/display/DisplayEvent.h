#pragma once

#include <string>

namespace zarrow::platform {

// Event types of the display tree.
struct DisplayEvent {
    // Sent to an object when it gets (loses) a parent; bubbles, so ancestors hear their descendants'.
    static inline const std::string ADDED = "added";
    static inline const std::string REMOVED = "removed";
    // Sent to every object of a subtree that joins (leaves) the stage; does not bubble.
    static inline const std::string ADDED_TO_STAGE = "addedToStage";
    static inline const std::string REMOVED_FROM_STAGE = "removedFromStage";
    // Once per display frame, to the stage and every object on it that listens.
    static inline const std::string ENTER_FRAME = "enterFrame";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string RESIZE = "resize";
    static inline const std::string TOUCH = "touch";
    // The mouse wheel turned over an object (WheelEvent); bubbles.
    static inline const std::string WHEEL = "wheel";
};

} // namespace zarrow::platform
