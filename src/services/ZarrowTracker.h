#pragma once

#include <memory>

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

    bool initialized() const { return m_initialized; }
    int gameStarts() const { return m_gameStarts; }

private:
    bool m_initialized = false;
    int m_gameStarts = 0;
};

} // namespace zarrow
