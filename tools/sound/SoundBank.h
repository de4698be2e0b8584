#pragma once

#include "Synth.h"

#include <map>
#include <string>
#include <vector>

namespace zarrow::content {

// The built-in sound effects by their names, and the musics by their file names (music_<name>.mp3).
class SoundBank {
public:
    static std::vector<std::string> effectNames();
    static synth::Buffer effect(const std::string& name);

    struct Music {
        synth::Buffer left;
        synth::Buffer right;
    };
    static std::vector<std::string> musicNames();
    static Music music(const std::string& name);
};

} // namespace zarrow::content
