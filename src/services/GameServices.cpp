#include "services/GameServices.h"

#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/LevelAssetsQueue.h"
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
class LoaderLevelAssetsQueue : public LevelAssetsQueue {
public:
    LoaderLevelAssetsQueue(const LevelVO& level, const std::string& name)
        : m_queue(platform::LoaderQueue::make(name)), m_levelFile(LevelAssetsResolver::getLevelFile(level)) {
        platform::LoaderItem::Options options;
        options.noCache = true;
        m_queue->append(platform::LoaderKind::Bytes, m_levelFile, "level", std::move(options));
    }
    ~LoaderLevelAssetsQueue() override { dispose(); }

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
        auto content = m_queue->getContent("level");
        if (!content || !content->bytes) throw std::runtime_error(m_levelFile + ": not loaded");
        if (auto* writer = CacheWriter::i()) writer->cacheBinary(m_levelFile, *content->bytes);
        m_queue->unload();
    }
    void dispose() override { m_queue->dispose(); }

private:
    std::shared_ptr<platform::LoaderQueue> m_queue;
    std::string m_levelFile;
    platform::EventListener m_complete;
    platform::EventListener m_error;
};

} // namespace

bool GameContentServices::hasLogicFacade() const { return Zarrow::i().playerIO() != nullptr; }
bool GameContentServices::connected() const {
    auto* facade = Zarrow::i().playerIO();
    return facade && facade->connected();
}
std::string GameContentServices::book() const { return Zarrow::i().book(); }
const Progress* GameContentServices::playerProgress() const { return Zarrow::i().playerProgress(); }
std::unique_ptr<LevelAssetsQueue> GameContentServices::makeLevelQueue(const LevelVO& level, const std::string& name,
                                                                      const std::string&) {
    return std::make_unique<LoaderLevelAssetsQueue>(level, name);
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
