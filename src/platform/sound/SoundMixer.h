#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zarrow::platform {

class Sound;
class SoundStream;

// The voices that play, mixed into stereo float frames at 44.1 kHz. The audio thread calls mix(); everything else
// runs on the runtime's thread. A streamed sound's voice decodes its own copy of the sound in mix(), a few
// thousand frames at a time, so it plays on however long the runtime's thread is busy. A stream voice is fed by its function on the runtime's thread, 2048 frames at a
// time, a little ahead of what the audio thread takes.
class SoundMixer {
public:
    static constexpr int32_t MAX_VOICES = 32;
    static constexpr int32_t STREAM_BLOCK = 2048;
    // Frames a stream keeps ready beyond what has been played.
    static constexpr int32_t STREAM_AHEAD = 2 * STREAM_BLOCK;
    // Frames a streamed sound's voice decodes at once.
    static constexpr size_t DECODE_CHUNK = 4096;
    // Fills `block` (2 x STREAM_BLOCK floats, left and right, zeroed) with the next frames.
    using StreamFeed = std::function<void(std::vector<float>& block)>;

    // 0 when every voice is taken. loops: further plays after the first, from the start frame again.
    uint64_t play(std::shared_ptr<const Sound> sound, size_t startFrame, int32_t loops, double volume);
    uint64_t playStream(StreamFeed feed, double volume);
    void stop(uint64_t id);
    void stopAll();
    void setVolume(uint64_t id, double volume);
    bool isPlaying(uint64_t id) const;
    // Frames played since the voice started (for a sound, its place in the sound).
    double positionFrames(uint64_t id) const;
    int32_t voiceCount() const;

    // Audio thread: adds the voices into out (2 x frames floats, which the caller has zeroed).
    void mix(float* out, int32_t frames);
    // Runtime thread: tops up the streams; returns the ids of voices that ended by themselves since the last call.
    std::vector<uint64_t> update();
    // Seconds of playing until update() next has work: a stream about to run short of what it keeps ahead, or a
    // sound's end to report. Infinity when no voice plays; 0 when an end waits to be reported.
    double secondsToUpdate() const;

private:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const Sound> sound;
        std::shared_ptr<SoundStream> decoder; // streamed sounds
        std::vector<int16_t> decoded;         // the decoder's last chunk
        size_t decodedAt = 0;                 // frames of it played
        size_t start = 0;
        size_t position = 0;
        int32_t loopsLeft = 0;
        double volume = 1;
        bool stream = false;
        StreamFeed feed;
        std::vector<float> ready; // stream frames not yet played
        size_t readAt = 0;        // in floats, into ready
        size_t played = 0;        // frames, for streams
        bool finished = false;
    };
    // Adds up to `frames` frames of a sound voice at its position; fewer where the sound or its decoder ends.
    size_t mixSound(Voice& v, float* out, size_t frames);
    Voice* find(uint64_t id);
    const Voice* find(uint64_t id) const;

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<uint64_t> m_finished;
    uint64_t m_nextId = 1;
};

} // namespace zarrow::platform
