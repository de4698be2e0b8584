#pragma once

#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/LevelAssetsQueue.h"
#include "platform/core/Lifetime.h"
#include "platform/device/HttpClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// Fills the content cache in the background, one request at a time, while the backend is connected: first the
// single files queued by the path sources and the pre-cache list, then the files of the levels around the player's
// current level, nearest first. A failed file or level is dropped, not retried.
class MobileContentDownloader : public ContentDownloader {
public:
    static constexpr int32_t IDLE = 0;
    static constexpr int32_t DOWNLOADING = 1;
    static constexpr int32_t PAUSED = 2;
    static constexpr int64_t kFileTimeoutMs = 60'000;

    explicit MobileContentDownloader(int64_t fileTimeoutMs = kFileTimeoutMs) : m_fileTimeoutMs(fileTimeoutMs) {}
    ~MobileContentDownloader() override;

    // Makes the download order from `level`, unless an order for the book in play is still being worked off.
    void setCurrentLevel(int32_t level) override;
    void update() override;
    void pause() override;
    void restart() override;
    bool queueFile(const std::string& path) override;

    int32_t state() const { return m_state; }
    const std::vector<int32_t>& downloadOrder() const { return m_order; }
    const std::vector<std::string>& queuedFiles() const { return m_files; }

private:
    void startFile(const std::string& path, const std::string& url);
    void endFile(const std::string& path);
    void startLevel();
    void endLevel(bool complete);

    int64_t m_fileTimeoutMs;
    int32_t m_state = IDLE;
    std::optional<std::string> m_book;
    bool m_hasOrder = false;
    std::vector<int32_t> m_order;
    std::unique_ptr<LevelAssetsQueue> m_levelQueue;
    // A queue that has ended, kept until the next step since its own callback may still be running.
    std::unique_ptr<LevelAssetsQueue> m_endedQueue;
    std::vector<std::string> m_files;
    std::vector<std::shared_ptr<platform::HttpCall>> m_calls;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
