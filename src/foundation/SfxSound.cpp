#include "foundation/SfxSound.h"

#include "foundation/Assets.h"
#include "platform/core/Clock.h"
#include "platform/sound/AudioDevice.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace zarrow {

using platform::SoundChannel;

namespace {

// A sound named by its asset class in the loaded sound library.
std::shared_ptr<platform::Sound> soundOfClass(const std::string& name) {
    if (name.empty()) return nullptr;
    auto make = Assets::getLoaderClass("sounds", name);
    if (!make) return nullptr;
    std::any made = make();
    auto* sound = std::any_cast<std::shared_ptr<platform::Sound>>(&made);
    return sound ? *sound : nullptr;
}

} // namespace

SfxSound::SfxSound(const SfxSoundObject& object)
    : m_id(object.id.empty() ? object.soundName : object.id),
      m_sound(object.sound ? object.sound : soundOfClass(object.soundName)),
      m_volume(object.volume),
      m_multiplay(object.multiplay),
      m_canChangeSpeed(object.canChangeSpeed) {}

SfxSound::~SfxSound() {
    // Channels go on playing (a dropped manager stops nothing) but no longer report to this sound.
    for (size_t k = 0; k < m_channels.size(); ++k) {
        m_channels[k]->removeEventListener(SoundChannel::SOUND_COMPLETE, m_listeners[k]);
    }
}

std::shared_ptr<SoundChannel> SfxSound::play(double startMs, bool loop, double gapSeconds) {
    const int64_t now = platform::Clock::i().timerMs();
    // The gap runs from the last accepted play; a sound never played has nothing to wait for.
    if (m_lastPlayTime && double(now - *m_lastPlayTime) < gapSeconds * 1000.0) return nullptr;
    m_lastPlayTime = now;

    if (!m_multiplay) {
        ++m_playCount;
        if (m_channels.size() == 1) return m_channels.front();
    }

    auto channel = startChannel(startMs, loop);
    if (!channel) return nullptr;
    platform::EventListener listener([this, token = m_lifetime.token(), weak = std::weak_ptr(channel)](
                                         platform::Event&) {
        if (!token) return;
        if (auto finished = weak.lock()) removeChannel(finished, false);
    });
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, listener);
    m_channels.push_back(channel);
    m_listeners.push_back(listener);
    m_isPlaying = true;
    return channel;
}

std::shared_ptr<SoundChannel> SfxSound::startChannel(double startMs, bool loop) {
    if (!m_sound) return nullptr;
    if (!m_canChangeSpeed) return m_sound->play(startMs, loop ? ENDLESS_LOOPS : 0, m_volume);

    // Each stream owns its decoded frames and phase, so streams of one sound do not advance each other.
    auto frames = std::make_shared<const std::vector<float>>(m_sound->extract(double(m_sound->frames())));
    auto phase = std::make_shared<double>(0.0);
    auto feed = [frames, phase, speed = m_playbackSpeed](std::vector<float>& block) {
        resample(*frames, *phase, *speed, block);
    };
    return platform::AudioDevice::i().playStream(std::move(feed), m_volume);
}

void SfxSound::resample(const std::vector<float>& frames, double& phase, double speed, std::vector<float>& block) {
    const size_t count = frames.size() / 2;
    const size_t out = block.size() / 2;
    if (count == 0) {
        std::fill(block.begin(), block.end(), 0.0f);
        return;
    }
    const double total = double(count);
    for (size_t k = 0; k < out; ++k) {
        if (!std::isfinite(phase)) phase = 0;
        const size_t at = std::min(size_t(phase), count - 1);
        block[2 * k] = frames[2 * at];
        block[2 * k + 1] = frames[2 * at + 1];
        phase += speed;
        // A step may be longer than the sound: wrap by whole lengths so the phase always lands inside it.
        if (phase < 0 || phase >= total) {
            phase = std::fmod(phase, total);
            if (phase < 0) phase += total;
            if (phase >= total) phase = 0; // -tiny + total rounds up to total
        }
    }
}

void SfxSound::stop(const std::shared_ptr<SoundChannel>& channel) {
    if (!m_multiplay) {
        --m_playCount;
        if (m_playCount > 0) return;
    }
    if (channel) {
        channel->stop();
        removeChannel(channel, true);
        return;
    }
    stopAll();
}

void SfxSound::stopAll() {
    // Oldest first; a completion listener may start new channels, which stay.
    auto stopping = m_channels;
    for (auto& channel : stopping) {
        channel->stop();
        removeChannel(channel, true);
    }
}

void SfxSound::removeChannel(const std::shared_ptr<SoundChannel>& channel, bool stopped) {
    auto it = std::find(m_channels.begin(), m_channels.end(), channel);
    if (it == m_channels.end()) return;
    auto index = size_t(it - m_channels.begin());
    channel->removeEventListener(SoundChannel::SOUND_COMPLETE, m_listeners[index]);
    m_channels.erase(it);
    m_listeners.erase(m_listeners.begin() + std::ptrdiff_t(index));
    m_isPlaying = false;
    // A stopped channel sends no notice of its own; others waiting for its end hear it now. A channel that ended
    // by itself has already told them.
    if (stopped) channel->dispatchEventWith(SoundChannel::SOUND_COMPLETE);
}

void SfxSound::setVolume(double volume, const std::shared_ptr<SoundChannel>& channel) {
    if (volume > 0) m_volume = volume;
    apply(volume, channel);
}

void SfxSound::mute(bool on, const std::shared_ptr<SoundChannel>& channel) {
    apply(on ? 0.0 : m_volume, channel);
}

void SfxSound::apply(double volume, const std::shared_ptr<SoundChannel>& channel) {
    if (channel) {
        channel->setVolume(volume);
        return;
    }
    for (auto& playing : m_channels) playing->setVolume(volume);
}

} // namespace zarrow
