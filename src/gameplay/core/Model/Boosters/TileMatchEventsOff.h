#pragma once

#include "gameplay/core/Model/ModelEventHub.h"
#include "gameplay/core/Model/TileMatchEvent.h"

namespace zarrow {

// Switches the tile-match event off for a booster's run, so obstacles next to the cells it breaks do not react,
// and on again at the end (also when the run throws). A plain flag, not a count.
class TileMatchEventsOff {
public:
    TileMatchEventsOff() : m_hub(ModelEventHub::current()) { m_hub.turnOffEventFiring(TileMatchEvent::NAME); }
    ~TileMatchEventsOff() { m_hub.turnOnEventFiring(TileMatchEvent::NAME); }
    TileMatchEventsOff(const TileMatchEventsOff&) = delete;
    TileMatchEventsOff& operator=(const TileMatchEventsOff&) = delete;

private:
    ModelEventHub& m_hub;
};

} // namespace zarrow
