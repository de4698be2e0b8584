#pragma once

#include "logic/FriendSummaryVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Container.h"
#include "ui/Map/MapLevelVO.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {
class TextField;
class TouchEvent;
} // namespace zarrow::platform

namespace zarrow {

class FrameButton;
class FrameSprite;
class FriendFace;
class FriendFacesGroup;

// One level's button on the map: zoomed out a small marker (locked or enabled look), zoomed in the mode button with
// its stars, tip and friends' faces; the current level plays a hover effect. A level that is not available yet shows
// only the construction barrier. Built from its own copy of the map pack's "simplyLevelBtn".
class MapLevel : public platform::Container {
public:
    static constexpr double FADE = 1;
    static constexpr double EFFECT_FPS = 12;
    static constexpr double BARRIER_LIFT = 30;

    // Throws MapContentError when the map pack lacks the template or one of its parts.
    explicit MapLevel(const MapLevelVO& vo);
    ~MapLevel() override;

    void setCurrent(bool flag = true);
    void setCurrentLevelUnlockedGate(bool flag = true);
    // Ignored for the barrier and after the first call.
    void displayFriends(const std::vector<FriendSummaryVO>& friends);
    void forceEnableButton();
    // Shows stars + 1 of the stars clip (keeps the frame for -1) and enables the button.
    void updateStars(int32_t stars = -1);
    void zoomIn();
    void setHoverEffect();
    void zoomOut();

    int32_t id() const { return m_vo.id(); }
    bool available() const { return m_vo.available(); }
    bool current() const { return m_current; }
    bool enabled() const;
    const MapLevelVO& vo() const { return m_vo; }
    // The mode button; null for the barrier.
    FrameButton* levelBtn() const { return m_button.get(); }
    const std::shared_ptr<FrameButton>& levelButton() const { return m_button; }
    const std::shared_ptr<platform::Container>& containerPhotos() const { return m_photos; }
    FrameSprite* marker() const { return m_marker.get(); }
    FrameSprite* starsClip() const { return m_stars.get(); }
    FrameSprite* effect() const { return m_effect.get(); }
    const std::shared_ptr<platform::DisplayObject>& barrier() const { return m_barrier; }
    const std::shared_ptr<platform::DisplayObject>& tip() const { return m_tip; }
    std::string tipText() const;
    const std::vector<std::shared_ptr<FriendFace>>& faces() const { return m_faces; }
    FriendFacesGroup* facesGroup() const { return m_group.get(); }
    const std::shared_ptr<platform::DisplayObject>& arrow() const { return m_arrow; }
    bool friendsVisible() const { return m_friendsVisible; }
    bool pregameOpen() const { return m_pregameOpen; }
    void disposeTextures();

private:
    void buildButton();
    void buildFaces();
    void enableButton();
    void showHoverEffect(bool on);
    void onButtonTouch(const platform::TouchEvent& event);
    void showTip(bool on);
    void openPregame();

    MapLevelVO m_vo;
    bool m_current = false;
    std::shared_ptr<platform::ObjectValue> m_node;
    std::shared_ptr<platform::Container> m_template;
    std::shared_ptr<FrameSprite> m_effect;
    std::shared_ptr<FrameSprite> m_marker;
    std::shared_ptr<FrameButton> m_button;
    std::shared_ptr<FrameSprite> m_stars;
    std::shared_ptr<platform::DisplayObject> m_tip;
    std::shared_ptr<platform::TextField> m_tipField;
    std::shared_ptr<platform::DisplayObject> m_barrier;
    std::shared_ptr<platform::Container> m_photos;
    std::shared_ptr<platform::DisplayObject> m_arrow;
    std::vector<std::shared_ptr<FriendFace>> m_faces;
    std::unique_ptr<FriendFacesGroup> m_group;
    bool m_friendsVisible = false;
    bool m_friendsShown = false;
    bool m_listening = false;
    bool m_pregameOpen = false;
    platform::EventListener m_touchListener, m_overListener, m_outListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
