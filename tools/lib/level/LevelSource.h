#pragma once

#include "gameplay/core/util/BinaryLevelData.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace zarrow {

// A level source that cannot be read; the message starts with "<source>:<line>: ".
class LevelSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The readable text form of a level file, for writing levels by hand and for reading compiled ones. The format,
// its legend and an example are described at the top of LevelSource.cpp and in tools/level/README.md.
class LevelSource {
public:
    // The largest source, or level file, the tools read: the three grids of a 200 × 200 board fit well within it.
    static constexpr size_t MAX_BYTES = 8u << 20;

    // Reads a source of at most MAX_BYTES; `name` prefixes the messages. Throws LevelSourceError. Placement,
    // range and content rules are left to LevelFileValidator, which the compiler runs on the result.
    static BinaryLevelData parse(const std::string& text, const std::string& name = "level");
    // The canonical source of a level: parse(print(level)) == level, and print(parse(s)) == s for a canonical s.
    static std::string print(const BinaryLevelData& level);
};

} // namespace zarrow
