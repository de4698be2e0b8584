#pragma once

#include "platform/object/XmlElement.h"

namespace zarrow {

// A tutorial's camera-dragging switch; it lasts until another tutorial's switch changes it.
class TutorialDraggingHelper {
public:
    static void setDragging(const platform::XmlElement& tutorial);
};

} // namespace zarrow
