#pragma once

#include <map>
#include <memory>
#include <string>

namespace zarrow {

class TilePlacer;

// One placer per placer type for the running level, built together on the first request.
class PlacerFlyweight {
public:
    PlacerFlyweight();
    ~PlacerFlyweight();

    // The running level's registry, or null.
    static PlacerFlyweight* current();

    // Builds the registry on first use; throws std::invalid_argument "Unexpected TilePlacer type: " for a type not
    // in it.
    TilePlacer& getPlacer(const std::string& type);
    void update();
    void dispose();

private:
    // The whole registry, from the level's atlases and layers.
    void build();

    std::map<std::string, std::unique_ptr<TilePlacer>> m_placers;
};

} // namespace zarrow
