/*
 * Flies up to three star images from one point to the centre of a rectangle, queued half a second
 * apart, and reports back when the last has landed. The constructor makes the images and
 * displayStars queues one entry per star. Each update counts an entry's delay down first and then
 * moves its star through updateStar. The images are reused from flight to flight until dispose
 * drops them.
 */
#include "ui/Map/MapStarsMover.h"

#include "foundation/Assets.h"
#include "foundation/Time.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/WakeRequests.h"
#include "ui/UILayers.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace zarrow {

MapStarsMover::MapStarsMover() {
    try {
        // A texture that cannot be registered leaves m_starImages empty, which displayStars then
        // treats as a count of 0.
        Assets::registerTextureFromLoader(STAR_TEXTURE, STAR_IMAGE);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: map stars: " << e.what() << "\n";
        return;
    }
    auto texture = Assets::getTexture(STAR_TEXTURE);
    if (!texture) return;
    for (int i = 0; i < 3; ++i) m_starImages.push_back(std::make_shared<platform::Image>(texture));
}

MapStarsMover::~MapStarsMover() = default;

// Both halves meet at 0.5 and p 1 gives 1. The first half speeds up and the second slows down: p
// 0.25 gives 0.125, p 0.625 gives 0.5 + 0.5 * sqrt(0.25) = 0.75.
double MapStarsMover::ease(double p) {
    return p < 0.5 ? 2 * p * p : 0.5 + 0.5 * std::sqrt(2 * (p - 0.5));
}

void MapStarsMover::displayStars(int32_t count, platform::Point origin, platform::Rectangle target,
                                 std::function<void()> onComplete) {
    m_origin = origin;
    m_quorCounterBounds = target;
    m_onComplete = std::move(onComplete);
    m_starsData.clear();
    count = std::min<int32_t>(count, static_cast<int32_t>(m_starImages.size()));
    if (count <= 0) {
        // The callback leaves the member before it runs, so it may itself start a new flight and
        // store another one.
        if (auto done = std::move(m_onComplete)) done();
        return;
    }
    UILayers* layers = UILayers::current();
    for (int32_t i = 0; i < count; ++i) {
        const auto& star = m_starImages[static_cast<size_t>(i)];
        star->setAlpha(0);
        star->setPivotX(star->width() / 2);
        star->setPivotY(star->height() / 2);
        star->setPosition(origin.x, origin.y);
        if (layers) layers->effects()->addChild(star);
        // Three stars get the delays 0, 0.5 and 1, so the one queued last also lands last. Each
        // entry carries that star for updateStar to recognise the end by.
        m_starsData.push_back({0.5 * i, star, 0, m_starImages[static_cast<size_t>(count - 1)]});
    }
}

void MapStarsMover::update(double seconds) {
    // The flight moves by the frame: it needs every frame while stars wait or fly.
    if (!m_starsData.empty()) platform::WakeRequests::within(0);
    for (size_t i = 0; i < m_starsData.size(); ++i) {
        StarData& data = m_starsData[i];
        if (data.delay < 0) {
            // The end of the flight clears m_starsData and its callback may fill it again, so
            // neither data nor the loop may be used after it.
            if (updateStar(data)) return;
        } else {
            data.delay -= seconds;
        }
    }
}

bool MapStarsMover::updateStar(StarData& data) {
    data.time += Time::i().elapsedTime();
    const bool ends = data.time >= STAR_MOVEMENT_TIME;
    if (ends) data.time = STAR_MOVEMENT_TIME;
    const double e = ease(data.time / STAR_MOVEMENT_TIME);
    auto& star = *data.star;
    if (e < 0.1) star.setAlpha(e / 0.1);
    else if (e > 0.9) star.setAlpha((1 - e) / 0.1);
    // Half size at both ends and full size midway: e 0.25 gives 0.75, e 0.5 gives 1, e 1 gives
    // 0.5.
    star.setScale(e < 0.5 ? 0.5 + e : 1.5 - e);
    const double tx = m_quorCounterBounds.x + m_quorCounterBounds.width / 2;
    const double ty = m_quorCounterBounds.y + m_quorCounterBounds.height / 2;
    star.setPosition(m_origin.x + (tx - m_origin.x) * e, m_origin.y + (ty - m_origin.y) * e);
    if (!ends) return false;
    star.removeFromParent();
    if (data.star != data.lastStar) return false;
    m_starsData.clear();
    if (auto done = std::move(m_onComplete)) done();
    return true;
}

// A flight under way is dropped without calling its callback. With the images gone, a later
// displayStars completes at once.
void MapStarsMover::dispose() {
    m_starsData.clear();
    m_onComplete = nullptr;
    for (auto& star : m_starImages) star->removeFromParent();
    m_starImages.clear();
    Assets::disposeTexture(STAR_TEXTURE);
}

} // namespace zarrow
