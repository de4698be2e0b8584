/*
 * Encodes level fields into a growing byte buffer, in call order and in the layout LevelFileInput
 * reads back. The size limits are tested before anything is appended, so a size error leaves the
 * buffer as it was.
 */
#include "gameplay/core/util/LevelFileOutput.h"

#include "gameplay/core/util/LevelFileError.h"

#include <limits>

namespace zarrow {

void LevelFileOutput::writeInt(int32_t value) {
    // Unsigned shifts yield the two's complement bytes: 258 becomes 00 00 01 02 and -1 becomes FF
    // FF FF FF.
    auto v = static_cast<uint32_t>(value);
    m_bytes.push_back(uint8_t(v >> 24));
    m_bytes.push_back(uint8_t(v >> 16));
    m_bytes.push_back(uint8_t(v >> 8));
    m_bytes.push_back(uint8_t(v));
}

void LevelFileOutput::writeBool(bool value) {
    m_bytes.push_back(value ? 1 : 0);
}

void LevelFileOutput::writeString(const std::string& field, const std::string& text) {
    if (text.size() > 0xFFFF) {
        throw LevelFileError(field, field + ": a text of " + std::to_string(text.size()) +
                                        " bytes is longer than the 65535 a level file can hold");
    }
    // High byte first: a text of 300 bytes gets the prefix 01 2C.
    m_bytes.push_back(uint8_t(text.size() >> 8));
    m_bytes.push_back(uint8_t(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void LevelFileOutput::writeCount(const std::string& field, size_t count) {
    if (count > size_t(std::numeric_limits<int32_t>::max())) {
        throw LevelFileError(field, field + ": " + std::to_string(count) + " records do not fit a level file");
    }
    writeInt(static_cast<int32_t>(count));
}

} // namespace zarrow
