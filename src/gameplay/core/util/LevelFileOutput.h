#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// The write side of LevelFileInput: appends big-endian int32, one-byte bool (1 for true) and u16-prefixed text.
class LevelFileOutput {
public:
    void writeInt(int32_t value);
    void writeBool(bool value);
    // Throws LevelFileError naming `field` when the text is longer than the 65535 bytes its prefix can count.
    void writeString(const std::string& field, const std::string& text);
    // Writes a record count; throws LevelFileError when it does not fit an int32.
    void writeCount(const std::string& field, size_t count);

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    std::vector<uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace zarrow
