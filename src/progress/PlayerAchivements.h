#pragma once

#include "progress/AchivementCounters.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zarrow {

class AchivementVO;

// What the achievement checks read and change of the player's achievements for the current book: the levels
// played before with their stored counters, the current level, the streak of levels won, and the per-achievement
// records. The account's record of a book implements it.
class PlayerAchivements {
public:
    // A level played before.
    struct LevelSummary : AchivementCounters {
        int32_t index = 0;
        int32_t stars = 0;
        int32_t score = 0;
        std::map<std::string, int32_t> data;

        LevelSummary(int32_t index, int32_t stars, std::map<std::string, int32_t> data = {})
            : index(index), stars(stars), data(std::move(data)) {}
        int32_t getData(const std::string& key) const override {
            auto it = data.find(key);
            return it == data.end() ? 0 : it->second;
        }
    };

    virtual ~PlayerAchivements() = default;

    virtual const std::vector<LevelSummary>& levels() const = 0;
    // The player's current level number.
    virtual int32_t currentLevel() const = 0;
    // The region name of each entry of the streak of levels won.
    virtual std::vector<std::string> levelsWonInARow() const = 0;
    // The checks also count the running level.
    virtual bool isInsideGame() const = 0;
    // Complete, or set the progress of, the achievement with that id; true when it became done by this call.
    virtual bool setComplete(const std::string& id) = 0;
    virtual bool setProgress(const std::string& id, int32_t progress) = 0;
    // The record of that id, or null.
    virtual AchivementVO* getAchievement(const std::string& id) = 0;
};

} // namespace zarrow
