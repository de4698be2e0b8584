#pragma once

#include "display/RotationManager.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class DisplayObject;
}

namespace zarrow {

// The speaking companion with its bubble, on the HUD layer: left or right, top or bottom, or invisible ("none").
// Its fade-in is a tween of the animation scheduler; its text and hide fades step on the same scheduler.
class TutorialScreen {
public:
    static constexpr double FADE_IN = 0.75;
    static constexpr double FADE_SPEED = 4;
    static constexpr double STEP = 0.0416;
    // A right companion in landscape keeps left of the booster bar and of the arrows that point at it (from 941).
    static constexpr double LANDSCAPE_INSET = 210;
    static constexpr double BOTTOM_INSET = 100;
    // The level's top bar ends above this line; a companion moved above the board stays below it.
    static constexpr double TOP_BAR = 100;

    // The layouts and text paths of the in-level pack, by side.
    static inline const std::string LEFT_LAYOUT = "skitterbyLeft";
    static inline const std::string RIGHT_LAYOUT = "skitterbyRight";
    static inline const std::string LEFT_TEXT = "tooltipRight.tooltipRightText_efct.text_efct";
    static inline const std::string RIGHT_TEXT = "tooltipLeft.tooltipLeftText_efct.text_efct";

    TutorialScreen(std::string horizontal, std::string vertical);
    ~TutorialScreen();
    TutorialScreen(const TutorialScreen&) = delete;
    TutorialScreen& operator=(const TutorialScreen&) = delete;

    void display(std::function<void()> onOpened);
    void setText(const std::string& text);
    void hide(std::function<void()> onHidden);
    // On the display, from the start of its fade-in to the end of its hide.
    bool isOpened() const { return m_open; }

    bool noDisplay() const { return m_noDisplay; }
    const std::string& horizontal() const { return m_horizontal; }
    const std::string& vertical() const { return m_vertical; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    std::string text() const;
    void onDeviceRotation(bool landscape);

private:
    void stepTextOut(std::string text);
    void stepTextIn();
    void stepHide(std::function<void()> onHidden);
    std::shared_ptr<platform::DisplayObject> textField() const;
    void removeOrientation();
    void keepOffTheBoard(double stageWidth, double stageHeight);

    std::string m_horizontal, m_vertical;
    bool m_landscape = true;
    bool m_noDisplay = false;
    bool m_open = false;
    bool m_hiding = false;
    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_layout;
    std::string m_textPath;
    RotationManager::Listener m_orientation;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
