#pragma once

#include "foundation/LinkedList.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/ModelEventListener.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class ModelEvent;

// The model's own event hub. Listeners of a type run in the order they were added; a listener added during a firing
// is called in that firing, one removed before its turn is not, and one that answers true is removed. A switched-off
// type drops its events; switching is a flag, not a count.
class ModelEventHub {
public:
    ModelEventHub();
    ~ModelEventHub();
    ModelEventHub(const ModelEventHub&) = delete;
    ModelEventHub& operator=(const ModelEventHub&) = delete;

    // The running level's hub.
    static ModelEventHub& current();

    void addSingleCallEventListener(const std::string& type, const ModelEventListener& listener);
    // Removes the first entry of that listener.
    void removeSingleCallEventListener(const std::string& type, const ModelEventListener& listener);
    void fireEvent(const ModelEvent& event, ModelCommandList& commands);
    void turnOffEventFiring(const std::string& type);
    void turnOnEventFiring(const std::string& type);
    bool isEventBlocked(const std::string& type) const;

    // Listeners of the type still registered.
    int32_t listenerCount(const std::string& type) const;

private:
    struct Entry {
        ModelEventListener listener;
        bool removed = false;
    };
    struct Channel {
        std::string type;
        bool blocked = false;
        int32_t firing = 0;
        bool hasRemoved = false;
        LinkedList<Entry> listeners;
    };

    Channel& channel(const std::string& type);
    const Channel* findChannel(const std::string& type) const;
    // Drops the entries marked removed, once no firing walks the list.
    static void sweep(Channel& channel);

    std::vector<std::unique_ptr<Channel>> m_channels;
};

} // namespace zarrow
