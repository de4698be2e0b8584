/*
 * Counts down a list of one-shot calls and runs those whose time is used up. addProcess appends
 * entries, update steps and runs them in place, and sweep erases the finished ones only after the
 * walk, so the indexes stay valid while processes run.
 */
#include "foundation/DeferredProcessManager.h"

#include <algorithm>
#include <stdexcept>

namespace zarrow {

bool DeferredProcessManager::isSet(const std::any& value) {
    return value.has_value() && value.type() != typeid(std::nullptr_t);
}

DeferredProcessManager::Params DeferredProcessManager::callParams(const std::any& first, const std::any& second) {
    if (!isSet(first)) return {};
    if (!isSet(second)) return {first};
    return {first, second};
}

void DeferredProcessManager::addProcess(double delay, std::function<void()> process) {
    Process wrapped;
    // An empty function stays an empty Process instead of being wrapped, so update can skip the
    // call; the entry still counts down and is removed when due.
    if (process) wrapped = [fn = std::move(process)](const Params&) { fn(); };
    m_entries.push_back(Entry{std::move(wrapped), {}, {}, delay});
}

void DeferredProcessManager::addProcess(double delay, Process process, std::any first, std::any second) {
    m_entries.push_back(Entry{std::move(process), std::move(first), std::move(second), delay});
}

void DeferredProcessManager::update(double step) {
    if (m_updating) throw std::logic_error("DeferredProcessManager::update is not re-entrant");
    m_updating = true;
    // Entries that already ran are removed even when a later call throws, so none runs twice.
    struct Sweep {
        DeferredProcessManager* self;
        ~Sweep() {
            self->sweep();
            self->m_updating = false;
        }
    } sweepOnExit{this};

    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& entry = m_entries[i];
        entry.delay -= step;
        // With a delay of 1.0 and steps of 0.5, the second update leaves exactly 0 and waits; the
        // third reaches -0.5 and runs.
        if (entry.delay >= 0) continue;
        // Set before the call, because afterwards the reference may dangle if the process appended
        // entries.
        entry.due = true;
        if (!entry.process) continue;
        // Move what the call needs out first: the call may append and so move the entries.
        Process process = std::move(entry.process);
        Params params = callParams(entry.first, entry.second);
        process(params);
    }
}

void DeferredProcessManager::sweep() {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.due; }),
                    m_entries.end());
}

} // namespace zarrow
