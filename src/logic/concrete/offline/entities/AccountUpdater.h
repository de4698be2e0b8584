#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace zarrow {

// Bytes that are no version 1.0 account record.
class AccountFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the account record of version 1.0: a fixed sequence of big-endian fields, integers split into two words
// whose exclusive or is the value, times as plain doubles.
class AccountUpdater {
public:
    // The record's values under the top-level keys of the current record. The length must be 128 + 16 N bytes, or
    // 136 + 16 N with the optional last field (N: the level count); anything else throws AccountFormatError.
    static platform::ObjectValue get_1_0_Data(std::span<const uint8_t> bytes);

    // The split integer at `offset`: two 32-bit words, exclusive-ored.
    static uint32_t getUint(std::span<const uint8_t> bytes, size_t offset);
    // The double at `offset`.
    static double getLong(std::span<const uint8_t> bytes, size_t offset);
};

} // namespace zarrow
