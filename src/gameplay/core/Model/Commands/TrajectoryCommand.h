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

protected:
    explicit TrajectoryCommand(const std::string& name) : ModelCommand(name) {}

private:
    std::vector<FallTrajectory> m_pieceTrajectories;
};

} // namespace zarrow
