/*
 * Runs a PipesController against fakes, so pipe behaviour can be tested without a level or a
 * screen. The host fake hands the controller a logging view, a MovesLoseCondition and a switch for
 * accepting taps, while the fixture turns plain records into board data. Overlay calls and
 * initMagic end up in one list of text lines, so tests can compare their order as well as their
 * content; sounds go to a list of their own.
 */
#pragma once

#include "gameplay/core/Model/AncientPipes/IPipesHost.h"
#include "gameplay/core/Model/AncientPipes/IPipesView.h"
#include "gameplay/core/Controller/PipesController.h"
#include "gameplay/core/Model/AncientPipes/Node.h"
#include "gameplay/core/Model/AncientPipes/NodeState.h"
#include "gameplay/core/Model/BoardLogic/Pipes/PipeBoardData.h"
#include "gameplay/core/Model/LoseConditions/MovesLoseCondition.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zarrow::testing {

// Writes every overlay call as a short line: "fill 1 0.2", "rotate 1 18", "score 0 100", "disable", "final".
class PipesViewLog : public IPipesView {
public:
    void rotatePipe(int32_t id, double degrees) override { add("rotate " + std::to_string(id) + " " + num(degrees)); }
    void fillPipe(int32_t id, double value) override { add("fill " + std::to_string(id) + " " + num(value)); }
    void scorePipe(int32_t id, int32_t points) override {
        add("score " + std::to_string(id) + " " + std::to_string(points));
    }
    void disablePipes() override { add("disable"); }
    void animateFinalScore() override { add("final"); }

    // The calls since the last take.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;

private:
    void add(std::string line) { calls.push_back(std::move(line)); }
    static std::string num(double v) {
        // With %g trailing zeros are dropped, so 18.0 is logged as "18".
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        return text;
    }
};

class FakePipesHost : public IPipesHost {
public:
    IPipesView* pipesView() override { return &view; }
    LoseCondition* loseCondition() override { return &moves; }
    void initMagic(int32_t row, int32_t column) override {
        // Goes into the view's log, so its place among the overlay calls can be checked and take()
        // clears it too.
        view.calls.push_back("magic " + std::to_string(row) + "," + std::to_string(column));
    }
    bool acceptsPipeTap(int32_t, int32_t) override { return acceptTaps; }
    void playSound(const std::string& name) override { sounds.push_back(name); }

    PipesViewLog view;
    MovesLoseCondition moves{3, 20};
    bool acceptTaps = true;
    std::vector<std::string> sounds;
};

struct PipeRecord {
    int32_t code;
    int32_t column;
    int32_t row;
};

// A pipes controller over fake host and overlay, built from pipe records numbered from 0.
class PipesFixture {
public:
    explicit PipesFixture(const std::vector<PipeRecord>& records) {
        // Has to run before the records are built, so that the ids passed to node() and state()
        // start again for each fixture.
        PipeBoardData::resetIDs();
        std::vector<PipeBoardData> data;
        for (const PipeRecord& r : records) data.emplace_back(r.code, r.column, r.row);
        pipes.init(data);
    }

    // Runs the updates and answers the overlay calls made during the last of them.
    std::vector<std::string> step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Clearing before each update drops the lines of the earlier ones: step(3) answers
            // only what the third update did.
            host.view.take();
            pipes.update();
        }
        return host.view.take();
    }
    // Every overlay call made during the updates.
    std::vector<std::string> collect(int count) {
        host.view.take();
        for (int i = 0; i < count; ++i) pipes.update();
        return host.view.take();
    }
    // The pointer is not checked, so the id must belong to one of the records.
    Node& node(int32_t id) { return *pipes.node(id); }
    int32_t state(int32_t id) { return node(id).stateID(); }

    // Declared before the controller, which takes it in its initializer and is destroyed first.
    FakePipesHost host;
    PipesController pipes{host};
};

using Lines = std::vector<std::string>;

} // namespace zarrow::testing
