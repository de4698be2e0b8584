#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zarrow {

class LevelFileInput;
class LevelFileOutput;

// The common record of a level file: a cell or a placed object. What `id` means, and whether `x` and `y` are cells
// or editor units, depends on the block the record comes from.
class BinaryTileData {
public:
    static constexpr size_t SIZE = 12;

    BinaryTileData(int32_t id, int32_t x, int32_t y) : m_id(id), m_x(x), m_y(y) {}
    // Reads id, x and y; `field` names the record in errors.
    BinaryTileData(LevelFileInput& input, const std::string& field);

    int32_t id() const { return m_id; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }

    void write(LevelFileOutput& output) const;

    bool operator==(const BinaryTileData&) const = default;

private:
    int32_t m_id;
    int32_t m_x;
    int32_t m_y;
};

} // namespace zarrow
