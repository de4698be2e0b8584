#pragma once

#include <string>

namespace zarrow {

// The game modes as the level file, the model and the level's views name them. The progress file names the
// potions mode "potions" (LevelVO::MODE_POTIONS); everywhere else it is "elixir".
class GameMode {
public:
    static inline const std::string MAGIC = "magic";
    static inline const std::string PETS = "pets";
    static inline const std::string ELIXIRS = "elixir";
    static inline const std::string SCORE = "score";
};

} // namespace zarrow
