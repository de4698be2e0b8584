#pragma once

#include "platform/device/LoaderQueue.h"

#include <any>
#include <memory>
#include <string>

namespace zarrow {

// A loader event whose target is ready at once: handlers read the picture from target().rawContent.
class FacebookImageLoaderEvent : public platform::LoaderQueueEvent {
public:
    struct Target {
        std::shared_ptr<platform::Bitmap> rawContent;
    };

    FacebookImageLoaderEvent(std::string type, Target target, std::string text = {}, std::any data = {})
        : LoaderQueueEvent(std::move(type), {}, std::move(text)), m_target(std::move(target)) {
        setData(std::move(data));
    }

    // Hides the dispatcher target of the base: this event is about a record, not a dispatcher.
    const Target& target() const { return m_target; }
    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<FacebookImageLoaderEvent>(*this);
    }

private:
    Target m_target;
};

} // namespace zarrow
