/*
 * Turns a map layout into two lists, level buttons and gates, each entry holding a number and a
 * whole-number position. Bytes are first parsed into an object tree, which then takes the same
 * path as a ready-made layout: find the clip list, sort clips by name, convert coordinates. Clips
 * matching neither name pattern are passed over, but a malformed match throws, so no partial
 * result is returned.
 */
#include "ui/Map/WorldmapEntries.h"

#include "ui/Map/MapContentError.h"
#include "uiparser/LayoutDescriptor.h"

#include <cmath>
#include <limits>

namespace zarrow {

namespace {

// Positions beyond this lie far off any map picture; they are faults, not places.
constexpr double MAX_POSITION = 1 << 20;

// The fraction is cut toward zero, so 12.9 gives 12 and -3.7 gives -3.
int32_t position(const platform::ObjectValue& entry, const char* field, const std::string& where) {
    auto it = entry.find(field);
    if (it == entry.end() || !it->is_number()) throw MapContentError(where + " has no number " + field);
    const double v = it->get<double>();
    // NaN compares false with the limit, so it needs its own test; the limit also keeps the cast
    // below within int32_t.
    if (!std::isfinite(v) || std::fabs(v) > MAX_POSITION) throw MapContentError(where + " has " + field + " out of range");
    return static_cast<int32_t>(v);
}

} // namespace

WorldmapEntries WorldmapEntries::read(const platform::ObjectValue& layout, const std::string& source) {
    WorldmapEntries out;
    const platform::ObjectValue* clips = nullptr;
    if (layout.is_object()) {
        if (auto pos = layout.find("pos"); pos != layout.end() && pos->is_object()) {
            if (auto c = pos->find("clips"); c != pos->end()) clips = &*c;
        }
    }
    if (!clips || !clips->is_array()) throw MapContentError(source + ": no clip list pos.clips");
    size_t index = 0;
    for (const auto& entry : *clips) {
        // The index advances before anything is skipped, so messages give the clip's zero-based
        // place in the source list.
        const std::string where = source + ": clip " + std::to_string(index++);
        if (!entry.is_object()) throw MapContentError(where + " is not a clip");
        auto nameIt = entry.find("name");
        if (nameIt == entry.end() || !nameIt->is_string()) continue;
        const std::string name = nameIt->get<std::string>();
        if (const auto at = name.find("levelBtn_"); at != std::string::npos) {
            // The number starts right after the first underscore of the name.
            const size_t start = name.find('_') + 1;
            size_t end = start;
            while (end < name.size() && end - start < 9 && name[end] >= '0' && name[end] <= '9') ++end;
            if (end == start) throw MapContentError(where + " \"" + name + "\" has no level number");
            const int32_t number = std::stoi(name.substr(start, end - start));
            if (number < 1) throw MapContentError(where + " \"" + name + "\" has no level number");
            out.m_levels.push_back({number, position(entry, "x", where), position(entry, "y", where)});
        } else if (name.find("unlockGate") != std::string::npos) {
            // Only the final character counts: "unlockGate3" yields gate 3.
            const char last = name.back();
            if (last < '0' || last > '9') throw MapContentError(where + " \"" + name + "\" does not end in a gate digit");
            out.m_gates.push_back({last - '0', position(entry, "x", where), position(entry, "y", where)});
        }
    }
    return out;
}

WorldmapEntries WorldmapEntries::readBytes(std::span<const uint8_t> bytes, const std::string& source) {
    platform::ObjectValue layout;
    try {
        layout = LayoutDescriptor::read(bytes, source);
    } catch (const std::exception& e) {
        // Parser failures become MapContentError, the type read() itself throws, with the message
        // kept.
        throw MapContentError(e.what());
    }
    return read(layout, source);
}

} // namespace zarrow
