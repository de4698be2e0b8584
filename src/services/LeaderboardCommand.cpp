/*
 * Keeps a leaderboard score as a command that can be written to a plain object, rebuilt from it
 * and carried out through the external game services. toPlainObject() and initFromObject() must
 * agree on the keys "leaderboard" and "score"; the "type" entry is written but not read back here.
 */
#include "services/LeaderboardCommand.h"

#include "services/ZarrowExternalGameServices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarrow {

std::unique_ptr<LeaderboardCommand> LeaderboardCommand::initFromData(std::string leaderboard, int32_t score) {
    return std::unique_ptr<LeaderboardCommand>(new LeaderboardCommand(std::move(leaderboard), score));
}

std::unique_ptr<LeaderboardCommand> LeaderboardCommand::initFromObject(const platform::ObjectValue& plain) {
    const auto board = plain.find("leaderboard");
    const auto score = plain.find("score");
    if (board == plain.end() || !board->is_string() || score == plain.end() || !score->is_number()) return nullptr;
    const double value = score->get<double>();
    // NaN and infinity are refused, as they have no integer value.
    if (!std::isfinite(value)) return nullptr;
    // Clamped before the cast, which is undefined outside the int32_t range: 12.9 becomes 12 and
    // 3000000000 becomes 2147483647.
    const double clamped = std::clamp(std::trunc(value), double(std::numeric_limits<int32_t>::min()),
                                      double(std::numeric_limits<int32_t>::max()));
    return initFromData(board->get<std::string>(), static_cast<int32_t>(clamped));
}

platform::ObjectValue LeaderboardCommand::toPlainObject() const {
    platform::ObjectValue plain = platform::ObjectValue::object();
    plain["type"] = TYPE;
    plain["leaderboard"] = m_leaderboard;
    plain["score"] = m_score;
    return plain;
}

void LeaderboardCommand::executeCommand(Callback onSuccess, Callback onError) {
    ZarrowExternalGameServices::instance().submitScore(m_leaderboard, m_score, std::move(onSuccess), std::move(onError));
}

} // namespace zarrow
