#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zarrow {

// A read cursor over the bytes of a level file: big-endian int32, one-byte bool and u16-prefixed UTF-8 text.
// Every read names the field it reads, so data that ends inside a field fails with that field's name.
class LevelFileInput {
public:
    explicit LevelFileInput(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    int32_t readInt(const std::string& field);
    bool readBool(const std::string& field);
    std::string readString(const std::string& field);

    size_t position() const { return m_position; }
    size_t bytesLeft() const { return m_bytes.size() - m_position; }
    bool atEnd() const { return bytesLeft() == 0; }

private:
    std::span<const uint8_t> take(const std::string& field, size_t count);

    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
};

} // namespace zarrow
