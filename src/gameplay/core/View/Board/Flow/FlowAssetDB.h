#pragma once

#include "gameplay/core/View/Board/Flow/FlowTransition.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// The flow's art by name: three square pictures per wetness index and the 65 transition clips, each one of 15
// base changes mirrored and turned onto its pair.
class FlowAssetDB {
public:
    FlowAssetDB();

    // One of the index's three pictures, at random on every call.
    const std::string& getTextureName(int32_t index) const;
    // The transition from one index to another; null for a pair that cannot happen (to lacks a bit of from, or
    // adds none).
    const FlowTransition* getTransition(int32_t from, int32_t to) const;
    // The base change of a clip number (0 to 14): from, to.
    static std::pair<int32_t, int32_t> baseChange(int32_t clip);
    void dispose();

private:
    std::vector<std::string> m_names;
    std::array<std::array<std::optional<FlowTransition>, 16>, 16> m_transitions;
    bool m_disposed = false;
};

} // namespace zarrow
