#include "uiparser/FrameEvent.h"

#include <vector>

namespace zarrow {

namespace {
// Only ever holds events given back, one or two in practice; the cap keeps a misuse from growing it without end.
constexpr size_t kMaxPooled = 16;
std::vector<std::unique_ptr<FrameEvent>>& pool() {
    static std::vector<std::unique_ptr<FrameEvent>> events;
    return events;
}
} // namespace

std::unique_ptr<FrameEvent> FrameEvent::fromPool(const std::string& type) {
    auto& p = pool();
    if (p.empty()) return std::make_unique<FrameEvent>(type);
    auto event = std::move(p.back());
    p.pop_back();
    *event = FrameEvent(type);
    return event;
}

void FrameEvent::toPool(std::unique_ptr<FrameEvent> event) {
    if (event && pool().size() < kMaxPooled) pool().push_back(std::move(event));
}

size_t FrameEvent::poolSize() { return pool().size(); }

} // namespace zarrow
