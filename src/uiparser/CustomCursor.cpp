/*
 * Keeps the name of the shown cursor in one process-wide string, which setCurrent writes and
 * current reads.
 */
#include "uiparser/CustomCursor.h"
#include "platform/core/ResetRegistry.h"

namespace zarrow {

namespace {
std::string& currentCursor() {
    static std::string cursor = "auto";
    return cursor;
}
} // namespace

void CustomCursor::setAuto(const std::string& name, bool applyNow) {
    AUTO = name;
    if (applyNow) setCurrent(name);
}

// Returns a reference to the shared string, so a later setCurrent shows through it; copy the name
// to remember it.
const std::string& CustomCursor::current() { return currentCursor(); }

void CustomCursor::setCurrent(const std::string& name) { currentCursor() = name; }

void CustomCursor::reset() {
    AUTO = "auto";
    currentCursor() = "auto";
}

} // namespace zarrow

namespace {
// Each run starts with the system cursor.
const bool resetRegistered = zarrow::platform::ResetRegistry::add("Cursor", [] { zarrow::currentCursor() = "auto"; });
} // namespace
