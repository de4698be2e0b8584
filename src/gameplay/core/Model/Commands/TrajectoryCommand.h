#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/Fall/FallTrajectory.h"

#include <vector>

namespace zarrow {

// The form shared by the fall and fill records: the path of every piece that moved or was made in one pass.
class TrajectoryCommand : public ModelCommand {
public:
    const std::vector<FallTrajectory>& pieceTrajectories() const { return m_pieceTrajectories; }
    void addTrajectory(FallTrajectory trajectory) { m_pieceTrajectories.push_back(std::move(trajectory)); }
    // A new empty path of the piece as it is now, at the end of the list.
    FallTrajectory& addTrajectory(const BoardPiece& piece) { return m_pieceTrajectories.emplace_back(piece); }

    ~TrajectoryCommand() override { SpareVectors<FallTrajectory, 64>::give(m_pieceTrajectories); }
    TrajectoryCommand(const TrajectoryCommand&) = delete;
    TrajectoryCommand& operator=(const TrajectoryCommand&) = delete;

protected:
    // Room for a pass over a whole board, so the list grows at most rarely.
    explicit TrajectoryCommand(const std::string& name)
        : ModelCommand(name), m_pieceTrajectories(SpareVectors<FallTrajectory, 64>::take(INITIAL_TRAJECTORIES)) {}

private:
    static constexpr size_t INITIAL_TRAJECTORIES = 32;

    std::vector<FallTrajectory> m_pieceTrajectories;
};

} // namespace zarrow
