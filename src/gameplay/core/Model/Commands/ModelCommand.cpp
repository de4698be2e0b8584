/*
 * Backs the debug snapshots and the text helpers of the record base. Every snapshot request passes
 * through snapshots(), which throws for a record made without a list, so lastSnapshot() takes a
 * board snapshot only for a record that keeps them.
 */
#include "gameplay/core/Model/Commands/ModelCommand.h"

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ModelManager.h"

#include <cmath>

namespace zarrow {

bool ModelCommand::debugSnapshotsOn() {
    ModelManager* model = GameResolver::modelOrNull();
    return model && model->debugSnapshotsEnabled();
}

std::vector<ModelSnapshot>& ModelCommand::snapshots() const {
    if (!m_snapshots) throw ModelSnapshotsUnavailable();
    return *m_snapshots;
}

ModelSnapshot& ModelCommand::lastSnapshot() const {
    std::vector<ModelSnapshot>& list = snapshots();
    if (list.empty()) list.push_back(GameBoard::current().createSnapshot("requested in " + toString()));
    return list.back();
}

// Rounding goes towards minus infinity: (-0.5, 2.9) gives "-1,2", where a bare cast would give 0
// for the x.
std::string ModelCommand::pointToString(double x, double y) {
    return std::to_string(static_cast<long long>(std::floor(x))) + "," +
           std::to_string(static_cast<long long>(std::floor(y)));
}

GridPoint ModelCommand::pointFromString(const std::string& text) {
    const size_t comma = text.find(',');
    GridPoint p;
    p.x = static_cast<int32_t>(std::stol(text.substr(0, comma)));
    // Without a comma y is 0 and the first substr() takes the whole text, so "7" reads as (7,0).
    // Text that holds no number makes stol throw.
    p.y = comma == std::string::npos ? 0 : static_cast<int32_t>(std::stol(text.substr(comma + 1)));
    return p;
}

std::string ModelCommand::piecesToString(const std::vector<const BoardPiece*>& pieces) {
    std::string text = "[";
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i) text += ",";
        text += std::to_string(pieces[i]->id());
    }
    return text + "]";
}

} // namespace zarrow
