#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {

class SoundChannel;

// A decoded sound: stereo float frames at 44.1 kHz, left then right.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    static constexpr int32_t SAMPLE_RATE = 44100;
    // Longer sounds are refused when decoding (ten minutes).
    static constexpr size_t MAX_FRAMES = size_t(SAMPLE_RATE) * 600;

    // Interleaved left/right samples; an odd count loses its last sample.
    static std::shared_ptr<Sound> fromSamples(std::vector<float> interleaved);
    // WAV, OGG or MP3 bytes; throws SoundError naming the source.
    static std::shared_ptr<Sound> fromBytes(const std::vector<uint8_t>& bytes, const std::string& source);
    static std::shared_ptr<Sound> fromFile(const std::string& path);

    size_t frames() const { return m_samples.size() / 2; }
    // Milliseconds.
    double length() const { return double(frames()) * 1000.0 / SAMPLE_RATE; }
    const std::vector<float>& samples() const { return m_samples; }

    // Up to `frames` frames (whole part) from startFrame on, as interleaved floats; fewer at the end.
    std::vector<float> extract(double frames, double startFrame = 0) const;

    // Plays from startMs; loops is the number of further plays after the first (999999 in effect endless). Null
    // when the device has no free channel.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int32_t loops = 0, double volume = 1.0) const;

private:
    explicit Sound(std::vector<float> samples) : m_samples(std::move(samples)) {}
    std::vector<float> m_samples;
};

} // namespace zarrow::platform
