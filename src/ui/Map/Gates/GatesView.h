#pragma once

#include "logic/GateSummaryValueObject.h"
#include "platform/display/Point.h"
#include "platform/object/ObjectValue.h"
#include "ui/Map/Gates/MapGateVO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class LevelsLayer;
class Map;
class MapGate;

// The gates of the book's map layout, in gate-number order; the i-th gate shows the i-th record of a gate list.
class GatesView {
public:
    // Every clip of the layout's `pos.clips` whose name holds "unlockGate" makes a gate numbered by its last
    // character. Throws MapContentError for a gate entry that is not a digit-named clip with a position.
    GatesView(LevelsLayer* layer, const platform::ObjectValue& layout, platform::Container& container);
    ~GatesView();

    void displayGates(const std::vector<GateSummaryValueObject>& gates);
    // The map point of the centre of the gate at that position of the sorted list.
    platform::Point getGatePosition(int32_t index, const Map& map) const;
    const std::vector<std::shared_ptr<MapGate>>& gates() const { return m_gates; }
    const std::vector<GateSummaryValueObject>& gatesInfo() const { return m_gatesInfo; }
    void dispose();

private:
    LevelsLayer* m_layer;
    std::vector<std::shared_ptr<MapGate>> m_gates;
    std::vector<GateSummaryValueObject> m_gatesInfo;
};

} // namespace zarrow
