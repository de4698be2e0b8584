#pragma once

#include "platform/display/Animatable.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Tween.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace zarrow::platform {

// Steps animatable objects (clips, tweens, delayed calls, other schedulers) with one injected frame time. Objects
// are held until they are removed or report that they are done; an object added during a step is first stepped
// on the next one. The display engine steps the default scheduler, i(), once per frame.
class Scheduler : public Animatable {
public:
    static Scheduler& i();

    // Adding an object already held changes nothing.
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    // Drops every object, tweens and delayed calls included.
    void purge();
    size_t size() const { return m_members.size(); }

    // Makes, adds and returns a tween.
    template <typename T>
    std::shared_ptr<Tween> tween(const std::shared_ptr<T>& target, double time, Easing::Function ease = Easing::linear) {
        auto t = std::make_shared<Tween>(target, time, ease);
        add(t);
        return t;
    }
    // Removes every tween of the target (by identity).
    void removeTweens(const void* target);
    bool containsTweens(const void* target) const;

    // Calls fn once after the delay (seconds on this scheduler). The returned call can be removed or cancelled.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, double delay);
    // Calls fn every interval, count times (0: until removed).
    std::shared_ptr<DelayedCall> repeatCall(std::function<void()> fn, double interval, int32_t count = 0);

    // Steps every object, then asks the frame loop to wake when the soonest of them is due.
    void advanceTime(double seconds) override;
    // The soonest dueIn() of the objects held; infinity when none has anything ahead.
    double dueIn() const override;
    // Seconds this scheduler has been stepped.
    double elapsedTime() const { return m_elapsed; }

private:
    std::vector<std::shared_ptr<Animatable>> m_objects; // null slots are removed after a step
    std::unordered_set<const Animatable*> m_members;
    double m_elapsed = 0;
    int32_t m_depth = 0;
};

} // namespace zarrow::platform
