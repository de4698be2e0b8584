#pragma once

#include "progress/LevelVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zarrow {

class Loader;

// The running level as the central object and the level loader see it: made from its definition, fed the loaded
// level file, stepped while alive, disposed at every teardown (twice is harmless).
class ZarrowLevel {
public:
    virtual ~ZarrowLevel() = default;

    virtual const LevelVO& levelData() const = 0;
    // Alive from the moment the level is built and playable until it ends.
    virtual bool alive() const = 0;
    virtual void update(double step) = 0;
    // Reads the level file, loads the level's assets under the loader's screen and calls onDisplayed once playable.
    virtual void init(const std::vector<uint8_t>& levelFile, Loader& loader, std::function<void()> onDisplayed) = 0;
    virtual void dispose() = 0;

    // Makes the level object of a definition and registers it as the central object's running level. The default
    // maker builds a level that is never alive (the playable level comes with its own subsystem).
    using Factory = std::function<std::shared_ptr<ZarrowLevel>(const LevelVO& level)>;
    static void setFactory(Factory factory);
    static std::shared_ptr<ZarrowLevel> make(const LevelVO& level);
};

} // namespace zarrow
