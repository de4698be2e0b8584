#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <cstdint>
#include <string>

namespace zarrow {

// A piece has finished turning into a bomb; bombType is its piece type name ("bomb", "lineBomb" or "tBomb").
class BombCreatedEvent : public ViewEvent {
public:
    static inline const std::string BOMB_CREATED_EVENT = "bomb.created";
    BombCreatedEvent(int32_t pieceID, std::string bombType)
        : ViewEvent(BOMB_CREATED_EVENT), m_pieceID(pieceID), m_bombType(std::move(bombType)) {}
    int32_t pieceID() const { return m_pieceID; }
    const std::string& bombType() const { return m_bombType; }

private:
    int32_t m_pieceID;
    std::string m_bombType;
};

} // namespace zarrow
