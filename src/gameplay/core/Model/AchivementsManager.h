#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace zarrow {

// The level's achievement counters, as the model writes them.
class AchivementsManager {
public:
    static constexpr int32_t SPECIAL_NONE = -1;
    static inline const std::string LEVEL_DATA_MOVESTOTAL = "movesTotal";
    static inline const std::string LEVEL_DATA_COMBOSCORE = "comboScore";

    virtual ~AchivementsManager() = default;

    virtual void setData(const std::string& key, int32_t value) { m_data[key] = value; }
    virtual int32_t getData(const std::string& key) const;
    // The special piece the current move set off.
    void setExecutedSpecialGem(int32_t v) { m_executedSpecialGem = v; }
    int32_t executedSpecialGem() const { return m_executedSpecialGem; }

private:
    std::unordered_map<std::string, int32_t> m_data;
    int32_t m_executedSpecialGem = SPECIAL_NONE;
};

} // namespace zarrow
