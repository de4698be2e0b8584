#pragma once

#include <cstdint>

namespace zarrow {

class PipeType;

// One pipe of the level: its kind and rotation decoded from the level file's code, and its cell. Pipes are numbered
// from 0 in creation order until the counter is reset for the next level.
class PipeBoardData {
public:
    PipeBoardData(int32_t code, int32_t column, int32_t row);

    static void resetIDs() { s_nextId = 0; }

    int32_t id() const { return m_id; }
    // Null, with rotation 0, for a code that names no kind.
    const PipeType* type() const { return m_type; }
    double rotation() const { return m_rotation; }
    int32_t column() const { return m_column; }
    int32_t row() const { return m_row; }

private:
    static inline int32_t s_nextId = 0;

    int32_t m_id;
    const PipeType* m_type = nullptr;
    double m_rotation = 0;
    int32_t m_column;
    int32_t m_row;
};

} // namespace zarrow
