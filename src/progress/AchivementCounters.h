#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// A level's achievement counters by key, as the checks read them: the running level's counters, or the values a
// player's account keeps for a level played before. A key never set reads as 0.
class AchivementCounters {
public:
    virtual ~AchivementCounters() = default;
    virtual int32_t getData(const std::string& key) const = 0;
};

// The running level's counters, with the result of the level just won.
class RunningLevelCounters : public AchivementCounters {
public:
    // The index of the level just won, -1 before.
    virtual int32_t levelCompleted() const = 0;
    virtual int32_t starsObtained() const = 0;
};

} // namespace zarrow
