#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

class FileStoreClient;
class LevelAssetsQueue;
class LevelVO;
class Progress;

// What the content cache, the path resolver and the downloader use of the rest of the game: whether a logic facade
// is installed and connected to the backend, the backend client of its connected worker, the current book and its
// progress, and the loader queue of a level's files. The default has no facade, no book and no queue; start-up
// installs the game's services.
class ContentServices {
public:
    virtual ~ContentServices() = default;

    static ContentServices& i();
    // Replaces the installed services (null restores the default); returns the previous ones.
    static std::unique_ptr<ContentServices> install(std::unique_ptr<ContentServices> services);

    virtual bool hasLogicFacade() const { return false; }
    // The facade's `connected`: its backend worker has joined and the connection monitor reports a network.
    virtual bool connected() const { return false; }
    // The client of the facade's backend worker, when the facade has a worker with a client; else null.
    virtual std::shared_ptr<const FileStoreClient> backendClient() const { return nullptr; }

    // The key of the book in play.
    virtual std::string book() const { return {}; }
    // The progress of the book in play; null when there is none.
    virtual const Progress* playerProgress() const { return nullptr; }

    // The loader queue `name` with the level's files, or null when levels cannot be fetched in the background.
    virtual std::unique_ptr<LevelAssetsQueue> makeLevelQueue(const LevelVO& level, const std::string& name,
                                                             const std::string& suffix);
};

} // namespace zarrow
