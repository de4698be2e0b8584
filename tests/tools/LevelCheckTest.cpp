#include "level/LevelRunner.h"
#include "level/LevelSource.h"

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/JewelColor.h"
#include "platform/core/ResetRegistry.h"

#include "gameplay/core/util/LevelFileWriter.h"
#include "platform/device/TempDataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

fs::path toolsDirectory() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools"; }

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first shipped level, its source and its compiled file, in a folder of their own.
struct OneLevel {
    TempDataDirectory dir;
    OneLevel() {
        const char* data = std::getenv("ZARROW_TEST_DATA");
        const fs::path source = fs::path(data ? data : "tests/data").parent_path().parent_path() / "content" /
                                "levels" / "Vellumar" / "level01.lvl";
        const std::string text = readText(source);
        fs::create_directories(dir / "sources");
        fs::create_directories(dir / "levels");
        std::ofstream(dir / "sources" / "level01.lvl", std::ios::binary) << text;
        const auto bytes = zarrow::LevelFileWriter::write(zarrow::LevelSource::parse(text, "level01.lvl"));
        TempDataDirectory::write(dir / "levels" / "level01.bel", bytes);
    }
};

TEST(LevelCheck, ATableThatCannotBeWrittenFailsTheCheck) {
    OneLevel level;
    struct Case {
        std::string table;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {(level.dir / "table.txt").string(), 0, ""},
        {(level.dir / "no-such-folder" / "table.txt").string(), 1, "cannot write"},
        {"/dev/full", 1, "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const fs::path errors = level.dir / "stderr.txt";
        const std::string command = "\"" + (toolsDirectory() / "zarrow-levelcheck").string() + "\" --sources \"" +
                                    (level.dir / "sources").string() + "\" --levels \"" +
                                    (level.dir / "levels").string() + "\" --seeds 1 --table \"" + c.table +
                                    "\" >/dev/null 2>\"" + errors.string() + "\"";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status) << readText(errors);
        EXPECT_NE(readText(errors).find(c.said), std::string::npos) << readText(errors);
        if (c.status == 0) {
            EXPECT_NE(readText(c.table).find("level01"), std::string::npos);
        } else {
            EXPECT_NE(readText(errors).find(c.table), std::string::npos) << "names the file";
        }
    }
}

// A pets level of 8 rows whose camera starts on the board's middle, with a pet and its tutorial cell placed by each
// case, checked through the tool in both window shapes.
std::string petsLevel(int32_t petRow, int32_t petColumn) {
    std::string gems;
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 12; ++x) gems += (y == petRow && x == petColumn) ? "p " : ". ";
        gems += "\n";
    }
    std::string tiles;
    for (int32_t y = 0; y < 8; ++y) tiles += y == 0 || y == 7 ? ". . . . . . . . . . . .\n" : ". g g g g g g g g g g .\n";
    return "rows 8\ncolumns 12\nmastery 100 200 300\ncolors red yellow cyan green violet\nloseCondition Moves\n"
           "loseLimit 20\nmaxScore 400\nmode pets\nmodeGoal 1\ntiles\n" + tiles + "gems\n" + gems +
           "waypoint 0 44 32\n";
}

struct CheckRun {
    int status = -1;
    std::string table;
};

CheckRun checkLevel(const std::string& source, const std::string& tutorial = "") {
    TempDataDirectory dir;
    fs::create_directories(dir / "sources");
    fs::create_directories(dir / "levels");
    std::ofstream(dir / "sources" / "level05.lvl", std::ios::binary) << source;
    TempDataDirectory::write(dir / "levels" / "level05.bel",
                             zarrow::LevelFileWriter::write(zarrow::LevelSource::parse(source, "level05.lvl")));
    std::string extra;
    if (!tutorial.empty()) {
        std::ofstream(dir / "tutorial.xml", std::ios::binary) << tutorial;
        extra = " --tutorials \"" + (dir / "tutorial.xml").string() + "\"";
    }
    const fs::path out = dir / "out.txt";
    const std::string command = "\"" + (toolsDirectory() / "zarrow-levelcheck").string() + "\" --sources \"" +
                                (dir / "sources").string() + "\" --levels \"" + (dir / "levels").string() +
                                "\" --seeds 2" + extra + " >\"" + out.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    CheckRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.table = readText(out);
    return run;
}

// A magic level like the pets one whose pipes' source stands on a cell of its own in the given row.
std::string pipesLevel(int32_t sourceRow) {
    std::string tiles;
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 12; ++x) tiles += y == 0 || y == 7 || x == 0 || x == 11 || (x == 6 && y == sourceRow) ? ". " : "g ";
        tiles += "\n";
    }
    return "rows 8\ncolumns 12\nmastery 100 200 300\ncolors red yellow cyan green violet\nloseCondition Moves\n"
           "loseLimit 20\nmaxScore 400\nmode magic\nmodeGoal 1\ntiles\n" + tiles + "waypoint 0 44 32\nflow 40 32\n"
           "prize 56 24\npipe source0 6 " + std::to_string(sourceRow) + "\n";
}

// The top bar covers the board's first rows about the middle in landscape; in an upright window the board's
// sides fall outside. A goal piece seen there (a pet, a pipes' source), or a cell the level's tutorial asks for,
// fails the level.
TEST(LevelCheck, AGoalOrATutorialCellThePlayerCannotSeeFailsTheLevel) {
    struct Case {
        std::string level;
        const char* tutorial;
        const char* said;  // empty: the level passes
    } cases[] = {
        {petsLevel(4, 6), "", ""},
        {petsLevel(1, 6), "", "the pet at 6,1 is under the top bar at the start in landscape"},
        {petsLevel(4, 2), "", "the pet at 2,4 is cut by the window's edge at the start in upright"},
        {petsLevel(4, 6), "<mask><allowed x=\"10\" y=\"4\"/></mask>", "the tutorial's cell 10,4 is cut by the window's edge"},
        {petsLevel(4, 6), "<mask><allowed x=\"6\" y=\"4\"/></mask>", ""},
        {pipesLevel(1), "", "a pipes' source at 6,1 is under the top bar at the start in landscape"},
        {pipesLevel(2), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.substr(c.level.find("mode")) + " " + c.tutorial);
        const std::string tutorial =
            *c.tutorial ? std::string("<tutorial><tutorial id=\"t\" level=\"5\">") + c.tutorial + "</tutorial></tutorial>"
                        : std::string();
        const CheckRun run = checkLevel(c.level, tutorial);
        if (*c.said) {
            EXPECT_EQ(run.status, 1) << run.table;
            EXPECT_NE(run.table.find(c.said), std::string::npos) << run.table;
        } else {
            // Whether the greedy player wins this small level is not the question here.
            for (const char* hidden : {"top bar", "window's edge", "board's window", "not compile", "error"})
                EXPECT_EQ(run.table.find(hidden), std::string::npos) << run.table;
        }
    }
}

// A first board whose window holds no move: before play one piece takes the colour that makes a move, and no
// reshuffle (nor a match) comes before the player's first swap.
TEST(LevelStart, ABoardWithoutAMoveGetsOneBeforePlay) {
    zarrow::platform::ResetRegistry::resetAll();
    const std::string source =
        "rows 5\ncolumns 5\nmastery 100 200 300\ncolors red yellow cyan green\nloseCondition Moves\nloseLimit 20\n"
        "maxScore 400\nmode magic\nmodeGoal 1\ntiles\n"
        ". . . . .\n. g g g .\n. g g g .\n. g g g .\n. . . . .\n"
        "gems\n. . . . .\n. r y c .\n. g r y .\n. c g r .\n. . . . .\nwaypoint 0 16 16\nflow 8 8\n";
    zarrow::LevelRunner::Options options;
    options.recordCalls = true;
    zarrow::LevelRunner runner(zarrow::LevelFileWriter::write(zarrow::LevelSource::parse(source, "start.lvl")), options);
    runner.stepUntil([&] { return runner.readyForInput(); });
    for (int32_t frame = 0; frame < 120; ++frame) runner.step();
    EXPECT_FALSE(runner.legalSwaps().empty());
    for (const std::string& call : runner.view().calls()) EXPECT_NE(call.rfind("reshufle", 0), 0u) << call;
    // One piece changed colour, and the placed ones around it are as the file has them.
    const char* placed[3] = {"ryc", "gry", "cgr"};
    int32_t changed = 0;
    zarrow::GameBoard& board = runner.model().board();
    for (int32_t y = 1; y <= 3; ++y)
        for (int32_t x = 1; x <= 3; ++x) {
            const std::string name = board.tile(x, y)->piece()->color()->name();
            changed += name[0] != placed[y - 1][x - 1];
        }
    EXPECT_EQ(changed, 1);
}

} // namespace
