#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Easing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace zarrow::platform {

// The order matches the accessor table in Tween.cpp.
enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Rotation, Width, Height, PivotX, PivotY };

// Moves values from where they are when the tween starts (after its delay) to end values over `time` seconds along
// an easing curve. The target is held weakly: when it is gone (or disposed) the tween ends quietly, without its
// completion call. Repeats a given number of times (0: without end), going back and forth with reverse.
class Tween : public Animatable {
public:
    // A display object, or any object held by a shared_ptr (for tweens of custom setters).
    template <typename T>
    Tween(const std::shared_ptr<T>& target, double time, Easing::Function ease = Easing::linear)
        : m_key(target.get()), m_weak(target), m_time(time), m_ease(ease) {
        if constexpr (std::is_base_of_v<DisplayObject, T>) m_display = target;
    }
    // An object that is not held by a shared_ptr: its key identifies it for removeTweens, the token says whether
    // it still exists.
    Tween(const void* key, Lifetime::Token alive, double time, Easing::Function ease = Easing::linear);

    // A property of the display object target.
    Tween& animate(TweenProperty property, double endValue);
    Tween& moveTo(double x, double y) { return animate(TweenProperty::X, x).animate(TweenProperty::Y, y); }
    Tween& fadeTo(double alpha) { return animate(TweenProperty::Alpha, alpha); }
    Tween& scaleTo(double scale) { return animate(TweenProperty::ScaleX, scale).animate(TweenProperty::ScaleY, scale); }
    Tween& rotateTo(double radians) { return animate(TweenProperty::Rotation, radians); }
    // A value reached through functions.
    Tween& animate(std::function<double()> getter, std::function<void(double)> setter, double endValue);

    Tween& setDelay(double seconds);
    Tween& setRepeatCount(int32_t count) { m_repeatCount = count; return *this; }
    Tween& setRepeatDelay(double seconds) { m_repeatDelay = seconds; return *this; }
    Tween& setReverse(bool on) { m_reverse = on; return *this; }
    Tween& onStart(std::function<void()> fn) { m_onStart = std::move(fn); return *this; }
    Tween& onUpdate(std::function<void()> fn) { m_onUpdate = std::move(fn); return *this; }
    Tween& onRepeat(std::function<void()> fn) { m_onRepeat = std::move(fn); return *this; }
    Tween& onComplete(std::function<void()> fn) { m_onComplete = std::move(fn); return *this; }

    const void* target() const { return m_key; }
    double totalTime() const { return m_time; }
    double delay() const { return m_delay; }
    // Seconds into the current pass (negative during a delay).
    double currentTime() const { return m_current; }
    // The eased progress last applied, 0..1 (beyond it for the back curves).
    double progress() const { return m_progress; }
    bool isComplete() const { return m_done && m_completed; }

    void advanceTime(double seconds) override;
    bool isAnimationDone() const override { return m_done; }
    // The rest of a delay; 0 while running.
    double dueIn() const override;

private:
    struct Channel {
        std::function<double()> get;
        std::function<void(double)> set;
        double start = 0;
        double end = 0;
    };
    bool alive() const;

    const void* m_key;
    std::weak_ptr<const void> m_weak;
    std::weak_ptr<DisplayObject> m_display;
    Lifetime::Token m_token;
    bool m_usesToken = false;
    double m_time;
    Easing::Function m_ease;
    double m_delay = 0;
    double m_current = 0;
    double m_progress = 0;
    int32_t m_repeatCount = 1;
    double m_repeatDelay = 0;
    bool m_reverse = false;
    int32_t m_pass = 0;
    bool m_started = false;
    bool m_done = false;
    bool m_completed = false;
    std::vector<Channel> m_channels;
    std::function<void()> m_onStart, m_onUpdate, m_onRepeat, m_onComplete;
};

} // namespace zarrow::platform
