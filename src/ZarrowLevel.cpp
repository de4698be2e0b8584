#include "ZarrowLevel.h"

#include "Zarrow.h"
#include "gameplay/core/Controller/AnimatedPieceValidator.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/Flow/Flow.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "loading/LevelAssetsLoader.h"
#include "loading/Loader.h"
#include "logic/LeaderboardSaver.h"
#include "platform/core/ResetRegistry.h"
#include "ui/Jukebox.h"

#include <exception>

namespace zarrow {

namespace {

ZarrowLevel::Factory& factory() {
    static ZarrowLevel::Factory f;
    return f;
}
const bool registered = platform::ResetRegistry::add("Level maker", [] { factory() = nullptr; });

} // namespace

void ZarrowLevel::setFactory(Factory f) { factory() = std::move(f); }

std::shared_ptr<ZarrowLevel> ZarrowLevel::make(const LevelVO& level) {
    std::shared_ptr<ZarrowLevel> made = factory() ? factory()(level) : std::make_shared<ZarrowLevel>(level);
    Zarrow::i().setZarrowLevel(made);
    return made;
}

ZarrowLevel::ZarrowLevel(LevelVO level, Bare) : m_levelData(std::move(level)) {}

ZarrowLevel::ZarrowLevel(LevelVO level) : m_levelData(std::move(level)) {
    // The running level is registered before its parts, so that the controller's own parts can resolve it.
    m_model = std::make_unique<ModelManager>();
    m_view = std::make_unique<GameView>();
    GameResolver::registerLevel(m_model.get(), nullptr, m_view.get());
    m_controller = std::make_unique<ControllerManager>();
    GameResolver::registerLevel(m_model.get(), m_controller.get(), m_view.get());
}

ZarrowLevel::~ZarrowLevel() {
    // A level that still holds its parts (never disposed) unregisters them first.
    if (m_view && GameResolver::view() == m_view.get()) GameResolver::clear();
    m_alive = false;
    m_view.reset();
    m_model.reset();
    m_controller.reset();
}

void ZarrowLevel::init(const std::vector<uint8_t>& levelFile, Loader& loader, std::function<void()> onDisplayed) {
    m_onLevelDisplayed = std::move(onDisplayed);
    try {
        m_xml = std::make_unique<BinaryLevelData>(levelFile);
    } catch (const std::exception& e) {
        loader.cancelLoad("level file " + m_levelData.file() + ": " + e.what());
        return;
    }
    m_mode = m_xml->mode();
    m_levelLoader = std::make_unique<LevelAssetsLoader>(*m_xml, m_levelData, loader);
    std::weak_ptr<int> alive = m_lifetime;
    m_levelLoader->load([this, alive] {
        if (!alive.expired()) onLevelAssetsLoaded();
    });
}

void ZarrowLevel::onLevelAssetsLoaded() {
    if (!m_model) return;
    std::weak_ptr<int> alive = m_lifetime;
    // A chest answer that comes after the level went finds nothing to build.
    m_model->asyncInit(m_levelData.index(), [this, alive] {
        if (!alive.expired()) onModelInitiated();
    });
}

void ZarrowLevel::onModelInitiated() {
    if (!m_view || !m_controller || !m_xml) return;
    m_view->init();
    // The magic flow waits on the flow layer for the board set-up, which starts it on magic levels.
    m_flow = std::make_shared<Flow>();
    if (Layers* layers = m_view->layers()) layers->flowLayer().addChild(m_flow);
    GameResolver::setFlow(m_flow.get());
    m_validator = std::make_unique<AnimatedPieceValidator>();
    m_controller->init(1, m_levelData.index(), *m_xml, m_validator.get(), m_view->camera());
    m_alive = true;
    if (std::function<void()> displayed = m_onLevelDisplayed) displayed();
    LeaderboardSaver::requestLeaderboard(m_levelData.index() + 1);
}

void ZarrowLevel::update(double step) {
    if (!m_alive) return;
    if (m_controller) m_controller->update(step);
    if (m_view) m_view->update(step);
}

void ZarrowLevel::dispose() {
    m_alive = false;
    // Answers still on their way (the loader's, the chest data) find the level gone.
    m_lifetime = std::make_shared<int>(0);
    if (m_flow) {
        m_flow->dispose();
        m_flow->removeFromParent();
        if (GameResolver::flow() == m_flow.get()) GameResolver::setFlow(nullptr);
        m_flow.reset();
    }
    if (m_view) m_view->dispose();
    // The resolver must not keep parts that go now.
    if (m_view && GameResolver::view() == m_view.get()) GameResolver::clear();
    m_view.reset();
    m_model.reset();
    if (m_controller) m_controller->dispose();
    m_controller.reset();
    m_validator.reset();
    if (Jukebox* jukebox = Jukebox::i()) jukebox->unloadLevelSounds();
    if (m_levelLoader) m_levelLoader->dispose();
    m_levelLoader.reset();
    m_xml.reset();
}

} // namespace zarrow
