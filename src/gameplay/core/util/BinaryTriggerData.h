#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zarrow {

class LevelFileInput;
class LevelFileOutput;

// A camera trigger: an area in editor units, the waypoint the camera moves to when it fires, and the ids of the
// triggers that firing it removes, as stored ("3,4"; may be empty).
class BinaryTriggerData {
public:
    // Six int32 fields and the length prefix of an empty disable list.
    static constexpr size_t MIN_SIZE = 26;

    BinaryTriggerData(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height, int32_t waypoint,
                      std::string disableTriggers);
    BinaryTriggerData(LevelFileInput& input, const std::string& field);

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    int32_t waypoint() const { return m_waypoint; }
    const std::string& disableTriggers() const { return m_disableTriggers; }

    // `field` names the record when its text is too long to write.
    void write(LevelFileOutput& output, const std::string& field) const;

    bool operator==(const BinaryTriggerData&) const = default;

private:
    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
    int32_t m_width;
    int32_t m_height;
    int32_t m_waypoint;
    std::string m_disableTriggers;
};

} // namespace zarrow
