#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// A reply without fields that the server also sends on its own. The answer to a pending request goes to its
// callback alone. One that answers no pending callback, with listeners, shows the in-screen loading indicator and
// then runs every listener in list order; hiding the indicator is the listeners' follow-up. The same listener may
// stand in the list twice.
class ListenedReplyHandler : public PendingReplyHandler<> {
public:
    using Listener = std::shared_ptr<const std::function<void()>>;
    using PendingReplyHandler::PendingReplyHandler;

    void addSecondaryHandler(Listener listener) { m_secondaryHandlers.push_back(std::move(listener)); }
    // Removes the first entry of the listener; none, nothing.
    void removeSecondaryHandler(const Listener& listener);
    const std::vector<Listener>& secondaryHandlers() const { return m_secondaryHandlers; }

protected:
    void deliver(const platform::GameMessage&) override { answer(); }
    void unasked(const platform::GameMessage& message) override;

private:
    std::vector<Listener> m_secondaryHandlers;
};

// "updateItemAck": the answer to "updateItem" and "forceItem", and the server's news of an item granted elsewhere.
class UpdateItemsHandler : public ListenedReplyHandler {
public:
    UpdateItemsHandler() : ListenedReplyHandler("updateItemAck") {}
};

// "levelPassedAck", which the server may also send on its own.
class LevelPassedHandler : public ListenedReplyHandler {
public:
    LevelPassedHandler() : ListenedReplyHandler("levelPassedAck") {}
    // "levelPassed": book, level, stars, score, the count of statistics and each statistic.
    static platform::GameMessage createMessage(const std::string& book, int32_t level, int32_t stars, int32_t score,
                                               const std::vector<double>& levelData);
};

} // namespace zarrow
