#include "gameplay/core/View/UI/HUD/RestartView.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "gameplay/core/View/Board/Layers.h"
#include "logic/LogicFacade.h"
#include "ui/DualScreenHelper.h"
#include "ui/GetLivesScreen.h"

namespace zarrow {

RestartView::RestartView() : InLevelPopup(NAME, "restart") {}

void RestartView::onAssetsLoaded() {
    Layers* layers = Layers::current();
    if (m_closed || !layers ||
        !build(layers->ingameUI(), "popup_retry_level", "Retry Level?", "popup_retry_waste_one_live", "Waste 1 live"))
        close(false);
}

void RestartView::onYes() {
    if (!helper() || m_closed) return;
    helper()->setEnabled("yesBtn", false);
    Zarrow& z = Zarrow::i();
    LogicFacade* facade = z.playerIO();
    ZarrowLevel* level = z.zarrowLevel();
    if (!facade || !level) return;
    facade->startLevel(z.book(), level->levelData().index(), m_lifetime.guard(std::function<void(bool)>([this](bool ok) {
        if (ok) {
            restart();
            return;
        }
        // A bought life replays the level; a close without one gives the question back.
        GetLivesScreen::display(true, m_lifetime.guard(std::function<void(bool)>([this](bool bought) { if (bought) restart(); })),
                                m_lifetime.guard(std::function<void()>([this] {
                                    if (!m_closed && helper()) helper()->setEnabled("yesBtn", true);
                                })));
    })));
}

void RestartView::restart() {
    // Left before the replay tears the level and this popup down.
    close(true);
    Zarrow::i().replayLevel();
}

void RestartView::onNo() {
    if (m_closed) return;
    fadeOut([this] { close(false); });
}

void RestartView::destroyScreen(bool fromBackKey) {
    if (fromBackKey) onNo();
    else close(false);
}

// Only a replay abandons the level; declining the question does not.
void RestartView::close(bool abandoned) {
    if (m_closed) return;
    m_closed = true;
    if (abandoned) values().reportAbandoned();
    teardown();
}

} // namespace zarrow
