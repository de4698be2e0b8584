/*
 * Turns the flat bytes of a version 1.0 account into a record with named values. get_1_0_Data
 * checks the length first, against the level count that the bytes themselves give, and then walks
 * one running offset through the counters, the levels and the closing fields, so the order of its
 * reads is the layout. getUint and getLong, both built on word, check no bounds: the length check
 * is what keeps the later reads inside the span.
 */
#include "logic/concrete/offline/entities/AccountUpdater.h"

#include <bit>
#include <string>

namespace zarrow {

namespace {

uint32_t word(std::span<const uint8_t> bytes, size_t offset) {
    return uint32_t(bytes[offset]) << 24 | uint32_t(bytes[offset + 1]) << 16 | uint32_t(bytes[offset + 2]) << 8 |
           uint32_t(bytes[offset + 3]);
}

} // namespace

// Reads 8 bytes from the offset; the words 12 and 9, for example, give 5.
uint32_t AccountUpdater::getUint(std::span<const uint8_t> bytes, size_t offset) {
    return word(bytes, offset) ^ word(bytes, offset + 4);
}

double AccountUpdater::getLong(std::span<const uint8_t> bytes, size_t offset) {
    const uint64_t bits = uint64_t(word(bytes, offset)) << 32 | word(bytes, offset + 4);
    return std::bit_cast<double>(bits);
}

platform::ObjectValue AccountUpdater::get_1_0_Data(std::span<const uint8_t> bytes) {
    constexpr size_t COUNT_OFFSET = 80;
    // The level count ends at byte 88 and must be readable before the exact length can be worked
    // out.
    if (bytes.size() < COUNT_OFFSET + 8)
        throw AccountFormatError("a version 1.0 account record is at least 128 bytes long, not " +
                                 std::to_string(bytes.size()));
    const uint32_t count = getUint(bytes, COUNT_OFFSET);
    // Widened first, because 16 times a damaged count can pass 32 bits; 3 levels make it 176 or
    // 184 bytes.
    const uint64_t required = 128 + 16 * uint64_t(count);
    if (bytes.size() != required && bytes.size() != required + 8)
        throw AccountFormatError("a version 1.0 account record of " + std::to_string(count) + " levels is " +
                                 std::to_string(required) + " or " + std::to_string(required + 8) +
                                 " bytes long, not " + std::to_string(bytes.size()));

    platform::ObjectValue record = platform::ObjectValue::object();
    record["lives"] = getUint(bytes, 0);
    record["lastLiveTimestamp"] = getLong(bytes, 8);
    const char* counters[] = {"hammerPowerup",        "pavinaPowerup",        "timePowerup",
                              "movesPowerup",         "offlineHammerPowerup", "offlinePavinaPowerup",
                              "offlineTimePowerup",   "offlineMovesPowerup"};
    size_t offset = 16;
    for (const char* key : counters) {
        record[key] = getUint(bytes, offset);
        offset += 8;
    }
    offset += 8; // the level count
    platform::ObjectValue levels = platform::ObjectValue::array();
    for (uint32_t i = 0; i < count; ++i, offset += 16)
        levels.push_back({{"stars", getUint(bytes, offset)}, {"score", getUint(bytes, offset + 8)}});
    record["levels"] = std::move(levels);
    record["currentLevelAttemps"] = static_cast<int32_t>(getUint(bytes, offset));
    // Goes through int32_t to keep the sign and then to int64_t, so that taking one away cannot
    // overflow; a stored 0 becomes -1.
    record["lastLevelPassed"] = static_cast<int64_t>(static_cast<int32_t>(getUint(bytes, offset + 8))) - 1;
    record["lastStarsObtained"] = getUint(bytes, offset + 16);
    record["musicState"] = getUint(bytes, offset + 24) == 1 ? "on" : "off";
    record["effectsState"] = getUint(bytes, offset + 32) == 1 ? "on" : "off";
    if (bytes.size() == required + 8) record["offlineLives"] = getUint(bytes, offset + 40);
    return record;
}

} // namespace zarrow
