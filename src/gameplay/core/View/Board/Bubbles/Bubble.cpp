/*
 * Runs a bubble through two stages: a spawn clip that plays once in place, then a looping clip
 * that is carried along a wavy line. The spawn clip's COMPLETE event switches the stages, and
 * update moves the bubble only after that. The scheduler advances the clips, so each one is added
 * when it starts and must be removed when it goes.
 */
#include "gameplay/core/View/Board/Bubbles/Bubble.h"

#include "foundation/Assets.h"
#include "gameplay/core/View/Atlas.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextureAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zarrow {

namespace {

// Throws on an empty list, since the code below takes the first frame and counts down from size -
// 1.
std::vector<std::shared_ptr<platform::Texture>> frames(const std::string& atlasName, const char* prefix) {
    std::shared_ptr<platform::TextureAtlas> atlas = Assets::getAtlas(atlasName);
    auto out = atlas ? atlas->getTextures(prefix) : std::vector<std::shared_ptr<platform::Texture>>{};
    if (out.empty()) throw std::runtime_error(std::string("The bubble clip ") + prefix + " has no frames");
    return out;
}

std::shared_ptr<platform::MovieClip> centred(std::vector<std::shared_ptr<platform::Texture>> textures) {
    auto clip = std::make_shared<platform::MovieClip>(std::move(textures), 16);
    // Shifts the clip by half its first frame, so the bubble's own position is the clip's centre.
    clip->setX(-clip->frames().front()->width() / 2);
    clip->setY(-clip->frames().front()->height() / 2);
    clip->setTouchable(false);
    return clip;
}

} // namespace

Bubble::Bubble(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) : m_from{double(fromX), double(fromY)}, m_to{double(toX), double(toY)} {
    setTouchable(false);
    setPosition(fromX, fromY);
    m_spawnClip = centred(frames(Atlas::OBSTACLES, "PavinaWandStarBubbleEffect_"));
    m_spawnClip->setLoop(false);
    // There and back: 0 .. n-1, n-2 .. 0.
    std::vector<std::shared_ptr<platform::Texture>> flying = frames(Atlas::GAMEPLAY, "bubble_");
    // Three frames 0 1 2 become 0 1 2 1 0; a single frame stays as it is.
    for (size_t i = flying.size() - 1; i-- > 0;) flying.push_back(flying[i]);
    m_flyingClip = centred(std::move(flying));
    m_flyingClip->setLoop(true);
    addChild(m_spawnClip);
    m_spawnClip->addEventListener(platform::DisplayEvent::COMPLETE,
                                  [this](platform::Event&) { startFlying(); });
    platform::Scheduler::i().add(m_spawnClip);
    m_spawnClip->play();
}

// The listener captures this, so it must leave the clip, which others may still share.
Bubble::~Bubble() {
    platform::Scheduler::i().remove(m_spawnClip.get());
    m_spawnClip->removeEventListeners(platform::DisplayEvent::COMPLETE);
    destroy();
}

void Bubble::startFlying() {
    if (!m_spawning) return;
    m_spawning = false;
    m_spawnClip->removeEventListeners(platform::DisplayEvent::COMPLETE);
    platform::Scheduler::i().remove(m_spawnClip.get());
    m_spawnClip->removeFromParent();
    addChild(m_flyingClip);
    platform::Scheduler::i().add(m_flyingClip);
    m_flyingClip->play();
}

void Bubble::update(double dt) {
    // Time spent on the spawn clip does not count towards the flight.
    if (m_spawning || m_done) return;
    m_elapsed += dt;
    if (m_elapsed >= LIFE) {
        m_elapsed = LIFE;
        m_done = true;
    }
    const double f = m_elapsed / LIFE;
    // From (0, 0) to (300, 0), 0.375 s gives f = 0.125: x is 37.5 and the sine is 1, so y is 10.
    const double x = m_from.x + (m_to.x - m_from.x) * f;
    const double y = m_from.y + (m_to.y - m_from.y) * f + std::sin(PERIODS * std::numbers::pi * f) * AMPLITUDE;
    // sin(4 pi) is not quite 0: the landing is exact.
    if (m_done)
        setPosition(m_to.x, m_to.y);
    else
        setPosition(x, y);
}

// Runs twice for a landed bubble, from FlyingBubbles::removeBubble and from the destructor, and
// also for one that never began to fly, so it must stay repeatable.
void Bubble::destroy() {
    platform::Scheduler::i().remove(m_flyingClip.get());
    m_flyingClip->removeFromParent();
}

} // namespace zarrow
