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
    const double scale = 1 + 0.1 * std::sin(Time::i().totalTime() + m_shift);
    // The pulse moves the bubble's edges by a tenth of a pixel a frame at most: it steps once they have moved a
    // quarter of a pixel, and the frames in between leave the picture as it is instead of drawing the bubble again.
    const double width = texture() ? texture()->width() : 0;
    if (width > 0 && std::fabs(scale - scaleX()) * width < 0.5 && scaleX() == scaleY()) return;
    setScale(scale);
}

} // namespace zarrow
