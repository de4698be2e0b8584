#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow::platform {

// Decodes WAV, OGG and MP3 bytes into stereo float frames at 44.1 kHz (SDL_mixer's decoders). Throws SoundError
// naming the source.
class SoundDecoder {
public:
    static std::vector<float> decode(const std::vector<uint8_t>& bytes, const std::string& source);
};

} // namespace zarrow::platform
