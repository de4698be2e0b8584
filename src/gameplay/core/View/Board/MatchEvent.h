#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <cstdint>

namespace zarrow {

// A piece's match effect starts on screen.
class MatchEvent : public ViewEvent {
public:
    static inline const std::string MATCH_EVENT = "piece.match";
    explicit MatchEvent(int32_t pieceID) : ViewEvent(MATCH_EVENT), m_pieceID(pieceID) {}
    int32_t pieceID() const { return m_pieceID; }

private:
    int32_t m_pieceID;
};

} // namespace zarrow
