/*
 * Draws random bytes and bounded integers from libsodium, initialising the library before the
 * first draw.
 */
#include "platform/core/SecureRandom.h"

#include <sodium.h>

#include <stdexcept>

namespace zarrow::platform {

namespace {
void ensureInitialised() {
    // Runs once and keeps its result: sodium_init returns 1 when already initialised, which counts
    // as ready, and after a failure each later call throws too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("secure random source unavailable");
}
} // namespace

void SecureRandom::fill(std::span<uint8_t> out) {
    ensureInitialised();
    randombytes_buf(out.data(), out.size());
}

uint32_t SecureRandom::uniform(uint32_t upperBound) {
    if (upperBound == 0) return 0;
    ensureInitialised();
    return randombytes_uniform(upperBound);
}

} // namespace zarrow::platform
