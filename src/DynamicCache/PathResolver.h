#pragma once

#include <memory>
#include <string>

namespace zarrow {

// Maps an expanded logical content path ("content/v1.65/...") to the location a loader reads it from. Callers ask
// the resolver in the slot at the moment of each load and never keep it, since it is replaced on every backend
// connection. Locations are absolute file paths (shipped or cached files), http(s) addresses (the backend's file
// store), or the text "Error" when nothing serves the path.
class PathResolver {
public:
    static inline const std::string ERROR_PATH = "Error";
    // Put in front of every path by the plain resolver; nothing in the game sets it.
    static inline std::string uriPrefix;
    // Content read where it lies, relative to the page or the application, instead of from the backend's file store:
    // a stand-alone player, or a game loaded from the disk. A device never is, so nothing in this build sets it.
    static inline bool localFilesMode = false;

    virtual ~PathResolver() = default;

    static PathResolver& i();
    // Replaces the resolver in the slot (null restores a plain one); returns the previous one.
    static std::unique_ptr<PathResolver> install(std::unique_ptr<PathResolver> resolver);

    virtual std::string getPath(const std::string& path);
};

} // namespace zarrow
