/*
 * Turns touches on the arrows, the bar and the content into m_position, a y along the bar, and
 * that into m_value, its share of the way from m_top to m_bottom. A drag writes the position
 * directly, while arrows and swipes go through stepTo, whose tween moves it; both end in
 * updateScroll, which places the slider, calls the update function and restarts the count that
 * tick uses to report the stop. setScroll works the other way, from value to position.
 */
#include "ui/Scrollbar.h"

#include "BasicController.h"
#include "Zarrow.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "ui/ScrollEvent.h"
#include "uiparser/FrameButton.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

Scrollbar::Scrollbar(std::shared_ptr<platform::Container> bar, std::shared_ptr<platform::DisplayObject> content,
                     bool swipe, std::optional<RowSize> rowSize)
    : m_bar(std::move(bar)), m_content(std::move(content)), m_swipe(swipe), m_rowSize(rowSize) {
    auto button = [this](const char* name) {
        auto b = m_bar ? std::dynamic_pointer_cast<FrameButton>(m_bar->getChildByName(name)) : nullptr;
        if (b) b->setUseHandCursor(true);
        return b;
    };
    m_up = button("arrowUpBtn");
    m_slider = button("sliderBtn");
    m_down = button("arrowDownBtn");
    const double sliderHalf = m_slider ? m_slider->height() / 2 : 0;
    // The limits are for the slider's centre, so half its height comes off both ends. With the up
    // arrow at y 0 and 40 high, a slider 30 high and the down arrow at y 400, the centre runs from
    // 40 + 15 = 55 to 400 - 15 = 385.
    m_top = std::trunc((m_up ? m_up->y() + m_up->height() : 0) + sliderHalf);
    m_bottom = std::trunc((m_down ? m_down->y() : (m_bar ? m_bar->height() : 0)) - sliderHalf);
    m_position = m_top;
    placeSlider();

    auto alive = m_lifetime.token();
    auto onEnded = [this, alive](platform::DisplayObject* target, void (Scrollbar::*step)()) {
        return platform::EventListener([this, alive, target, step](platform::Event& e) {
            // The token is tested first, because reading m_connected already touches the
            // scrollbar.
            if (!alive || !m_connected) return;
            if (static_cast<platform::TouchEvent&>(e).getTouch(target, platform::TouchPhase::Ended)) {
                (this->*step)();
                send(ScrollEvent::SCROLL_MOVED);
            }
        });
    };
    if (m_up) {
        m_upListener = onEnded(m_up.get(), &Scrollbar::moveDownScroll);
        m_up->addEventListener(platform::DisplayEvent::TOUCH, m_upListener);
    }
    if (m_bar) {
        m_barListener = platform::EventListener([this, alive](platform::Event& e) {
            if (!alive || !m_connected) return;
            const auto* touch = static_cast<platform::TouchEvent&>(e).getTouch(m_bar.get(), platform::TouchPhase::Moved);
            if (!touch) return;
            // The touch may lie beyond either limit; updateScroll pins the value, not the
            // position. A running arrow step is stopped so that it does not pull the slider away
            // from the drag.
            m_position = touch->getLocation(m_bar.get()).y;
            stopArrow();
            updateScroll();
            // updateScroll has just put the value from before this move in m_previous, so a drag
            // held past an end sends nothing more.
            if (m_value != m_previous) send(ScrollEvent::SCROLL_MOVED);
        });
        m_bar->addEventListener(platform::DisplayEvent::TOUCH, m_barListener);
    }
    if (m_down) {
        m_downListener = onEnded(m_down.get(), &Scrollbar::moveUpScroll);
        m_down->addEventListener(platform::DisplayEvent::TOUCH, m_downListener);
    }
    if (m_content) {
        m_contentListener = platform::EventListener([this, alive](platform::Event& e) {
            if (!alive || !m_connected || !m_swipe) return;
            auto& touches = static_cast<platform::TouchEvent&>(e);
            if (const auto* began = touches.getTouch(m_content.get(), platform::TouchPhase::Began)) {
                m_swipeStart = platform::Point(began->globalX(), began->globalY());
            } else if (const auto* ended = touches.getTouch(m_content.get(), platform::TouchPhase::Ended)) {
                if (!m_swipeStart) return;
                // A swipe is judged by its start and end alone and gives one step, whatever its
                // length; without travel along the list it does nothing.
                const double along = sideways() ? ended->globalX() - m_swipeStart->x : ended->globalY() - m_swipeStart->y;
                m_swipeStart.reset();
                if (along > 0) moveDownScroll();
                else if (along < 0) moveUpScroll();
            }
        });
        m_content->addEventListener(platform::DisplayEvent::TOUCH, m_contentListener);
    }
    m_timer = platform::Scheduler::i().repeatCall(
        [this, alive] {
            if (alive) tick();
        },
        TICK);
    // A turn may resize the variant that holds the bar.
    m_orientationListener = RotationManager::makeListener([this](bool) { placeSlider(); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientationListener);
        rotation->adviceOrientation(*m_orientationListener);
    }
}

Scrollbar::~Scrollbar() { disconnect(); }

bool Scrollbar::sideways() const {
    if (!m_bar) return false;
    const double turn = m_bar->rotation();
    // Asks which axis the bar lies closer to, in either sense: a quarter turn compares 1 with 0
    // and is sideways, a half turn compares 0 with 1 and is not.
    return std::abs(std::sin(turn)) > std::abs(std::cos(turn));
}

void Scrollbar::placeSlider() {
    if (!m_bar || !m_content) return;
    // The bar's own turn tells the list's direction; either orientation of the screen may show either kind.
    const bool needed = sideways() ? m_content->width() > m_bar->width() : m_content->height() > m_bar->height();
    for (auto* b : {&m_up, &m_slider, &m_down}) {
        if (*b) (*b)->setVisible(needed);
    }
    // The value places the slider's centre, and half the height comes off to get its y: with
    // limits 55 and 385, value 0.5 and a height of 30 the centre is 220 and y becomes 205.
    if (m_slider) m_slider->setY(m_value * (m_bottom - m_top) + m_top - m_slider->height() / 2);
}

void Scrollbar::setScroll(double value) {
    m_value = std::clamp(value, 0.0, 1.0);
    m_position = m_value * (m_bottom - m_top) + m_top;
    placeSlider();
    if (m_onUpdate) m_onUpdate(m_value);
}

void Scrollbar::updateScroll() {
    m_previous = m_value;
    if (m_position <= m_top) {
        m_value = 0;
        stopArrow();
    } else if (m_position >= m_bottom) {
        m_value = 1;
        stopArrow();
    } else {
        // Reached with the position strictly between the limits, so the divisor is above zero; a
        // bar too short to slide ends in one of the branches above.
        m_value = (m_position - m_top) / (m_bottom - m_top);
    }
    placeSlider();
    if (m_onUpdate) m_onUpdate(m_value);
    m_pressed = true;
    m_elapsedMs = 0;
}

void Scrollbar::moveDownScroll() {
    const double from = std::max(m_position, m_top);
    // With a row size the step shrinks as the content grows: a row 100 high in content 2000 high
    // gives 100 * 109.2 / 2000 = 5.46 along the bar. That target may be less than m_top;
    // updateScroll stops the tween once the position gets there.
    const double target = m_rowSize && m_content && m_content->height() > 0
                              ? from - m_rowSize->height * ROW_STEP_FACTOR / m_content->height()
                              : std::max(from - ARROW_STEP, m_top);
    stepTo(target);
}

void Scrollbar::moveUpScroll() {
    const double from = std::max(m_position, m_top);
    const double target = m_rowSize && m_content && m_content->height() > 0
                              ? std::min(from + m_rowSize->height * ROW_STEP_FACTOR / m_content->height(), m_bottom)
                              : std::min(from + ARROW_STEP, m_bottom);
    stepTo(target);
}

void Scrollbar::stepTo(double target) {
    // Drops the step still running, so a quick second tap counts from the position reached so far,
    // not from the first tap's target.
    stopArrow();
    m_position = std::max(m_position, m_top);
    auto alive = m_lifetime.token();
    m_arrow = std::make_shared<platform::Tween>(this, alive, ARROW_TIME, platform::Easing::easeOut);
    m_arrow->animate([this] { return m_position; }, [this](double v) { m_position = v; }, target);
    m_arrow->onUpdate([this, alive] {
        if (alive) updateScroll();
    });
    platform::Scheduler::i().add(m_arrow);
}

void Scrollbar::stopArrow() {
    if (auto arrow = std::move(m_arrow)) platform::Scheduler::i().remove(arrow.get());
}

void Scrollbar::tick() {
    if (!m_pressed) return;
    m_elapsedMs += 100;
    // Three ticks without an update end the movement; clearing m_pressed keeps it to one event
    // until updateScroll runs again.
    if (m_elapsedMs >= 300) {
        m_pressed = false;
        m_elapsedMs = 0;
        send(ScrollEvent::SCROLL_STOPPED);
    }
}

void Scrollbar::send(const std::string& type) {
    ScrollEvent event(type);
    BasicController::getInstance().dispatchEvent(event);
}

void Scrollbar::disconnect() {
    if (!m_connected) return;
    m_connected = false;
    stopArrow();
    if (auto timer = std::move(m_timer)) platform::Scheduler::i().remove(timer.get());
    if (m_up) m_up->removeEventListener(platform::DisplayEvent::TOUCH, m_upListener);
    if (m_down) m_down->removeEventListener(platform::DisplayEvent::TOUCH, m_downListener);
    if (m_bar) m_bar->removeEventListener(platform::DisplayEvent::TOUCH, m_barListener);
    if (m_content) m_content->removeEventListener(platform::DisplayEvent::TOUCH, m_contentListener);
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientationListener);
    m_onUpdate = nullptr;
}

void Scrollbar::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    // Must come before the moves below, as the listeners are removed through m_content and m_bar.
    // m_disposed is kept apart from m_connected so that a scrollbar already disconnected can still
    // dispose both.
    disconnect();
    if (auto content = std::move(m_content)) {
        content->removeFromParent();
        content->dispose();
    }
    if (auto bar = std::move(m_bar)) {
        bar->removeFromParent();
        bar->dispose();
    }
}

} // namespace zarrow
