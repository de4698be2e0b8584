/*
 * Runs a tween as a set of channels, each a getter, a setter and an end value, driven by one
 * clock. advanceTime() adds to m_current, which is negative while waiting, reads the start values
 * once when the wait ends, then writes eased values on each step. A finished pass either rewinds
 * the clock for the next or completes the tween. A lost target ends it without completion.
 */
#include "platform/display/Tween.h"

#include "platform/display/DisplayChanges.h"

#include <limits>
#include <stdexcept>

namespace zarrow::platform {

Tween::Tween(const void* key, Lifetime::Token alive, double time, Easing::Function ease)
    : m_key(key), m_token(std::move(alive)), m_usesToken(true), m_time(time), m_ease(ease) {}

Tween& Tween::setDelay(double seconds) {
    if (!m_started) m_current = -seconds; // the wait starts again
    m_delay = seconds;
    return *this;
}

Tween& Tween::animate(TweenProperty property, double endValue) {
    // The closures capture this weak handle, not the tween, so they neither keep the target alive
    // nor depend on where the tween is stored.
    std::weak_ptr<DisplayObject> w = m_display;
    if (w.expired()) throw std::logic_error("a property tween needs a display object target");
    struct Accessors {
        double (DisplayObject::*get)() const;
        void (DisplayObject::*set)(double);
    };
    static const Accessors table[] = {
        {&DisplayObject::x, &DisplayObject::setX},           {&DisplayObject::y, &DisplayObject::setY},
        {&DisplayObject::alpha, &DisplayObject::setAlpha},   {&DisplayObject::scaleX, &DisplayObject::setScaleX},
        {&DisplayObject::scaleY, &DisplayObject::setScaleY}, {&DisplayObject::rotation, &DisplayObject::setRotation},
        {&DisplayObject::width, &DisplayObject::setWidth},   {&DisplayObject::height, &DisplayObject::setHeight},
        {&DisplayObject::pivotX, &DisplayObject::setPivotX}, {&DisplayObject::pivotY, &DisplayObject::setPivotY},
    };
    const Accessors a = table[static_cast<size_t>(property)];
    return animate(
        [w, a]() -> double {
            auto o = w.lock();
            return o ? (o.get()->*a.get)() : 0.0;
        },
        [w, a](double v) {
            if (auto o = w.lock()) (o.get()->*a.set)(v);
        },
        endValue);
}

Tween& Tween::animate(std::function<double()> getter, std::function<void(double)> setter, double endValue) {
    Channel c;
    c.get = std::move(getter);
    c.set = std::move(setter);
    c.end = endValue;
    if (m_started && c.get) c.start = c.get(); // joins a running tween from where the value is now
    m_channels.push_back(std::move(c));
    return *this;
}

bool Tween::alive() const {
    if (m_usesToken) return m_token.alive();
    // A tween made with a null target has nothing to outlive and counts as alive.
    if (!m_key) return true;
    if (m_weak.expired()) return false;
    if (auto d = m_display.lock()) return !d->isDisposed();
    return true;
}

namespace {
// A tween's callbacks are the game's own code: what they change is untimed.
void call(const std::function<void()>& callback) {
    const DisplayChanges::Untimed untimed;
    callback();
}
} // namespace

void Tween::advanceTime(double seconds) {
    if (m_done) return;
    if (!alive()) {
        m_done = true;
        return;
    }
    m_current += seconds;
    // Time beyond the delay carries over: a delay of 0.5 and a step of 0.7 start the pass at 0.2.
    if (m_current < 0) return;
    if (!m_started) {
        m_started = true;
        for (auto& c : m_channels) c.start = c.get ? c.get() : 0;
        if (m_onStart) call(m_onStart);
        // The start callback may have disposed the target, so this is checked again before any
        // setter runs.
        if (m_done || !alive()) return;
    }
    // A zero or negative time finishes in one step and avoids the division.
    double ratio = m_time <= 0 ? 1.0 : std::min(1.0, m_current / m_time);
    // Odd passes run backwards: on pass 1 a ratio of 0.25 is eased at 0.75, so a linear channel
    // from 0 to 100 gets 75.
    bool reversed = m_reverse && (m_pass % 2 == 1);
    m_progress = m_ease(reversed ? 1.0 - ratio : ratio);
    for (auto& c : m_channels) {
        if (c.set) c.set(c.start + (c.end - c.start) * m_progress);
    }
    if (m_onUpdate) call(m_onUpdate);
    if (ratio < 1.0 || m_done) return;
    // 0 repeats without end. A count of 3 drops to 2, then 1, and the third pass takes the other
    // branch.
    if (m_repeatCount == 0 || m_repeatCount > 1) {
        if (m_repeatCount > 1) --m_repeatCount;
        ++m_pass;
        m_current = -m_repeatDelay;
        if (m_onRepeat) call(m_onRepeat);
    } else {
        // Both flags are set before the callback, so isComplete() is already true inside it.
        m_done = true;
        m_completed = true;
        if (m_onComplete) call(m_onComplete);
    }
}

double Tween::dueIn() const {
    // A finished tween never needs another step, hence infinity.
    if (m_done) return std::numeric_limits<double>::infinity();
    return m_current < 0 ? -m_current : 0;
}

} // namespace zarrow::platform
