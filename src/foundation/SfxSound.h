#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// The record a sound is registered from. A sound given by name is an asset class of the loader item "sounds";
// an empty id takes that name.
struct SfxSoundObject {
    std::string id;
    std::shared_ptr<platform::Sound> sound;
    std::string soundName;
    bool multiplay = false;
    double volume = 1;
    bool canChangeSpeed = false;
};

// One registered sound with its playing channels, its own volume, a minimum replay gap and, when it can change
// speed, playback through a resampling stream.
class SfxSound : public platform::EventDispatcher {
public:
    static constexpr bool DEFAULT_MULTIPLAY = false;
    static constexpr double DEFAULT_VOLUME = 1;
    // Loop count the runtime treats as endless.
    static constexpr int32_t ENDLESS_LOOPS = 999999;

    explicit SfxSound(const SfxSoundObject& object);
    ~SfxSound() override;

    // Null when replayed within gapSeconds of the last accepted play, or when no channel could be had.
    std::shared_ptr<platform::SoundChannel> play(double startMs = 0, bool loop = false, double gapSeconds = 0);
    // Without multiplay, stops only when every play has been matched by a stop.
    void stop(const std::shared_ptr<platform::SoundChannel>& channel = nullptr);
    // Stops every channel, whatever the play count.
    void stopAll();

    // A volume above zero also becomes the sound's own volume.
    void setVolume(double volume, const std::shared_ptr<platform::SoundChannel>& channel = nullptr);
    double volume() const { return m_volume; }
    void mute(bool on, const std::shared_ptr<platform::SoundChannel>& channel = nullptr);

    const std::string& id() const { return m_id; }
    const std::shared_ptr<platform::Sound>& sound() const { return m_sound; }
    const std::vector<std::shared_ptr<platform::SoundChannel>>& channels() const { return m_channels; }
    bool multiplay() const { return m_multiplay; }
    void setMultiplay(bool multiplay) { m_multiplay = multiplay; }
    bool canChangeSpeed() const { return m_canChangeSpeed; }
    // Source frames advanced per frame played; negative plays backwards. Applies at once to playing streams.
    double playbackSpeed() const { return *m_playbackSpeed; }
    void setPlaybackSpeed(double speed) { *m_playbackSpeed = speed; }
    bool isPlaying() const { return m_isPlaying; }

    // Writes one block of frames (block.size() / 2 of them) from interleaved stereo frames, nearest lower frame at
    // the phase, advancing the phase by speed and wrapping it around the sound.
    static void resample(const std::vector<float>& frames, double& phase, double speed, std::vector<float>& block);

private:
    std::shared_ptr<platform::SoundChannel> startChannel(double startMs, bool loop);
    // To the given channel, or to every playing one.
    void apply(double volume, const std::shared_ptr<platform::SoundChannel>& channel);
    void removeChannel(const std::shared_ptr<platform::SoundChannel>& channel, bool stopped);

    std::string m_id;
    std::shared_ptr<platform::Sound> m_sound;
    std::vector<std::shared_ptr<platform::SoundChannel>> m_channels;
    std::vector<platform::EventListener> m_listeners; // one per channel, same order
    double m_volume;
    bool m_multiplay;
    int32_t m_playCount = 0;
    bool m_canChangeSpeed;
    // Shared with the streams, which may outlive this sound when its manager is dropped.
    std::shared_ptr<double> m_playbackSpeed = std::make_shared<double>(1.0);
    bool m_isPlaying = false;
    std::optional<int64_t> m_lastPlayTime;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
