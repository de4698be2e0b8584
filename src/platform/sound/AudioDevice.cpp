#include "platform/sound/AudioDevice.h"

#include "platform/sound/MixerAudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"

namespace zarrow::platform {

namespace {
std::unique_ptr<AudioDevice>& slot() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}
} // namespace

AudioDevice::AudioDevice() : m_mixer(std::make_shared<SoundMixer>()) {}

AudioDevice& AudioDevice::i() {
    auto& device = slot();
    if (!device) {
        device = MixerAudioDevice::open();
        if (!device) device = std::make_unique<SilentAudioDevice>();
    }
    return *device;
}

std::unique_ptr<AudioDevice> AudioDevice::install(std::unique_ptr<AudioDevice> device) {
    auto previous = std::move(slot());
    if (previous) previous->stopAll();
    slot() = std::move(device);
    return previous;
}

std::shared_ptr<SoundChannel> AudioDevice::track(uint64_t voice, double volume) {
    if (!voice) return nullptr;
    auto channel = std::make_shared<SoundChannel>(m_mixer, voice, volume);
    m_channels[voice] = channel;
    return channel;
}

std::shared_ptr<SoundChannel> AudioDevice::play(std::shared_ptr<const Sound> sound, size_t startFrame, int32_t loops,
                                                double volume) {
    return track(m_mixer->play(std::move(sound), startFrame, loops, volume), volume);
}

std::shared_ptr<SoundChannel> AudioDevice::playStream(SoundMixer::StreamFeed feed, double volume) {
    return track(m_mixer->playStream(std::move(feed), volume), volume);
}

void AudioDevice::stopAll() {
    m_mixer->stopAll();
    m_channels.clear();
}

void AudioDevice::update() {
    for (uint64_t voice : m_mixer->update()) {
        auto it = m_channels.find(voice);
        if (it == m_channels.end()) continue;
        auto channel = it->second.lock();
        m_channels.erase(it);
        if (channel) channel->complete(); // a listener may start new sounds
    }
    // Channels dropped by everyone are forgotten.
    for (auto it = m_channels.begin(); it != m_channels.end();) {
        it = it->second.expired() ? m_channels.erase(it) : std::next(it);
    }
}

} // namespace zarrow::platform
