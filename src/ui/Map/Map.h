#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/Container.h"
#include "platform/display/Point.h"
#include "ui/Map/MapHelper.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class TouchEvent;
class WheelEvent;
}

namespace zarrow {

class BaseLayer;
class DisplayHelper;
class HighlightLayer;
class Layer;
class LevelsLayer;

// The world map of the current book: the base layer with the 3 x 3 tiled picture, the highlight layer with the
// five touchable regions and the levels layer with the level buttons, gates and faces, moving together. Zoomed out
// the picture fills the stage width; zoomed in it shows at real size and drags. Built once the map screen's queue
// has loaded the tiles, "MapHighlightSYM", "MapHighlightAtlas" and "WorldmapSYM" (Assets' loaded items); a piece
// of that content that is missing or broken throws a MapContentError naming the file. The mouse wheel zooms as the
// player's hand would: turned away it zooms in around the pointer, as a release on the regions does; turned back it
// zooms out, as the zoom button does; each only while that control would take the touch.
class Map : public platform::Container {
public:
    static constexpr int32_t ROWS = 3;
    static constexpr int32_t COLUMNS = 3;
    static constexpr double ZOOM_TIME = 1;

    Map();
    ~Map() override;

    // Loader name to file name of the nine tiles ("worldMapTile" + r + c to "worldTile" + r + c + ".atf").
    static std::map<std::string, std::string> getAssets();

    // Re-reads the stage, keeps the view on the picture, and re-fits when zoomed out.
    void onDeviceRotation(bool landscape);
    // The stage position of a level button's centre while zoomed in.
    platform::Point getScreenPosition(int32_t level) const;
    // Zooms in on the touchable gate when there is one, else on the level, which becomes current.
    void zoomToLevel(const std::string& regionKey, int32_t level);
    // A map point (zoomed-out picture units).
    void zoomIn(const platform::Point& point);
    void zoomOut();

    LevelsLayer* levelsLayer() const { return m_levelsLayer.get(); }
    BaseLayer* baseLayer() const { return m_baseLayer.get(); }
    HighlightLayer* highlightLayer() const { return m_highlightLayer.get(); }
    MapHelper* helper() const { return m_helper.get(); }
    const std::vector<std::shared_ptr<Layer>>& layers() const { return m_layers; }
    bool zoomed() const { return m_zoomed; }
    bool dragging() const { return m_dragging; }
    // The design stage size taken when the map was built.
    double designWidth() const { return m_designWidth; }
    double designHeight() const { return m_designHeight; }

    // Clamps the base layer's position into [stage width - 3040, 0] x [stage height - 2280, 0] and drags every
    // layer there.
    void fixPosition();
    void disposeAssets();
    void dispose() override;

private:
    void onBaseTouch(const platform::TouchEvent& event);
    void onWheel(const platform::WheelEvent& event);
    void dragLayers(const platform::Point& position);
    platform::Point clampToEdges(platform::Point position) const;

    std::unique_ptr<MapHelper> m_helper;
    std::unique_ptr<DisplayHelper> m_displayHelper;
    double m_designWidth = 0;
    double m_designHeight = 0;
    std::vector<std::shared_ptr<Layer>> m_layers;
    std::shared_ptr<BaseLayer> m_baseLayer;
    std::shared_ptr<HighlightLayer> m_highlightLayer;
    std::shared_ptr<LevelsLayer> m_levelsLayer;
    bool m_zoomed = false;
    bool m_dragging = false;
    platform::Point m_layersAtGrab;
    platform::Point m_touch;
    platform::Point m_grab;
    platform::Point m_drag;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
