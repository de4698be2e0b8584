#include "logic/FriendSummaryVO.h"

#include "logic/RecordValue.h"

namespace zarrow {

FriendSummaryVO::FriendSummaryVO(std::string pictureUrl, std::string name, int32_t score, int32_t level,
                                 std::string id)
    : m_pictureUrl(std::move(pictureUrl)), m_name(std::move(name)), m_score(score), m_level(level),
      m_id(std::move(id)) {}

FriendSummaryVO FriendSummaryVO::fromObject(const platform::ObjectValue& object) {
    using R = RecordValue;
    return FriendSummaryVO(R::textOf(R::field(object, "pictureUrl")), R::textOf(R::field(object, "name")),
                           R::intOf(R::field(object, "score")), R::intOf(R::field(object, "level")),
                           R::textOf(R::field(object, "id")));
}

platform::ObjectValue FriendSummaryVO::toObject() const {
    return {{"pictureUrl", m_pictureUrl}, {"name", m_name}, {"score", m_score}, {"level", m_level}, {"id", m_id}};
}

} // namespace zarrow
