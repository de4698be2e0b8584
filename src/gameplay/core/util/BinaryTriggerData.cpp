/*
 * Converts a camera trigger to and from its stored form, six int32 values followed by one string,
 * so that its size varies with the text.
 */
#include "gameplay/core/util/BinaryTriggerData.h"

#include "gameplay/core/util/LevelFileInput.h"
#include "gameplay/core/util/LevelFileOutput.h"

namespace zarrow {

BinaryTriggerData::BinaryTriggerData(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                                     int32_t waypoint, std::string disableTriggers)
    : m_id(id), m_x(x), m_y(y), m_width(width), m_height(height), m_waypoint(waypoint),
      m_disableTriggers(std::move(disableTriggers)) {}

// Members are initialised in the order the class declares them, whatever order is written here.
// Moving a field in the class would therefore change the read order and make it disagree with
// write().
BinaryTriggerData::BinaryTriggerData(LevelFileInput& input, const std::string& field)
    : m_id(input.readInt(field + ".id")), m_x(input.readInt(field + ".x")), m_y(input.readInt(field + ".y")),
      m_width(input.readInt(field + ".width")), m_height(input.readInt(field + ".height")),
      m_waypoint(input.readInt(field + ".waypoint")), m_disableTriggers(input.readString(field + ".disableTriggers")) {}

void BinaryTriggerData::write(LevelFileOutput& output, const std::string& field) const {
    output.writeInt(m_id);
    output.writeInt(m_x);
    output.writeInt(m_y);
    output.writeInt(m_width);
    output.writeInt(m_height);
    output.writeInt(m_waypoint);
    output.writeString(field + ".disableTriggers", m_disableTriggers);
}

} // namespace zarrow
