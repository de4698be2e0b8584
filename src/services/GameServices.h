#pragma once

#include "DynamicCache/ContentServices.h"
#include "DynamicCache/FileStoreClient.h"
#include "logic/LogicServices.h"
#include "progress/AchivementServices.h"
#include "progress/ProgressContent.h"

namespace zarrow::platform {
class Image;
class TextureAtlas;
}

namespace zarrow {

// What the content layer reads of the running game: the central object's facade, book and progress, and level
// queues made over the loader queue.
class GameContentServices : public ContentServices {
public:
    std::shared_ptr<const FileStoreClient> backendClient() const override;
    bool hasLogicFacade() const override;
    bool connected() const override;
    std::string book() const override;
    const Progress* playerProgress() const override;
    std::unique_ptr<LevelAssetsQueue> makeLevelQueue(const LevelVO& level, const std::string& name,
                                                     const std::string& suffix) override;
};

// The book's content files (progress, regions, achievements) from where the content path resolver finds them (the
// cache, the shipped folder or the backend's file store), through the loader queue.
class GameProgressContent : public ProgressContent {
public:
    std::string getPath(const std::string& logicalPath) override;
    void loadText(const std::string& path, TextCallback onText, TextCallback onError) override;
};

// What the logic facade and the account read of the running game: the central object's values.
class GameLogicServices : public LogicServices {
public:
    std::string book() const override;
    void setBook(const std::string& book) override {}
    LogicFacade* playerIO() const override;
    int32_t totalLifes() const override;
    void setTotalLifes(int32_t lives) override;
    std::string countryResidence() const override;
    void setCountryResidence(const std::string& country) override;
    int32_t totalKeys() const override;
    void setTotalKeys(int32_t keys) override;
    bool isMapDisplayed() const override;
    bool isNetworkConnected() const override;
    // The tracker's attribution actions and the external copy of the save record.
    void onInstall() override;
    void onUpdate() override;
    void onOpen() override;
    void synchronizeExternalSave(const platform::ObjectValue& record) override;
    // Told to the player in the window's dialog as well as on stderr.
    void accountSetAside(const AccountSetAside& report) override;
    bool hasMapScreen() const override;
    void enableSyncBtn(bool enabled) override;
    void statsSynchronised(const StatsVO& stats) override;
    void showLoadingIndicator() override;
    void showCriticalError(const std::string& text) override;
    void showMergeReload() override;
    void mergeFailed() override;
    void useLocalContent() override;
    void useBackendContent(std::shared_ptr<platform::BackendClient> client, std::function<void()> onOk,
                           std::function<void()> onError) override;
    bool canShowStatus() const override;
    // The picture stands in the window's bottom right corner, STATUS_MARGIN from both edges: every screen keeps
    // that corner free (the map's credits, the level's booster bars and the result panels stand clear of it).
    void showStatus(StatusPicture picture) override;
    void setStatusAlpha(double alpha) override;
    void hideStatus() override;

    static inline const std::string MERGE_RELOAD_KEY = "MergeReload";
    static inline const std::string MERGE_RELOAD_TEXT = "Your data has been updated from your facebook account";
    static inline const std::string STATUS_IMAGE = "embedded/status.png";
    static inline const std::string STATUS_ATLAS = "embedded/status.xml";
    static constexpr double STATUS_MARGIN = 3;
    // The picture on show, or null.
    const std::shared_ptr<platform::Image>& shownStatus() const { return m_shownStatus; }

private:
    void makeStatusPictures();

    std::shared_ptr<platform::TextureAtlas> m_statusAtlas;
    std::shared_ptr<platform::Image> m_statusPictures[3];
    std::shared_ptr<platform::Image> m_shownStatus;
    bool m_statusPicturesTried = false;
};

// What the achievement catalogue reads of the running game: the current book, its regions, the player's record
// that the map read, and the account, map and tracker it reports to.
class GameAchivementServices : public AchivementServices {
public:
    std::string book() override;
    std::optional<Region> getCountryByName(const std::string& name) override;
    PlayerAchivements* player() override;
    void updatePlayerAchivements(const std::string& book, const std::string& id, int32_t value, bool unlocked,
                                 std::function<void()> callback) override;
    void updateNumberNewAchivements() override;
    // The installed external game services' id, their queue and the tracker.
    std::string getAchievementId(const AchivementType& entry) override;
    void queueAchievementUnlock(const std::string& serviceId) override;
    void onAchievement(const AchivementType& entry) override;
    // The toast, on the map or over the level.
    void displayNotification(bool inGame, const std::string& id) override;
};

// The backend client's file store as the content code reads it.
class BackendFileStore : public FileStoreClient {
public:
    explicit BackendFileStore(std::shared_ptr<platform::BackendClient> client) : m_client(std::move(client)) {}
    std::string downloadUrl(const std::string& path) const override;

private:
    std::shared_ptr<platform::BackendClient> m_client;
};

// Installs the four services above, as the entry point runs the game.
void installGameServices();

} // namespace zarrow
