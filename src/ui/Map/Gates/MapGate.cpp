/*
 * Shows one gate from the map pack's clip and turns a tap on it into a call with the gate's id.
 * The constructor collects the keyhole and door parts by name, and the display methods then switch
 * their visibility. Touches start disabled and are let through by setGateTouchable; onTouch checks
 * the gate's state again before it reports.
 */
#include "ui/Map/Gates/MapGate.h"

#include "platform/display/DisplayEvent.h"
#include "platform/display/TouchEvent.h"
#include "ui/Map/MapContent.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameControl.h"

namespace zarrow {

MapGate::MapGate(const MapGateVO& vo, Clicked onClicked) : m_vo(vo), m_onClicked(std::move(onClicked)) {
    setName("gate" + std::to_string(vo.id()));
    setPosition(vo.x(), vo.y());
    const std::string symbol = vo.id() == 3 ? "unlockGate2" : "unlockGate1";
    auto clip = MapContent::parseMapPackClip(symbol);
    m_node = clip.node;
    m_art = clip.tree;
    addChild(m_art);
    // Keyholes are numbered from 1 without gaps: the first number that lacks its key or its lock
    // ends the search. Both lists therefore have the same length and share an index.
    for (int32_t n = 1;; ++n) {
        auto key = ClipParser::getChildByPath(*m_art, "unlockGate_keyhole" + std::to_string(n));
        auto lock = ClipParser::getChildByPath(*m_art, "unlockGate_keyholeLock" + std::to_string(n));
        if (!key || !lock) break;
        m_keys.push_back(key);
        m_locks.push_back(lock);
    }
    m_doorOpen = MapContent::part(*m_art, "unlockGate_doorOpen", symbol);
    m_doorClosed = MapContent::part(*m_art, "unlockGate_doorClosed", symbol);
    // The display list delivers touches only to a touchable gate.
    setTouchable(false);
    m_touchListener = platform::EventListener([this](platform::Event& e) { onTouch(static_cast<platform::TouchEvent&>(e)); });
    m_art->addEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
}

void MapGate::displayKeys(const std::vector<GateSummaryValueObject::Keyhole>& keyholes) {
    m_keyholes = keyholes;
    // Records beyond the clip's keyholes are ignored, and keyholes beyond the records keep their
    // look.
    for (size_t i = 0; i < keyholes.size() && i < m_keys.size(); ++i) {
        m_locks[i]->setVisible(keyholes[i].visible);
        // A key in a hidden keyhole stays hidden, even if enabled.
        m_keys[i]->setVisible(keyholes[i].visible && keyholes[i].enabled);
    }
}

void MapGate::displayOpen(bool open) {
    m_doorOpen->setVisible(open);
    m_doorClosed->setVisible(!open);
}

void MapGate::hide() { m_art->setVisible(false); }

void MapGate::setGateTouchable(bool on) {
    m_gateTouchable = on;
    setTouchable(on);
}

void MapGate::onTouch(const platform::TouchEvent& event) {
    // The hand cursor shows over a gate that can be tapped.
    const platform::Touch* touch = FrameControl::touchOf(event, *m_art, m_gateTouchable, true);
    if (!touch || touch->phase() != platform::TouchPhase::Ended) return;
    // Checked when the touch ends, because the gate may have been opened, hidden or made
    // untouchable since it began.
    if (!m_gateTouchable || !m_doorClosed->visible() || !m_art->visible()) return;
    if (FrameControl::outside(*touch, *m_art)) return;
    if (m_onClicked) m_onClicked(m_vo.id());
}

void MapGate::dispose() {
    if (m_art) {
        // m_art is null once the gate has been disposed, hence the check around the removal.
        m_art->removeEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
    }
    m_keys.clear();
    m_locks.clear();
    m_doorOpen.reset();
    m_doorClosed.reset();
    m_art.reset();
    Container::dispose();
    m_node.reset();
}

} // namespace zarrow
