#pragma once

// The account of a player well into both books, for the benchmarks of its saves and synchronisations: 87 levels of
// the first book and 60 of the second with all their counters, six regions of six achievements each, ten saved
// puzzles and, unless left out, the opened chests of 20 levels.
#include "logic/LevelSummaryVO.h"
#include "logic/concrete/offline/entities/Account.h"

#include <string>
#include <utility>

namespace zarrow::bench {

inline void playWellIntoBothBooks(Account& account, bool withChests = true) {
    using platform::ObjectValue;
    account.batch([&] {
        for (const auto& [book, count] : {std::pair<std::string, int>{"Vellumar", 87}, {"Pavina", 60}}) {
            ObjectValue levels = ObjectValue::array();
            for (int n = 0; n < count; ++n) {
                ObjectValue level = {{"stars", 1 + n % 3}, {"score", 12000 + 137 * n}};
                int c = 0;
                for (const std::string& key : LevelSummaryVO::LEVEL_DATA()) level[key] = (n * 31 + 7 * c++) % 400;
                levels.push_back(std::move(level));
            }
            account.setLevels(book, std::move(levels));
            ObjectValue groups = ObjectValue::array();
            for (int region = 0; region < 6; ++region) {
                ObjectValue entries = ObjectValue::array();
                for (int a = 0; a < 6; ++a)
                    entries.push_back({{"type", "region" + std::to_string(region) + "_achievement" + std::to_string(a)},
                                       {"progress", a * 3},
                                       {"done", a % 2 == 0}});
                groups.push_back({{"name", "region" + std::to_string(region)}, {"achievements", std::move(entries)}});
            }
            account.setAchievements(book, std::move(groups));
            if (withChests)
                for (int level = 1; level <= 20; ++level) account.setChests(book, level, "0,1,2");
            for (int puzzle = 0; puzzle < 10; ++puzzle)
                account.setPuzzleUpdate(book, "puzzle" + std::to_string(puzzle), 4, 4, 16,
                                        std::string(64, 'a' + puzzle));
        }
    });
}

} // namespace zarrow::bench
