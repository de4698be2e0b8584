#pragma once

#include "logic/FriendSummaryVO.h"
#include "logic/FriendVO.h"
#include "logic/LevelSummaryVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "display/RotationManager.h"
#include "ui/Map/Layer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zarrow::platform {
class TouchEvent;
}

namespace zarrow {

class FrameButton;
class FrameSprite;
class GatesController;
class GatesView;
class MapLevel;

// The top layer of the map: one button per level of the book at the places "Worldmap.sym" gives, the gates, the
// friends' faces, the book logo and the zoom-out button. A tap on an enabled level opens its pregame.
class LevelsLayer : public Layer {
public:
    static inline const std::string NAME = "levels";
    static inline const std::string WORLDMAP_SYM = "WorldmapSYM";
    static constexpr double LOGO_X = 20;
    static constexpr double LOGO_BOTTOM = 100;

    // What the map hands over to the screens around it; the map screen installs them (all optional).
    struct Hooks {
        // Opens the pregame of a level; onClosed runs when that screen has closed.
        std::function<void(int32_t level, std::function<void()> onClosed)> openPregame;
        // Opens the unlock screen of a gate.
        std::function<void(int32_t gateId)> openUnlockGates;
        // The platform friends arrived: the map screen shows its invite button.
        std::function<void(size_t friends)> displayButtonInvite;
        std::function<void(const std::vector<LevelSummaryVO>&)> uploadPointsLeaderboard;
        std::function<void(const std::string& goal, int32_t value)> setGoal;
    };
    static Hooks& hooks();

    // The levels layer of the map on screen, or null.
    static LevelsLayer* current();

    // Throws MapContentError for a missing or broken "WorldmapSYM" or map pack template.
    LevelsLayer(std::string layerName, Map* map);
    ~LevelsLayer() override;

    GatesView* gatesView() const { return m_gatesView.get(); }
    GatesController* gatesController() const { return m_gatesController.get(); }
    const std::shared_ptr<platform::DisplayObject>& logo() const { return m_logo; }
    const std::shared_ptr<FrameButton>& zoomButton() const { return m_zoomButton; }
    const std::vector<LevelSummaryVO>& logicLevels() const { return m_levelsData; }
    const std::vector<std::shared_ptr<MapLevel>>& levels() const { return m_levels; }
    const std::shared_ptr<platform::Container>& container() const { return m_container; }
    const std::shared_ptr<platform::Container>& levelsContainer() const { return m_levelsContainer; }
    const std::shared_ptr<platform::Container>& photosContainer() const { return m_photosContainer; }
    bool disposed() const { return m_disposed; }

    // The map screen's invite button, faded in and out with the zoom while it is visible.
    void setInviteButton(std::shared_ptr<platform::DisplayObject> button) { m_inviteButton = std::move(button); }

    void displayFriendsProgress(std::function<void()> completion);
    void setCurrentLevel(int32_t level);
    void setCurrentLevelUnlockedGate(int32_t level);
    // Level numbers from 1; above the last placed level, the last one; null without levels.
    MapLevel* getMapLevel(int32_t level) const;
    platform::Point getLevelPosition(int32_t level) const;
    platform::Point getGatePosition(int32_t gateIndex) const;
    platform::Point getScreenPosition(int32_t level) const;
    void onLevelsData(const std::vector<LevelSummaryVO>& levels);
    void drag(const platform::Point& position) override;
    void zoomIn(int32_t x, int32_t y) override;
    void zoomOut() override;
    bool checkLevelCollision(const platform::DisplayObject& sprite, int32_t level) const;
    void setZoomButton(double x, double y);
    // The zoomed-out fit over `time` seconds (0: at once).
    void fit(double time);
    void disposeTextures();

private:
    void onFriendsProgress(const std::vector<FriendSummaryVO>& friends);
    void onZoomButtonTouch(const platform::TouchEvent& event);
    size_t indexOf(int32_t level) const;

    std::shared_ptr<platform::ObjectValue> m_node;
    std::shared_ptr<platform::Container> m_template;
    std::shared_ptr<platform::ObjectValue> m_layout;
    std::shared_ptr<platform::Container> m_container;
    std::shared_ptr<platform::Container> m_levelsContainer;
    std::shared_ptr<platform::Container> m_photosContainer;
    std::shared_ptr<FrameButton> m_zoomButton;
    std::shared_ptr<platform::DisplayObject> m_logo;
    std::shared_ptr<platform::DisplayObject> m_inviteButton;
    std::vector<std::shared_ptr<MapLevel>> m_levels;
    std::vector<LevelSummaryVO> m_levelsData;
    std::unique_ptr<GatesController> m_gatesController;
    std::unique_ptr<GatesView> m_gatesView;
    std::function<void()> m_friendsCompletion;
    bool m_disposed = false;
    RotationManager::Listener m_rotationListener;
    platform::EventListener m_zoomListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
