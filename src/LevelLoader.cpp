/*
 * Carries one level from its index to the screen: the constructor finds the definition,
 * loadAndDisplay queues the binary file, and initLevel passes the bytes to the level object.
 * Failures go through onError, which restarts the same queue or gives up through the loader. The
 * life can come back on a failure or on disposal before display, and one flag keeps the two from
 * returning it twice.
 */
#include "LevelLoader.h"

#include "DynamicCache/LevelAssetsCacheHelper.h"
#include "DynamicCache/PathResolver.h"
#include "LevelAssetsResolver.h"
#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Model/Hints/ReshufleHelper.h"
#include "loading/Loader.h"
#include "logic/LogicFacade.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Scheduler.h"
#include "progress/Progress.h"

namespace zarrow {

LevelLoader::LevelLoader(int32_t levelIndex, std::shared_ptr<Loader> loader, bool challenge)
    : m_loader(std::move(loader)) {
    Zarrow& z = Zarrow::i();
    z.setLevelFinished(false);
    m_retries = 0;
    std::optional<LevelVO> level;
    if (challenge) {
        level = z.getAbsoluteLevel(levelIndex);
    } else if (z.playerProgress()) {
        level = z.playerProgress()->getLevel(levelIndex);
    }
    // If no definition was found, m_level stays null, which loadAndDisplay treats as a failed
    // load.
    if (level) {
        m_definition = level;
        m_levelFile = LevelAssetsResolver::getLevelFile(*level);
        m_level = ZarrowLevel::make(*level);
    }
}

LevelLoader::~LevelLoader() {
    if (m_queue) m_queue->dispose();
}

void LevelLoader::loadAndDisplay(std::function<void()> onDisplayed) {
    // The wrapper notes that the level was shown before it calls the caller's function, so a later
    // dispose keeps the life spent.
    m_onDisplayed = [this, onDisplayed = std::move(onDisplayed)] {
        m_displayed = true;
        if (onDisplayed) onDisplayed();
    };
    ReshufleHelper::WAITING_FOR_MATCH = false;
    platform::Scheduler::i().purge();
    if (!m_level) {
        // No definition for that index: the same road as a file that cannot be had.
        giveBackLife();
        if (m_loader) m_loader->cancelLoad("no level definition", nullptr);
        return;
    }
    m_queue = platform::LoaderQueue::make("mainQueue");
    platform::LoaderItem::Options options;
    options.noCache = true;
    options.onComplete = [this](platform::LoaderItem&) { initLevel(); };
    options.onError = [this](platform::LoaderItem&, const std::string& message) { onError(message); };
    m_queue->append(platform::LoaderKind::Bytes, PathResolver::i().getPath(m_levelFile),
                    LevelAssetsCacheHelper::LEVEL_BINARY, std::move(options));
    m_queue->start();
}

void LevelLoader::initLevel() {
    if (!m_queue || !m_level || !m_loader) return;
    auto content = m_queue->getContent(LevelAssetsCacheHelper::LEVEL_BINARY);
    if (!content || !content->bytes) return;
    if (m_definition) LevelAssetsCacheHelper::cacheLevelBinary(*m_definition, "");
    m_level->init(*content->bytes, *m_loader, m_onDisplayed);
}

void LevelLoader::onError(const std::string& error) {
    if (!m_loader || !m_queue) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    // m_retries starts at 0, so while connected the first three errors restart the queue and the
    // fourth gives up.
    if (facade && facade->connected() && m_retries < MAX_RETRIES) {
        ++m_retries;
        m_queue->cancel();
        m_queue->start();
        return;
    }
    giveBackLife();
    // The local copy keeps the loader alive through cancelLoad, even if that call leads to
    // dispose, which resets m_loader.
    auto loader = m_loader;
    loader->cancelLoad(error, m_queue);
}

void LevelLoader::giveBackLife() {
    if (m_lifeReturned) return;
    m_lifeReturned = true;
    if (LogicFacade* facade = Zarrow::i().playerIO()) facade->giveBackLife();
}

void LevelLoader::dispose() {
    // Whatever part of the level failed, its message leads here before the map: a level never shown is not paid.
    if (!m_displayed) giveBackLife();
    // Each member is moved out before its object is disposed, so a nested or second dispose finds
    // it empty.
    if (auto level = std::move(m_level)) level->dispose();
    if (auto queue = std::move(m_queue)) {
        queue->empty();
        queue->unload();
        queue->dispose();
    }
    m_loader.reset();
    m_onDisplayed = nullptr;
}

} // namespace zarrow
