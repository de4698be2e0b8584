#pragma once

#include "Synth.h"

#include <string>

namespace zarrow::content {

class AudioFiles {
public:
    // 16-bit PCM mono WAV.
    static void writeWav(const std::string& path, const synth::Buffer& mono);
    // Stereo MP3 (LAME, constant bit rate).
    static void writeMp3(const std::string& path, const synth::Buffer& left, const synth::Buffer& right, int kbps);
};

} // namespace zarrow::content
