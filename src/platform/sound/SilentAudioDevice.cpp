/*
 * Takes the sound card's place by pulling frames from the mixer itself, as many as the passed time
 * is worth. update measures the time since the last call and hands it to advance, which mixes in
 * slices and runs the base update after each one, so streams are fed and completion notices go out
 * along the way.
 */
#include "platform/sound/SilentAudioDevice.h"

#include "platform/core/Clock.h"
#include "platform/sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace zarrow::platform {

SilentAudioDevice::SilentAudioDevice() : m_lastTimer(Clock::i().timerMs()) {}

void SilentAudioDevice::advance(double milliseconds) {
    if (!(milliseconds > 0)) return;
    // The part of a frame left over is carried to the next call: 1 ms is 44.1 frames, so 44 are
    // mixed and 0.1 is kept. Without this, many short steps would fall behind the clock.
    double exact = milliseconds * Sound::SAMPLE_RATE / 1000.0 + m_carry;
    double whole = std::floor(exact);
    m_carry = exact - whole;
    auto frames = static_cast<int64_t>(whole);
    m_lastMix.clear();
    // In slices, so streams are fed between them as they would be between audio callbacks.
    while (frames > 0) {
        int32_t n = static_cast<int32_t>(std::min<int64_t>(frames, 1024));
        std::vector<float> buffer(size_t(n) * 2, 0.0f);
        mixer()->mix(buffer.data(), n);
        if (m_lastMix.size() < size_t(Sound::SAMPLE_RATE) * 2) m_lastMix.insert(m_lastMix.end(), buffer.begin(), buffer.end());
        frames -= n;
        AudioDevice::update();
    }
}

void SilentAudioDevice::update() {
    int64_t now = Clock::i().timerMs();
    int64_t elapsed = now - m_lastTimer;
    m_lastTimer = now;
    // After a long pause sounds move on by one second at most; a clock that went back moves
    // nothing.
    if (elapsed > 0) advance(double(std::min<int64_t>(elapsed, 1000)));
    AudioDevice::update();
}

} // namespace zarrow::platform
