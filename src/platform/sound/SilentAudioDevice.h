#pragma once

#include "platform/sound/AudioDevice.h"

#include <cstdint>
#include <vector>

namespace zarrow::platform {

// A device without output: sounds play in the runtime's time (the clock's timer, read at every update()) or as
// advance() moves them, so their channels end and streams are fed as on a sound card.
class SilentAudioDevice : public AudioDevice {
public:
    SilentAudioDevice();

    // Plays the given time at once.
    void advance(double milliseconds);
    void update() override;
    bool silent() const override { return true; }
    // What the last advance mixed (at most one second, interleaved).
    const std::vector<float>& lastMix() const { return m_lastMix; }

private:
    int64_t m_lastTimer;
    double m_carry = 0;
    std::vector<float> m_lastMix;
};

} // namespace zarrow::platform
