/*
 * Asks whether to leave the level and opens the map after a Yes. The ways out end in
 * disposeContents, which does its work once and shows the map last if m_showMap is still set.
 */
#include "gameplay/core/View/UI/HUD/ExitToMapView.h"

#include "Zarrow.h"
#include "gameplay/core/View/Board/Layers.h"
#include "platform/display/Container.h"

namespace zarrow {

ExitToMapView::ExitToMapView() : InLevelPopup(NAME, "exitToMap"), m_container(std::make_shared<platform::Container>()) {
    if (Layers* layers = Layers::current()) layers->ingameUI().addChild(m_container);
}

ExitToMapView::~ExitToMapView() {
    // Cleared so that destroying the popup takes its contents down without opening the map.
    m_showMap = false;
    disposeContents();
}

void ExitToMapView::onAssetsLoaded() {
    // Disposed while loading: nothing is shown.
    if (m_disposed || !m_container) return;
    if (!build(*m_container, "popup_exit_level", "Exit Level?", "popup_exit_waste_one_live", "Waste 1 live"))
        disposeContents();
}

void ExitToMapView::onYes() {
    if (m_showMap || m_disposed) return;
    // Set before the fade, so a second Yes during it neither reports the level again nor starts
    // another fade.
    m_showMap = true;
    values().reportAbandoned();
    fadeOut([this] { disposeContents(); });
}

void ExitToMapView::close() {
    if (m_disposed) return;
    fadeOut([this] { disposeContents(); });
}

void ExitToMapView::destroyScreen(bool fromBackKey) {
    if (fromBackKey) close();
    else disposeContents();
}

// The map is shown here only, so a Yes leads to it once.
void ExitToMapView::disposeContents() {
    if (m_disposed) return;
    // Marked first, so a call that comes back here during teardown returns at once.
    m_disposed = true;
    teardown();
    if (m_container) {
        m_container->removeFromParent();
        m_container->dispose();
        m_container.reset();
    }
    if (m_showMap) Zarrow::i().displayMap();
}

} // namespace zarrow
