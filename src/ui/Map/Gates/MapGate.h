#pragma once

#include "logic/GateSummaryValueObject.h"
#include "platform/core/EventListener.h"
#include "platform/display/Container.h"
#include "platform/object/ObjectValue.h"
#include "ui/Map/Gates/MapGateVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zarrow::platform {
class TouchEvent;
}

namespace zarrow {

// One gate on the map: the map pack's "unlockGate2" for gate 3, "unlockGate1" for the others, with its keyholes and
// its open and closed door. A tap that ends on a closed, touchable gate reports the gate's id.
class MapGate : public platform::Container {
public:
    using Clicked = std::function<void(int32_t id)>;

    // Throws MapContentError when the map pack lacks the gate's clip.
    MapGate(const MapGateVO& vo, Clicked onClicked);

    void displayKeys(const std::vector<GateSummaryValueObject::Keyhole>& keyholes);
    void displayOpen(bool open);
    void hide();
    int32_t id() const { return m_vo.id(); }
    const MapGateVO& vo() const { return m_vo; }
    bool gateTouchable() const { return m_gateTouchable; }
    void setGateTouchable(bool on);
    const std::shared_ptr<platform::Container>& art() const { return m_art; }
    size_t keyholeCount() const { return m_keys.size(); }
    // Keyhole i's key and empty hole.
    platform::DisplayObject* key(size_t i) const { return m_keys[i].get(); }
    platform::DisplayObject* lock(size_t i) const { return m_locks[i].get(); }
    platform::DisplayObject* doorOpen() const { return m_doorOpen.get(); }
    platform::DisplayObject* doorClosed() const { return m_doorClosed.get(); }
    const std::vector<GateSummaryValueObject::Keyhole>& keyholes() const { return m_keyholes; }
    void dispose() override;

private:
    void onTouch(const platform::TouchEvent& event);

    MapGateVO m_vo;
    Clicked m_onClicked;
    std::shared_ptr<platform::ObjectValue> m_node;
    std::shared_ptr<platform::Container> m_art;
    std::vector<std::shared_ptr<platform::DisplayObject>> m_keys;
    std::vector<std::shared_ptr<platform::DisplayObject>> m_locks;
    std::shared_ptr<platform::DisplayObject> m_doorOpen;
    std::shared_ptr<platform::DisplayObject> m_doorClosed;
    bool m_gateTouchable = false;
    std::vector<GateSummaryValueObject::Keyhole> m_keyholes;
    platform::EventListener m_touchListener;
};

} // namespace zarrow
