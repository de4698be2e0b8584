#include "ui/UIFacade.h"

#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "logic/AchivementsVO.h"
#include "logic/LogicFacade.h"
#include <iostream>

#include "Constants.h"
#include "Zarrow.h"
#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "ui/EmptyModeScreen.h"
#include "ui/IntermediateLoading.h"
#include "ui/ModeFonts.h"
#include "ui/PreMapMenuScreen.h"

namespace zarrow {

namespace {
bool& preMapMenuShown() {
    static bool shown = false;
    return shown;
}
const bool registered = platform::ResetRegistry::add("UIFacade", [] { preMapMenuShown() = false; });
} // namespace

bool UIFacade::showPreMapMenu() { return preMapMenuShown(); }
void UIFacade::setShowPreMapMenu(bool shown) { preMapMenuShown() = shown; }

UIFacade::UIFacade() = default;
UIFacade::~UIFacade() { dispose(); }

void UIFacade::displayMapUI(Loader& loader) {
    m_loader = &loader;
    readPlayerState();
    m_queue = platform::LoaderQueue::make("mapQueue");
    ModeFonts::queue(*m_queue);
    MapAtlasPack::i().queueAssets(*m_queue);
    IntermediateLoading::QueueInitializationAssets(*m_queue);
    if (Constants::IS_MOBILE && !Zarrow::i().displayBooks()) PreMapMenuScreen::QueueInitializationAssets(*m_queue);
    loader.forceProgress(0.15);
    loader.partialLoad(0.15, 0.85);
    loader.load(m_queue, [this] { onQueueLoaded(); }, false);
}

// The tutorials already shown keep away from the levels played from this map on; the achievements reached there
// are reported from the book's record read here.
void UIFacade::readPlayerState() {
    Zarrow& z = Zarrow::i();
    LogicFacade* facade = z.playerIO();
    if (!facade) return;
    try {
        facade->getShownTutorials([](const std::vector<std::string>& ids) { TutorialManager::setShownTutorials(ids); });
        facade->getPlayerAchivements(z.book(), [](std::shared_ptr<AchivementsVO> vo) {
            Zarrow::i().setAchivementsVO(std::move(vo));
        });
    } catch (const std::exception& e) {
        std::cerr << "zarrow: map: " << e.what() << "\n";
    }
}

void UIFacade::onQueueLoaded() {
    if (m_disposed) return;
    m_loader->partialLoad(0, 1);
    ModeFonts::registerLoaded();
    MapAtlasPack::i().registerAtlas([this] {
        if (!m_disposed) onPackRegistered();
    });
}

void UIFacade::onPackRegistered() {
    IntermediateLoading::init();
    m_loader->forceProgress(1);
    m_loader->hideScreen();
    // The stand-in for the map lies under the start menu, which covers the stage with a background of its own.
    m_screen = EmptyModeScreen::make(0x1d3b2a);
    if (Constants::IS_MOBILE && !showPreMapMenu() && !Zarrow::i().displayBooks()) {
        m_preMapMenu = std::make_shared<PreMapMenuScreen>([this] {
            setShowPreMapMenu(true);
            showMap();
        });
        m_preMapMenu->loadAndDisplay(false, false);
        return;
    }
    showMap();
}

void UIFacade::showMap() {
    if (m_disposed) return;
    // The menu may be calling from inside itself: it goes, its object stays until the mode ends.
    if (m_preMapMenu) m_preMapMenu->disposeContents();
    if (auto queue = std::move(m_queue)) queue->dispose();
}

void UIFacade::dispose() {
    m_disposed = true;
    MapAtlasPack::i().dispose();
    if (auto menu = std::move(m_preMapMenu)) menu->disposeContents();
    EmptyModeScreen::dispose(m_screen);
    if (auto queue = std::move(m_queue)) queue->dispose();
}

} // namespace zarrow
