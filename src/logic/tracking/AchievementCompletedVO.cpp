/*
 * Builds the analytics parameters of a finished achievement on top of the shared platform ones.
 * The reward is nested as reward, rewardProducts, items, item, and the items list holds a single
 * entry.
 */
#include "logic/tracking/AchievementCompletedVO.h"

#include "foundation/Locale.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/tracking/TrackingValues.h"
#include "progress/AchivementType.h"

namespace zarrow {

// An achievement without a reward type gets an empty description and name, while its units are
// still copied.
AchievementCompletedVO::AchievementCompletedVO(const AchivementType& achievement)
    : m_title(achievement.title()), m_id(achievement.id()),
      m_rewardDescription(achievement.rewardType() ? achievement.rewardType()->description() : std::string()),
      m_rewardName(achievement.rewardType() ? achievement.rewardType()->name() : std::string()),
      m_rewardUnits(achievement.rewardUnits()) {}

platform::ObjectValue AchievementCompletedVO::eventParams() const {
    platform::ObjectValue p = TrackingValues::withPlatform();
    // m_title is a key, looked up here and not in the constructor, so the text is the locale's at
    // reporting time.
    p["achievementName"] = Locale::i().getString(m_title, "title");
    p["achievementID"] = m_id;
    platform::ObjectValue item = platform::ObjectValue::object();
    item["itemName"] = m_rewardDescription;
    item["itemType"] = m_rewardName;
    item["itemAmount"] = m_rewardUnits;
    platform::ObjectValue entry = platform::ObjectValue::object();
    entry["item"] = std::move(item);
    platform::ObjectValue reward = platform::ObjectValue::object();
    reward["rewardName"] = m_rewardDescription;
    reward["rewardProducts"]["items"] = platform::ObjectValue::array({std::move(entry)});
    p["reward"] = std::move(reward);
    return p;
}

} // namespace zarrow
