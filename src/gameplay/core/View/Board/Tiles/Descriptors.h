#pragma once

#include "platform/object/XmlElement.h"

#include <string>

namespace zarrow {

// The two autotile descriptor documents built into the program: "empty" (the borders raised cells throw onto open
// ones, UpperTile_ textures) and "background" (the frame round the playing area, FrameTile_ textures).
class Descriptors {
public:
    static const char* const EmptyTilesDescriptor;
    static const char* const BackgroundDescriptor;

    // The document parsed anew; any other name throws std::invalid_argument "Unknown tiles descriptor: <name>".
    static platform::XmlDocument getDescriptor(const std::string& name);
};

} // namespace zarrow
