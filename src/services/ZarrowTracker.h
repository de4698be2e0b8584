#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // The analytics events of a new player and of its device.
    virtual void onNewPlayer(const std::optional<std::string>& gender) {
        m_reports.push_back("newPlayer " + gender.value_or("-"));
    }
    virtual void onClientDevice() { m_reports.push_back("clientDevice"); }
    // A visit of the minigame host: the stars it asked for and the boosters it gave.
    virtual void onOmbrastCompleted(int32_t starsRequired, int32_t boostsGained) {
        m_reports.push_back("ombrastCompleted " + std::to_string(starsRequired) + " " + std::to_string(boostsGained));
    }

    // A level started from its pregame, by the level's index.
    virtual void onMissionStarted(int32_t levelIndex) { m_reports.push_back("missionStarted " + std::to_string(levelIndex)); }
    // Life and key requests sent to that many friends.
    virtual void onLifeRequested(int32_t friends) { m_reports.push_back("lifeRequested " + std::to_string(friends)); }
    virtual void onKeysRequested(int32_t friends) { m_reports.push_back("keysRequested " + std::to_string(friends)); }

    bool initialized() const { return m_initialized; }
    int gameStarts() const { return m_gameStarts; }
    // What was reported, oldest first, as "event arguments".
    const std::vector<std::string>& reports() const { return m_reports; }

private:
    std::vector<std::string> m_reports;
    bool m_initialized = false;
    int m_gameStarts = 0;
};

} // namespace zarrow
