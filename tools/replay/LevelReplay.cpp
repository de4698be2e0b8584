/*
 * Records a play and later runs it again to check that the game does the same. Both directions
 * build a LevelRunner from the same settings and listen to the instructions the controller
 * reports. Recording appends each one to a LevelRecord. Replaying compares each one with the next
 * recorded step, and puts in only the steps a player made, since the game has to produce the
 * others itself. The first difference stops the replay and is described in the result.
 */
#include "replay/LevelReplay.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Controller/Instructions/HammerInstruction.h"
#include "gameplay/core/Controller/Instructions/MachineInstruction.h"
#include "gameplay/core/Controller/Instructions/SwapInstruction.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/util/JewelColor.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace zarrow {

namespace {

using platform::XmlElement;

// These names are stored as the end's result and compared with it in replay, so they must stay the
// ones LevelRecord::parse accepts. "not ended" is not among them and serves messages only.
std::string endingName(RecordingGameView::Ending ending) {
    switch (ending) {
    case RecordingGameView::Ending::Won: return "won";
    case RecordingGameView::Ending::Lost: return "lost";
    case RecordingGameView::Ending::LostGoalReached: return "goalReached";
    case RecordingGameView::Ending::None: break;
    }
    return "not ended";
}

// How long the replay waits past a step's frame for the game to make it.
constexpr int32_t SLACK_FRAMES = 600;

// Tells the steps that replay must put in from those the game makes by itself, which are only
// waited for and compared.
bool playerStep(const std::string& type) {
    return type == SwapInstruction::TYPE || type == HammerInstruction::TYPE || type == MachineInstruction::TYPE;
}

// The attributes that say what an instruction did: all but when it ran.
std::vector<std::pair<std::string, std::string>> instructionAttributes(const XmlElement& step) {
    std::vector<std::pair<std::string, std::string>> out;
    // The "frame" attribute is added by LevelRecord::addStep and is not part of what the
    // controller reports, so keeping it would make a recorded step differ from its replay. Sorting
    // makes the order of attributes irrelevant.
    for (auto& attribute : step.attributes())
        if (attribute.first != "frame" && attribute.first != "elapsedTime") out.push_back(std::move(attribute));
    std::sort(out.begin(), out.end());
    return out;
}

// Compares two elements in depth. Attributes match in any order, but children must match in
// theirs, because the order of tiles and of records carries meaning.
bool sameElement(const XmlElement& a, const XmlElement& b) {
    if (a.name() != b.name() || a.text() != b.text()) return false;
    auto attributesA = a.attributes();
    auto attributesB = b.attributes();
    std::sort(attributesA.begin(), attributesA.end());
    std::sort(attributesB.begin(), attributesB.end());
    if (attributesA != attributesB) return false;
    const std::vector<XmlElement> childrenA = a.children();
    const std::vector<XmlElement> childrenB = b.children();
    if (childrenA.size() != childrenB.size()) return false;
    for (size_t i = 0; i < childrenA.size(); ++i)
        if (!sameElement(childrenA[i], childrenB[i])) return false;
    return true;
}

std::string describeState(const XmlElement& state) {
    std::string text = state.attribute("type", "?");
    for (const auto& [name, value] : state.attributes())
        if (name != "type") text += " " + name + "=" + value;
    return text;
}

// "tile 12: empty, piece 40 red normal", as a reader of the board sees a cell.
std::string describeCell(const XmlElement& tile) {
    std::string text = "tile " + tile.attribute("id", "?") + ": " + describeState(tile.child("state"));
    const XmlElement piece = tile.child("piece");
    if (!piece) return text + ", no piece";
    text += ", piece " + piece.attribute("id", "?") + " " + piece.attribute("color", "without colour") + " " +
            describeState(piece.child("state"));
    for (const char* flag : {"matches", "matchUnlocked", "blown"})
        if (piece.hasAttribute(flag)) text += std::string(" ") + flag + "=" + piece.attribute(flag);
    return text;
}

// Serves both as the value boardDifference compares and as the text it reports.
std::string window(const XmlElement& snapshot) {
    return "(" + snapshot.attribute("minX") + ", " + snapshot.attribute("minY") + ") to (" + snapshot.attribute("maxX") +
           ", " + snapshot.attribute("maxY") + ")";
}

// The first cell where two snapshots differ, or "" when they show the same board.
std::string boardDifference(const XmlElement& recorded, const XmlElement& replayed) {
    // The window goes first because tiles are paired by position in their row: with shifted
    // windows, the same index would name different cells and the report would mislead.
    if (window(recorded) != window(replayed))
        return "the window is " + window(recorded) + " in the record and " + window(replayed) + " in the replay";
    const std::vector<XmlElement> rowsA = recorded.children("row");
    const std::vector<XmlElement> rowsB = replayed.children("row");
    for (size_t r = 0; r < std::min(rowsA.size(), rowsB.size()); ++r) {
        const std::vector<XmlElement> tilesA = rowsA[r].children("tile");
        const std::vector<XmlElement> tilesB = rowsB[r].children("tile");
        for (size_t t = 0; t < std::min(tilesA.size(), tilesB.size()); ++t) {
            if (sameElement(tilesA[t], tilesB[t])) continue;
            return "the board differs at (" + tilesB[t].attribute("x") + ", " + tilesB[t].attribute("y") +
                   "): recorded " + describeCell(tilesA[t]) + "; replayed " + describeCell(tilesB[t]);
        }
    }
    // The record was checked against the level: both windows have the cells they name.
    return {};
}

std::string describeInstruction(const XmlElement& step) {
    std::string text = step.attribute("type");
    for (const auto& [name, value] : instructionAttributes(step))
        if (name != "type") text += " " + name + "=" + value;
    return text;
}

// Pairs are compared before the counts, so the earliest differing record is named. With 3 records
// against 4 and the first three equal, only the counts are reported.
std::string recordsDifference(const XmlElement& recorded, const XmlElement& replayed) {
    const std::vector<XmlElement> a = recorded.children();
    const std::vector<XmlElement> b = replayed.children();
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (!sameElement(a[i], b[i]))
            return "record " + std::to_string(i + 1) + " differs: recorded " + ModelXml::describe(a[i]) + ", replayed " +
                   ModelXml::describe(b[i]);
    if (a.size() != b.size())
        return std::to_string(a.size()) + " records in the record, " + std::to_string(b.size()) + " in the replay";
    return {};
}

// What differs between a recorded step and the instruction the replay ran in its place, or "".
std::string stepDifference(const XmlElement& recorded, int32_t recordedFrame, const XmlElement& replayed,
                           int32_t frame) {
    // The checks run from cause to effect: a different instruction explains a different board, and
    // a different board explains different records. The frame comes last, so a shift in time is
    // reported only when everything else agrees.
    if (instructionAttributes(recorded) != instructionAttributes(replayed))
        return "recorded " + describeInstruction(recorded) + ", the replay ran " + describeInstruction(replayed);
    if (std::string board = boardDifference(recorded.child("snapshot"), replayed.child("snapshot")); !board.empty())
        return board;
    if (std::string records = recordsDifference(recorded.child("sub-commands"), replayed.child("sub-commands"));
        !records.empty())
        return records;
    if (recordedFrame != frame) return "ran in frame " + std::to_string(frame) + ", recorded in frame " + std::to_string(recordedFrame);
    return {};
}

// Every step read against the level, before any of it is played: a fault shows at once, naming its step.
void checkSteps(const LevelRecord& record, const GameBoard& board) {
    for (size_t i = 0; i < record.steps(); ++i) {
        const XmlElement step = record.step(i);
        try {
            board.checkXMLSnapshot(step.child("snapshot"));
            // The command read here is discarded; the call is made for the error it raises on a
            // record it cannot read.
            for (const XmlElement& command : step.child("sub-commands").children()) ModelCommand::fromXML(command);
            const std::string type = step.attribute("type");
            // The cells a player's step touches lie on the board.
            auto cell = [&](const char* x, const char* y) {
                ModelXml::intAttribute(step, x, 0, board.boardWidth() - 1);
                ModelXml::intAttribute(step, y, 0, board.boardHeight() - 1);
            };
            if (type == SwapInstruction::TYPE) {
                cell("xGridA", "yGridA");
                cell("xGridB", "yGridB");
            } else if (type == HammerInstruction::TYPE) {
                cell("xGrid", "yGrid");
            } else if (type == MachineInstruction::TYPE) {
                // An unknown colour has its own error type, which the outer handler does not
                // catch, so it is turned into a ModelXmlError to get the step's number too.
                try {
                    JewelColor::getFromName(ModelXml::textAttribute(step, "color"));
                } catch (const UnknownColorError& error) {
                    ModelXml::fail(step, error.what());
                }
            }
        } catch (const ModelXmlError& error) {
            throw LevelRecordError("step " + std::to_string(i + 1) + ": " + error.what());
        }
    }
    // Reading swap records moved the model's latest swap; the play starts without one, as it was recorded.
    SwapCommand::resetCurrentSwap();
}

// Puts a recorded player's step in, as the player's touches did.
std::optional<RunnerSwap> playStep(LevelRunner& runner, const XmlElement& step) {
    const std::string type = step.attribute("type");
    if (type == SwapInstruction::TYPE) {
        return RunnerSwap{ModelXml::intAttribute(step, "xGridA"), ModelXml::intAttribute(step, "yGridA"),
                          ModelXml::intAttribute(step, "xGridB"), ModelXml::intAttribute(step, "yGridB")};
    }
    ControllerManager& controller = runner.controller();
    PowerupInputProcessor& powerups = controller.userInputProcessor().powerupInputProcessor();
    // Taps return no outcome that is used here. Whether one was taken shows in this count: it
    // stays the same when no instruction was queued.
    const size_t queued = controller.queuedInstructions();
    if (type == HammerInstruction::TYPE) {
        powerups.activateHammer();
        runner.tap(ModelXml::intAttribute(step, "xGrid"), ModelXml::intAttribute(step, "yGrid"));
    } else {
        // The machine takes a colour: the first cell of that colour that the board lets the player touch.
        const JewelColor* color = JewelColor::getFromName(ModelXml::textAttribute(step, "color"));
        powerups.activateMachine();
        GameBoard& board = runner.model().board();
        // Goes column by column from x = 0. The inner break leaves a column after its first tap,
        // and the outer condition ends the search once an instruction is queued; if the tap queued
        // none, the next column is tried.
        for (int32_t x = 0; x < board.boardWidth() && controller.queuedInstructions() == queued; ++x)
            for (int32_t y = 0; y < board.boardHeight(); ++y) {
                const BoardPiece* piece = board.tile(x, y) ? board.tile(x, y)->piece() : nullptr;
                if (piece && piece->color() == color && controller.userInputProcessor().selectable(x, y)) {
                    runner.tap(x, y);
                    break;
                }
            }
    }
    // A tap the board did not take leaves no booster armed for the touches after it.
    if (controller.queuedInstructions() == queued) powerups.deactivatePowerups();
    return std::nullopt;
}

} // namespace

// Shared by record and replay: a setting passed to one run but not to the other would make the
// replay drift from the record.
LevelRunner::Options LevelReplay::runnerOptions(const LevelRecord::Settings& settings) {
    LevelRunner::Options options;
    options.dt = settings.dt;
    options.startFrames = settings.startFrames;
    options.modelRandomStart = settings.modelRandomStart;
    options.runtimeSeed = settings.runtimeSeed;
    options.boosterStock = settings.boosterStock;
    options.maxFrames = LevelRecord::MAX_FRAMES;
    return options;
}

LevelRecord LevelReplay::record(std::vector<uint8_t> levelFile, const LevelRecord::Settings& settings,
                                const LevelRunner::Player& player, int32_t maxFrames) {
    // The bytes are copied into the record first and moved into the runner after; the other order
    // would leave the record an empty level.
    LevelRecord record(levelFile, settings);
    LevelRunner runner(std::move(levelFile), runnerOptions(settings));
    SwapCommand::resetCurrentSwap();
    runner.start();
    // Set after start(), so instructions are recorded from here on. The callback holds references
    // to the two locals, which both outlive the loop that triggers it.
    runner.controller().setUserInputCallback(
        [&](const XmlElement& command) { record.addStep(command, runner.frame()); });
    while (!runner.ended() && runner.frame() < maxFrames) runner.step(&player);
    // A play stopped by maxFrames gets no end, and replay then treats the record as cut short.
    if (runner.ended()) record.setEnd({runner.frame(), endingName(runner.ending())});
    return record;
}

ReplayResult LevelReplay::replay(const LevelRecord& record, int32_t frameLimit) {
    LevelRunner::Options options = runnerOptions(record.settings());
    // The player's steps go in at their own frames, whenever the game takes input then.
    options.thinkFrames = 0;
    LevelRunner runner(record.levelFile(), options);
    SwapCommand::resetCurrentSwap();
    try {
        // Errors in the level's data become a LevelRecordError, while a logic_error passes through
        // as it is. Starting has to come before checkSteps, which reads the board.
        runner.start();
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw LevelRecordError(std::string("the level cannot be played: ") + error.what());
    }
    checkSteps(record, runner.model().board());

    ReplayResult result;
    result.steps = record.steps();
    // Index of the recorded step the replay expects now. It moves only when a reported instruction
    // matches, so every step before it has been confirmed.
    size_t next = 0;
    bool failed = false;
    auto fail = [&](std::string difference) {
        failed = true;
        result.step = next;
        // Takes the frame of the expected step. When the steps have run out it falls back to the
        // recorded end, and without an end to the runner's own frame.
        result.frame = next < record.steps() ? record.frame(next) : record.end() ? record.end()->frame : runner.frame();
        result.difference = std::move(difference);
    };
    runner.controller().setUserInputCallback([&](const XmlElement& replayed) {
        // Keeps the first difference: later instructions in the same runner step may only follow
        // from it and must not overwrite the report.
        if (failed) return;
        if (next >= record.steps()) {
            // A record cut short ends anywhere; one that saw the end has every step up to it.
            if (record.end()) fail("the replay ran " + describeInstruction(replayed) + ", which the record does not have");
            return;
        }
        std::string difference = stepDifference(record.step(next), record.frame(next), replayed, runner.frame());
        if (!difference.empty()) return fail(std::move(difference));
        ++next;
    });
    // Index of the last step put in, starting at a value no step has. Without it, a step whose
    // instruction has not been reported yet could be put in twice, as next has not moved.
    size_t injected = std::numeric_limits<size_t>::max();
    const LevelRunner::Player player = [&](LevelRunner& r) -> std::optional<RunnerSwap> {
        // A player's step goes in only in its exact recorded frame. Otherwise the answer is no
        // move, and the game runs on by itself.
        if (failed || next >= record.steps() || injected == next || r.frame() != record.frame(next)) return std::nullopt;
        const XmlElement step = record.step(next);
        if (!playerStep(step.attribute("type"))) return std::nullopt;
        injected = next;
        return playStep(r, step);
    };
    while (!failed && next < record.steps()) {
        const int32_t due = record.frame(next);
        if (runner.ended()) {
            fail("the level ended in frame " + std::to_string(runner.frame()) + ", before this step");
            break;
        }
        // For a step recorded in frame 100 the wait goes on through frame 700 and fails after it.
        // frameLimit, given by the caller, can stop the replay sooner.
        if (runner.frame() >= frameLimit || runner.frame() > due + SLACK_FRAMES) {
            fail("the replay made no such step by frame " + std::to_string(runner.frame()));
            break;
        }
        runner.step(&player);
        // The runner has reached the step's frame without the player function putting it in. That
        // frame will not come again, so the replay fails here and does not wait out the slack.
        if (!failed && next < record.steps() && record.frame(next) == runner.frame() && injected != next &&
            playerStep(record.step(next).attribute("type")))
            fail("the game took no input in that frame");
    }
    // With the steps used up, the player function makes no more moves and the game plays out
    // alone. An instruction reported in this stretch fails through the callback, because the
    // record has an end.
    if (const std::optional<LevelRecord::End>& end = record.end(); end && !failed) {
        while (!failed && !runner.ended() && runner.frame() < end->frame && runner.frame() < frameLimit)
            runner.step(&player);
        // Result and frame must both agree: a level won in frame 810 does not match a record won
        // in 812. Reaching frameLimit before the end fails as well.
        if (!failed && (!runner.ended() || runner.frame() != end->frame || endingName(runner.ending()) != end->result))
            fail((runner.ended() ? "the level ended " + endingName(runner.ending()) + " in frame "
                                 : std::string("the level had not ended by frame ")) +
                 std::to_string(runner.frame()) + ", recorded " + end->result + " in frame " + std::to_string(end->frame));
    }
    // Without a recorded end, matching every step is enough, so a matched replay may have ended
    // false. The outcome is filled in only for a match; otherwise the difference tells what
    // happened.
    result.matched = !failed;
    if (result.matched) {
        result.ended = runner.ended();
        result.won = runner.ending() == RecordingGameView::Ending::Won;
    }
    return result;
}

} // namespace zarrow
