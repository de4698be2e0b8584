#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zarrow {

// The level and gate entries of a book's "Worldmap.sym": `pos.clips` entries named "levelBtn_<n>..." place level
// n, entries named with "unlockGate" place the gate of their last digit; others are ignored. Positions are real
// map pixels, truncated. A malformed entry is a MapContentError naming the file and the entry.
class WorldmapEntries {
public:
    struct Entry {
        int32_t number;
        int32_t x;
        int32_t y;
        bool operator==(const Entry&) const = default;
    };

    static WorldmapEntries read(const platform::ObjectValue& layout, const std::string& source);
    // The file's bytes: the layout descriptor, then its entries.
    static WorldmapEntries readBytes(std::span<const uint8_t> bytes, const std::string& source);

    // In file order.
    const std::vector<Entry>& levels() const { return m_levels; }
    const std::vector<Entry>& gates() const { return m_gates; }

private:
    std::vector<Entry> m_levels;
    std::vector<Entry> m_gates;
};

} // namespace zarrow
