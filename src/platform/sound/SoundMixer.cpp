/*
 * Adds up the playing voices into one output buffer and keeps their state under one lock. mix runs
 * where audio is wanted, possibly on the audio thread, and marks ended sounds; update runs on the
 * caller's side, removes those, returns their numbers and refills the streams. Voices are named by
 * number outside, as the vector moves them about. Decoders are opened and feeds are run without
 * the lock, so they do not hold up mix.
 */
#include "platform/sound/SoundMixer.h"

#include "platform/sound/Sound.h"
#include "platform/sound/SoundStream.h"

#include <algorithm>
#include <limits>

namespace zarrow::platform {

// The caller must hold the lock and drop the pointer before releasing it: adding or removing a
// voice can move the others.
SoundMixer::Voice* SoundMixer::find(uint64_t id) {
    for (auto& v : m_voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

const SoundMixer::Voice* SoundMixer::find(uint64_t id) const {
    for (const auto& v : m_voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

uint64_t SoundMixer::play(std::shared_ptr<const Sound> sound, size_t startFrame, int32_t loops, double volume) {
    if (!sound) return 0;
    // An early refusal that spares opening a decoder for nothing. It is tested again under the
    // lock, as another voice may have taken the place meanwhile.
    if (voiceCount() >= MAX_VOICES) return 0;
    Voice v;
    // A start beyond the end is moved to the end; such a voice finishes at the next mix without a
    // sound.
    v.start = std::min(startFrame, sound->frames());
    if (sound->streamed()) { // opened here, so the audio thread only decodes
        try {
            v.decoder = sound->openStream();
        } catch (...) {
            return 0;
        }
        if (!v.decoder->seek(v.start)) return 0;
    }
    std::lock_guard lock(m_mutex);
    if (int32_t(m_voices.size()) >= MAX_VOICES) return 0;
    v.id = m_nextId++;
    v.position = v.start;
    v.loopsLeft = std::max(0, loops);
    v.volume = std::clamp(volume, 0.0, 1.0);
    v.sound = std::move(sound);
    uint64_t id = v.id;
    m_voices.push_back(std::move(v));
    return id;
}

// The stream starts with nothing ready, so it is silent until update first feeds it. It has no end
// of its own: only a stop or a failing feed removes it.
uint64_t SoundMixer::playStream(StreamFeed feed, double volume) {
    if (!feed) return 0;
    std::lock_guard lock(m_mutex);
    if (int32_t(m_voices.size()) >= MAX_VOICES) return 0;
    Voice v;
    v.id = m_nextId++;
    v.stream = true;
    v.feed = std::move(feed);
    v.volume = std::clamp(volume, 0.0, 1.0);
    uint64_t id = v.id;
    m_voices.push_back(std::move(v));
    return id;
}

void SoundMixer::stop(uint64_t id) {
    // Declared before the lock, so it is destroyed after the lock is released; freeing a decoder
    // or a feed's captures then does not block mixing.
    std::vector<Voice> dropped; // released outside the lock
    std::lock_guard lock(m_mutex);
    auto it = std::find_if(m_voices.begin(), m_voices.end(), [id](const Voice& v) { return v.id == id; });
    if (it == m_voices.end()) return;
    dropped.push_back(std::move(*it));
    m_voices.erase(it);
    // The voice may have ended just before; taking its number out keeps update from reporting a
    // sound that was stopped.
    std::erase(m_finished, id);
}

void SoundMixer::stopAll() {
    std::vector<Voice> dropped;
    std::lock_guard lock(m_mutex);
    dropped.swap(m_voices);
    m_finished.clear();
}

void SoundMixer::setVolume(uint64_t id, double volume) {
    std::lock_guard lock(m_mutex);
    if (Voice* v = find(id)) v->volume = std::clamp(volume, 0.0, 1.0);
}

bool SoundMixer::isPlaying(uint64_t id) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = find(id);
    return v && !v->finished;
}

double SoundMixer::positionFrames(uint64_t id) const {
    std::lock_guard lock(m_mutex);
    const Voice* v = find(id);
    if (!v) return 0;
    // For a stream this is the time since it started, silence included; for a sound it is the
    // place within it, which jumps back at each loop.
    return double(v->stream ? v->played : v->position);
}

int32_t SoundMixer::voiceCount() const {
    std::lock_guard lock(m_mutex);
    return int32_t(m_voices.size());
}

// Adds to what the buffer holds, so the caller passes it zeroed, with room for two floats a frame.
void SoundMixer::mix(float* out, int32_t frames) {
    std::lock_guard lock(m_mutex);
    for (Voice& v : m_voices) {
        if (v.finished) continue;
        const float gain = float(v.volume);
        if (v.stream) {
            // ready and readAt count samples, two to a frame: 4096 samples with 1024 read leave
            // 1536 frames.
            size_t have = (v.ready.size() - v.readAt) / 2;
            size_t n = std::min(size_t(frames), have);
            const float* src = v.ready.data() + v.readAt;
            for (size_t i = 0; i < n * 2; ++i) out[i] += src[i] * gain;
            v.readAt += n * 2;
            v.played += size_t(frames); // a short buffer plays silence, and time goes on
            continue;
        }
        const size_t total = v.sound->frames();
        int32_t written = 0;
        // One buffer can hold several passes of a short sound. With 300 frames, one loop and 1024
        // wanted, 300 are mixed twice, then the voice finishes and the other 424 frames get
        // nothing from it.
        while (written < frames) {
            if (v.position >= total) {
                // A further pass needs something between start and end, or this loop would spin on
                // an empty range, and a decoder that can go back to the start.
                if (v.loopsLeft > 0 && total > v.start && (!v.decoder || v.decoder->seek(v.start))) {
                    --v.loopsLeft;
                    v.position = v.start;
                    v.decoded.clear();
                    v.decodedAt = 0;
                } else {
                    v.finished = true;
                    m_finished.push_back(v.id);
                    break;
                }
            }
            const size_t n = mixSound(v, out + size_t(written) * 2, size_t(frames - written));
            if (n == 0) { // the decoder gave out: the sound ends early, or at once if it gave nothing since the start
                // Without this, a decoder that gives nothing would be rewound once for each loop
                // left, up to 999999 times, with the lock held.
                if (v.position == v.start) v.loopsLeft = 0;
                v.position = total;
                continue;
            }
            written += int32_t(n);
        }
        // Catches a last pass that ends exactly with the buffer, so the end is reported now and
        // not one buffer later.
        if (!v.finished && v.position >= total && v.loopsLeft == 0) {
            v.finished = true;
            m_finished.push_back(v.id);
        }
    }
    // Voices add up beyond the range: 0.8 and 0.7 make 1.5, which is cut to 1.
    for (int32_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Mixes one run and returns its length, which may be less than asked, so mix calls it until the
// buffer is full. Zero tells mix that the decoder has run dry.
size_t SoundMixer::mixSound(Voice& v, float* out, size_t frames) {
    const float gain = float(v.volume);
    // mix calls this only with the position before the end; otherwise the unsigned subtraction
    // would wrap.
    const size_t n0 = std::min(frames, v.sound->frames() - v.position);
    const float scale = gain / Sound::PCM_SCALE;
    if (!v.decoder && v.sound->mono()) {
        const int16_t* src = v.sound->samples().data() + v.position;
        for (size_t i = 0; i < n0; ++i) {
            const float sample = float(src[i]) * scale;
            out[i * 2] += sample;
            out[i * 2 + 1] += sample;
        }
        v.position += n0;
        return n0;
    }
    if (!v.decoder) {
        const int16_t* src = v.sound->samples().data() + v.position * 2;
        for (size_t i = 0; i < n0 * 2; ++i) out[i] += float(src[i]) * scale;
        v.position += n0;
        return n0;
    }
    // decodedAt counts frames and decoded holds samples, hence the doubling. A new chunk is read
    // only when the old one is used up, and no further than the sound's known length.
    if (v.decodedAt * 2 >= v.decoded.size()) {
        v.decoded.resize(DECODE_CHUNK * 2);
        const size_t got = v.decoder->read(v.decoded.data(), std::min(DECODE_CHUNK, v.sound->frames() - v.position));
        v.decoded.resize(got * 2);
        v.decodedAt = 0;
    }
    const size_t n = std::min(n0, v.decoded.size() / 2 - v.decodedAt);
    const int16_t* src = v.decoded.data() + v.decodedAt * 2;
    for (size_t i = 0; i < n * 2; ++i) out[i] += float(src[i]) * scale;
    v.decodedAt += n;
    v.position += n;
    return n;
}

// Zero means an ended voice is waiting to be reported; with no voices the result is infinity.
double SoundMixer::secondsToUpdate() const {
    std::lock_guard lock(m_mutex);
    if (!m_finished.empty()) return 0;
    double frames = std::numeric_limits<double>::infinity();
    for (const Voice& v : m_voices) {
        if (v.finished) return 0;
        if (v.stream) {
            // Fed again while half of what it keeps ahead is left, so a late frame does not starve it.
            const double ready = double((v.ready.size() - v.readAt) / 2);
            frames = std::min(frames, std::max(0.0, ready - STREAM_AHEAD / 2.0));
        } else {
            const size_t total = v.sound->frames();
            // What is left of this pass plus the full passes to come: 44100 frames at 22050, from
            // start 0 with two loops left, make 110250 frames or 2.5 seconds.
            const double left = double(total - std::min(v.position, total)) +
                                double(v.loopsLeft) * double(total - std::min(v.start, total));
            frames = std::min(frames, left);
        }
    }
    return frames / Sound::SAMPLE_RATE;
}

std::vector<uint64_t> SoundMixer::update() {
    // Ask each stream for blocks until it is far enough ahead; the feeds run without the lock held.
    std::vector<std::pair<uint64_t, StreamFeed>> hungry;
    // Lives outside the locked block, so the ended voices are released without the lock.
    std::vector<Voice> ended;
    std::vector<uint64_t> finished;
    {
        std::lock_guard lock(m_mutex);
        for (Voice& v : m_voices) {
            // The feed is copied, so it can run without the lock even if its voice is stopped
            // meanwhile.
            if (v.stream && (v.ready.size() - v.readAt) / 2 < size_t(STREAM_AHEAD)) hungry.emplace_back(v.id, v.feed);
        }
        // Numbers and voices are taken under the same lock, so an end is reported once, and its
        // place is free by the time a listener starts the next sound.
        finished.swap(m_finished);
        for (auto it = m_voices.begin(); it != m_voices.end();) {
            if (it->finished) {
                ended.push_back(std::move(*it));
                it = m_voices.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& [id, feed] : hungry) {
        for (;;) {
            size_t ready = 0;
            {
                std::lock_guard lock(m_mutex);
                // Looked up anew each round, because the feed may have stopped its own voice or
                // started others.
                Voice* v = find(id);
                if (!v) break;
                ready = (v->ready.size() - v->readAt) / 2;
            }
            if (ready >= size_t(STREAM_AHEAD)) break;
            std::vector<float> block(size_t(STREAM_BLOCK) * 2, 0.0f);
            try {
                feed(block);
            } catch (...) { // a feed that fails ends its stream, quietly
                // stop leaves no finished number behind, so no completion notice follows.
                stop(id);
                break;
            }
            // The feed may have resized the block: a short one is filled with silence, a long one
            // cut to 4096 samples.
            block.resize(size_t(STREAM_BLOCK) * 2, 0.0f);
            std::lock_guard lock(m_mutex);
            Voice* v = find(id);
            if (!v) break;
            if (v->readAt > 0) { // drop what was played
                v->ready.erase(v->ready.begin(), v->ready.begin() + long(v->readAt));
                // readAt counts from the front of ready, so it returns to 0 once that part is
                // erased.
                v->readAt = 0;
            }
            v->ready.insert(v->ready.end(), block.begin(), block.end());
        }
    }
    return finished;
}

} // namespace zarrow::platform
