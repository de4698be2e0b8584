/*
 * Delivers string-typed events to listeners kept in one channel per type, each a linked list in
 * order of addition. A channel is made the first time its type is listened to, fired or switched,
 * and stays for the hub's life. Firings can nest, since a listener may call back into the hub, so
 * a removal during a firing marks the entry, and the last fireEvent of that type to finish unlinks
 * the marked ones.
 */
#include "gameplay/core/Model/ModelEventHub.h"

#include "gameplay/core/Model/ModelEvent.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

ModelEventHub::ModelEventHub() = default;
ModelEventHub::~ModelEventHub() = default;

ModelEventHub& ModelEventHub::current() { return ModelManager::current().eventHub(); }

// Channels are held by pointer so that a Channel& stays valid while m_channels grows; fireEvent
// keeps one across listener calls that may register new types.
ModelEventHub::Channel& ModelEventHub::channel(const std::string& type) {
    for (auto& c : m_channels)
        if (c->type == type) return *c;
    auto& c = m_channels.emplace_back(std::make_unique<Channel>());
    c->type = type;
    return *c;
}

const ModelEventHub::Channel* ModelEventHub::findChannel(const std::string& type) const {
    for (const auto& c : m_channels)
        if (c->type == type) return c.get();
    return nullptr;
}

void ModelEventHub::addSingleCallEventListener(const std::string& type, const ModelEventListener& listener) {
    channel(type).listeners.addDataLast(Entry{listener, false});
}

// A listener added twice needs two calls. Marked entries are skipped, so a second call during the
// same firing reaches the second entry.
void ModelEventHub::removeSingleCallEventListener(const std::string& type, const ModelEventListener& listener) {
    for (auto& c : m_channels) {
        if (c->type != type) continue;
        for (auto* node = c->listeners.first(); node; node = node->next()) {
            Entry& entry = node->data();
            if (entry.removed || !(entry.listener == listener)) continue;
            if (c->firing) {
                // The walk may stand on this node: unlink it once the walk is over.
                entry.removed = true;
                c->hasRemoved = true;
            } else {
                c->listeners.remove(node);
            }
            return;
        }
        return;
    }
}

void ModelEventHub::fireEvent(const ModelEvent& event, ModelCommandList& commands) {
    Channel& c = channel(event.type());
    // Read once, before the walk: a listener that switches its own type off does not stop the
    // firing in progress.
    if (c.blocked) return;
    ++c.firing;
    // Entries stay linked while any firing walks the list, so node->next() is always valid here; listeners added
    // meanwhile are appended and reached by this walk.
    for (auto* node = c.listeners.first(); node; node = node->next()) {
        if (node->data().removed) continue;
        // A copy, so the function survives its own removal.
        ModelEventListener listener = node->data().listener;
        if (listener(event, commands) && !node->data().removed) {
            node->data().removed = true;
            c.hasRemoved = true;
        }
    }
    // When a listener fires the same type again, the count goes 1, 2, 1, 0. The inner call must
    // not sweep, as the outer walk still stands on a node.
    if (--c.firing == 0 && c.hasRemoved) sweep(c);
}

void ModelEventHub::sweep(Channel& c) {
    for (auto* node = c.listeners.first(); node;) {
        auto* next = node->next();
        if (node->data().removed) c.listeners.remove(node);
        node = next;
    }
    c.hasRemoved = false;
}

void ModelEventHub::turnOffEventFiring(const std::string& type) { channel(type).blocked = true; }

void ModelEventHub::turnOnEventFiring(const std::string& type) { channel(type).blocked = false; }

bool ModelEventHub::isEventBlocked(const std::string& type) const {
    const Channel* c = findChannel(type);
    return c && c->blocked;
}

int32_t ModelEventHub::listenerCount(const std::string& type) const {
    const Channel* c = findChannel(type);
    if (!c) return 0;
    int32_t n = 0;
    for (auto* node = c->listeners.first(); node; node = node->next())
        if (!node->data().removed) ++n;
    return n;
}

} // namespace zarrow
