#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {

class SoundChannel;
class SoundStream;

// A sound of stereo frames at 44.1 kHz, left then right: decoded whole into 16-bit samples (WAV, OGG: the effects), or
// kept as its MP3 bytes and decoded while it plays (the musics), which costs the file's size instead of the
// decoded length.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    static constexpr int32_t SAMPLE_RATE = 44100;
    // Longer sounds are refused when decoding (ten minutes).
    static constexpr size_t MAX_FRAMES = size_t(SAMPLE_RATE) * 600;
    // A 16-bit sample over this is the float sample.
    static constexpr float PCM_SCALE = 32767.0f;

    // Interleaved left/right samples, kept at 16 bits (clamped to -1..1); an odd count loses its last sample.
    static std::shared_ptr<Sound> fromSamples(std::vector<float> interleaved);
    // WAV, OGG or MP3 bytes; throws SoundError naming the source.
    static std::shared_ptr<Sound> fromBytes(const std::vector<uint8_t>& bytes, const std::string& source);
    // The same, sharing the bytes of an MP3 rather than copying them.
    static std::shared_ptr<Sound> fromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                            const std::string& source);
    static std::shared_ptr<Sound> fromFile(const std::string& path);

    size_t frames() const { return m_encoded ? m_frames : m_samples.size() / (m_mono ? 1 : 2); }
    // Milliseconds.
    double length() const { return double(frames()) * 1000.0 / SAMPLE_RATE; }
    // Decoded while it plays: samples() is empty and each voice reads its own stream.
    bool streamed() const { return m_encoded != nullptr; }
    // The decoded samples over PCM_SCALE: interleaved, or one a frame for both sides when the sound is mono.
    const std::vector<int16_t>& samples() const { return m_samples; }
    // Both sides the same throughout (most effects): kept once.
    bool mono() const { return m_mono; }
    // A new decoder over a streamed sound's bytes, at its start; throws SoundError.
    std::unique_ptr<SoundStream> openStream() const;

    // Up to `frames` frames (whole part) from startFrame on, as interleaved floats; fewer at the end.
    std::vector<float> extract(double frames, double startFrame = 0) const;

    // Plays from startMs; loops is the number of further plays after the first (999999 in effect endless). Null
    // when the device has no free channel.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int32_t loops = 0, double volume = 1.0) const;

private:
    Sound(std::vector<int16_t> samples, bool mono) : m_samples(std::move(samples)), m_mono(mono) {}
    Sound(std::shared_ptr<const std::vector<uint8_t>> encoded, size_t frames, std::string source)
        : m_encoded(std::move(encoded)), m_frames(frames), m_source(std::move(source)) {}

    std::vector<int16_t> m_samples;
    bool m_mono = false;
    std::shared_ptr<const std::vector<uint8_t>> m_encoded;
    size_t m_frames = 0;
    std::string m_source;
};

} // namespace zarrow::platform
