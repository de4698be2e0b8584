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

#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/PathResolver.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/backend/Backend.h"
#include "platform/device/FileSystem.h"
#include "platform/device/HttpClient.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <iostream>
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

std::shared_ptr<const FileStoreClient> GameContentServices::backendClient() const {
    auto* facade = dynamic_cast<OfflineLogicFacade*>(Zarrow::i().playerIO());
    if (!facade || !facade->onlineData().worker()) return nullptr;
    auto client = facade->onlineData().worker()->client();
    return client ? std::make_shared<BackendFileStore>(std::move(client)) : nullptr;
}

std::string GameProgressContent::getPath(const std::string& logicalPath) {
    return PathResolver::i().getPath(logicalPath);
}

void GameProgressContent::loadText(const std::string& path, TextCallback onText, TextCallback onError) {
    const auto dropMark = [](std::string text) {
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return text;
    };
    if (path.rfind("http://", 0) == 0 || path.rfind("https://", 0) == 0) {
        platform::HttpRequest request;
        request.url = path;
        request.maxBytes = 16u * 1024 * 1024;
        platform::HttpClient::i().get(
            request, [onText, dropMark](const platform::HttpResponse& response) {
                if (onText) onText(dropMark(response.text()));
            },
            [onError, path](const platform::HttpError& error) {
                if (onError) onError(path + ": " + error.message);
            });
        return;
    }
    std::string text;
    try {
        // The resolver hands out files of the cache or the shipped folder only.
        text = platform::FileSystem::i().readText(path);
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
        return;
    }
    if (onText) onText(dropMark(std::move(text)));
}

std::string BackendFileStore::downloadUrl(const std::string& path) const { return m_client->fileStoreUrl(path); }

bool GameLogicServices::hasMapScreen() const {
    return Zarrow::i().uiFacade() != nullptr && Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP;
}

void GameLogicServices::useLocalContent() { PathResolver::install(std::make_unique<CachePathResolver>()); }

void GameLogicServices::useBackendContent(std::shared_ptr<platform::BackendClient> client, std::function<void()> onOk,
                                          std::function<void()> onError) {
    if (!client) {
        if (onError) onError();
        return;
    }
    auto resolver = std::make_unique<CachePathResolver>(std::make_shared<BackendFileStore>(std::move(client)));
    CachePathResolver* started = resolver.get();
    PathResolver::install(std::move(resolver));
    started->init([onOk, onError] { Zarrow::i().resetProgressFile(onOk, onError); },
                  [onError](const platform::HttpError&) {
                      if (onError) onError();
                  });
}

bool GameLogicServices::canShowStatus() const {
    auto* engine = platform::DisplayEngine::current();
    return engine && engine->started() && !engine->disposed();
}

void GameLogicServices::makeStatusPictures() {
    static const char* const names[] = {"statusOnline", "statusOffline", "statusLoading"};
    m_statusPicturesTried = true;
    try {
        auto& files = platform::FileSystem::i();
        auto texture = platform::Texture::fromPngFile((files.appDirectory() / STATUS_IMAGE).string());
        m_statusAtlas = std::make_shared<platform::TextureAtlas>(
            texture, files.readText(files.appDirectory() / STATUS_ATLAS), STATUS_ATLAS);
        for (int k = 0; k < 3; ++k)
            if (auto region = m_statusAtlas->getTexture(names[k])) m_statusPictures[k] = std::make_shared<platform::Image>(region);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: status pictures: " << e.what() << "\n";
    }
}

void GameLogicServices::showStatus(StatusPicture picture) {
    auto* engine = platform::DisplayEngine::current();
    if (!engine) return;
    // Made once; made again when a teardown of the display freed their pixels.
    const auto& current = m_statusPictures[static_cast<int>(picture)];
    if (!m_statusPicturesTried || (current && current->texture() && current->texture()->disposed())) {
        if (m_shownStatus) m_shownStatus->removeFromParent();
        m_shownStatus = nullptr;
        makeStatusPictures();
    }
    const auto& shown = m_statusPictures[static_cast<int>(picture)];
    if (!shown) return;
    if (m_shownStatus && m_shownStatus != shown) m_shownStatus->removeFromParent();
    m_shownStatus = shown;
    const auto& stage = engine->stage();
    // Above everything else, also what was added since it was placed.
    if (shown->parent() != stage.get() || stage->getChildIndex(shown.get()) != stage->numChildren() - 1) {
        shown->setX(10);
        shown->setY(10);
        stage->addChild(shown);
    }
}

void GameLogicServices::setStatusAlpha(double alpha) {
    if (m_shownStatus) m_shownStatus->setAlpha(alpha);
}

void GameLogicServices::hideStatus() {
    if (m_shownStatus) m_shownStatus->removeFromParent();
    m_shownStatus = nullptr;
}

void GameLogicServices::accountSetAside(const AccountSetAside& report) {
    Main::tellPlayer(platform::NativeDialog::Notice::Warning,
                     "The saved player data could not be used (" + report.reason + "). It was kept as " +
                         report.keptAs + " and a new account starts.");
}

} // namespace zarrow
