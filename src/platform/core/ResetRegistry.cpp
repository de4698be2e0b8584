/*
 * Collects reset functions in one process-wide list and runs them sorted by phase, gathering
 * failures into a single exception at the end.
 */
#include "platform/core/ResetRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zarrow::platform {

namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
    int phase;
    size_t order;
};

// The list is made on first call, so add() works from a static initialiser of another source file,
// whichever is initialised first.
std::vector<Entry>& entries() {
    static std::vector<Entry> s_entries;
    return s_entries;
}

} // namespace

bool ResetRegistry::add(std::string name, std::function<void()> reset, int phase) {
    auto& list = entries();
    list.push_back(Entry{std::move(name), std::move(reset), phase, list.size()});
    return true;
}

void ResetRegistry::resetAll() {
    std::vector<const Entry*> ordered;
    ordered.reserve(entries().size());
    for (const auto& entry : entries()) ordered.push_back(&entry);
    // Sorts pointers and leaves the list itself in registration order; stability keeps that order
    // within a phase.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Entry* a, const Entry* b) { return a->phase < b->phase; });
    std::string failed;
    for (const Entry* entry : ordered) {
        try {
            entry->reset();
        } catch (const std::exception& e) {
            failed += (failed.empty() ? "" : "; ") + entry->name + ": " + e.what();
        }
    }
    if (!failed.empty()) throw std::logic_error("reset failed: " + failed);
}

size_t ResetRegistry::size() { return entries().size(); }

} // namespace zarrow::platform
