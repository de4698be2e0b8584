/*
 * Builds two lookup tables in the constructor: picture names by wetness index, and transition
 * records by from and to index. An index is a sum of corner bits (8 top-left, 4 top-right, 2
 * bottom-right, 1 bottom-left), so a quarter turn or a mirroring maps one index onto another,
 * which is how a few clips serve many pairs. FlowAssets turns the names and records into textures
 * and clips. After dispose the texture lookup gives an empty name and the transition lookup null.
 */
#include "gameplay/core/View/Board/Flow/FlowAssetDB.h"

#include "platform/core/RuntimeRandom.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace zarrow {

namespace {

// The position is the clip number, and the pair is what the clip shows unturned and unmirrored:
// clip 7 goes from 1 (bottom-left wet) to 11 (all corners but the top-right).
constexpr int32_t BASE_CHANGES[15][2] = {{0, 1}, {1, 3}, {3, 7},  {0, 3}, {1, 5},  {3, 15}, {0, 5}, {1, 11},
                                          {5, 7}, {0, 7}, {1, 7}, {5, 15}, {0, 15}, {1, 15}, {7, 15}};

struct Entry {
    int32_t from, to, clip, degrees;
    bool mirrored;
};

// Per from-index: to, clip, clockwise turn, mirrored.
constexpr Entry TABLE[] = {
    {0, 1, 0, 0, false},    {0, 2, 0, 270, false},  {0, 3, 3, 0, false},    {0, 4, 0, 180, false},
    {0, 5, 6, 0, false},    {0, 6, 3, 270, false},  {0, 7, 9, 0, false},    {0, 8, 0, 90, false},
    {0, 9, 3, 90, false},   {0, 10, 6, 90, false},  {0, 11, 9, 0, true},    {0, 12, 3, 180, false},
    {0, 13, 9, 180, false}, {0, 14, 9, 270, false}, {0, 15, 12, 0, false},
    {1, 3, 1, 0, false},    {1, 5, 4, 0, false},    {1, 7, 10, 0, false},   {1, 9, 1, 90, true},
    {1, 11, 7, 0, false},   {1, 13, 10, 90, true},  {1, 15, 13, 0, false},
    {2, 3, 1, 0, true},     {2, 6, 1, 270, false},  {2, 7, 7, 270, false},  {2, 10, 4, 270, false},
    {2, 11, 10, 0, true},   {2, 14, 10, 270, false}, {2, 15, 13, 0, true},
    {3, 7, 2, 0, false},    {3, 11, 2, 0, true},    {3, 15, 5, 0, false},
    {4, 5, 4, 180, false},  {4, 6, 1, 270, true},   {4, 7, 10, 270, true},  {4, 12, 1, 180, false},
    {4, 13, 10, 180, false}, {4, 14, 7, 180, false}, {4, 15, 13, 180, false},
    {5, 7, 8, 0, false},    {5, 13, 8, 180, false}, {5, 15, 11, 0, false},
    {6, 7, 2, 270, true},   {6, 14, 2, 270, false}, {6, 15, 5, 270, false},
    {7, 15, 14, 0, false},
    {8, 9, 1, 90, false},   {8, 10, 4, 90, false},  {8, 11, 10, 90, false}, {8, 12, 1, 180, true},
    {8, 13, 7, 90, false},  {8, 14, 10, 180, true}, {8, 15, 13, 90, false},
    {9, 11, 2, 90, false},  {9, 13, 2, 90, true},   {9, 15, 5, 90, false},
    {10, 11, 8, 90, false}, {10, 14, 8, 270, false}, {10, 15, 11, 90, false},
    {11, 15, 14, 90, false},
    {12, 13, 2, 180, false}, {12, 14, 2, 180, true}, {12, 15, 5, 180, false},
    {13, 15, 14, 180, false},
    {14, 15, 14, 270, false},
};

} // namespace

FlowAssetDB::FlowAssetDB() {
    // Names are stored in runs of three, an order getTextureName relies on: index 5 with variant b
    // lands at 5 * 3 + 1 = 16 as greenEffectProgress_05b.
    for (int32_t index = 0; index < 16; ++index)
        for (char variant : {'a', 'b', 'c'}) {
            char name[48];
            std::snprintf(name, sizeof name, "greenEffectProgress_%02d%c", index, variant);
            m_names.emplace_back(name);
        }
    for (const Entry& e : TABLE) {
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "greenEffectAnim_%02d", e.clip);
        // The records assume mirroring before turning. The pair 1 to 9 uses clip 1, which shows 1
        // to 3; mirrored it shows 2 to 3, and 90 degrees clockwise makes that 1 to 9.
        m_transitions[e.from][e.to] = FlowTransition{e.from, e.to, prefix, std::numbers::pi * e.degrees / 180, e.mirrored};
    }
}

const std::string& FlowAssetDB::getTextureName(int32_t index) const {
    static const std::string none;
    if (index < 0 || index > 15 || m_names.empty()) return none;
    // A draw of 0.7 gives floor(2.1) = 2, variant c; the remainder would bring a draw of exactly 1
    // back to variant a.
    const int32_t variant = static_cast<int32_t>(std::floor(platform::RuntimeRandom::i().random() * 3)) % 3;
    return m_names[static_cast<size_t>(index * 3 + variant)];
}

const FlowTransition* FlowAssetDB::getTransition(int32_t from, int32_t to) const {
    if (m_disposed || from < 0 || from > 15 || to < 0 || to > 15) return nullptr;
    const auto& t = m_transitions[from][to];
    // The pointer leads into the table and holds until dispose. A pair without an entry is empty,
    // such as 5 to 6, which would lose the bottom-left bit.
    return t ? &*t : nullptr;
}

std::pair<int32_t, int32_t> FlowAssetDB::baseChange(int32_t clip) {
    if (clip < 0 || clip > 14) return {0, 0};
    return {BASE_CHANGES[clip][0], BASE_CHANGES[clip][1]};
}

void FlowAssetDB::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_names.clear();
    for (auto& row : m_transitions)
        for (auto& t : row) t.reset();
}

} // namespace zarrow
