#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "progress/LevelVO.h"

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

class Loader;
class ZarrowLevel;

// Fetches one level's file and hands it to a new level object. A failed load is retried (at most three times)
// while the game is connected; after that, or at once when offline, the loader's connection message leads back to
// the map.
class LevelLoader {
public:
    static constexpr int32_t MAX_RETRIES = 3;

    LevelLoader(int32_t levelIndex, std::shared_ptr<Loader> loader, bool challenge);
    ~LevelLoader();

    void loadAndDisplay(std::function<void()> onDisplayed);
    void initLevel();
    void onError(const std::string& error);
    void dispose();

    int32_t retries() const { return m_retries; }
    ZarrowLevel* level() const { return m_level.get(); }

private:
    // A level that never loads costs no life: the one its start took comes back, once.
    void giveBackLife();
    std::shared_ptr<ZarrowLevel> m_level;
    std::shared_ptr<Loader> m_loader;
    std::function<void()> m_onDisplayed;
    std::shared_ptr<platform::LoaderQueue> m_queue;
    int32_t m_retries = 0;
    bool m_lifeReturned = false;
    bool m_displayed = false;
    std::string m_levelFile;
    std::optional<LevelVO> m_definition;
};

} // namespace zarrow
