#include "ui/EmptyModeScreen.h"

#include "Zarrow.h"
#include "loading/Loader.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Quad.h"

namespace zarrow {

std::shared_ptr<platform::LoaderQueue> EmptyModeScreen::show(Loader& loader, const std::string& queueName,
                                                             uint32_t color,
                                                             std::shared_ptr<platform::Container>& screen,
                                                             const bool& disposed) {
    auto queue = platform::LoaderQueue::make(queueName);
    Loader* l = &loader;
    loader.load(
        queue,
        [l, color, &screen, &disposed] {
            if (disposed) return;
            screen = std::make_shared<platform::Container>();
            screen->addChild(std::make_shared<platform::Quad>(1136, 640, color));
            if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(screen);
            l->forceProgress(1);
            l->hideScreen();
        },
        false);
    return queue;
}

void EmptyModeScreen::dispose(std::shared_ptr<platform::Container>& screen,
                              std::shared_ptr<platform::LoaderQueue>& queue) {
    if (screen) {
        if (auto* parent = screen->parent()) parent->removeChild(screen.get());
        screen->dispose();
        screen.reset();
    }
    if (queue) {
        queue->dispose();
        queue.reset();
    }
}

} // namespace zarrow
