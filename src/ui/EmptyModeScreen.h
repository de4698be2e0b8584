#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class LoaderQueue;
} // namespace zarrow::platform

namespace zarrow {

class Loader;

// What a mode shows until its screens exist: its queue run under the loader's screen, then a full-stage
// background of the mode's colour in the UI holder and the loading screen hidden.
class EmptyModeScreen {
public:
    static std::shared_ptr<platform::LoaderQueue> show(Loader& loader, const std::string& queueName, uint32_t color,
                                                       std::shared_ptr<platform::Container>& screen,
                                                       const bool& disposed);
    static void dispose(std::shared_ptr<platform::Container>& screen, std::shared_ptr<platform::LoaderQueue>& queue);
};

} // namespace zarrow
