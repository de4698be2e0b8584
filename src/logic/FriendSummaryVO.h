#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <string>

namespace zarrow {

// One friend in a leaderboard or on the map. The keyed object form is how the leaderboard cache keeps entries.
class FriendSummaryVO {
public:
    FriendSummaryVO(std::string pictureUrl, std::string name, int32_t score, int32_t level, std::string id);
    // From the keyed form; a missing or mistyped field reads as empty text or 0.
    static FriendSummaryVO fromObject(const platform::ObjectValue& object);
    platform::ObjectValue toObject() const;

    const std::string& pictureUrl() const { return m_pictureUrl; }
    const std::string& name() const { return m_name; }
    int32_t score() const { return m_score; }
    int32_t level() const { return m_level; }
    // The social-platform id.
    const std::string& id() const { return m_id; }

    bool operator==(const FriendSummaryVO&) const = default;

private:
    std::string m_pictureUrl;
    std::string m_name;
    int32_t m_score;
    int32_t m_level;
    std::string m_id;
};

} // namespace zarrow
