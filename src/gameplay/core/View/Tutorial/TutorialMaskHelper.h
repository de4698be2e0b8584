#pragma once

#include "platform/object/XmlElement.h"

namespace zarrow {

// A tutorial's input mask: while it shows, board input counts only on its allowed cells.
class TutorialMaskHelper {
public:
    // The first mask's cells; an absent or empty mask leaves the input as it was.
    static void setMask(const platform::XmlElement& tutorial);
    static void clearMask();
};

} // namespace zarrow
