#include "gameplay/core/View/Board/Tiles/BubbleTileIdleAnimation.h"

#include "foundation/Time.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/display/Texture.h"

#include <cmath>
#include <numbers>

namespace zarrow {

BubbleTileIdleAnimation::BubbleTileIdleAnimation(std::shared_ptr<platform::Texture> texture)
    : platform::Image(std::move(texture)), m_shift(platform::RuntimeRandom::i().random() * std::numbers::pi) {}

void BubbleTileIdleAnimation::scaleBubble() {
    // Every bubble steps on the same frames, a few a second, so the frames between draw none of them; at that pace
    // an edge moves about half a pixel a step at most. A step that would move the edges less than half a pixel
    // leaves the picture as it is.
    constexpr double STEPS_PER_SECOND = 8;
    const double stepped = std::floor(Time::i().totalTime() * STEPS_PER_SECOND) / STEPS_PER_SECOND;
    const double scale = 1 + 0.1 * std::sin(stepped + m_shift);
    const double width = texture() ? texture()->width() : 0;
    if (width > 0 && std::fabs(scale - scaleX()) * width < 1 && scaleX() == scaleY()) return;
    setScale(scale);
}

} // namespace zarrow
