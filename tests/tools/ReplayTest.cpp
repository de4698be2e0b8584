/*
 * Plays levels with seeded players, records them and checks that a replay of the record comes to
 * the same boards. LevelReplay::record plays compiled level bytes into a LevelRecord, which goes
 * through its text form before LevelReplay::replay runs it again. Other tests change one step of a
 * record and expect the replay to stop at that very step. The last one writes good, altered and
 * broken records to disk and checks the exit status and output of the built zarrow-replay tool.
 */
#include "replay/LevelRecord.h"
#include "replay/LevelReplay.h"

#include "level/LevelSource.h"
#include "level/SampleLevels.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/LevelFileWriter.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/TempDataDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace zarrow {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Goes from source text to the bytes of a level file; "test" is the name parse() is given for the
// source.
std::vector<uint8_t> compile(const std::string& source) { return LevelFileWriter::write(LevelSource::parse(source, "test")); }

class ReplayTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the shared state is reset before and after
    // every one of them. A replay has to start from the same state as the recording did.
    ReplayTest() { platform::ResetRegistry::resetAll(); }
    ~ReplayTest() override { platform::ResetRegistry::resetAll(); }

    // A level played to its end by a seeded random player.
    static LevelRecord play(const std::string& source, uint32_t seed = 7) {
        // One seed sets the start of the model, the runtime and the player, so a test gets the
        // same game on each run: the default 7 gives 91, 7 and 7. replay() is handed only the
        // record, so the settings have to travel in it.
        LevelRecord::Settings settings;
        settings.modelRandomStart = seed * 13;
        settings.runtimeSeed = seed;
        return LevelReplay::record(compile(source), settings, LevelRunner::randomPlayer(seed));
    }
    // Through the file's text, as the tool reads it.
    static LevelRecord reread(const LevelRecord& record) { return LevelRecord::parse(record.serialize()); }

    // The index of the step in the middle of the record whose snapshot shows a piece, and that piece's element.
    static std::pair<size_t, platform::XmlElement> pieceInTheMiddle(const LevelRecord& record) {
        // The search begins at the middle step and goes on to the end, so several untouched steps
        // come before the one a test changes. The element returned still belongs to the record:
        // setting an attribute on it changes the record, although that is taken as const here.
        for (size_t i = record.steps() / 2; i < record.steps(); ++i)
            for (const platform::XmlElement& row : record.step(i).child("snapshot").children("row"))
                for (const platform::XmlElement& tile : row.children("tile"))
                    if (platform::XmlElement piece = tile.child("piece")) return {i, piece};
        // Without a piece to change the test would prove nothing. gtest reports the exception as a
        // failure of the test.
        throw std::logic_error("no piece in the second half of the record");
    }
};

TEST_F(ReplayTest, APlayedLevelReplaysToTheSameBoards) {
    for (const auto& [name, source] : SampleLevels::all()) {
        SCOPED_TRACE(name);
        const LevelRecord record = play(source);
        // A game that ends almost at once would replay correctly without showing much.
        ASSERT_GT(record.steps(), 5u);
        const ReplayResult result = LevelReplay::replay(reread(record));
        // result.step counts from 0, so 1 is added for the message.
        EXPECT_TRUE(result.matched) << "step " << result.step + 1 << ": " << result.difference;
        EXPECT_EQ(result.steps, record.steps());
        EXPECT_TRUE(result.ended);
    }
}

TEST_F(ReplayTest, TheBoostersThePlayerUsedArePutInAgain) {
    LevelRecord::Settings settings;
    // One of each in stock, just enough for the two taps below.
    settings.boosterStock = {{"hammer", 1}, {"pavinaMachine", 1}};
    // The player captures these by reference and is called again and again during record(), so
    // they carry its progress from call to call.
    int32_t turn = 0;
    int32_t lastTouch = 0;
    const LevelRunner::Player swaps = LevelRunner::randomPlayer(3);
    // The hammer first, then a swap, then the machine: each tapped on the first cell it takes. A booster's tap
    // counts only a while after the player's last touch.
    const LevelRunner::Player player = [&](LevelRunner& r) -> std::optional<RunnerSwap> {
        UserInputProcessor& input = r.controller().userInputProcessor();
        // Holds back only the third action. The turn does not advance while waiting, so the player
        // is asked again until 40 frames have passed since the swap.
        if (turn == 2 && r.frame() - lastTouch < 40) return std::nullopt;
        lastTouch = r.frame();
        ++turn;
        // The turn has already gone up: the first action is 1, the hammer, the second a random
        // swap, the third the machine, and everything later random swaps again.
        if (turn != 1 && turn != 3) return swaps(r);
        if (turn == 1) input.powerupInputProcessor().activateHammer();
        if (turn == 3) input.powerupInputProcessor().activateMachine();
        // Goes column by column and takes the first cell that has a coloured piece and that the
        // active booster accepts. The piece is tested for null before its colour is read.
        for (int32_t x = 1; x < 8; ++x)
            for (int32_t y = 1; y < 8; ++y)
                if (const BoardPiece* piece = r.model().board().tile(x, y)->piece();
                    piece && piece->color() && input.selectable(x, y)) {
                    // The tap itself is the player's move, so no swap is returned with it.
                    r.tap(x, y);
                    return std::nullopt;
                }
        return std::nullopt;
    };
    const LevelRecord record = LevelReplay::record(compile(SampleLevels::score(8)), settings, player);
    std::vector<std::string> types;
    for (size_t i = 0; i < record.steps(); ++i) types.push_back(record.step(i).attribute("type"));
    // Without these counts the replay would match just as well if neither booster had been used.
    EXPECT_EQ(std::count(types.begin(), types.end(), "hammer"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), "machine"), 1);
    const ReplayResult result = LevelReplay::replay(reread(record));
    EXPECT_TRUE(result.matched) << "step " << result.step + 1 << ": " << result.difference;
}

TEST_F(ReplayTest, ATamperedRecordShowsTheFirstStepThatDiffers) {
    // Played once; each case below works on a copy parsed from its text, so no case sees the
    // changes of another.
    const LevelRecord original = play(SampleLevels::magic());
    struct Case {
        const char* name;
        // The index returned is the step where the replay has to stop, neither earlier nor later.
        std::function<size_t(LevelRecord&)> tamper; // gives the step it changed
        const char* said;
    };
    const std::vector<Case> cases = {
        {"a piece of another colour",
         [](LevelRecord& r) {
             auto [step, piece] = pieceInTheMiddle(r);
             // Whatever the colour was, the new one differs: red becomes blue, anything else
             // becomes red.
             piece.setAttribute("color", piece.attribute("color") == "red" ? "blue" : "red");
             return step;
         },
         "the board differs at ("},
        {"a tile of another kind",
         [](LevelRecord& r) {
             auto [step, piece] = pieceInTheMiddle(r);
             // The piece's parent is its tile, and the state next to the piece holds the kind of
             // that tile.
             piece.parent().child("state").setAttribute("type", "ground");
             return step;
         },
         "recorded tile "},
        {"a swap elsewhere",
         [](LevelRecord& r) {
             // Begins at 1, so the very first step is never the one changed.
             for (size_t i = 1; i < r.steps(); ++i)
                 // Away from the right and bottom edges of the 9 x 10 board, so the other neighbour lies on it.
                 if (r.step(i).attribute("type") == "swap" && r.step(i).attributeInt("xGridA") < 8 &&
                     r.step(i).attributeInt("yGridA") < 9) {
                     // The first cell's other neighbour: across instead of down, or down instead of across.
                     platform::XmlElement step = r.step(i);
                     // A swap of (3,4) with (3,5) has equal columns and becomes (3,4) with (4,4);
                     // one of (3,4) with (4,4) becomes (3,4) with (3,5). The new partner is still
                     // a neighbour, so the altered step remains a well-formed swap.
                     const bool down = step.attributeInt("xGridB") == step.attributeInt("xGridA");
                     step.setAttribute("xGridB", std::to_string(step.attributeInt("xGridA") + (down ? 1 : 0)));
                     step.setAttribute("yGridB", std::to_string(step.attributeInt("yGridA") + (down ? 0 : 1)));
                     return i;
                 }
             throw std::logic_error("no swap");
         },
         ""},
        {"a step left out",
         [](LevelRecord& r) {
             const size_t i = r.steps() / 2;
             // The following step moves up to index i, so that is where the replay first meets
             // something other than what was played. The index is taken before the removal, since
             // steps() shrinks with it.
             r.step(i).parent().removeChild(r.step(i));
             return i;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRecord copy = reread(original);
        const size_t changed = c.tamper(copy);
        const ReplayResult result = LevelReplay::replay(reread(copy));
        ASSERT_FALSE(result.matched);
        EXPECT_EQ(result.step, changed);
        // An empty expectation is found in any text, so the last two cases check only the step.
        EXPECT_THAT(result.difference, HasSubstr(c.said));
    }
}

// The tool's answer to a file: exit status and what it printed.
struct ToolRun {
    // Stays -1 when the tool did not exit by itself, for example when a signal ended it, and so
    // matches no expected status.
    int status = -1;
    std::string output;
};

ToolRun runTool(const fs::path& file) {
    // The tool is found from the running test program: from its folder one level up, then into
    // "tools". The working directory plays no part.
    const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "zarrow-replay";
    const fs::path output = file.string() + ".out";
    // The paths are quoted for the shell because they may hold blanks. Errors go into the same
    // file as normal output, so a case can look for its text without knowing which stream it came
    // from.
    const std::string command = "\"" + tool.string() + "\" \"" + file.string() + "\" >\"" + output.string() + "\" 2>&1";
    ToolRun run;
    const int status = std::system(command.c_str());
    // system() gives a wait status, not the exit code, so the code has to be taken out with
    // WEXITSTATUS.
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    std::ifstream in(output);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

// Changes the first occurrence only and throws when there is none. A case can so never run on an
// unchanged record after the format of the text has moved on.
void replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from);
    text.replace(at, from.size(), to);
}

TEST_F(ReplayTest, TheToolTellsAMatchingRecordADifferingStepAndAFileThatIsNoRecord) {
    TempDataDirectory dir;
    const LevelRecord record = play(SampleLevels::score(8));
    const std::string text = record.serialize();
    LevelRecord tampered = reread(record);
    auto [step, piece] = pieceInTheMiddle(tampered);
    piece.setAttribute("color", piece.attribute("color") == "red" ? "blue" : "red");
    // The tool counts steps from 1: index 11 of a record with 40 steps reads "step 12 of 40".
    const std::string stepText = "step " + std::to_string(step + 1) + " of " + std::to_string(record.steps());

    struct Case {
        const char* name;
        std::function<std::string()> file;
        int status;
        std::string said;
    };
    // Status 0 means the same boards, 1 a step that differs, 2 a file that cannot be used as a
    // record. Several cases put text in front of a value instead of replacing it: "4" before a
    // maxX of 8 makes 48, and "mauve" before red makes "mauvered". The expected messages therefore
    // stop after the inserted part and fit whatever value followed.
    const std::vector<Case> cases = {
        {"the record", [&] { return text; }, 0, std::to_string(record.steps()) + " steps replayed to the same boards"},
        {"a tampered board", [&] { return tampered.serialize(); }, 1, stepText + " (frame "},
        {"not XML", [] { return std::string("a player's note"); }, 2, "not a record"},
        {"another document", [] { return std::string("<progress/>"); }, 2, "not a record: the root element is <progress>"},
        {"an unknown tile", [&] { std::string t = text; replace(t, "type=\"empty\"", "type=\"lava\""); return t; }, 2,
         "step 1: <tile id=\"1\" x=\"0\" y=\"0\" hasPiece=\"1\">: unknown tile state type: lava"},
        {"an unknown colour", [&] { std::string t = text; replace(t, "color=\"", "color=\"mauve"); return t; }, 2,
         "unknown color name: mauve"},
        {"an unknown record", [&] { std::string t = text; replace(t, "type=\"SwapCommand\"", "type=\"Teleport\""); return t; }, 2,
         "Unknown Command: Teleport"},
        {"a window off the board", [&] { std::string t = text; replace(t, "maxX=\"", "maxX=\"4"); return t; }, 2,
         "attribute \"maxX\" is 4"},
        {"a cell off its place", [&] { std::string t = text; replace(t, "<tile id=\"1\" x=\"0\"", "<tile id=\"1\" x=\"77\""); return t; }, 2,
         "attribute \"x\" is 77, outside 0 to 0"},
        {"a huge frame", [&] { std::string t = text; replace(t, "frame=\"", "frame=\"99999999"); return t; }, 2,
         "attribute \"frame\" is 99999999"},
        {"a huge piece id", [&] { std::string t = text; replace(t, "<piece id=\"", "<piece id=\"99999999"); return t; }, 2,
         "attribute \"id\" is 99999999"},
        {"a level cut short", [&] { std::string t = text; replace(t, "<level>", "<level>0"); return t; }, 2,
         "the level's bytes are cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "record.xml";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the tool opens it. Truncating removes the previous case's text, which may have
        // been longer.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.file();
        const ToolRun run = runTool(file);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_THAT(run.output, StartsWith(file.string() + ": ")) << "names the file";
        EXPECT_THAT(run.output, HasSubstr(c.said));
    }
    // This file is never written, so the tool has to report a path it cannot open with the same
    // status as a broken record.
    const ToolRun missing = runTool(dir / "none.xml");
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.output, HasSubstr("none.xml: cannot be read"));
}

} // namespace
} // namespace zarrow
