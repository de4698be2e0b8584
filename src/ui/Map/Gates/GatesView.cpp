/*
 * Builds a MapGate for each gate entry of the layout, adds it to the map container and keeps the
 * gates sorted, so that a gate list can be matched to them by position. A tap goes from the gate
 * through the layer to its controller, which is looked up at the moment of the tap.
 */
#include "ui/Map/Gates/GatesView.h"

#include "Zarrow.h"
#include "platform/display/Container.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/Gates/MapGate.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/Map.h"
#include "ui/Map/WorldmapEntries.h"

#include <algorithm>

namespace zarrow {

GatesView::GatesView(LevelsLayer* layer, const platform::ObjectValue& layout, platform::Container& container)
    : m_layer(layer) {
    const WorldmapEntries entries = WorldmapEntries::read(layout, "Worldmap.sym");
    for (const auto& entry : entries.gates()) {
        auto gate = std::make_shared<MapGate>(MapGateVO(entry.number, entry.x, entry.y), [layer](int32_t id) {
            if (GatesController* controller = layer ? layer->gatesController() : nullptr) controller->onGateClicked(id);
        });
        container.addChild(gate);
        m_gates.push_back(gate);
    }
    // displayGates and getGatePosition work by index and rely on this order; the container keeps
    // its children in layout order.
    std::stable_sort(m_gates.begin(), m_gates.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
}

GatesView::~GatesView() { dispose(); }

void GatesView::displayGates(const std::vector<GateSummaryValueObject>& gates) {
    m_gatesInfo = gates;
    const int32_t available = Zarrow::i().levelsAvailable();
    // Stops at the shorter list, so gates without a record keep their present look.
    for (size_t i = 0; i < m_gates.size() && i < gates.size(); ++i) {
        const GateSummaryValueObject& record = gates[i];
        MapGate& gate = *m_gates[i];
        // With 40 levels available, a first level of 39 passes and 40 hides the gate.
        if (record.firstLevelAfterGate() + 1 > available) {
            gate.hide();
            continue;
        }
        gate.displayKeys(record.keyholes());
        gate.displayOpen(record.open());
        gate.setGateTouchable(record.touchable());
    }
}

platform::Point GatesView::getGatePosition(int32_t index, const Map& map) const {
    if (index < 0 || static_cast<size_t>(index) >= m_gates.size() || !map.helper()) return {};
    const MapGate& gate = *m_gates[static_cast<size_t>(index)];
    const MapHelper& helper = *map.helper();
    // Half the size leads to the centre, and the division undoes the platform scale: x 100, width
    // 40 and scale 2 give 60.
    return {(gate.x() + gate.width() / 2) / helper.platformScaleX(),
            (gate.y() + gate.height() / 2) / helper.platformScaleY()};
}

void GatesView::dispose() {
    for (auto& gate : m_gates) {
        gate->removeFromParent();
        gate->dispose();
    }
    m_gates.clear();
}

} // namespace zarrow
