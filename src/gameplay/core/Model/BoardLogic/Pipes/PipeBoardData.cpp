#include "gameplay/core/Model/BoardLogic/Pipes/PipeBoardData.h"

#include "platform/core/ResetRegistry.h"

#include "gameplay/core/util/PipeType.h"

#include <array>
#include <utility>

namespace zarrow {

namespace {
// A level's pipes count their ids from 0; a set-up without a pipes controller must not shift the next level's.
const bool registered = platform::ResetRegistry::add("Pipe ids", [] { PipeBoardData::resetIDs(); });
} // namespace

namespace {
// By code; the elbows are not stored in the order of their angles.
const std::array<std::pair<const PipeType*, double>, 11>& codes() {
    static const std::array<std::pair<const PipeType*, double>, 11> table = {{
        {&PipeType::BROKEN_PIPE, 0},
        {&PipeType::BROKEN_PIPE, 90},
        {&PipeType::STRAIGHT_PIPE, 0},
        {&PipeType::STRAIGHT_PIPE, 90},
        {&PipeType::L_PIPE, 90},
        {&PipeType::L_PIPE, 0},
        {&PipeType::L_PIPE, 270},
        {&PipeType::L_PIPE, 180},
        {&PipeType::JOIN_PIPE, 0},
        {&PipeType::SOURCE_PIPE, 0},
        {&PipeType::SOURCE_PIPE, 90},
    }};
    return table;
}
} // namespace

PipeBoardData::PipeBoardData(int32_t code, int32_t column, int32_t row)
    : m_id(s_nextId++), m_column(column), m_row(row) {
    if (code >= 0 && static_cast<size_t>(code) < codes().size()) {
        m_type = codes()[static_cast<size_t>(code)].first;
        m_rotation = codes()[static_cast<size_t>(code)].second;
    }
}

} // namespace zarrow
