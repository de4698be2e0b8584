#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow::platform {

class SoundMixer;

// One playing sound or stream. It sends SOUND_COMPLETE once when it ends by itself (after its last loop); stop()
// ends it without a notice. Notices come on the runtime's thread, from AudioDevice::update().
class SoundChannel : public EventDispatcher {
public:
    static inline const std::string SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::weak_ptr<SoundMixer> mixer, uint64_t voice, double volume)
        : m_mixer(std::move(mixer)), m_voice(voice), m_volume(volume) {}

    double volume() const { return m_volume; }
    void setVolume(double volume);
    // Milliseconds into the sound (for a stream, since it started).
    double position() const;
    bool isPlaying() const;
    void stop();
    uint64_t voice() const { return m_voice; }

    // The device's notice that the voice ended by itself.
    void complete();

private:
    std::weak_ptr<SoundMixer> m_mixer;
    uint64_t m_voice;
    double m_volume;
    bool m_ended = false;
};

} // namespace zarrow::platform
