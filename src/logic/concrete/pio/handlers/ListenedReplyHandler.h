#pragma once

#include "logic/concrete/pio/handlers/ReplyHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow {

// The listeners of a reply the server also sends on its own. The same listener may stand in the list twice.
class SecondaryHandlers {
public:
    using Listener = std::shared_ptr<const std::function<void()>>;

    void add(Listener listener) { m_listeners.push_back(std::move(listener)); }
    // Removes the first entry of the listener; none, nothing.
    void remove(const Listener& listener);
    const std::vector<Listener>& list() const { return m_listeners; }
    // With listeners, shows the in-screen loading indicator and then runs every listener in list order; hiding the
    // indicator is the listeners' follow-up.
    void run() const;

private:
    std::vector<Listener> m_listeners;
};

// A reply without fields that the server also sends on its own. The answer to a pending request goes to its
// callback alone; one that answers no pending callback goes to the listeners.
template <class R>
class ListenedReplyHandler : public EmptyReplyHandler<R> {
public:
    using Listener = SecondaryHandlers::Listener;

    void addSecondaryHandler(Listener listener) { m_secondaryHandlers.add(std::move(listener)); }
    void removeSecondaryHandler(const Listener& listener) { m_secondaryHandlers.remove(listener); }
    const std::vector<Listener>& secondaryHandlers() const { return m_secondaryHandlers.list(); }

protected:
    void unasked(const platform::GameMessage&) override { m_secondaryHandlers.run(); }

private:
    SecondaryHandlers m_secondaryHandlers;
};

// "updateItemAck": the answer to "updateItem" and "forceItem", and the server's news of an item granted elsewhere.
class UpdateItemsHandler : public ListenedReplyHandler<protocol::UpdateItemAck> {};

// "levelPassedAck", which the server may also send on its own.
class LevelPassedHandler : public ListenedReplyHandler<protocol::LevelPassedAck> {
public:
    // "levelPassed": book, level, stars, score, the count of statistics and each statistic.
    static platform::GameMessage createMessage(const std::string& book, int32_t level, int32_t stars, int32_t score,
                                               const std::vector<double>& levelData) {
        return protocol::write(protocol::LevelPassed{book, level, stars, score, levelData});
    }
};

} // namespace zarrow
