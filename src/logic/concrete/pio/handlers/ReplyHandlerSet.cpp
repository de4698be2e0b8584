/*
 * Both lookups are built on forEach, so a handler left out of that list is not found, and the
 * returned pointers last only as long as the set.
 */
#include "logic/concrete/pio/handlers/ReplyHandlerSet.h"

namespace zarrow {

std::vector<ReplyHandler*> ReplyHandlerSet::all() {
    std::vector<ReplyHandler*> handlers;
    forEach([&](ReplyHandler& handler) { handlers.push_back(&handler); });
    return handlers;
}

ReplyHandler* ReplyHandlerSet::find(const std::string& replyType) {
    for (ReplyHandler* handler : all())
        if (handler->replyType() == replyType) return handler;
    return nullptr;
}

} // namespace zarrow
