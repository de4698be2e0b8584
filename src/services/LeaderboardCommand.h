#pragma once

#include "services/GameServiceCommand.h"

#include <cstdint>

namespace zarrow {

// A score for a leaderboard, by the board's name in the game.
class LeaderboardCommand : public GameServiceCommand {
public:
    static inline const std::string TYPE = "leaderboard";

    static std::unique_ptr<LeaderboardCommand> initFromData(std::string leaderboard, int32_t score);
    // Null when "leaderboard" is not a text or "score" not a number.
    static std::unique_ptr<LeaderboardCommand> initFromObject(const platform::ObjectValue& plain);

    platform::ObjectValue toPlainObject() const override;
    void executeCommand(Callback onSuccess, Callback onError) override;
    std::string text() const override { return "LeaderboardCommand"; }

    const std::string& leaderboard() const { return m_leaderboard; }
    int32_t score() const { return m_score; }

private:
    LeaderboardCommand(std::string leaderboard, int32_t score) : m_leaderboard(std::move(leaderboard)), m_score(score) {}
    std::string m_leaderboard;
    int32_t m_score;
};

} // namespace zarrow
