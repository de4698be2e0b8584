/*
 * Decodes MP3 data held in memory through libmpg123 into interleaved stereo 16-bit frames at the
 * mixer's rate. The constructor creates the decoder, fixes its output format, opens the bytes
 * through the two reader callbacks and scans them for the length; seek() and read() then work on
 * that one handle. The callbacks move the place kept in m_source as the decoder pulls data, so
 * calls on one object must not overlap.
 */
#include "platform/sound/SoundStream.h"

#include "platform/sound/Sound.h"
#include "platform/sound/SoundError.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace zarrow::platform {

namespace {

mpg123_handle* decoder(void* handle) { return static_cast<mpg123_handle*>(handle); }

// Copies no more than what is left, so at the end it returns 0, which mpg123 takes as the end of
// the input. With 10 bytes of which 8 are read, a request for 4 copies 2. The subtraction cannot
// wrap because neither callback moves the place past the size.
mpg123_ssize_t readSource(void* handle, void* out, size_t count) {
    auto& source = *static_cast<SoundStream::Source*>(handle);
    const size_t n = std::min(count, source.bytes->size() - source.at);
    std::memcpy(out, source.bytes->data() + source.at, n);
    source.at += n;
    return mpg123_ssize_t(n);
}

off_t seekSource(void* handle, off_t offset, int whence) {
    auto& source = *static_cast<SoundStream::Source*>(handle);
    const off_t size = off_t(source.bytes->size());
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(source.at) : whence == SEEK_END ? size : -1;
    // Compares with the distance to either end instead of adding first, so a huge offset cannot
    // overflow. With size 100 and base 40, offsets from -40 to 60 pass; an unknown whence has base
    // -1 and is refused.
    if (base < 0 || offset < -base || offset > size - base) return -1;
    source.at = size_t(base + offset);
    return off_t(source.at);
}

std::string lastError(void* handle) { return handle ? mpg123_strerror(decoder(handle)) : "no MP3 decoder"; }

} // namespace

bool SoundStream::recognises(const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 3 && std::memcmp(bytes.data(), "ID3", 3) == 0) return true;
    // Frame sync, then a layer other than the reserved one.
    return bytes.size() >= 4 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0 && (bytes[1] & 0x06) != 0;
}

SoundStream::SoundStream(std::shared_ptr<const std::vector<uint8_t>> bytes, const std::string& source) {
    if (!bytes || bytes->empty()) throw SoundError(source, "empty sound data");
    static std::once_flag initialised;
    std::call_once(initialised, [] { mpg123_init(); }); // a no-op in recent versions, required in older ones
    m_source.bytes = std::move(bytes);
    int error = MPG123_OK;
    m_handle = mpg123_new(nullptr, &error);
    // A constructor that throws never reaches the destructor, so the handle is freed here. The
    // message is built first because its error text comes from the handle.
    auto fail = [&](const std::string& what) {
        std::string message = what + ": " + lastError(m_handle);
        if (m_handle) mpg123_delete(decoder(m_handle));
        m_handle = nullptr;
        throw SoundError(source, message);
    };
    if (!m_handle) fail("no MP3 decoder");
    mpg123_handle* mh = decoder(m_handle);
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
    // Only the format the mixer plays; other rates are resampled by the decoder.
    mpg123_format_none(mh);
    if (mpg123_format(mh, Sound::SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
        fail("cannot decode sound");
    // The decoder keeps the address of m_source, so this object must stay where it is; the deleted
    // copy operations also rule out moving it.
    if (mpg123_replace_reader_handle(mh, readSource, seekSource, nullptr) != MPG123_OK ||
        mpg123_open_handle(mh, &m_source) != MPG123_OK)
        fail("cannot decode sound");
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate != Sound::SAMPLE_RATE ||
        channels != 2 || encoding != MPG123_ENC_SIGNED_16)
        fail("cannot decode sound");
    if (mpg123_scan(mh) != MPG123_OK) fail("cannot decode sound");
    const off_t length = mpg123_length(mh);
    if (length <= 0) fail("cannot decode sound");
    if (size_t(length) > Sound::MAX_FRAMES) {
        mpg123_delete(mh);
        m_handle = nullptr;
        throw SoundError(source, "longer than ten minutes");
    }
    m_frames = size_t(length);
}

SoundStream::~SoundStream() {
    if (m_handle) mpg123_delete(decoder(m_handle));
}

bool SoundStream::seek(size_t frame) {
    frame = std::min(frame, m_frames);
    return mpg123_seek(decoder(m_handle), off_t(frame), SEEK_SET) == off_t(frame);
}

size_t SoundStream::read(int16_t* out, size_t frames) {
    size_t done = 0;
    while (done < frames) {
        size_t bytes = 0;
        const int result = mpg123_read(decoder(m_handle), out + done * 2, (frames - done) * 2 * sizeof(int16_t), &bytes);
        // Counted before the status is looked at, so frames delivered together with an end or
        // error status are kept.
        done += bytes / (2 * sizeof(int16_t));
        if (result == MPG123_NEW_FORMAT) continue; // the format is fixed to ours; nothing to change
        if (result != MPG123_OK || bytes == 0) break;  // the end, or a fault: the sound ends here
    }
    return done;
}

} // namespace zarrow::platform
