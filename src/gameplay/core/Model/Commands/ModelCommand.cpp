#include "gameplay/core/Model/Commands/ModelCommand.h"

#include "gameplay/core/Model/BoardPiece.h"

#include <cmath>

namespace zarrow {

std::string ModelCommand::pointToString(double x, double y) {
    return std::to_string(static_cast<long long>(std::floor(x))) + "," +
           std::to_string(static_cast<long long>(std::floor(y)));
}

GridPoint ModelCommand::pointFromString(const std::string& text) {
    const size_t comma = text.find(',');
    GridPoint p;
    p.x = static_cast<int32_t>(std::stol(text.substr(0, comma)));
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
