/*
 * Holds one scoring event as values set at construction and not changed afterwards, so a record
 * waiting in a list keeps the totals of its own moment when later scores follow it. The record
 * computes and checks nothing; its maker supplies consistent values.
 */
#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>

namespace zarrow {

// Points scored at a piece's cell, with the level's score, mastery and stars after them.
class ScoreCommand : public ModelCommand {
public:
    static inline const std::string NAME = "ScoreCommand";

    // Six of the seven arguments are int32_t, so two swapped ones still compile. The XML reader
    // passes them in this order too.
    ScoreCommand(int32_t x, int32_t y, int32_t matchedPieceID, int32_t pieceScore, int32_t totalScore, double mastery,
                 int32_t starsAchieved)
        : ModelCommand(NAME), m_x(x), m_y(y), m_matchedPieceID(matchedPieceID), m_pieceScore(pieceScore),
          m_totalScore(totalScore), m_mastery(mastery), m_starsAchieved(starsAchieved) {}

    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    int32_t matchedPieceID() const { return m_matchedPieceID; }
    int32_t pieceScore() const { return m_pieceScore; }
    int32_t totalScore() const { return m_totalScore; }
    double mastery() const { return m_mastery; }
    int32_t starsAchieved() const { return m_starsAchieved; }

private:
    int32_t m_x;
    int32_t m_y;
    int32_t m_matchedPieceID;
    int32_t m_pieceScore;
    int32_t m_totalScore;
    double m_mastery;
    int32_t m_starsAchieved;
};

} // namespace zarrow
