/*
 * Writes synthesised float samples to disk, as a mono WAV or a stereo MP3. Both writers turn
 * samples into 16-bit integers through the same helper, so they clip and round alike. The WAV goes
 * out field by field behind a header computed beforehand, while the MP3 is encoded whole in memory
 * before its file is opened. Failures are thrown as std::runtime_error.
 */
#include "AudioFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zarrow::content {

namespace {

// Clamping comes first, so loud samples clip instead of wrapping round: 1.5 gives 32767, 0.5 gives
// 16384 and -1 gives -32767.
int16_t pcm(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)); }

// Low byte first, as RIFF requires, whatever the byte order of the machine.
void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}

void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

} // namespace

void AudioFiles::writeWav(const std::string& path, const synth::Buffer& mono) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const uint32_t bytes = static_cast<uint32_t>(mono.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make 36. Three samples give 42.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, synth::RATE);
    put32(out, synth::RATE * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (float v : mono.samples) {
        put16(out, static_cast<uint16_t>(pcm(v)));
    }
    if (!out) {
        throw std::runtime_error("Cannot write " + path);
    }
}

void AudioFiles::writeMp3(const std::string& path, const synth::Buffer& left, const synth::Buffer& right, int kbps) {
    lame_global_flags* lame = lame_init();
    if (!lame) {
        throw std::runtime_error("Cannot start the MP3 encoder");
    }
    // Closes the encoder on every way out, the throws below included.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame, lame_close);
    lame_set_in_samplerate(lame, synth::RATE);
    lame_set_out_samplerate(lame, synth::RATE);
    lame_set_num_channels(lame, 2);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_write_id3tag_automatic(lame, 0);
    if (lame_init_params(lame) < 0) {
        throw std::runtime_error("Cannot set up the MP3 encoder");
    }
    // Only the length both channels share is encoded; the rest of a longer one is dropped.
    const size_t n = std::min(left.samples.size(), right.samples.size());
    std::vector<short> l(n), r(n);
    for (size_t i = 0; i < n; ++i) {
        l[i] = pcm(left.samples[i]);
        r[i] = pcm(right.samples[i]);
    }
    // LAME asks for 1.25 bytes per sample plus 7200 for one encode call; the further 16384 leave
    // room for the flush.
    std::vector<unsigned char> mp3(n * 5 / 4 + 7200 + 16384);
    int written = lame_encode_buffer(lame, l.data(), r.data(), static_cast<int>(n), mp3.data(), static_cast<int>(mp3.size()));
    if (written < 0) {
        throw std::runtime_error("MP3 encoding failed for " + path);
    }
    // The encoder holds samples back until a frame is full, so the flushed end is appended behind
    // what is already written.
    const int tail = lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size() - written));
    if (tail < 0) {
        throw std::runtime_error("MP3 encoding failed for " + path);
    }
    written += tail;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(mp3.data()), written);
    if (!out) {
        throw std::runtime_error("Cannot write " + path);
    }
}

} // namespace zarrow::content
