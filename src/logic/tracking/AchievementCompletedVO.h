/*
 * Holds copies of an achievement's fields, so the event can be built after the AchivementType
 * itself is gone.
 */
#pragma once

#include "platform/object/ObjectValue.h"

#include <string>

namespace zarrow {

class AchivementType;

// A completed achievement with its reward.
class AchievementCompletedVO {
public:
    static inline const std::string ACHIEVEMENT_COMPLETED = "achievement";

    explicit AchievementCompletedVO(const AchivementType& achievement);
    platform::ObjectValue eventParams() const;
    // Empty because title, id and reward all travel in eventParams.
    platform::ObjectValue customParams() const { return platform::ObjectValue::object(); }

private:
    std::string m_title;
    std::string m_id;
    std::string m_rewardDescription;
    std::string m_rewardName;
    int32_t m_rewardUnits;
};

} // namespace zarrow
