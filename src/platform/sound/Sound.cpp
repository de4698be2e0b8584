/*
 * Builds sounds in one of two forms, decoded 16-bit samples or encoded bytes with a measured frame
 * count, and reads either back. Bytes that SoundStream recognises stay encoded; others go through
 * SoundDecoder and then fromSamples. No method changes a sound once it is built, so several voices
 * can share one, and each voice of a streamed sound opens its own decoder.
 */
#include "platform/sound/Sound.h"

#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundDecoder.h"
#include "platform/sound/SoundError.h"
#include "platform/sound/SoundStream.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace zarrow::platform {

std::shared_ptr<Sound> Sound::fromSamples(std::vector<float> interleaved) {
    if (interleaved.size() % 2) interleaved.pop_back();
    std::vector<int16_t> pcm(interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), [](float v) {
        // Non-finite values become silence first, since a clamp lets NaN through. After scaling,
        // 0.5 gives 16383.5 and is rounded to 16384.
        return int16_t(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, -1.0f, 1.0f) * PCM_SCALE));
    });
    // A sound whose two sides agree everywhere keeps one of them.
    bool mono = !pcm.empty();
    // Compared after rounding to 16 bits, so differences too small to be kept do not count. The
    // first unequal pair ends the loop.
    for (size_t i = 0; mono && i < pcm.size(); i += 2) mono = pcm[i] == pcm[i + 1];
    if (mono) {
        // Works in place because the write index never passes the read index: 5, 5, 7, 7 becomes
        // 5, 7 and the tail is cut off.
        for (size_t i = 0; i < pcm.size() / 2; ++i) pcm[i] = pcm[i * 2];
        pcm.resize(pcm.size() / 2);
        pcm.shrink_to_fit();
    }
    return std::shared_ptr<Sound>(new Sound(std::move(pcm), mono));
}

std::shared_ptr<Sound> Sound::fromBytes(const std::vector<uint8_t>& bytes, const std::string& source) {
    // The bytes are copied because the sound keeps them for as long as it lives, while the
    // caller's vector may go sooner.
    if (SoundStream::recognises(bytes)) return fromBytes(std::make_shared<const std::vector<uint8_t>>(bytes), source);
    return fromSamples(SoundDecoder::decode(bytes, source));
}

std::shared_ptr<Sound> Sound::fromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, const std::string& source) {
    if (!bytes || bytes->empty()) throw SoundError(source, "empty sound data");
    if (!SoundStream::recognises(*bytes)) return fromSamples(SoundDecoder::decode(*bytes, source));
    const size_t frames = SoundStream(bytes, source).frames(); // measures, and refuses what does not decode
    return std::shared_ptr<Sound>(new Sound(std::move(bytes), frames, source));
}

std::unique_ptr<SoundStream> Sound::openStream() const {
    if (!m_encoded) throw SoundError(m_source, "not a streamed sound");
    return std::make_unique<SoundStream>(m_encoded, m_source);
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SoundError(path, "cannot open file");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fromBytes(bytes, path);
}

std::vector<float> Sound::extract(double frames, double startFrame) const {
    // Written as negations so that NaN in either argument also gives an empty result.
    if (!(frames > 0) || !(startFrame >= 0)) return {};
    size_t start = static_cast<size_t>(std::floor(startFrame));
    if (start >= this->frames()) return {};
    // The count is capped before the cast, so a huge one still fits. With 100 frames, a start of
    // 90.7 and 20.5 asked, start is 90 and n is the 10 that are left.
    size_t n = std::min(this->frames() - start, static_cast<size_t>(std::min(std::floor(frames), double(MAX_FRAMES))));
    const auto toFloat = [](int16_t v) { return float(v) * (1.0f / PCM_SCALE); }; // as the mixer scales them
    std::vector<float> out;
    if (m_encoded) {
        auto stream = openStream();
        if (!stream->seek(start)) return {};
        std::vector<int16_t> pcm(n * 2);
        // The decoder may deliver fewer frames than asked; the result shrinks to what came.
        pcm.resize(stream->read(pcm.data(), n) * 2);
        out.resize(pcm.size());
        std::transform(pcm.begin(), pcm.end(), out.begin(), toFloat);
        return out;
    }
    out.resize(n * 2);
    if (m_mono) {
        for (size_t i = 0; i < n; ++i) out[i * 2] = out[i * 2 + 1] = toFloat(m_samples[start + i]);
        return out;
    }
    std::transform(m_samples.begin() + long(start * 2), m_samples.begin() + long((start + n) * 2), out.begin(), toFloat);
    return out;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int32_t loops, double volume) const {
    // 1500 ms is frame 66150. Zero, negative and NaN starts all begin at frame 0.
    size_t start = startMs > 0 ? static_cast<size_t>(std::floor(startMs * SAMPLE_RATE / 1000.0)) : 0;
    // shared_from_this needs a shared owner, which every factory here provides.
    return AudioDevice::i().play(shared_from_this(), start, loops, volume);
}

} // namespace zarrow::platform
