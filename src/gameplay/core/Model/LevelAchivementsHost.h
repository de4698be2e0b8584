#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

class AchivementsVO;

// What the level's achievement counters need from the game around the level: the player's achievements of the
// current book and the book's regions. The default knows neither, so counters change without checks; start-up
// installs the game's host.
class LevelAchivementsHost {
public:
    virtual ~LevelAchivementsHost() = default;

    static LevelAchivementsHost& i();
    // Replaces the installed host (null restores the default); returns the previous one.
    static std::unique_ptr<LevelAchivementsHost> install(std::unique_ptr<LevelAchivementsHost> host);

    // Null before the map has fetched them.
    virtual AchivementsVO* playerAchivements() { return nullptr; }
    // The name of the region a level belongs to (the first that encloses it, else the last for an index above 0).
    virtual std::optional<std::string> countryNameByLevel(int32_t level) { return std::nullopt; }
};

} // namespace zarrow
