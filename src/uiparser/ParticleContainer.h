#pragma once

#include "platform/display/Container.h"
#include "platform/display/ParticleSystem.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zarrow::platform {
class Scheduler;
}

namespace zarrow {

// Holds one particle system and runs it only while on the stage: each arrival starts it afresh for the emission
// time, each departure stops it and clears the particles in flight. With move emitter on, positions move the
// emitter inside the container rather than the container, so a moving effect draws a trail.
class ParticleContainer : public platform::Container {
public:
    ParticleContainer(std::string_view description, std::shared_ptr<platform::Texture> texture,
                      bool moveEmitter = true, const std::string& source = "particles");

    // With move emitter on, the first x placed becomes the container's x; later ones move only the emitter.
    double x() const;
    double y() const;
    void setX(double x);
    void setY(double y);
    // Positions any object, through the rules above when it is a particle container.
    static void place(platform::DisplayObject& object, double x, double y);

    // Null means the default scheduler.
    void setScheduler(platform::Scheduler* scheduler);
    platform::Scheduler* scheduler() const { return m_scheduler; }

    const std::shared_ptr<platform::ParticleSystem>& particleSystem() const { return m_system; }
    double emissionTime() const { return m_emissionTime; }
    bool moveEmitter() const { return m_moveEmitter; }

    void dispose() override;

private:
    platform::Scheduler& activeScheduler() const;

    std::shared_ptr<platform::ParticleSystem> m_system;
    double m_emissionTime;
    bool m_moveEmitter;
    std::optional<double> m_initialX, m_initialY;
    platform::Scheduler* m_scheduler = nullptr;
};

} // namespace zarrow
