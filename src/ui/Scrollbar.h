#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/display/Point.h"

#include <functional>
#include <memory>
#include <optional>

namespace zarrow::platform {
class Container;
class DelayedCall;
class DisplayObject;
class Tween;
} // namespace zarrow::platform

namespace zarrow {

class FrameButton;

// Drives one list: the bar's "arrowUpBtn", "sliderBtn" and "arrowDownBtn", drags along the bar and swipes over the
// content become one value from 0 to 1, handed to the update function. Positions run along the bar's own y axis (a
// sideways list has a turned bar). "scroll.moved" goes on the bus for arrow taps and drags, "scroll.stopped" once
// per burst, 200 to 300 ms after the last movement.
class Scrollbar {
public:
    struct RowSize {
        double width = 0;
        double height = 0;
    };
    static constexpr double ARROW_STEP = 200;
    static constexpr double ROW_STEP_FACTOR = 109.2;
    static constexpr double ARROW_TIME = 1;
    static constexpr double TICK = 0.1;

    Scrollbar(std::shared_ptr<platform::Container> bar, std::shared_ptr<platform::DisplayObject> content,
              bool swipe = true, std::optional<RowSize> rowSize = std::nullopt);
    ~Scrollbar();
    Scrollbar(const Scrollbar&) = delete;
    Scrollbar& operator=(const Scrollbar&) = delete;

    // Called with the value on every update, also an unchanged one.
    void setOnUpdate(std::function<void(double)> fn) { m_onUpdate = std::move(fn); }
    double scroll() const { return m_value; }
    double minY() const { return m_top; }
    double maxY() const { return m_bottom; }
    double position() const { return m_position; }
    // Clamped to 0..1; moves the slider and calls the update function, with no event and no stop detection.
    void setScroll(double value);
    void updateScroll();
    // One step towards 0.
    void moveDownScroll();
    // One step towards 1.
    void moveUpScroll();
    // Stops listening and ticking; bar and content stay for a new scrollbar.
    void disconnect();
    // Stops, then disposes the content and the bar; a second call does nothing.
    void dispose();

    const std::shared_ptr<FrameButton>& arrowUp() const { return m_up; }
    const std::shared_ptr<FrameButton>& slider() const { return m_slider; }
    const std::shared_ptr<FrameButton>& arrowDown() const { return m_down; }

private:
    // Turned across the screen: the list runs sideways.
    bool sideways() const;
    void placeSlider();
    void stepTo(double target);
    void stopArrow();
    void tick();
    void send(const std::string& type);

    std::shared_ptr<platform::Container> m_bar;
    std::shared_ptr<platform::DisplayObject> m_content;
    bool m_swipe;
    std::optional<RowSize> m_rowSize;
    std::shared_ptr<FrameButton> m_up, m_slider, m_down;
    double m_top = 0, m_bottom = 0;
    double m_position = 0;
    double m_value = 0;
    double m_previous = 0;
    bool m_pressed = false;
    int m_elapsedMs = 0;
    bool m_connected = true;
    bool m_disposed = false;
    std::function<void(double)> m_onUpdate;
    std::shared_ptr<platform::Tween> m_arrow;
    std::shared_ptr<platform::DelayedCall> m_timer;
    std::optional<platform::Point> m_swipeStart;
    platform::EventListener m_upListener, m_downListener, m_barListener, m_contentListener;
    RotationManager::Listener m_orientationListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
