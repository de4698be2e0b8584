#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/Map/CountryHighlight.h"
#include "ui/Map/Layer.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class TextureAtlas;
class Texture;
class TouchEvent;
} // namespace zarrow::platform

namespace zarrow {

// The five regions over the zoomed-out map: hovering lights one, a release zooms the map in at the released point.
class HighlightLayer : public Layer {
public:
    static inline const std::string NAME = "highlight";
    static inline const std::string ATLAS = "MapHighlightAtlas";
    static constexpr double TOUCH_DELAY = 1.2;

    struct Region {
        const char* clip;
        double x, y, width, height;
    };
    // In the order of preference: at equal distance the later one wins.
    static const std::vector<Region>& REGIONS();

    // Throws MapContentError when the layout or its picture is missing or broken.
    explicit HighlightLayer(Map* map);

    void zoomIn(int32_t x, int32_t y) override;
    void zoomOut() override;
    // The region for a point of the 760 x 580 space: the nearest centre among those that hold it, -1 for none.
    int32_t regionAt(const platform::Point& point) const;
    const std::vector<CountryHighlight>& countries() const { return m_countries; }
    // The map point (zoomed-out picture units) under a stage point: where a release or the wheel zooms in.
    platform::Point mapPoint(const platform::Point& stagePoint) const;
    const std::shared_ptr<platform::Container>& sprite() const { return m_sprite; }
    bool listening() const { return m_listening; }
    void disposeTextures();

private:
    void fitSprite();
    void listen(bool on);
    void onTouch(const platform::TouchEvent& event);

    std::shared_ptr<platform::ObjectValue> m_layout;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::Container> m_sprite;
    std::vector<CountryHighlight> m_countries;
    int32_t m_current = -1;
    int32_t m_previous = -1;
    bool m_listening = false;
    platform::EventListener m_touchListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
