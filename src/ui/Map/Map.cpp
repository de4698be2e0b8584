/*
 * Stacks the three map layers and turns touches, the wheel and level requests into zooms and
 * drags. Each zoom or drag goes to all layers with the same values, which keeps them aligned, and
 * the base layer's position serves as the reference. A zoom in is followed by an edge correction
 * once the zoom time is over. The layers read the map's helper, so it is created before them, and
 * disposeAssets() does its work once, whether dispose() or the destructor gets there first.
 */
#include "ui/Map/Map.h"

#include "Zarrow.h"
#include "display/DisplayHelper.h"
#include "foundation/SfxMgr.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/WheelEvent.h"
#include "ui/Map/BaseLayer.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/HighlightLayer.h"
#include "ui/Map/LevelsLayer.h"
#include "uiparser/FrameButton.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

Map::Map() : m_helper(std::make_unique<MapHelper>()) {
    setName("map");
    m_displayHelper = std::make_unique<DisplayHelper>(Zarrow::i().nativeStage());
    m_designWidth = m_displayHelper->stageWidth();
    m_designHeight = m_displayHelper->stageHeight();
    // zoomIn() divides by the width, so an empty native stage size is replaced by the helper's.
    if (m_designWidth <= 0 || m_designHeight <= 0) {
        m_designWidth = m_helper->stageWidth();
        m_designHeight = m_helper->stageHeight();
    }
    m_baseLayer = std::make_shared<BaseLayer>(this);
    m_baseLayer->addEventListener(platform::DisplayEvent::TOUCH,
                                  platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
                                      if (alive) onBaseTouch(static_cast<platform::TouchEvent&>(e));
                                  }));
    addChild(m_baseLayer);
    m_highlightLayer = std::make_shared<HighlightLayer>(this);
    // While this is off, onWheel() does not zoom in either.
    m_highlightLayer->setTouchable(false);
    addChild(m_highlightLayer);
    m_levelsLayer = std::make_shared<LevelsLayer>(LevelsLayer::NAME, this);
    m_levelsLayer->setTouchable(false);
    addChild(m_levelsLayer);
    m_layers = {m_baseLayer, m_highlightLayer, m_levelsLayer};
    // The wheel over any layer bubbles up to here.
    addEventListener(platform::DisplayEvent::WHEEL, platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
                         if (alive) onWheel(static_cast<platform::WheelEvent&>(e));
                     }));
}

Map::~Map() { disposeAssets(); }

std::map<std::string, std::string> Map::getAssets() {
    std::map<std::string, std::string> assets;
    for (int32_t r = 0; r < ROWS; ++r) {
        for (int32_t c = 0; c < COLUMNS; ++c) {
            // Row 1, column 2 gives the key "worldMapTile12" and the file "worldTile12.atf".
            const std::string digits = std::to_string(r) + std::to_string(c);
            assets["worldMapTile" + digits] = "worldTile" + digits + ".atf";
        }
    }
    return assets;
}

void Map::onDeviceRotation(bool) {
    if (!m_helper) return;
    m_helper->update();
    // Does nothing while zoomed out; the layers are then fitted to the new size by zoomOut()
    // below.
    fixPosition();
    if (!m_zoomed) zoomOut();
}

platform::Point Map::getScreenPosition(int32_t level) const {
    return m_levelsLayer ? m_levelsLayer->getScreenPosition(level) : platform::Point();
}

void Map::zoomToLevel(const std::string&, int32_t level) {
    if (!m_levelsLayer) return;
    GatesController* gates = m_levelsLayer->gatesController();
    // -1 means no gate is enabled. An enabled gate takes precedence, and the level is then not
    // marked as current.
    const int32_t gate = gates ? gates->enabledGate() : -1;
    if (gate == -1) {
        m_levelsLayer->setCurrentLevel(level);
        zoomIn(m_levelsLayer->getLevelPosition(level));
    } else {
        zoomIn(m_levelsLayer->getGatePosition(gate));
    }
}

void Map::zoomIn(const platform::Point& point) {
    if (!m_helper) return;
    m_zoomed = true;
    const double w = m_designWidth, h = m_designHeight;
    // Keeps the centre half a window away from the edges: a real width of 1520 over a design width
    // of 760 gives k = 2, so x stays between 190 and 570.
    const double k = m_helper->realWidth() / w;
    // The same factor on both axes, so the vertical clamp is approximate; the position fix settles it.
    const double x = std::clamp(point.x, w / 2 / k, (m_helper->realWidth() - w / 2) / k);
    // std::clamp needs its lower bound to be no greater than the upper one, so the max covers a
    // picture lower than the window.
    const double y = std::clamp(point.y, h / 2 / k, std::max(h / 2 / k, (m_helper->realHeight() - h / 2) / k));
    for (auto& layer : m_layers) layer->zoomIn(static_cast<int32_t>(x), static_cast<int32_t>(y));
    // Corrects the edges after the layers' tweens have ended; if the map has been zoomed out by
    // then, fixPosition() returns at once.
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            if (alive) fixPosition();
        },
        ZOOM_TIME);
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("UiZoomIn");
}

void Map::zoomOut() {
    m_zoomed = false;
    m_dragging = false;
    for (auto& layer : m_layers) layer->zoomOut();
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("UiZoomOut");
}

// Limits the position of the picture's top left corner: a stage of 760 and a picture of 1520 allow
// -760 to 0. A picture smaller than the stage is held at 0.
platform::Point Map::clampToEdges(platform::Point p) const {
    if (!m_helper) return p;
    p.x = std::clamp(p.x, std::min(0.0, m_helper->stageWidth() - m_helper->realWidth()), 0.0);
    p.y = std::clamp(p.y, std::min(0.0, m_helper->stageHeight() - m_helper->realHeight()), 0.0);
    return p;
}

void Map::dragLayers(const platform::Point& position) {
    for (auto& layer : m_layers) layer->drag(position);
}

void Map::fixPosition() {
    if (!m_baseLayer || !m_zoomed) return;
    dragLayers(clampToEdges({m_baseLayer->positionX(), m_baseLayer->positionY()}));
}

void Map::onBaseTouch(const platform::TouchEvent& event) {
    if (!m_zoomed || !m_baseLayer) return;
    const platform::Touch* touch = event.getTouch(m_baseLayer.get());
    if (!touch) return;
    const platform::Point at = touch->getLocation(this);
    switch (touch->phase()) {
    case platform::TouchPhase::Began:
        m_dragging = true;
        m_touch = at;
        m_grab = at;
        m_layersAtGrab = {m_baseLayer->positionX(), m_baseLayer->positionY()};
        break;
    case platform::TouchPhase::Moved:
        // zoomOut() may have ended the drag while the finger was still down.
        if (!m_dragging) break;
        m_touch = at;
        // Measured from the grab rather than from the last move, so clamping adds up no error:
        // layers at -100, grabbed at 300 and moved to 250, go to -150.
        m_drag = clampToEdges(m_layersAtGrab + (at - m_grab));
        dragLayers(m_drag);
        break;
    case platform::TouchPhase::Ended:
        m_dragging = false;
        break;
    default:
        break;
    }
}

void Map::onWheel(const platform::WheelEvent& event) {
    if (!m_helper || !m_highlightLayer || !m_levelsLayer) return;
    if (event.steps() > 0 && !m_zoomed && m_highlightLayer->touchable()) {
        zoomIn(m_highlightLayer->mapPoint(event.stagePosition()));
    } else if (event.steps() < 0 && m_zoomed) {
        const auto& button = m_levelsLayer->zoomButton();
        // LevelsLayer makes the button touchable when its zoom in has finished, so the wheel
        // cannot turn the map back halfway.
        if (button && button->touchable()) zoomOut();
    }
}

void Map::disposeAssets() {
    if (m_disposed) return;
    m_disposed = true;
    // Ends the tokens first, so a delayed edge correction or a late event no longer reaches the
    // map.
    m_lifetime.reset();
    m_helper.reset();
    if (m_displayHelper) m_displayHelper->dispose();
    m_displayHelper.reset();
    for (auto& layer : m_layers) layer->removeFromParent();
    m_layers.clear();
    // Moving the pointer out empties the member before the layer is taken down, so methods called
    // meanwhile find no layer and return.
    if (auto base = std::move(m_baseLayer)) {
        base->disposeTextures();
        base->dispose();
    }
    if (auto highlight = std::move(m_highlightLayer)) {
        highlight->disposeTextures();
        highlight->dispose();
    }
    if (auto levels = std::move(m_levelsLayer)) {
        levels->disposeTextures();
        levels->dispose();
    }
}

void Map::dispose() {
    disposeAssets();
    Container::dispose();
}

} // namespace zarrow
