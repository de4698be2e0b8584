#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

// Where the game reports its events. Until an analytics and attribution service is wired in, the reports go
// nowhere.
class ZarrowTracker {
public:
    virtual ~ZarrowTracker() = default;

    static ZarrowTracker& instance();
    static std::unique_ptr<ZarrowTracker> install(std::unique_ptr<ZarrowTracker> tracker);

    virtual void init() { m_initialized = true; }
    virtual void onGameStarted() { ++m_gameStarts; }
    // The in-level events; silent until an analytics service is wired in.
    virtual void onBoostSelected(const std::string& boosterKey) {}
    virtual void onMissionAbandoned(int32_t level, int32_t timeRemaining, int32_t movesRemaining, bool boostSelected,
                                    int32_t starsAwarded, int32_t score, int32_t moves) {}
    virtual void onMissionCompleted(int32_t level, int32_t timeRemaining, int32_t movesRemaining, bool boostSelected,
                                    int32_t starsAwarded, int32_t score, int32_t moves) {}
    virtual void onMissionFailed(int32_t level, int32_t timeRemaining, int32_t movesRemaining, bool boostSelected,
                                 int32_t starsAwarded, int32_t score, int32_t moves) {}

    bool initialized() const { return m_initialized; }
    int gameStarts() const { return m_gameStarts; }

private:
    bool m_initialized = false;
    int m_gameStarts = 0;
};

} // namespace zarrow
