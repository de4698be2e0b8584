/*
 * Decodes a whole sound from memory with SDL_mixer and converts the result to 44.1 kHz stereo
 * floats. SDL_mixer decodes into the format of the open mixer, so decode first has ensureMixer
 * provide one, then asks for its format and converts only if it differs. Once loaded, the chunk
 * has to be freed on every way out, the throwing ones included.
 */
#include "platform/sound/SoundDecoder.h"

#include "platform/sound/Sound.h"
#include "platform/sound/SoundError.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

namespace zarrow::platform {

namespace {
// The decoders need an open mixer; without a sound card one is opened on SDL's silent driver.
bool ensureMixer() {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // A mixer that is already open is used whatever its format, since decode converts from it.
    if (Mix_QuerySpec(&freq, &format, &channels)) return true;
    auto open = [] { return Mix_OpenAudioDevice(Sound::SAMPLE_RATE, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0; };
    if ((SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) && open()) return true;
    // No usable sound card: decode on the silent driver.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL reads the driver name when audio starts, so the subsystem is shut down first and started
    // again after this. The value replaces one already set and stays for the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && open();
}
} // namespace

std::vector<float> SoundDecoder::decode(const std::vector<uint8_t>& bytes, const std::string& source) {
    if (bytes.empty()) throw SoundError(source, "empty sound data");
    if (!ensureMixer()) throw SoundError(source, std::string("no sound decoder: ") + Mix_GetError());
    // SDL reads the caller's bytes in place; they need to last only until the load below returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) throw SoundError(source, SDL_GetError());
    // The 1 makes SDL_mixer close the reader, also when loading fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) throw SoundError(source, std::string("cannot decode sound: ") + Mix_GetError());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The chunk is in the mixer's format, not the file's, so this is what its bytes are measured
    // by.
    Mix_QuerySpec(&freq, &format, &channels);
    std::vector<float> out;
    SDL_AudioCVT cvt;
    // Below zero means the conversion is impossible, 0 that none is needed, and 1 that
    // SDL_ConvertAudio has to run.
    int built = SDL_BuildAudioCVT(&cvt, format, Uint8(channels), freq, AUDIO_F32SYS, 2, Sound::SAMPLE_RATE);
    if (built < 0) {
        Mix_FreeChunk(chunk);
        throw SoundError(source, std::string("cannot convert sound: ") + SDL_GetError());
    }
    size_t frameBytes = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(channels);
    size_t frames = frameBytes ? chunk->alen / frameBytes : 0;
    double ratio = double(Sound::SAMPLE_RATE) / freq;
    // The limit applies to the converted length and is checked before the larger buffer is made.
    // At 22050 Hz the ratio is 2, so 14,000,000 frames count as 28,000,000, over the limit of
    // 26,460,000.
    if (double(frames) * ratio > double(Sound::MAX_FRAMES)) {
        Mix_FreeChunk(chunk);
        throw SoundError(source, "longer than ten minutes");
    }
    if (built == 0) { // already the format we keep
        out.resize(chunk->alen / sizeof(float));
        std::memcpy(out.data(), chunk->abuf, out.size() * sizeof(float));
    } else {
        // SDL converts in place and may need more room than the input on the way, hence len_mult.
        // len_cvt then tells how many bytes are valid.
        std::vector<Uint8> buffer(size_t(chunk->alen) * size_t(cvt.len_mult));
        std::memcpy(buffer.data(), chunk->abuf, chunk->alen);
        cvt.buf = buffer.data();
        cvt.len = int(chunk->alen);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Mix_FreeChunk(chunk);
            throw SoundError(source, std::string("cannot convert sound: ") + SDL_GetError());
        }
        out.resize(size_t(cvt.len_cvt) / sizeof(float));
        std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    }
    Mix_FreeChunk(chunk);
    return out;
}

} // namespace zarrow::platform
