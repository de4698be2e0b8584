/*
 * Converts a friend entry to and from its keyed object form. Reading goes through RecordValue,
 * which turns each field into text or a number, and toObject() writes the same five keys, so the
 * two must change together.
 */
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
    // Field by field: an initializer list copies every value twice, and rankings hold thousands of these.
    platform::ObjectValue object = platform::ObjectValue::object();
    // Room for the five fields is reserved at once, so the storage need not grow while they are
    // added.
    object.get_ref<platform::ObjectValue::object_t&>().reserve(5);
    object["pictureUrl"] = m_pictureUrl;
    object["name"] = m_name;
    object["score"] = m_score;
    object["level"] = m_level;
    object["id"] = m_id;
    return object;
}

} // namespace zarrow
