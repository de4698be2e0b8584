#include "gameplay/core/View/Board/Tiles/BubbleTileIdleAnimation.h"

#include "foundation/Time.h"
#include "platform/core/RuntimeRandom.h"

#include <cmath>
#include <numbers>

namespace zarrow {

BubbleTileIdleAnimation::BubbleTileIdleAnimation(std::shared_ptr<platform::Texture> texture)
    : platform::Image(std::move(texture)), m_shift(platform::RuntimeRandom::i().random() * std::numbers::pi) {}

void BubbleTileIdleAnimation::scaleBubble() { setScale(1 + 0.1 * std::sin(Time::i().totalTime() + m_shift)); }

} // namespace zarrow
