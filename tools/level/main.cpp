// zarrow-level: compiles a level source into a level file, and dumps a level file back to its source.
#include "content/ToolFiles.h"
#include "level/LevelSource.h"

#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileError.h"
#include "gameplay/core/util/LevelFileValidator.h"
#include "gameplay/core/util/LevelFileWriter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* USAGE =
    "usage: zarrow-level compile SOURCE OUTPUT.bel   read a level source, check it and write the level file\n"
    "       zarrow-level dump LEVEL.bel [OUTPUT]      write the source of a level file (to standard output by "
    "default)\n";

// Both failure paths throw with the target's path rather than the temporary one, since that is the
// name the user gave.
void writeFile(const std::string& path, const std::string& data) {
    // Written beside the target and renamed, so a failed run never leaves half a file behind.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data.data(), std::streamsize(data.size()));
        // Closing flushes the buffer, so a full disk that shows only then still sets the fail
        // state tested next. Testing before the close could let a cut-off file be renamed over the
        // target.
        out.close();
        if (!out) throw std::runtime_error(path + ": cannot be written");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error(path + ": cannot be written");
    }
}

// Returns 1 when the level has problems, in which case no output is written. Failures to read,
// parse or write leave as exceptions and reach main.
int compile(const std::string& sourcePath, const std::string& outputPath) {
    const zarrow::BinaryLevelData level =
        zarrow::LevelSource::parse(zarrow::tools::readFile(sourcePath, zarrow::LevelSource::MAX_BYTES), sourcePath);
    std::vector<std::string> problems;
    // Both validators run before anything is printed, so one run shows structural and content
    // problems together.
    for (const auto& error : zarrow::LevelFileValidator::structureProblems(level)) problems.push_back(error.what());
    for (auto& problem : zarrow::LevelFileValidator::contentProblems(level)) problems.push_back(std::move(problem));
    for (const std::string& problem : problems) std::cerr << sourcePath << ": " << problem << "\n";
    if (!problems.empty()) return 1;
    std::vector<uint8_t> bytes;
    try {
        bytes = zarrow::LevelFileWriter::write(level);
    } catch (const zarrow::LevelFileError& error) {
        throw std::runtime_error(sourcePath + ": " + error.what());
    }
    writeFile(outputPath, std::string(bytes.begin(), bytes.end()));
    return 0;
}

// The whole source is built in memory before the output is touched, so a level that does not
// decode leaves an existing OUTPUT as it was.
int dump(const std::string& levelPath, const std::string* outputPath) {
    const std::string data = zarrow::tools::readFile(levelPath, zarrow::LevelSource::MAX_BYTES);
    const std::vector<uint8_t> bytes(data.begin(), data.end());
    std::string source;
    try {
        source = zarrow::LevelSource::print(zarrow::BinaryLevelData(std::span<const uint8_t>(bytes)));
    } catch (const zarrow::LevelFileError& error) {
        throw std::runtime_error(levelPath + ": " + error.what());
    }
    if (outputPath) {
        writeFile(*outputPath, source);
    } else {
        std::cout << source;
    }
    return 0;
}

} // namespace

// Exit codes: 0 for success or help, 1 for a level with problems or any failure, 2 for a command
// line that fits no form.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "compile") return compile(args[1], args[2]);
        if ((args.size() == 2 || args.size() == 3) && args[0] == "dump") {
            // A null pointer selects standard output; otherwise the pointer refers into args,
            // which outlives the call.
            return dump(args[1], args.size() == 3 ? &args[2] : nullptr);
        }
        if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
            std::cout << USAGE;
            return 0;
        }
        std::cerr << USAGE;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "zarrow-level: " << error.what() << "\n";
        return 1;
    }
}
