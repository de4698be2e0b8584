/*
 * Puts a level's file and its closing pictures on a loader queue, and later finds the loaded items
 * by name and hands their bytes to the cache writer. The two phases keep no state of their own
 * here and meet only through the item names, so both need the same level and suffix. Each phase
 * works out afresh, from the book in play and the challenge flag, which pictures apply. Bytes
 * belong to the loaded items, so caching has to come before anything is released.
 */
#include "DynamicCache/LevelAssetsCacheHelper.h"

#include "DynamicCache/CacheWriter.h"
#include "LevelAssetsResolver.h"
#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "platform/device/LoaderQueue.h"
#include "progress/LevelVO.h"
#include "progress/PuzzleVO.h"
#include "progress/StoryVO.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "util/PlatformUtils.h"

#include <utility>
#include <vector>

namespace zarrow {

namespace {

const std::string& MODE_STORY = NewBooksDefinition::MODE_STORY;
const std::string& MODE_PUZZLE = NewBooksDefinition::MODE_PUZZLE;

// The mode of the book in play; a book the catalogue does not know counts as a story book.
std::string bookMode() {
    const NewBooksDefinition::Book* book = NewBooksDefinition::getNewBookByKey(Zarrow::i().book());
    return book ? book->mode : MODE_STORY;
}

// The story's pictures as (loader name, expanded path), in queue order.
std::vector<std::pair<std::string, std::string>> storyPictures(const StoryVO& story, const std::string& suffix) {
    // Queueing and caching both walk this list, which keeps their names and paths in step. With
    // suffix "3", an object "tree" gets the loader name "storyObjecttree3".
    auto path = [&](const std::string& file) { return PlatformUtils::expand(story.path() + "[HRES]" + file); };
    std::vector<std::pair<std::string, std::string>> pictures;
    pictures.emplace_back(LevelAssetsCacheHelper::STORY_BACKGROUND + suffix, path(story.background()));
    for (const std::string& object : story.objects())
        pictures.emplace_back(LevelAssetsCacheHelper::STORY_OBJECT_PREFIX + object + suffix, path(object));
    pictures.emplace_back(LevelAssetsCacheHelper::STORY_UNLOCKED + suffix, path(story.unlocked()));
    return pictures;
}

// Caches the loaded item's bytes under the path (when a writer is installed), then releases the item.
void cacheAndDispose(const std::string& name, const std::string& path) {
    const platform::LoaderItem* item = platform::LoaderQueue::findLoaded(name);
    // An optional picture that failed to load, or one that was never queued, ends here without an
    // error.
    if (!item) return;
    // The bytes are passed on before the item is released. The release happens even when there is
    // no writer or the item has no bytes.
    if (CacheWriter* writer = CacheWriter::i())
        if (item->content() && item->content()->bytes) writer->cacheBinary(path, *item->content()->bytes);
    platform::LoaderQueue::disposeItem(name, true);
}

// The story's and the puzzle's pictures serve only the book's screens after the level: one that is missing or fails
// is left out, and the level still loads and plays.
platform::LoaderItem::Options optionalPicture() {
    platform::LoaderItem::Options options;
    options.optional = true;
    return options;
}

} // namespace

void LevelAssetsCacheHelper::queueLevelAssets(const LevelVO& level, const std::string& suffix,
                                              platform::LoaderQueue& queue, bool withLevelFile) {
    // Handled before the connection and challenge checks below, which hold back only the pictures.
    if (withLevelFile) {
        platform::LoaderItem::Options options;
        options.noCache = true;
        queue.append(platform::LoaderKind::Bytes, LevelAssetsResolver::getLevelFile(level), LEVEL_BINARY + suffix,
                     std::move(options));
    }
    Zarrow& z = Zarrow::i();
    LogicFacade* facade = z.playerIO();
    if (z.playingChallenge() || !facade || !facade->connected()) return;
    const std::string mode = bookMode();
    if (mode == MODE_STORY)
        queueStoryAssets(level, suffix, queue);
    else if (mode == MODE_PUZZLE)
        queuePuzzleAssets(level, queue);
}

void LevelAssetsCacheHelper::queueStoryAssets(const LevelVO& level, const std::string& suffix,
                                              platform::LoaderQueue& queue) {
    // Also guards the dereference below: a level without a story adds nothing, even in a story
    // book.
    if (!level.story()) return;
    for (const auto& [name, path] : storyPictures(*level.story(), suffix))
        queue.append(platform::LoaderKind::Image, path, name, optionalPicture());
}

void LevelAssetsCacheHelper::queuePuzzleAssets(const LevelVO& level, platform::LoaderQueue& queue) {
    if (!level.puzzle()) return;
    // The item is named without a suffix, and the caching step looks it up under the same bare
    // name, so the two must change together.
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(level.puzzle()->picture()), PUZZLE_PICTURE,
                 optionalPicture());
}

void LevelAssetsCacheHelper::cacheLevelBinary(const LevelVO& level, const std::string& suffix) {
    CacheWriter* writer = CacheWriter::i();
    if (!writer) return;
    // The item stays loaded after its bytes are cached, unlike the pictures, which cacheAndDispose
    // releases one by one.
    const platform::LoaderItem* item = platform::LoaderQueue::findLoaded(LEVEL_BINARY + suffix);
    if (item && item->content() && item->content()->bytes)
        writer->cacheBinary(LevelAssetsResolver::getLevelFile(level), *item->content()->bytes);
}

void LevelAssetsCacheHelper::cahceAndDisposeEndElements(const LevelVO& level, const std::string& suffix) {
    // The connection is not tested here, although queueing requires it: pictures that finished
    // loading before the connection dropped are still stored and released.
    if (Zarrow::i().playingChallenge()) return;
    const std::string mode = bookMode();
    if (mode == MODE_STORY && level.story()) {
        for (const auto& [name, path] : storyPictures(*level.story(), suffix)) cacheAndDispose(name, path);
    } else if (mode == MODE_PUZZLE && level.puzzle()) {
        cacheAndDispose(PUZZLE_PICTURE, PlatformUtils::expand(level.puzzle()->picture()));
    }
}

void LevelAssetsCacheHelper::cahceAndDisposeAllElements(const LevelVO& level, const std::string& suffix,
                                                        platform::LoaderQueue& queue) {
    // Both caching steps read bytes held by loaded items, so the queue is disposed last.
    cacheLevelBinary(level, suffix);
    cahceAndDisposeEndElements(level, suffix);
    queue.dispose();
}

} // namespace zarrow
