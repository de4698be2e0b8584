/*
 * Decodes the fields of a level file in sequence. Each read gets its bytes from take, which checks
 * the length and moves the cursor, so fields must be read in the order they were written.
 */
#include "gameplay/core/util/LevelFileInput.h"

#include "gameplay/core/util/LevelFileError.h"

namespace zarrow {

std::span<const uint8_t> LevelFileInput::take(const std::string& field, size_t count) {
    if (count > bytesLeft()) {
        throw LevelFileError(field, field + ": the data ends inside this field (needs " + std::to_string(count) +
                                        " bytes at offset " + std::to_string(m_position) + ", " +
                                        std::to_string(bytesLeft()) + " left)");
    }
    auto bytes = m_bytes.subspan(m_position, count);
    // Moves only after the check, so a failed take leaves the position unchanged.
    m_position += count;
    return bytes;
}

int32_t LevelFileInput::readInt(const std::string& field) {
    auto b = take(field, 4);
    // Widening to unsigned first keeps a high top byte out of a signed shift. Bytes 00 00 01 02
    // give 258.
    uint32_t value = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
    return static_cast<int32_t>(value);
}

bool LevelFileInput::readBool(const std::string& field) {
    return take(field, 1)[0] != 0;
}

std::string LevelFileInput::readString(const std::string& field) {
    auto prefix = take(field, 2);
    size_t length = (size_t(prefix[0]) << 8) | size_t(prefix[1]);
    auto text = take(field, length);
    return std::string(text.begin(), text.end());
}

} // namespace zarrow
