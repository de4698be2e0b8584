/*
 * Steps a list of textures through time and keeps the shown frame, the clock and the inherited
 * image texture in agreement. Time is counted in seconds from frame 0; every frame change goes
 * through showFrame, and advanceTime turns elapsed time into a frame number and sends COMPLETE at
 * the end of a pass.
 */
#include "platform/display/MovieClip.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zarrow::platform {

namespace {
std::shared_ptr<Texture> firstOf(const std::vector<std::shared_ptr<Texture>>& textures) {
    if (textures.empty() || !textures.front()) throw std::invalid_argument("a movie clip needs at least one texture");
    return textures.front();
}
} // namespace

// The base class is built before m_textures is moved from the argument, so firstOf still sees the
// full list. The list is never empty afterwards, which keeps numFrames() - 1 a valid index.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps)
    : Image(firstOf(textures)), m_textures(std::move(textures)), m_fps(fps) {
    if (fps <= 0) throw std::invalid_argument("a movie clip needs fps above 0");
    for (const auto& t : m_textures) {
        if (!t) throw std::invalid_argument("a movie clip frame has no texture");
    }
}

void MovieClip::showFrame(int32_t frame) {
    m_frame = frame;
    setTexture(m_textures[size_t(frame)]);
}

void MovieClip::setCurrentFrame(int32_t frame) {
    frame = std::clamp(frame, 0, numFrames() - 1);
    m_time = frame / m_fps;
    showFrame(frame);
}

void MovieClip::setFps(double fps) {
    if (fps <= 0) throw std::invalid_argument("a movie clip needs fps above 0");
    m_fps = fps;
    m_time = m_frame / m_fps;
}

void MovieClip::play() {
    // A finished clip must be rewound, since advanceTime returns at once while isComplete() holds.
    if (isComplete()) setCurrentFrame(0);
    m_playing = true;
}

void MovieClip::advanceTime(double seconds) {
    if (!m_playing || seconds <= 0 || isDisposed() || isComplete()) return;
    const double total = totalTime();
    m_time += seconds;
    if (m_time < total - EPSILON) {
        // EPSILON keeps a time such as frame / fps, rounded slightly low, from falling back to the
        // frame before.
        int32_t frame = std::min(numFrames() - 1, static_cast<int32_t>(std::floor(m_time * m_fps + EPSILON)));
        if (frame != m_frame) showFrame(frame);
        return;
    }
    if (m_loop) {
        // With 4 frames at 2 fps, a step reaching 2.2 s wraps to 0.2 s and shows frame 0. However
        // many passes one step covers, COMPLETE is sent once.
        m_time = std::fmod(m_time, total);
        if (m_time > total - EPSILON) m_time = 0;
        showFrame(std::min(numFrames() - 1, static_cast<int32_t>(std::floor(m_time * m_fps + EPSILON))));
    } else {
        m_time = total;
        if (m_frame != numFrames() - 1) showFrame(numFrames() - 1);
    }
    // Listeners are the game's own code: what they change is untimed.
    const DisplayChanges::Untimed untimed;
    dispatchEventWith(DisplayEvent::COMPLETE);
}

double MovieClip::dueIn() const {
    if (isDisposed() || !isPlaying()) return std::numeric_limits<double>::infinity();
    // At 10 fps, frame 2 at 0.25 s is due in 3 / 10 - 0.25 = 0.05 s.
    return std::max(0.0, (m_frame + 1) / m_fps - m_time);
}

} // namespace zarrow::platform
