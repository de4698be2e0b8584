#pragma once

#include <string>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

class LevelVO;

// Queues one level's downloadable content (its level file and, in story and puzzle books, the pictures shown after
// the level is won) and, once loaded, writes it to the content cache and releases it. The suffix keeps several
// levels' items apart in the loader registry; only the background downloader passes one (the level's index).
class LevelAssetsCacheHelper {
public:
    static inline const std::string LEVEL_BINARY = "level";
    static inline const std::string STORY_BACKGROUND = "storyBackground";
    static inline const std::string STORY_OBJECT_PREFIX = "storyObject";
    static inline const std::string STORY_UNLOCKED = "storyUnlocked";
    static inline const std::string PUZZLE_PICTURE = "puzzle";

    // The level file (when asked), then the story or puzzle pictures of the book while connected and not in the
    // weekly challenge.
    static void queueLevelAssets(const LevelVO& level, const std::string& suffix, platform::LoaderQueue& queue,
                                 bool withLevelFile);
    static void queueStoryAssets(const LevelVO& level, const std::string& suffix, platform::LoaderQueue& queue);
    static void queuePuzzleAssets(const LevelVO& level, platform::LoaderQueue& queue);
    // Writes the loaded level file to the cache under its path (when a cache writer is installed).
    static void cacheLevelBinary(const LevelVO& level, const std::string& suffix);
    // Writes the story or puzzle pictures that were loaded to the cache and releases their loaders.
    static void cahceAndDisposeEndElements(const LevelVO& level, const std::string& suffix);
    static void cahceAndDisposeAllElements(const LevelVO& level, const std::string& suffix,
                                           platform::LoaderQueue& queue);
};

} // namespace zarrow
