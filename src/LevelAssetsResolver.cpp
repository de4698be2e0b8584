/*
 * Takes a level's file path from its definition without changing it.
 */
#include "LevelAssetsResolver.h"

#include "progress/LevelVO.h"

namespace zarrow {

std::string LevelAssetsResolver::getLevelFile(const LevelVO& level) { return level.file(); }

} // namespace zarrow
