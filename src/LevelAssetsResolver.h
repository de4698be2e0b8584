#pragma once

#include <string>

namespace zarrow {

class LevelVO;

// Names the file of a level definition.
class LevelAssetsResolver {
public:
    // The level file's logical content path, "[VERSION]" already replaced.
    static std::string getLevelFile(const LevelVO& level);
};

} // namespace zarrow
