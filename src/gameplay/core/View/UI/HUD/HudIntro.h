#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/Container.h"

#include <memory>
#include <vector>

namespace zarrow {

// The HUD's entrance: prepare moves the parts off their places and puts the region's art in; execute slides them
// back on a fixed schedule with the interface sounds and, at 1.6 s, opens the level map.
class HudIntro {
public:
    using Parts = std::vector<std::shared_ptr<platform::DisplayObject>>;

    explicit HudIntro(platform::Container& root);
    ~HudIntro();

    void prepare();
    void execute();

    const Parts& topBar() const { return m_topBar; }
    const Parts& scoreGroup() const { return m_score; }
    const Parts& boosterParts() const { return m_boosters; }

private:
    void slide(const Parts& parts, double dx, double dy, double time);
    void at(double delay, std::function<void()> fn);

    platform::Container& m_root;
    Parts m_topBar, m_score, m_webSettings, m_backGear, m_boosters, m_figures, m_leftovers;
    std::shared_ptr<platform::DisplayObject> m_cityName;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
