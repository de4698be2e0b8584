#pragma once

#include <cstdint>
#include <span>

namespace zarrow::platform {

// The system's cryptographically secure generator, for identifiers and generated credentials. Unlike RuntimeRandom
// it cannot be seeded.
class SecureRandom {
public:
    static void fill(std::span<uint8_t> out);
    // A uniform integer in [0, upperBound), without modulo bias; 0 when upperBound is 0.
    static uint32_t uniform(uint32_t upperBound);
};

} // namespace zarrow::platform
