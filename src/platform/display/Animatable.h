#pragma once

namespace zarrow::platform {

// Something a scheduler steps once per frame with the elapsed seconds.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // True once the object has nothing more to do (a finished tween, a disposed clip); its scheduler then drops it.
    virtual bool isAnimationDone() const { return false; }
    // Seconds until a step would next do something (0: every frame counts; infinity: nothing until the object is
    // changed from outside). The frame loop rests until the soonest of these.
    virtual double dueIn() const { return 0; }
};

} // namespace zarrow::platform
