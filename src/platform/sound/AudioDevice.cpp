/*
 * Keeps the current device and ties the mixer's numbered voices to the channel objects that
 * callers hold. Starting a sound gets a voice number from the mixer and track wraps it in a
 * channel; update later takes the numbers that ended and completes their channels. The map holds
 * weak references, so a caller who drops the channel loses the notice while the sound itself plays
 * on.
 */
#include "platform/sound/AudioDevice.h"

#include "platform/sound/MixerAudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow::platform {

namespace {

// The sound card when one opens, else silence.
struct FirstDevice {
    static std::unique_ptr<AudioDevice> makeForSlot() {
        if (auto device = MixerAudioDevice::open()) return device;
        return std::make_unique<SilentAudioDevice>();
    }
};

using Slot = ServiceSlot<AudioDevice, FirstDevice, ResetRegistry::PLATFORM>;

} // namespace

AudioDevice::AudioDevice() : m_mixer(std::make_shared<SoundMixer>()) {}

AudioDevice& AudioDevice::i() { return Slot::get(); }

std::unique_ptr<AudioDevice> AudioDevice::install(std::unique_ptr<AudioDevice> device) {
    auto previous = Slot::install(std::move(device));
    if (previous) previous->stopAll();
    return previous;
}

// Voice 0 is the mixer's refusal and becomes a null channel, with nothing entered in the map.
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
        // A listener earlier in this loop may have called stopAll, which empties the map, so a
        // finished number can be without an entry.
        if (it == m_channels.end()) continue;
        auto channel = it->second.lock();
        // The entry goes before the notice: a listener that starts a sound inserts into this map,
        // which could invalidate the iterator.
        m_channels.erase(it);
        if (channel) channel->complete(); // a listener may start new sounds
    }
    // Channels dropped by everyone are forgotten.
    for (auto it = m_channels.begin(); it != m_channels.end();) {
        it = it->second.expired() ? m_channels.erase(it) : std::next(it);
    }
}

} // namespace zarrow::platform
