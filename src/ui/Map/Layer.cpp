/*
 * Passes the layer's name on to the display object and keeps the map as a plain pointer.
 */
#include "ui/Map/Layer.h"

namespace zarrow {

Layer::Layer(std::string layerName, Map* map) : m_layerName(std::move(layerName)), m_map(map) { setName(m_layerName); }

} // namespace zarrow
