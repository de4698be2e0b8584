#pragma once

#include "platform/display/Container.h"
#include "platform/display/Point.h"

#include <cstdint>
#include <string>

namespace zarrow {

class Map;

// One of the map's stacked layers; they move together through drag, zoomIn and zoomOut.
class Layer : public platform::Container {
public:
    Layer(std::string layerName, Map* map);

    const std::string& layerName() const { return m_layerName; }
    Map* map() const { return m_map; }

    virtual void drag(const platform::Point& position) {}
    virtual void zoomIn(int32_t x, int32_t y) {}
    virtual void zoomOut() {}
    virtual double positionX() const { return x(); }
    virtual double positionY() const { return y(); }

protected:
    std::string m_layerName;
    Map* m_map;
};

} // namespace zarrow
