#include "LevelSight.h"

#include "gameplay/core/Model/Setup/OGMO.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileWriter.h"
#include "level/LevelGoals.h"
#include "level/LevelRunner.h"
#include "platform/object/XmlElement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace zarrow {

namespace {

constexpr double TILE = Camera::TILE_WIDTH;
// A cell counts as seen when no more than a quarter of it is covered or cut off.
constexpr double QUARTER = TILE / 4;
// Long enough for the idle board's first hint checks, short of what the flow changes by itself.
constexpr int32_t IDLE_FRAMES = 60 * 2;

std::string cellText(const GridPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The goal pieces in sight from the start; the prize waits for the camera to bring it into view.
std::vector<LevelGoals::Goal> goals(const BinaryLevelData& level) {
    std::vector<LevelGoals::Goal> out = LevelGoals::of(level);
    out.erase(std::remove_if(out.begin(), out.end(), [](const LevelGoals::Goal& g) { return g.kind == LevelGoals::Kind::Prize; }),
              out.end());
    return out;
}

// Where the camera stands: the first waypoint as it is, every later one on the tile grid, as the camera targets it.
std::vector<platform::Point> stops(const BinaryLevelData& level) {
    std::vector<platform::Point> out;
    for (const BinaryTileData& w : level.waypoints()) {
        platform::Point p{double(OGMO::translateX(w.x())), double(OGMO::translateY(w.y()))};
        if (!out.empty()) p = {Camera::nearest(p.x / TILE) * TILE, Camera::nearest(p.y / TILE) * TILE};
        out.push_back(p);
    }
    return out;
}

// One camera stop in one window shape.
struct View {
    const LevelSight::Screen& screen;
    Bounds window;
    double boardX, boardY;

    View(const LevelSight::Screen& s, const platform::Point& position, const BinaryLevelData& level)
        : screen(s), window(Camera::windowAt(position, s.width, s.height, level.rows(), level.columns())),
          boardX(Camera::nearest(s.width / 2 - position.x)), boardY(Camera::nearest(s.height / 2 - position.y)) {}

    double centreX(const GridPoint& p) const { return boardX + p.x * TILE; }
    double centreY(const GridPoint& p) const { return boardY + p.y * TILE; }
    // More of the cell on the stage than a sliver at its edge.
    bool onStage(const GridPoint& p) const {
        return centreX(p) + TILE / 2 - QUARTER > 0 && centreX(p) - TILE / 2 + QUARTER < screen.width &&
               centreY(p) + TILE / 2 - QUARTER > 0 && centreY(p) - TILE / 2 + QUARTER < screen.height;
    }
    // Why the player does not see and reach the cell, or nothing.
    std::optional<std::string> hidden(const GridPoint& p) const {
        const double x = centreX(p), y = centreY(p);
        const double overBar = std::min(x + TILE / 2, screen.barRight) - std::max(x - TILE / 2, screen.barLeft);
        if (overBar > QUARTER && y - TILE / 2 + QUARTER < screen.barBottom) return "under the top bar";
        if (x - TILE / 2 + QUARTER < 0 || x + TILE / 2 - QUARTER > screen.width || y - TILE / 2 + QUARTER < 0 ||
            y + TILE / 2 - QUARTER > screen.height)
            return "cut by the window's edge";
        if (p.x < window.minX() || p.x >= window.maxX() || p.y < window.minY() || p.y >= window.maxY())
            return "outside the board's window";
        return std::nullopt;
    }
};

} // namespace

std::vector<LevelSight::Screen> LevelSight::screens(const std::string& mode) {
    // The top bar's plate spans 376 px from x 294 in landscape, and its goal box reaches on to 926 px in the modes
    // whose goal widget shows on it; upright the bar moves 64 px left, or 294 px with the goal box, to the window's
    // left edge. Its parts reach 96 px down.
    const bool wideGoal = mode == "pets" || mode == "score" || mode == "elixir";
    const double right = wideGoal ? 926 : 670;
    return {{"landscape", 1136, 640, 294, right, 96},
            {"upright", 640, 1136, wideGoal ? 0.0 : 230.0, right - (wideGoal ? 294 : 64), 96}};
}

std::vector<std::string> LevelSight::hiddenCells(const BinaryLevelData& level, const std::vector<GridPoint>& touchFirst) {
    std::vector<std::string> out;
    const std::vector<platform::Point> at = stops(level);
    const std::vector<LevelGoals::Goal> all = goals(level);
    for (const Screen& screen : screens(level.mode())) {
        for (size_t stop = 0; stop < at.size(); ++stop) {
            const View view(screen, at[stop], level);
            const std::string when = stop == 0 ? "at the start" : "at waypoint " + std::to_string(level.waypoints()[stop].id());
            for (const LevelGoals::Goal& goal : all) {
                if (stop > 0 && !goal.fixed) continue;
                // A goal off the stage (or a sliver at its edge) waits for the camera; one the player sees must be
                // whole and in play, every cell of it.
                if (std::none_of(goal.cells.begin(), goal.cells.end(), [&](const GridPoint& c) { return view.onStage(c); }))
                    continue;
                for (const GridPoint& cell : goal.cells)
                    if (auto why = view.hidden(cell)) {
                        out.push_back(goal.what + " at " + cellText(goal.cells.front()) + " is " + *why + " " + when +
                                      " in " + screen.name);
                        break;
                    }
            }
            if (stop > 0) continue;
            for (const GridPoint& cell : touchFirst)
                if (auto why = view.hidden(cell))
                    out.push_back("the tutorial's cell " + cellText(cell) + " is " + *why + " " + when + " in " +
                                  screen.name);
        }
    }
    return out;
}

std::vector<std::string> LevelSight::startProblems(const BinaryLevelData& level, int32_t seeds) {
    std::vector<std::string> out;

    const std::vector<uint8_t> bytes = LevelFileWriter::write(level);
    const std::vector<platform::Point> at = stops(level);
    if (at.empty()) return out;
    bool matched = false, reshuffled = false;
    for (const Screen& screen : screens(level.mode())) {
        for (int32_t s = 1; s <= seeds && !(matched && reshuffled); ++s) {
            LevelRunner::Options options;
            options.modelRandomStart = uint32_t(s) * 7919u;
            options.runtimeSeed = uint32_t(s);
            options.recordCalls = true;
            options.maxFrames = 60 * 30;
            options.window = Camera::windowAt(at[0], screen.width, screen.height, level.rows(), level.columns());
            LevelRunner runner(bytes, options);
            double startScore = 0;
            try {
                runner.stepUntil([&] { return runner.readyForInput() || runner.ended(); });
                startScore = runner.model().scoreManager().totalScore();
                // A player who looks before moving: the idle board's hint check finds no move and reshuffles.
                const int32_t ready = runner.frame();
                runner.stepUntil([&] { return runner.frame() - ready >= IDLE_FRAMES || runner.ended(); });
            } catch (const LevelRunnerTimeout&) {
                out.push_back("no move can be made " + std::to_string(options.maxFrames / 60) + " s after the start (seed " +
                              std::to_string(s) + ", " + screen.name + ")");
                return out;
            }
            const std::string where = " (seed " + std::to_string(s) + ", " + screen.name + ")";
            if (!matched && startScore > 0) {
                matched = true;
                out.push_back("starts with a match already on the board" + where);
            }
            const auto& calls = runner.view().calls();
            if (!reshuffled && std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
                    return c.rfind("reshufle", 0) == 0;
                })) {
                reshuffled = true;
                out.push_back("starts without a move and is reshuffled" + where);
            }
        }
    }
    return out;
}

std::map<int32_t, std::vector<GridPoint>> LevelSight::touchFirstCells(const std::string& tutorialXml) {
    std::map<int32_t, std::vector<GridPoint>> out;
    const platform::XmlDocument doc = platform::XmlDocument::parse(tutorialXml, "tutorial.xml");
    auto number = [](const std::string& text, int32_t& value) {
        if (text.empty() || text.find('$') != std::string::npos) return false;
        char* end = nullptr;
        const long v = std::strtol(text.c_str(), &end, 10);
        if (*end) return false;
        value = int32_t(v);
        return true;
    };
    for (const platform::XmlElement& tutorial : doc.root().children("tutorial")) {
        int32_t level = 0;
        if (!number(tutorial.attribute("level"), level) || level < 1) continue;
        std::vector<GridPoint>& cells = out[level];
        auto add = [&](const std::string& x, const std::string& y) {
            GridPoint p;
            if (number(x, p.x) && number(y, p.y) && std::find(cells.begin(), cells.end(), p) == cells.end())
                cells.push_back(p);
        };
        for (const platform::XmlElement& allowed : tutorial.child("mask").children()) add(allowed.attribute("x"), allowed.attribute("y"));
        for (const platform::XmlElement& arrow : tutorial.children("arrow")) add(arrow.attribute("gridX"), arrow.attribute("gridY"));
    }
    return out;
}

} // namespace zarrow
