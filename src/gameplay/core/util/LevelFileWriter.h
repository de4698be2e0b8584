#pragma once

#include <cstdint>
#include <vector>

namespace zarrow {

class BinaryLevelData;

// Encodes a level as a level file. The output is canonical: grid records row by row, one per stored cell, and the
// blocks that are present in the order POTIONS, CHESTS, PIPES; so writing a decoded file again gives the same bytes.
class LevelFileWriter {
public:
    // Throws LevelFileError when the level breaks a structure rule (LevelFileValidator) or a text is too long.
    static std::vector<uint8_t> write(const BinaryLevelData& level);
};

} // namespace zarrow
