#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zarrow::platform {

// The 32-byte key that seals the encrypted store's values. Wiped from memory when it goes away; never printed.
class SecretKey {
public:
    static constexpr size_t SIZE = 32;
    // A short public fingerprint that tells keys apart without revealing them.
    using Id = std::array<uint8_t, 16>;

    // A new key from the system's secure random source.
    static SecretKey random();
    // Throws std::invalid_argument unless bytes has exactly SIZE bytes.
    explicit SecretKey(std::span<const uint8_t> bytes);

    SecretKey(const SecretKey& other);
    SecretKey& operator=(const SecretKey& other);
    ~SecretKey();

    const uint8_t* data() const { return m_bytes.data(); }
    std::span<const uint8_t> bytes() const { return m_bytes; }
    Id id() const;

private:
    SecretKey() = default;
    std::array<uint8_t, SIZE> m_bytes{};
};

} // namespace zarrow::platform
