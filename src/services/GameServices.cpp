#include "services/GameServices.h"

#include "DynamicCache/LevelAssetsCacheHelper.h"
#include "DynamicCache/LevelAssetsQueue.h"
#include "DynamicCache/PathResolver.h"
#include "LevelAssetsResolver.h"
#include "Main.h"
#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "platform/device/LoaderQueue.h"
#include "progress/LevelVO.h"
#include "util/URLMonitor.h"

#include <stdexcept>

namespace zarrow {

namespace {

// A level's files on a loader queue of their own; the background downloader's unit of work.
class CachedLevelQueue : public LevelAssetsQueue {
public:
    CachedLevelQueue(const LevelVO& level, const std::string& name, std::string suffix)
        : m_queue(platform::LoaderQueue::make(name)), m_level(level), m_suffix(std::move(suffix)) {
        LevelAssetsCacheHelper::queueLevelAssets(m_level, m_suffix, *m_queue, true);
    }
    ~CachedLevelQueue() override { dispose(); }

    void resolveUrls(const Resolve& resolve) override {
        for (const auto& item : m_queue->items()) item->setUrl(resolve(item->url()));
    }
    void start(std::function<void()> onComplete, std::function<void(const std::string&)> onError) override {
        m_complete = platform::EventListener([onComplete](platform::Event&) {
            if (onComplete) onComplete();
        });
        m_error = platform::EventListener([onError, q = std::weak_ptr(m_queue)](platform::Event& e) {
            if (auto queue = q.lock()) queue->cancel();
            if (onError) onError(static_cast<platform::LoaderQueueEvent&>(e).message());
        });
        m_queue->addEventListener(platform::LoaderQueue::COMPLETE, m_complete);
        m_queue->addEventListener(platform::LoaderQueue::ERROR, m_error);
        m_queue->start();
    }
    void pause() override { m_queue->pause(); }
    void resume() override { m_queue->resume(); }
    void cacheAndDisposeAll() override {
        const std::string item = LevelAssetsCacheHelper::LEVEL_BINARY + m_suffix;
        auto content = m_queue->getContent(item);
        if (!content || !content->bytes) throw std::runtime_error(LevelAssetsResolver::getLevelFile(m_level) + ": not loaded");
        LevelAssetsCacheHelper::cahceAndDisposeAllElements(m_level, m_suffix, *m_queue);
    }
    void dispose() override { m_queue->dispose(); }

private:
    std::shared_ptr<platform::LoaderQueue> m_queue;
    LevelVO m_level;
    std::string m_suffix;
    platform::EventListener m_complete;
    platform::EventListener m_error;
};

} // namespace

std::string GameProgressContent::getPath(const std::string& logicalPath) {
    return PathResolver::i().getPath(logicalPath);
}

void GameProgressContent::loadText(const std::string& path, TextCallback onText, TextCallback onError) {
    auto queue = platform::LoaderQueue::make("progressText");
    platform::LoaderItem::Options options;
    // The queue holds itself through its item until the item has answered; then it goes.
    options.onComplete = [queue, onText](platform::LoaderItem& item) {
        const std::shared_ptr<const platform::LoaderContent>& content = item.content();
        std::string text = content && content->text ? *content->text : std::string();
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        queue->dispose();
        if (onText) onText(text);
    };
    options.onError = [queue, onError](platform::LoaderItem&, const std::string& message) {
        queue->dispose();
        if (onError) onError(message);
    };
    queue->append(platform::LoaderKind::Text, path, "progress", std::move(options));
    queue->start();
}

bool GameContentServices::hasLogicFacade() const { return Zarrow::i().playerIO() != nullptr; }
bool GameContentServices::connected() const {
    auto* facade = Zarrow::i().playerIO();
    return facade && facade->connected();
}
std::string GameContentServices::book() const { return Zarrow::i().book(); }
const Progress* GameContentServices::playerProgress() const { return Zarrow::i().playerProgress(); }
std::unique_ptr<LevelAssetsQueue> GameContentServices::makeLevelQueue(const LevelVO& level, const std::string& name,
                                                                      const std::string& suffix) {
    return std::make_unique<CachedLevelQueue>(level, name, suffix);
}

std::string GameLogicServices::book() const { return Zarrow::i().book(); }
LogicFacade* GameLogicServices::playerIO() const { return Zarrow::i().playerIO(); }
int32_t GameLogicServices::totalLifes() const { return Zarrow::i().totalLifes(); }
void GameLogicServices::setTotalLifes(int32_t lives) { Zarrow::i().setTotalLifes(lives); }
std::string GameLogicServices::countryResidence() const { return Zarrow::i().countryResidence(); }
void GameLogicServices::setCountryResidence(const std::string& c) { Zarrow::i().setCountryResidence(c); }
int32_t GameLogicServices::totalKeys() const { return Zarrow::i().totalKeys(); }
void GameLogicServices::setTotalKeys(int32_t keys) { Zarrow::i().setTotalKeys(keys); }
bool GameLogicServices::isMapDisplayed() const {
    return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP && !Zarrow::i().isLoadingScreen();
}
bool GameLogicServices::isNetworkConnected() const { return URLMonitor::i().isConnected(); }

void GameLogicServices::accountSetAside(const AccountSetAside& report) {
    Main::tellPlayer(platform::NativeDialog::Notice::Warning,
                     "The saved player data could not be used (" + report.reason + "). It was kept as " +
                         report.keptAs + " and a new account starts.");
}

} // namespace zarrow
