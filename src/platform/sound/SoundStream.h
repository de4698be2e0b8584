#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {

// An MP3 decoded as it is read: stereo 16-bit frames at 44.1 kHz, a few thousand at a time, from encoded bytes
// that stay in memory. Musics play this way, so a track costs its file size rather than its decoded length.
// One stream is read by one voice at a time (the audio thread while it plays).
class SoundStream {
public:
    // Whether the bytes look like MP3 (an ID3 tag or an MPEG audio frame header first).
    static bool recognises(const std::vector<uint8_t>& bytes);

    // Opens the bytes and measures them; throws SoundError naming the source when they do not decode.
    SoundStream(std::shared_ptr<const std::vector<uint8_t>> bytes, const std::string& source);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // The length in frames, as measured when opened.
    size_t frames() const { return m_frames; }
    // The next read starts at that frame (clamped to the length); false when the decoder could not get there.
    bool seek(size_t frame);
    // Up to `frames` interleaved frames into out; fewer at the end, 0 once it is reached or on a decoding fault.
    size_t read(int16_t* out, size_t frames);

    // What the decoder reads from: the bytes and the place in them.
    struct Source {
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        size_t at = 0;
    };

private:
    Source m_source;
    void* m_handle = nullptr; // mpg123_handle
    size_t m_frames = 0;
};

} // namespace zarrow::platform
