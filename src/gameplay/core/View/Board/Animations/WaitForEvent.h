#pragma once

#include "gameplay/core/View/Board/EventHub.h"

#include <cstdint>
#include <memory>

namespace zarrow {

// Listens on the running level's hub for the first event of the type whose piece id is `pieceId` and sets the flag.
// The listener holds the flag weakly: a wait that went away leaves the hub at the next event of that type.
template <typename Event>
void listenForPiece(const std::string& type, int32_t pieceId, const std::shared_ptr<bool>& done) {
    EventHub* hub = EventHub::current();
    if (!hub) return;
    hub->addSingleCallEventListener(type, [pieceId, flag = std::weak_ptr<bool>(done)](const ViewEvent& e) {
        auto d = flag.lock();
        if (!d) return true;
        if (static_cast<const Event&>(e).pieceID() != pieceId) return false;
        *d = true;
        return true;
    });
}

} // namespace zarrow
