#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

// The background content downloader, stepped once per frame by the main loop. The plain downloader in the slot at
// load time does nothing; start-up installs the mobile one.
class ContentDownloader {
public:
    virtual ~ContentDownloader() = default;

    static ContentDownloader& i();
    // Replaces the downloader in the slot (null restores a plain one); returns the previous one.
    static std::unique_ptr<ContentDownloader> install(std::unique_ptr<ContentDownloader> downloader);

    virtual int32_t currentLevel() const { return m_currentLevel; }
    virtual void setCurrentLevel(int32_t level) { m_currentLevel = level; }

    virtual void update() {}
    // A foreground loader queue starts / has ended.
    virtual void pause() {}
    virtual void restart() {}
    // Queues a single file (an expanded logical path) for download; false when it is already queued.
    virtual bool queueFile(const std::string& path) { return false; }

private:
    int32_t m_currentLevel = 0;
};

} // namespace zarrow
