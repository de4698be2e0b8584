/*
 * Keeps one process-wide set of raw pointers to objects that may listen for ENTER_FRAME, and turns
 * it into an ordered list for a stage. The set owns nothing, and on() dereferences its entries, so
 * an object must be removed before it dies. Stale entries are weeded out during on().
 */
#include "platform/display/FrameListeners.h"

#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace zarrow::platform {

namespace {
// Never destroyed: display objects held by other statics leave it during the program's exit.
std::unordered_set<const DisplayObject*>& members() {
    static auto* set = new std::unordered_set<const DisplayObject*>();
    return *set;
}
} // namespace

void FrameListeners::add(const DisplayObject* object) { members().insert(object); }

void FrameListeners::remove(const DisplayObject* object) {
    auto& set = members();
    if (!set.empty()) set.erase(object);
}

std::vector<std::shared_ptr<DisplayObject>> FrameListeners::on(const Stage& stage) {
    std::vector<std::pair<std::vector<int32_t>, std::shared_ptr<DisplayObject>>> found;
    auto& set = members();
    for (auto it = set.begin(); it != set.end();) {
        const DisplayObject* object = *it;
        if (!object->hasEventListener(DisplayEvent::ENTER_FRAME)) {
            // An object that stopped listening leaves here; one that listens off this stage stays
            // in the set for later calls.
            it = set.erase(it);
            continue;
        }
        ++it;
        if (object == &stage || object->stage() != &stage) continue;
        // Holding a shared pointer keeps the object alive for the caller; one no shared pointer
        // owns is passed over.
        auto held = std::const_pointer_cast<DisplayObject>(object->weak_from_this().lock());
        if (!held) continue;
        std::vector<int32_t> path;
        // Child indices are gathered from the object up to the root, then reversed to read from
        // the root down.
        for (const DisplayObject* o = object; o->parent(); o = o->parent()) path.push_back(o->parent()->getChildIndex(o));
        std::reverse(path.begin(), path.end());
        found.emplace_back(std::move(path), std::move(held));
    }
    // Paths compare lexicographically, a prefix first: {0} comes before {0, 2}, and that before
    // {1}, which puts parents ahead of their children.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<DisplayObject>> out;
    out.reserve(found.size());
    for (auto& entry : found) out.push_back(std::move(entry.second));
    return out;
}

} // namespace zarrow::platform
