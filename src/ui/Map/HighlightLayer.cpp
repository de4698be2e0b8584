/*
 * Loads the picture, atlas and layout of the map's regions, lights the region under the pointer
 * and zooms the map in where a touch ends. The constructor does all the loading and reports bad
 * content as MapContentError. Touches then go from the sprite's listener through regionAt to one
 * CountryHighlight and, at their end, to the map. zoomIn takes the listener off, and zoomOut puts
 * it back after a delay.
 */
#include "ui/Map/HighlightLayer.h"

#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/SfxMgr.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TouchEvent.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapContent.h"
#include "ui/Map/MapContentError.h"
#include "uiparser/ClipParser.h"
#include "uiparser/LayoutDescriptor.h"

namespace zarrow {

// The rectangles are in the sprite's own coordinates, as onTouch compares them with local points.
// Neighbours can overlap: the first reaches x 251 while the second starts at 250, and regionAt
// settles such points by distance.
const std::vector<HighlightLayer::Region>& HighlightLayer::REGIONS() {
    static const std::vector<Region> regions = {
        {"peskettStatesOnly", 41, 96, 210, 350},     {"hollisarStatesOnly", 250, 96, 265, 140},
        {"pellandlandStatesOnly", 520, 133, 200, 408}, {"opalindStatesOnly", 291, 250, 181, 120},
        {"verrantStatesOnly", 290, 360, 230, 120},
    };
    return regions;
}

HighlightLayer::HighlightLayer(Map* map) : Layer(NAME, map) {
    const std::string symFile = "mapStates.sym", picture = "mapStates.etc";
    try {
        m_layout = std::make_shared<platform::ObjectValue>(
            LayoutDescriptor::read(MapContent::bytes("MapHighlightSYM", symFile), symFile, LayoutDescriptor::Kind::Symbol));
    } catch (const MapContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw MapContentError(e.what());
    }
    const auto& atlases = (*m_layout)["atlases"];
    if (!atlases.is_array() || atlases.empty() || !atlases[0].is_string())
        throw MapContentError(symFile + ": no atlas description");
    try {
        m_texture = platform::Texture::fromPngBytes(MapContent::bytes(ATLAS, picture), picture);
    } catch (const MapContentError&) {
        // Passed on unchanged, so that an error that already has this type is not reworded as "not
        // a picture".
        throw;
    } catch (const std::exception& e) {
        throw MapContentError(picture + ": not a picture (" + e.what() + ")");
    }
    try {
        // The order is fixed: the atlas needs the texture, and parsing the layout needs the atlas.
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, atlases[0].get<std::string>(), symFile);
        auto tree = ClipParser::parseFromObject((*m_layout)["pos"], m_atlas.get());
        if (!tree || !tree->asContainer()) throw MapContentError(symFile + ": the layout is not a group");
        m_sprite = std::static_pointer_cast<platform::Container>(tree);
    } catch (const MapContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw MapContentError(symFile + ": " + e.what());
    }
    for (const Region& region : REGIONS()) {
        auto clip = ClipParser::getChildByPath(*m_sprite, region.clip);
        if (!clip) throw MapContentError(symFile + ": no region clip \"" + region.clip + "\"");
        // Countries are stored in the order of REGIONS, and m_current and m_previous are indexes
        // into this list, with -1 for no region.
        m_countries.emplace_back(clip, region.x, region.y, region.width, region.height);
    }
    // Registered only after every region clip has been found, so content that fails these checks
    // leaves no atlas behind in Assets.
    Assets::registerAtlas(ATLAS, m_atlas, true);
    addChild(m_sprite);
    fitSprite();
    m_touchListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
        if (alive) onTouch(static_cast<platform::TouchEvent&>(e));
    });
    listen(true);
    // The other books show no regions; their touches still zoom.
    if (Zarrow::i().book() != Zarrow::BOOK_VELLUMAR) m_sprite->setAlpha(0);
}

void HighlightLayer::fitSprite() {
    const MapHelper* helper = m_map->helper();
    if (!m_sprite || !helper) return;
    // Stretches the layout from its base size to the helper's: a width of twice BASE_WIDTH gives a
    // scale of 2.
    m_sprite->setScaleX(helper->width() / MapHelper::BASE_WIDTH);
    m_sprite->setScaleY(helper->height() / MapHelper::BASE_HEIGHT);
    m_sprite->setPosition(0, helper->offsetY());
}

void HighlightLayer::listen(bool on) {
    // A repeated call with the same value returns here, so the listener is not added twice.
    if (!m_sprite || on == m_listening) return;
    m_listening = on;
    if (on) m_sprite->addEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
    else m_sprite->removeEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
}

int32_t HighlightLayer::regionAt(const platform::Point& point) const {
    int32_t chosen = -1;
    double best = 0;
    for (size_t i = 0; i < m_countries.size(); ++i) {
        if (!m_countries[i].contains(point)) continue;
        const double d = m_countries[i].distance(point);
        // The nearest region wins, and on a tie the later one: distances of 50, 30 and 30 choose
        // index 2. The test for -1 lets the first match in, since best starts at 0.
        if (chosen < 0 || d <= best) {
            chosen = static_cast<int32_t>(i);
            best = d;
        }
    }
    return chosen;
}

void HighlightLayer::onTouch(const platform::TouchEvent& event) {
    const platform::Touch* touch = event.getTouch(m_sprite.get());
    if (!touch) return;
    const platform::Point local = touch->getLocation(m_sprite.get());
    m_current = regionAt(local);
    CountryHighlight* chosen = m_current >= 0 ? &m_countries[static_cast<size_t>(m_current)] : nullptr;
    switch (touch->phase()) {
    case platform::TouchPhase::Hover:
        // Acts only on a change, so moving about inside one region does not replay the sound.
        // Moving off to no region counts as a change too.
        if (m_current != m_previous) {
            if (m_previous >= 0) m_countries[static_cast<size_t>(m_previous)].darken();
            if (chosen) chosen->highlight();
            if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("MapRollover");
        }
        break;
    case platform::TouchPhase::Began:
        if (chosen) chosen->push();
        break;
    case platform::TouchPhase::Ended:
        if (chosen) chosen->darken();
        // Set here because the return below skips the shared assignment at the end.
        m_previous = m_current;
        // Whether or not a region holds the point, the map zooms in there.
        m_map->zoomIn(mapPoint(touch->getLocation(nullptr)));
        return;
    default:
        break;
    }
    m_previous = m_current;
}

platform::Point HighlightLayer::mapPoint(const platform::Point& stagePoint) const {
    if (!m_sprite) return stagePoint;
    const platform::Point local = m_sprite->globalToLocal(stagePoint);
    // The local point is in unscaled layout units, so it is multiplied back to the displayed size:
    // local 100 at scale 1.5 gives 150. The sprite's own offset is not added.
    return {local.x * m_sprite->scaleX(), local.y * m_sprite->scaleY()};
}

void HighlightLayer::zoomIn(int32_t, int32_t) {
    setTouchable(false);
    listen(false);
    // With the listener gone no later touch could darken a lit or pushed region, so all are
    // darkened now.
    for (auto& country : m_countries) country.darken();
}

void HighlightLayer::zoomOut() {
    setTouchable(false);
    fitSprite();
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            // The map may have zoomed in again, or the layer may have been disposed, during the
            // delay; touches then stay off.
            if (!alive || !m_map->helper() || m_map->zoomed()) return;
            setTouchable(true);
            listen(true);
        },
        TOUCH_DELAY);
}

void HighlightLayer::disposeTextures() {
    // Comes first so that a delayed zoomOut call still waiting finds its token spent and leaves
    // the layer alone.
    m_lifetime.reset();
    listen(false);
    for (auto& country : m_countries) country.dispose();
    m_countries.clear();
    // The name may by now stand for another atlas, so the entry is removed only if it is still
    // this layer's own.
    if (Assets::atlasIsRegister(ATLAS) && Assets::getAtlas(ATLAS) == m_atlas) Assets::disposeAtlas(ATLAS);
    if (m_sprite) m_sprite->removeFromParent(true);
    m_sprite.reset();
    // Goes in reverse order of loading, sprite, atlas, texture, so that nothing is released while
    // a later-built object still uses it.
    if (m_atlas) m_atlas->dispose();
    m_atlas.reset();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
    m_layout.reset();
}

} // namespace zarrow
