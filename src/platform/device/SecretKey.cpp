/*
 * Holds the bytes of a key, filled from the secure random source or copied from a span of the
 * exact length, and overwrites them when the object dies. A copy has bytes of its own and wipes
 * them itself. The identifier is computed from the bytes on each call, so equal keys give equal
 * identifiers.
 */
#include "platform/device/SecretKey.h"

#include "platform/core/SecureRandom.h"

#include <sodium.h>

#include <stdexcept>
#include <string>

namespace zarrow::platform {

namespace {

void requireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

} // namespace

SecretKey SecretKey::random() {
    SecretKey key;
    SecureRandom::fill(key.m_bytes);
    return key;
}

SecretKey::SecretKey(std::span<const uint8_t> bytes) {
    if (bytes.size() != SIZE)
        throw std::invalid_argument("a secret key has " + std::to_string(SIZE) + " bytes, not " +
                                    std::to_string(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), m_bytes.begin());
}

SecretKey::SecretKey(const SecretKey& other) : m_bytes(other.m_bytes) {}

SecretKey& SecretKey::operator=(const SecretKey& other) {
    m_bytes = other.m_bytes;
    return *this;
}

// sodium_memzero is not optimized away, as a plain fill of a dying object could be.
SecretKey::~SecretKey() { sodium_memzero(m_bytes.data(), m_bytes.size()); }

SecretKey::Id SecretKey::id() const {
    requireSodium();
    // A keyed hash of a fixed label: it identifies the key and cannot be turned back into it.
    static constexpr char LABEL[] = "zarrow encrypted store key id";
    Id out{};
    // The key bytes go in as the hash key and the label, without its terminating zero, as the
    // message. Changing the label would change the identifier of every existing key.
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(LABEL), sizeof LABEL - 1,
                       m_bytes.data(), m_bytes.size());
    return out;
}

} // namespace zarrow::platform
