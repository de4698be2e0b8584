#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

class AchivementType;

// The player's state of one achievement: its progress and whether it is done. A record moves to done once and
// never back; a progressive one changes its progress only while not done.
class AchivementVO {
public:
    // Looks the catalogue entry up by id; none when the catalogue does not know it.
    AchivementVO(const std::string& id, int32_t progress, bool done);

    // For a known, enabled, unique entry of that id that is not done: marks it done and returns true; otherwise
    // false. Throws std::logic_error for a progressive entry of that id.
    bool setComplete(const std::string& id);
    // For a known, enabled, progressive entry of that id that is not done and whose progress differs: stores the
    // progress, marks it done once it reaches the goal, and returns true; otherwise false. Throws
    // std::logic_error for a unique entry of that id.
    bool setProgress(const std::string& id, int32_t value);

    const std::shared_ptr<const AchivementType>& type() const { return m_type; }
    int32_t progress() const { return m_progress; }
    bool done() const { return m_done; }
    void setProgress(int32_t value) { m_progress = value; }
    void setDone(bool value) { m_done = value; }

private:
    bool matches(const std::string& id) const;

    std::shared_ptr<const AchivementType> m_type;
    int32_t m_progress;
    bool m_done;
};

} // namespace zarrow
