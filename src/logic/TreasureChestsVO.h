#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace zarrow {

// Which chests of one level are already open.
class TreasureChestsVO {
public:
    // `level` carries the chest number.
    struct Entry {
        int32_t level = 0;
        bool opened = false;
    };

    void init(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) m_opened[entry.level] = entry.opened;
    }
    // False for a chest no entry names.
    bool isChestOpened(int32_t chest) const {
        const auto it = m_opened.find(chest);
        return it != m_opened.end() && it->second;
    }

private:
    std::map<int32_t, bool> m_opened;
};

} // namespace zarrow
