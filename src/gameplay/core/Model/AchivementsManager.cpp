#include "gameplay/core/Model/AchivementsManager.h"

namespace zarrow {

int32_t AchivementsManager::getData(const std::string& key) const {
    const auto it = m_data.find(key);
    return it == m_data.end() ? 0 : it->second;
}

} // namespace zarrow
