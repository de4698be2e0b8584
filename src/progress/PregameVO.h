#pragma once

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <string>

namespace zarrow {

// What the pregame screen shows of a level: target score, lose condition and limit, which booster slots are
// offered, and the mode with its goal.
class PregameVO {
public:
    PregameVO(std::string score, std::string loseCondition, std::string loseLimit, bool booster1, bool booster2,
              bool booster3, std::string mode, int32_t modeGoal);
    // From a `pregame` element; a missing child reads as "" (false, 0).
    static PregameVO fromXML(const platform::XmlElement& pregame);

    const std::string& score() const { return m_score; }
    const std::string& loseCondition() const { return m_loseCondition; }
    const std::string& loseLimit() const { return m_loseLimit; }
    bool booster1() const { return m_booster1; }
    bool booster2() const { return m_booster2; }
    bool booster3() const { return m_booster3; }
    // Compared with the GameMode names.
    const std::string& mode() const { return m_mode; }
    int32_t modeGoal() const { return m_modeGoal; }

    bool operator==(const PregameVO&) const = default;

private:
    std::string m_score;
    std::string m_loseCondition;
    std::string m_loseLimit;
    bool m_booster1;
    bool m_booster2;
    bool m_booster3;
    std::string m_mode;
    int32_t m_modeGoal;
};

} // namespace zarrow
