#pragma once

#include <string>

namespace zarrow {

// The names of the two gameplay texture atlases and of their loader items.
class Atlas {
public:
    static inline const std::string GAMEPLAY = "gameplayAtlas";
    static inline const std::string GAMEPLAY_XML = "gameplayAtlasXml";
    // The page number is appended for the loader items.
    static inline const std::string OBSTACLES = "obstaclesAtlas";
    static inline const std::string OBSTACLES_XML = "obstaclesAtlasXml";
};

} // namespace zarrow
