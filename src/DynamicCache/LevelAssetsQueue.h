#pragma once

#include <functional>
#include <string>

namespace zarrow {

// A loader queue holding one level's files (the level file, and the story or puzzle pictures when they apply),
// fetched in the background by the content downloader.
class LevelAssetsQueue {
public:
    using Resolve = std::function<std::string(const std::string& url)>;

    virtual ~LevelAssetsQueue() = default;

    // Replaces every item's address by resolve(address).
    virtual void resolveUrls(const Resolve& resolve) = 0;
    // Exactly one of the two runs later, unless the queue is disposed first.
    virtual void start(std::function<void()> onComplete, std::function<void(const std::string&)> onError) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Stores the loaded files in the content cache and frees them; may throw when an item is missing.
    virtual void cacheAndDisposeAll() = 0;
    // Unloads and frees the queue.
    virtual void dispose() = 0;
};

} // namespace zarrow
