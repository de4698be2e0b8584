#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zarrow {

// The booster stock, keyed by the booster's name.
class PlayerPowerupsVO {
public:
    explicit PlayerPowerupsVO(std::map<std::string, int32_t> counts) : m_counts(std::move(counts)) {}

    // 0 for a booster the stock does not list.
    int32_t getPowerupCount(const std::string& key) const {
        const auto it = m_counts.find(key);
        return it == m_counts.end() ? 0 : it->second;
    }
    const std::map<std::string, int32_t>& counts() const { return m_counts; }

private:
    std::map<std::string, int32_t> m_counts;
};

} // namespace zarrow
