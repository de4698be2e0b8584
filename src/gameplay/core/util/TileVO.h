#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// The model's description of one tile for controller and views. The board rewrites one TileVO per tile in place;
// whoever keeps it keeps a clone().
class TileVO {
public:
    TileVO() = default;
    TileVO(int32_t tileID, int32_t xPosition, int32_t yPosition, std::string state)
        : m_tileID(tileID), m_xPosition(xPosition), m_yPosition(yPosition), m_state(std::move(state)) {}

    int32_t tileID() const { return m_tileID; }
    void setTileID(int32_t v) { m_tileID = v; }
    int32_t xPosition() const { return m_xPosition; }
    void setXPosition(int32_t v) { m_xPosition = v; }
    int32_t yPosition() const { return m_yPosition; }
    void setYPosition(int32_t v) { m_yPosition = v; }
    const std::string& state() const { return m_state; }
    void setState(const std::string& v) { m_state = v; }

    TileVO clone() const { return *this; }

private:
    int32_t m_tileID = 0;
    int32_t m_xPosition = 0;
    int32_t m_yPosition = 0;
    std::string m_state;
};

} // namespace zarrow
