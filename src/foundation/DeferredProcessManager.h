#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

namespace zarrow {

// The frame clock's one-shot timers: each entry is called once, at the first update after which the capped frame
// steps have used its delay up (the delay must go strictly below zero). Entries have no handle: they leave only by
// running or when Time::purge() drops the whole manager.
//
// An entry carries up to two values. An empty std::any (or one holding nullptr) is "unset"; anything else is set,
// 0, false and "" included. The function gets no values when the first is unset (even if the second is set), the
// first alone when only the second is unset, else both.
class DeferredProcessManager {
public:
    using Params = std::vector<std::any>;
    using Process = std::function<void(const Params& params)>;

    static bool isSet(const std::any& value);
    // The values a call passes on: none, the first, or both, by the unset rule above.
    static Params callParams(const std::any& first, const std::any& second);

    void addProcess(double delay, std::function<void()> process);
    void addProcess(double delay, Process process, std::any first = {}, std::any second = {});

    // Steps every entry that was in the list when the update began by `step` seconds and runs the due ones in list
    // order. Entries added meanwhile start counting at the next update. Called only by Time::update().
    void update(double step);

    int32_t size() const { return static_cast<int32_t>(m_entries.size()); }

private:
    struct Entry {
        Process process;
        std::any first;
        std::any second;
        double delay;
        bool due = false;
    };
    void sweep();

    std::vector<Entry> m_entries;
    bool m_updating = false;
};

} // namespace zarrow
