#pragma once

// A level set up from a level source, the way the game does it: the source is compiled to level-file bytes, the
// bytes are decoded, and the model's init runs the board set-up on them. Adds a recording magic flow and the
// helpers to play the level by swaps.

#include "level/LevelSource.h"
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/InitializationCommand.h"
#include "gameplay/core/Model/IMagicFlow.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileWriter.h"

#include <memory>
#include <vector>

namespace zarrow::testing {

class RecordingFlow : public IMagicFlow {
public:
    void init(int32_t row, int32_t column, int32_t rows, int32_t columns) override {
        started = true;
        source = {column, row};
        size = {columns, rows};
    }
    void breakTile(int32_t row, int32_t column) override { opened.push_back({column, row}); }
    bool started = false;
    GridPoint source;
    GridPoint size;
    std::vector<GridPoint> opened; // (column, row)
};

class LevelFixture : public BoardFixture {
public:
    LevelFixture() { GameResolver::setFlow(&flow); }

    // The level file's bytes for a source.
    static std::vector<uint8_t> compile(const std::string& source) {
        return LevelFileWriter::write(LevelSource::parse(source, "test"));
    }

    // Sets the level up from the source; the controller takes the level's lose condition, as the level-start
    // handler does.
    const InitializationCommand& load(const std::string& source, int32_t levelIndex = 1) {
        const std::vector<uint8_t> bytes = compile(source);
        const BinaryLevelData data(bytes);
        window.window = Bounds(0, 0, data.columns(), data.rows());
        ModelCommandList records = model().init(1, levelIndex, data, &validator, &window);
        m_record = std::static_pointer_cast<InitializationCommand>(records.at(0));
        controller.condition = m_record->loseCondition();
        model().boosters().activeBoosters(m_record->boosters());
        GameResolver::setFlow(&flow);
        clock().advance(10'000);
        return *m_record;
    }

    const InitializationCommand& record() const { return *m_record; }
    LoseCondition& condition() { return *m_record->loseCondition(); }

    // The board is passed until it is still, as the controller does between moves.
    void settle(ModelCommandList& commands) {
        for (int guard = 0; guard < 200; ++guard) {
            const bool fell = model().makePiecesFall(commands);
            const bool matched = model().processBoard(commands);
            if (!fell && !matched) return;
        }
        throw std::logic_error("the board never settled");
    }

    // A player swap, then the board settles; the records of both.
    ModelCommandList swap(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        ModelCommandList commands = model().executeRegularSwap(x1, y1, x2, y2);
        settle(commands);
        clock().advance(5'000);
        return commands;
    }

    // The controller's step for the lose condition; true once it asked for the end.
    bool updateCondition(double seconds = 0) {
        ModelCommandList commands;
        const int before = controller.finishCalls;
        condition().update(seconds, commands);
        return controller.finishCalls > before;
    }

    // The settled game's result record.
    ModelCommandList endGame() {
        ModelCommandList commands;
        model().gameMode().endGame(condition().name(), commands);
        return commands;
    }

    RecordingFlow flow;

private:
    std::shared_ptr<InitializationCommand> m_record;
};

} // namespace zarrow::testing
