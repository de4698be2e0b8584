#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zarrow::platform {
class Image;
}

namespace zarrow {

// The stars of the last won level flying one after another from its button to the star counter.
class MapStarsMover {
public:
    static constexpr double STAR_MOVEMENT_TIME = 1;
    static inline const std::string STAR_IMAGE = "StarImage";
    static inline const std::string STAR_TEXTURE = "StarImageTexture";

    struct StarData {
        double delay = 0;
        std::shared_ptr<platform::Image> star;
        double time = 0;
        std::shared_ptr<platform::Image> lastStar;
    };

    // Takes the loaded "StarImage"; without it no star flies and a flight completes at once.
    MapStarsMover();
    ~MapStarsMover();

    // count from 1 to 3; the stars go to the effects layer of the map mode.
    void displayStars(int32_t count, platform::Point origin, platform::Rectangle target,
                      std::function<void()> onComplete);
    void update(double seconds);
    void dispose();

    // The eased share of the way at p (0 to 1) of the flight.
    static double ease(double p);
    const std::vector<StarData>& starsData() const { return m_starsData; }
    const std::vector<std::shared_ptr<platform::Image>>& starImages() const { return m_starImages; }

private:
    // True when the flight ended with this star.
    bool updateStar(StarData& data);

    std::vector<std::shared_ptr<platform::Image>> m_starImages;
    platform::Point m_origin;
    platform::Rectangle m_quorCounterBounds;
    std::function<void()> m_onComplete;
    std::vector<StarData> m_starsData;
};

} // namespace zarrow
