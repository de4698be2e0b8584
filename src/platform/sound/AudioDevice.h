#pragma once

#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"

#include <memory>
#include <unordered_map>

namespace zarrow::platform {

class Sound;

// Where sounds play. The default device plays through the sound card; where none can be opened (tests, CI) a
// silent one takes its place and keeps time without output. update() runs once per frame on the runtime's thread:
// it feeds the streams and sends the completion notices.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    static AudioDevice& i();
    // Replaces the device (every sound of the old one stops); returns the previous one.
    static std::unique_ptr<AudioDevice> install(std::unique_ptr<AudioDevice> device);

    // Null when every channel is taken.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, size_t startFrame, int32_t loops,
                                       double volume);
    // A generated sound, asked for SoundMixer::STREAM_BLOCK (2048) frames at a time until stopped.
    std::shared_ptr<SoundChannel> playStream(SoundMixer::StreamFeed feed, double volume = 1.0);
    // Stops every sound and stream, without notices.
    void stopAll();
    virtual void update();
    virtual bool silent() const = 0;
    int32_t playingCount() const { return m_mixer->voiceCount(); }
    // Seconds until update() next has work (SoundMixer::secondsToUpdate): sounds play on by themselves meanwhile.
    double secondsToUpdate() const { return m_mixer->secondsToUpdate(); }

protected:
    AudioDevice();
    const std::shared_ptr<SoundMixer>& mixer() const { return m_mixer; }

private:
    std::shared_ptr<SoundChannel> track(uint64_t voice, double volume);

    std::shared_ptr<SoundMixer> m_mixer;
    std::unordered_map<uint64_t, std::weak_ptr<SoundChannel>> m_channels;
};

} // namespace zarrow::platform
