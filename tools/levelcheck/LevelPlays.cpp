/*
 * Plays a level once per seed with a fresh runner and greedy player, and sums the outcomes up as a
 * table row or as plain text. The text form carries results between processes: toText writes the
 * fields separated by whitespace and fromText reads them by position, so the two must change
 * together. The win count is not part of the text and is counted again on reading.
 */
#include "LevelPlays.h"

#include "GreedyPlayer.h"

#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileWriter.h"
#include "level/LevelRunner.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace zarrow {

namespace {

constexpr int32_t THINK_FRAMES = 60;

// Takes a copy because it sorts. An even count gives the upper of the two middle values: 1, 2, 3,
// 4 yields 3. No values yield 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

LevelPlays LevelPlays::play(const BinaryLevelData& level, int32_t seeds) {
    LevelPlays out;
    out.mode = level.mode();
    out.loseCondition = level.loseCondition();
    out.loseLimit = level.loseLimit();
    const std::vector<uint8_t> bytes = LevelFileWriter::write(level);
    for (int32_t s = 1; s <= seeds; ++s) {
        const uint32_t seed = uint32_t(s);
        LevelRunner::Options options;
        // Both random sources follow from the play's number, so seed 2 starts the model at 15838
        // and the runtime at 2.
        options.modelRandomStart = seed * 7919u;
        options.runtimeSeed = seed;
        // About a second per move, as a person plays, so that the flow and the clock of time levels run as in play.
        options.thinkFrames = THINK_FRAMES;
        LevelRunner runner(bytes, options);
        GreedyPlayer player(seed);
        Play play;
        play.seed = seed;
        try {
            const LevelRunner::Result result =
                runner.run([&player](LevelRunner& r) { return player.choose(r); });
            play.won = result.won;
            play.goalReached = result.won || result.goalReached;
            play.score = result.score;
            play.stars = result.stars;
            play.movesUsed = result.movesUsed;
            play.seconds = result.frames * runner.options().dt;
        } catch (const LevelRunnerTimeout&) {
            // After a timeout only the elapsed time is recorded; the defaults of Play leave the
            // rest as a loss with no score.
            play.seconds = runner.frame() * runner.options().dt;
        }
        out.wins += play.won ? 1 : 0;
        out.plays.push_back(play);
    }
    return out;
}

std::string LevelPlays::header() {
    return "level    mode    lose      limit  won    rate  goal  score(median)  stars(1/2/3)  moves  seconds";
}

std::string LevelPlays::row() const {
    if (plays.empty()) return "";
    std::vector<double> scores, moves, seconds;
    int32_t goals = 0;
    std::array<int32_t, 4> stars{};
    for (const Play& play : plays) {
        goals += play.goalReached ? 1 : 0;
        // Goals are counted before this line and so include lost plays; the medians and stars
        // describe won plays only.
        if (!play.won) continue;
        scores.push_back(play.score);
        moves.push_back(play.movesUsed);
        seconds.push_back(play.seconds);
        // The clamp keeps the index inside the four counters. Wins with 0 stars are counted but
        // not printed.
        ++stars[size_t(std::clamp(play.stars, 0, 3))];
    }
    char line[256];
    // The early return for no plays keeps both divisions from dividing by zero. The goal share is
    // an integer division that rounds down: 5 of 24 shows as 20%.
    std::snprintf(line, sizeof line, "%-7s %-5s %5d  %2d/%-2zu  %3.0f%%  %3d%%  %13.0f  %4d/%d/%d  %5.0f  %7.1f",
                  mode.c_str(), loseCondition.c_str(), loseLimit, wins, plays.size(), 100.0 * wins / plays.size(),
                  100 * goals / int32_t(plays.size()), median(scores), stars[1], stars[2], stars[3], median(moves),
                  median(seconds));
    return line;
}

std::string LevelPlays::toText() const {
    std::ostringstream out;
    out << mode << ' ' << loseCondition << ' ' << loseLimit << ' ' << plays.size() << '\n';
    for (const Play& p : plays)
        out << p.seed << ' ' << p.won << ' ' << p.goalReached << ' ' << p.score << ' ' << p.stars << ' '
            << p.movesUsed << ' ' << p.seconds << '\n';
    return out.str();
}

LevelPlays LevelPlays::fromText(const std::string& text) {
    std::istringstream in(text);
    LevelPlays out;
    size_t count = 0;
    in >> out.mode >> out.loseCondition >> out.loseLimit >> count;
    // If the header cannot be read, count stays 0 and the result has no plays.
    for (size_t i = 0; i < count; ++i) {
        Play p;
        in >> p.seed >> p.won >> p.goalReached >> p.score >> p.stars >> p.movesUsed >> p.seconds;
        out.wins += p.won ? 1 : 0;
        out.plays.push_back(p);
    }
    return out;
}

} // namespace zarrow
