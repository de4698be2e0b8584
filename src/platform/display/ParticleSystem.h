#pragma once

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {

// The settings of an emitter description (<particleEmitterConfig> with one element per setting, values in
// `value`, `x`/`y` or `red`/`green`/`blue`/`alpha` attributes). Angles are in degrees, clockwise from +x with y
// down; times in seconds; sizes in pixels; colours 0..1.
struct ParticleConfig {
    struct Color {
        double r = 0, g = 0, b = 0, a = 0;
    };
    static constexpr int32_t MAX_PARTICLES = 10000;

    int32_t emitterType = 0; // 0 gravity, 1 radial
    double sourceVarianceX = 0, sourceVarianceY = 0;
    double lifespan = 0, lifespanVariance = 0;
    double angle = 0, angleVariance = 0;
    double startSize = 0, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    double speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    Color startColor, startColorVariance, endColor, endColorVariance;
    int32_t maxParticles = 0;
    // Emission time; -1 in the file means endless (stored as infinity).
    double duration = 0;

    // Throws ResourceError naming the source for malformed XML, a wrong root, or a value that is not a number or
    // lies out of range.
    static ParticleConfig parse(std::string_view xml, const std::string& source);
};

// Particles emitted from (emitterX, emitterY) in the system's own space, drawn with one texture, stepped by a
// scheduler or by hand.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    ParticleSystem(const ParticleConfig& config, std::shared_ptr<Texture> texture);
    ParticleSystem(std::string_view xml, std::shared_ptr<Texture> texture, const std::string& source = "particles");

    const ParticleConfig& config() const { return m_config; }
    double emitterX() const { return m_emitterX; }
    double emitterY() const { return m_emitterY; }
    void setEmitterX(double x) { m_emitterX = x; }
    void setEmitterY(double y) { m_emitterY = y; }

    // Emits for the given seconds (endless by default).
    void start(double duration = std::numeric_limits<double>::infinity());
    // Stops emitting; with clear, the particles in flight vanish too.
    void stop(bool clear = false);
    bool isEmitting() const { return m_emissionTime > 0; }
    int32_t numParticles() const { return static_cast<int32_t>(m_particles.size()); }
    // Makes the random draws repeatable.
    void setSeed(uint32_t seed) { m_random = seed ? seed : 1; }

    void advanceTime(double seconds) override;
    bool isAnimationDone() const override { return isDisposed(); }
    // Every frame while emitting or while particles fly.
    double dueIn() const override;
    void render(RenderContext& context) const override;

protected:
    Rectangle localBounds() const override;

private:
    struct Particle {
        double x, y, startX, startY, vx, vy;
        double radialAccel, tangentialAccel;
        double emitRadius, emitRadiusDelta, emitRotation, emitRotationDelta;
        double scale, scaleDelta, rotation, rotationDelta;
        ParticleConfig::Color color, colorDelta;
        double life, totalLife;
    };
    double random(); // uniform in [-1, 1]
    void emit();

    ParticleConfig m_config;
    std::shared_ptr<Texture> m_texture;
    std::vector<Particle> m_particles;
    double m_emitterX = 0, m_emitterY = 0;
    double m_emissionTime = 0;
    double m_frameTime = 0;
    uint32_t m_random = 0x2545f491;
};

} // namespace zarrow::platform
