/*
 * Keeps one achievement record in step with its catalogue entry, which the constructor looks up
 * once and which both id-taking setters test through matches before changing anything.
 */
#include "progress/AchivementVO.h"

#include "progress/AchivementType.h"

#include <stdexcept>

namespace zarrow {

AchivementVO::AchivementVO(const std::string& id, int32_t progress, bool done)
    : m_type(AchivementType::fromID(id)), m_progress(progress), m_done(done) {}

bool AchivementVO::matches(const std::string& id) const {
    return m_type && m_type->enabled() && m_type->id() == id;
}

bool AchivementVO::setComplete(const std::string& id) {
    if (!matches(id)) return false;
    if (!m_type->isUnique()) throw std::logic_error("Achivement is progressive not unique, name =" + id);
    if (m_done) return false;
    m_done = true;
    return true;
}

// With a goal of 20, going from 19 to 20 stores 20 and sets done; a later 25 returns false and
// leaves 20. While not done, a lower value is stored too.
bool AchivementVO::setProgress(const std::string& id, int32_t value) {
    if (!matches(id)) return false;
    if (m_type->isUnique()) throw std::logic_error("Achivement is unique not progressive, name =" + id);
    if (m_done || m_progress == value) return false;
    m_progress = value;
    if (m_progress >= m_type->goal()) m_done = true;
    return true;
}

} // namespace zarrow
