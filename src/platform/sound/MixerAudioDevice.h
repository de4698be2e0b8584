#pragma once

#include "platform/sound/AudioDevice.h"

#include <memory>

namespace zarrow::platform {

// Plays through the sound card with SDL_mixer: the mixer's output hook carries our voices.
class MixerAudioDevice : public AudioDevice {
public:
    // Null when no audio device can be opened (or when SDL picks its silent driver).
    static std::unique_ptr<MixerAudioDevice> open();
    ~MixerAudioDevice() override;
    bool silent() const override { return false; }

private:
    MixerAudioDevice() = default;
};

} // namespace zarrow::platform
