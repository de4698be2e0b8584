#include "level/LevelSource.h"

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

} // namespace
