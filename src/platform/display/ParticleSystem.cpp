/*
 * Reads a particle effect from XML and runs it: parse fills a ParticleConfig, advanceTime ages and
 * moves the live particles and then emits new ones, and render draws each as a tinted, rotated
 * quad. Every particle gets its random start values and its rates of change once, in emit, so a
 * step only adds rate times time. Emission runs while m_emissionTime is above 0; particles already
 * alive play out after that unless stop clears them.
 */
#include "platform/display/ParticleSystem.h"

#include "platform/display/RenderContext.h"
#include "platform/display/ResourceError.h"
#include "platform/display/XmlReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <strings.h>

namespace zarrow::platform {

namespace {
constexpr double DEG = std::numbers::pi / 180.0;
constexpr double LIMIT = 1e6; // any setting beyond this is a fault of the file

// Element names differ in case between exporters; the first name that matches wins.
XmlElement find(const XmlElement& root, const char* name) {
    for (const XmlElement& n : root.children()) {
        if (strcasecmp(std::string(n.name()).c_str(), name) == 0) return n;
    }
    // An empty element tests false, which read takes as a missing setting.
    return {};
}

// A missing element gives 0 without a range check, so a setting may be left out even where 0 lies
// outside min and max. A value out of range is refused with the source's name rather than clamped.
double read(const XmlElement& root, const char* name, const char* attribute, const std::string& source,
            double min = -LIMIT, double max = LIMIT) {
    const XmlElement n = find(root, name);
    if (!n) return 0;
    double v = XmlReader::number(n, attribute, 0.0, source);
    if (v < min || v > max) {
        throw ResourceError(source, std::string("<") + name + "> " + attribute + " is out of range");
    }
    return v;
}

// Channels may lie somewhat outside 0 to 1, for base colours and variances alike; render clamps
// the result.
ParticleConfig::Color readColor(const XmlElement& root, const char* name, const std::string& source) {
    return {read(root, name, "red", source, -1, 2), read(root, name, "green", source, -1, 2),
            read(root, name, "blue", source, -1, 2), read(root, name, "alpha", source, -1, 2)};
}
} // namespace

ParticleConfig ParticleConfig::parse(std::string_view xml, const std::string& source) {
    const XmlDocument doc = XmlReader::parse(xml, source);
    const XmlElement r = doc.root();
    // The root's name must match exactly, unlike the names of the settings below it.
    if (r.name() != "particleEmitterConfig") {
        throw ResourceError(source, "root element is <" + std::string(r.name()) + ">, not <particleEmitterConfig>");
    }
    ParticleConfig c;
    c.emitterType = static_cast<int32_t>(read(r, "emitterType", "value", source, 0, 1));
    c.sourceVarianceX = read(r, "sourcePositionVariance", "x", source);
    c.sourceVarianceY = read(r, "sourcePositionVariance", "y", source);
    c.lifespan = read(r, "particleLifeSpan", "value", source, 0);
    c.lifespanVariance = read(r, "particleLifespanVariance", "value", source, 0);
    c.angle = read(r, "angle", "value", source);
    c.angleVariance = read(r, "angleVariance", "value", source);
    c.startSize = read(r, "startParticleSize", "value", source);
    c.startSizeVariance = read(r, "startParticleSizeVariance", "value", source);
    c.endSize = read(r, "finishParticleSize", "value", source);
    c.endSizeVariance = read(r, "finishParticleSizeVariance", "value", source);
    c.rotationStart = read(r, "rotationStart", "value", source);
    c.rotationStartVariance = read(r, "rotationStartVariance", "value", source);
    c.rotationEnd = read(r, "rotationEnd", "value", source);
    c.rotationEndVariance = read(r, "rotationEndVariance", "value", source);
    c.speed = read(r, "speed", "value", source);
    c.speedVariance = read(r, "speedVariance", "value", source);
    c.gravityX = read(r, "gravity", "x", source);
    c.gravityY = read(r, "gravity", "y", source);
    c.radialAcceleration = read(r, "radialAcceleration", "value", source);
    c.radialAccelerationVariance = read(r, "radialAccelVariance", "value", source);
    c.tangentialAcceleration = read(r, "tangentialAcceleration", "value", source);
    c.tangentialAccelerationVariance = read(r, "tangentialAccelVariance", "value", source);
    c.maxRadius = read(r, "maxRadius", "value", source);
    c.maxRadiusVariance = read(r, "maxRadiusVariance", "value", source);
    c.minRadius = read(r, "minRadius", "value", source);
    c.minRadiusVariance = read(r, "minRadiusVariance", "value", source);
    c.rotatePerSecond = read(r, "rotatePerSecond", "value", source);
    c.rotatePerSecondVariance = read(r, "rotatePerSecondVariance", "value", source);
    c.startColor = readColor(r, "startColor", source);
    c.startColorVariance = readColor(r, "startColorVariance", source);
    c.endColor = readColor(r, "finishColor", source);
    c.endColorVariance = readColor(r, "finishColorVariance", source);
    // The upper limit also bounds the memory that the constructor reserves.
    double max = read(r, "maxParticles", "value", source, 0, MAX_PARTICLES);
    if (max != std::floor(max)) throw ResourceError(source, "<maxParticles> is not a whole number");
    c.maxParticles = static_cast<int32_t>(max);
    double duration = read(r, "duration", "value", source, -1);
    // A negative duration means endless emission: infinity stays infinity however often
    // advanceTime subtracts a step from it.
    c.duration = duration < 0 ? std::numeric_limits<double>::infinity() : duration;
    return c;
}

ParticleSystem::ParticleSystem(const ParticleConfig& config, std::shared_ptr<Texture> texture)
    : m_config(config), m_texture(std::move(texture)) {
    if (!m_texture) throw std::invalid_argument("a particle system needs a texture");
    // advanceTime emits only below maxParticles, so the vector does not have to grow while the
    // effect runs.
    m_particles.reserve(size_t(m_config.maxParticles));
}

ParticleSystem::ParticleSystem(std::string_view xml, std::shared_ptr<Texture> texture, const std::string& source)
    : ParticleSystem(ParticleConfig::parse(xml, source), std::move(texture)) {}

// A xorshift generator, mapped from the full 32-bit range to -1 through 1, so that base + variance
// * random() spreads evenly to both sides. The state must not be 0, since shifts and xors would
// keep it there.
double ParticleSystem::random() {
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    return double(m_random) / double(UINT32_MAX) * 2.0 - 1.0;
}

// Replaces the emission time that is left rather than adding to it. With no particles allowed, or
// a duration of 0 or less, the call has no effect.
void ParticleSystem::start(double duration) {
    if (m_config.maxParticles > 0 && duration > 0) m_emissionTime = duration;
}

void ParticleSystem::stop(bool clear) {
    m_emissionTime = 0;
    // Drops the carried part of an emission interval, so a later start begins afresh.
    m_frameTime = 0;
    if (clear && !m_particles.empty()) {
        m_particles.clear();
        changed();
    }
}

// Live or emitting particles move continuously, so the next step is due at once; otherwise there
// is nothing to wait for.
double ParticleSystem::dueIn() const {
    if (isDisposed() || (m_particles.empty() && m_emissionTime <= 0)) return std::numeric_limits<double>::infinity();
    return 0;
}

// The order of the random() calls is part of the result: adding or moving one changes every value
// drawn after it for the same generator state.
void ParticleSystem::emit() {
    const ParticleConfig& c = m_config;
    Particle p{};
    double life = c.lifespan + c.lifespanVariance * random();
    // The floor keeps the life above 0, because the rates below divide by it.
    p.life = p.totalLife = std::max(0.01, life);
    p.x = m_emitterX + c.sourceVarianceX * random();
    p.y = m_emitterY + c.sourceVarianceY * random();
    // The emitter's position at birth is kept as the centre for radial and tangential
    // acceleration, even if the emitter moves later.
    p.startX = m_emitterX;
    p.startY = m_emitterY;
    double angle = (c.angle + c.angleVariance * random()) * DEG;
    double speed = c.speed + c.speedVariance * random();
    p.vx = speed * std::cos(angle);
    p.vy = speed * std::sin(angle);
    p.emitRadius = c.maxRadius + c.maxRadiusVariance * random();
    // The radius runs from the maximum to the minimum over the particle's life: from 100 to 20 in
    // 2 s is -40 per second.
    p.emitRadiusDelta = (c.minRadius + c.minRadiusVariance * random() - p.emitRadius) / p.life;
    p.emitRotation = angle;
    p.emitRotationDelta = (c.rotatePerSecond + c.rotatePerSecondVariance * random()) * DEG;
    p.radialAccel = c.radialAcceleration + c.radialAccelerationVariance * random();
    p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelerationVariance * random();
    // Sizes are in units of width and become scales of the texture. With a 32 wide texture, sizes
    // 16 to 32 over 2 s give a scale of 0.5 growing by 0.25 per second, which ends at 1.
    double tw = std::max(1.0, m_texture->width());
    double startSize = std::max(0.1, c.startSize + c.startSizeVariance * random());
    double endSize = std::max(0.1, c.endSize + c.endSizeVariance * random());
    p.scale = startSize / tw;
    p.scaleDelta = (endSize - startSize) / p.life / tw;
    double rs = (c.rotationStart + c.rotationStartVariance * random()) * DEG;
    double re = (c.rotationEnd + c.rotationEndVariance * random()) * DEG;
    p.rotation = rs;
    p.rotationDelta = (re - rs) / p.life;
    auto pick = [this](const ParticleConfig::Color& base, const ParticleConfig::Color& var) {
        return ParticleConfig::Color{base.r + var.r * random(), base.g + var.g * random(), base.b + var.b * random(),
                                     base.a + var.a * random()};
    };
    p.color = pick(c.startColor, c.startColorVariance);
    ParticleConfig::Color end = pick(c.endColor, c.endColorVariance);
    p.colorDelta = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life, (end.b - p.color.b) / p.life,
                    (end.a - p.color.a) / p.life};
    m_particles.push_back(p);
}

void ParticleSystem::advanceTime(double dt) {
    if (dt <= 0 || isDisposed()) return;
    const ParticleConfig& c = m_config;
    // Marked before the loop, so the step in which the last particle dies is redrawn too.
    if (!m_particles.empty() || m_emissionTime > 0) changed();
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put because the particle moved here has not been
            // stepped yet.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        // Type 1 circles the emitter: the position is computed afresh from angle and radius, so
        // these particles follow a moving emitter. At angle 0 and radius 50 a particle sits 50 to
        // the left of it.
        if (c.emitterType == 1) {
            p.emitRotation += p.emitRotationDelta * dt;
            p.emitRadius += p.emitRadiusDelta * dt;
            p.x = m_emitterX - std::cos(p.emitRotation) * p.emitRadius;
            p.y = m_emitterY - std::sin(p.emitRotation) * p.emitRadius;
        } else {
            double dx = p.x - p.startX, dy = p.y - p.startY;
            double d = std::hypot(dx, dy);
            // A particle still at its starting centre has no direction; the minimum distance
            // avoids dividing by 0 and leaves rx and ry at 0.
            if (d < 0.01) d = 0.01;
            double rx = dx / d, ry = dy / d;
            // The radial part points away from the start and the tangential part at a right angle
            // to it. For a particle straight to the right, rx is 1 and ry is 0, so radial acts
            // along x and tangential along y.
            double ax = c.gravityX + rx * p.radialAccel - ry * p.tangentialAccel;
            double ay = c.gravityY + ry * p.radialAccel + rx * p.tangentialAccel;
            p.vx += ax * dt;
            p.vy += ay * dt;
            p.x += p.vx * dt;
            p.y += p.vy * dt;
        }
        // Held at 0, since a negative scale would turn the quad about its centre and make it grow
        // again.
        p.scale = std::max(0.0, p.scale + p.scaleDelta * dt);
        p.rotation += p.rotationDelta * dt;
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        p.color.a += p.colorDelta.a * dt;
        ++i;
    }
    if (m_emissionTime > 0 && c.maxParticles > 0 && c.lifespan > 0) {
        // One full set is spread over one mean lifespan: 2 s and 100 particles give one every 0.02
        // s. A step of 0.05 s emits three and carries -0.01 s into the next step.
        double interval = c.lifespan / c.maxParticles;
        m_frameTime += dt;
        // At most a full set per step, however long the step was.
        for (int32_t n = 0; m_frameTime > 0 && n < c.maxParticles; ++n) {
            // When the set is full the interval is still used up, so no backlog builds that would
            // burst out once room appears.
            if (int32_t(m_particles.size()) < c.maxParticles) emit();
            m_frameTime -= interval;
        }
        // Time left after a full set is dropped rather than carried over.
        if (m_frameTime > 0) m_frameTime = 0;
        m_emissionTime = std::max(0.0, m_emissionTime - dt);
    }
}

void ParticleSystem::render(RenderContext& context) const {
    static const Point uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const double hw = m_texture->width() / 2, hh = m_texture->height() / 2;
    for (const Particle& p : m_particles) {
        // The scale is folded into the sine and cosine, so at() rotates and scales a corner about
        // the particle's centre in one go.
        double cs = std::cos(p.rotation) * p.scale, sn = std::sin(p.rotation) * p.scale;
        auto at = [&](double lx, double ly) { return Point(p.x + lx * cs - ly * sn, p.y + lx * sn + ly * cs); };
        Point pos[4] = {at(-hw, -hh), at(hw, -hh), at(-hw, hh), at(hw, hh)};
        // Clamped before packing, because a channel outside 0 to 1 would spill into its
        // neighbours; 0.5 becomes 128.
        auto channel = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        uint32_t rgb = channel(p.color.r) << 16 | channel(p.color.g) << 8 | channel(p.color.b);
        context.drawTexturedQuad(*m_texture, pos, uv, rgb, true, std::clamp(p.color.a, 0.0, 1.0));
    }
}

Rectangle ParticleSystem::localBounds() const {
    // Without particles the bounds are an empty rectangle at the emitter, which still gives a
    // position.
    if (m_particles.empty()) return {m_emitterX, m_emitterY, 0, 0};
    std::vector<Point> centres;
    centres.reserve(m_particles.size());
    // Only the centres count, so the drawn quads can reach beyond these bounds by their own
    // extent.
    for (const Particle& p : m_particles) centres.emplace_back(p.x, p.y);
    return Rectangle::bounding(centres);
}

} // namespace zarrow::platform
