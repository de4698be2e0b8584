#pragma once

#include <cstdint>
#include <functional>

namespace zarrow {

// The level's treasure chests. Until the account is reachable from here the level has no opened chests, and init
// answers at once.
class ChestsManager {
public:
    virtual ~ChestsManager() = default;
    // Fetches the level's opened chests, then calls done.
    virtual void init(int32_t level, std::function<void()> done);
    int32_t level() const { return m_level; }

private:
    int32_t m_level = -1;
};

} // namespace zarrow
