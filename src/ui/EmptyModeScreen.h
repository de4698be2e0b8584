#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

// What a mode shows until its screens exist: a full-stage background of the mode's colour.
class EmptyModeScreen {
public:
    // Adds the background to the holder given (none: the central object's UI holder) and returns it.
    static std::shared_ptr<platform::Container> make(uint32_t color, platform::Container* holder = nullptr);
    static void dispose(std::shared_ptr<platform::Container>& screen);
};

} // namespace zarrow
