// zarrow-replay: plays a recorded level again headless and reports the first step whose board differs from the
// one recorded. Exit status 0 when every step matches, 1 at a differing step, 2 for a file that is no record.
#include "content/ToolFiles.h"
#include "replay/LevelRecord.h"
#include "replay/LevelReplay.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

const char* USAGE =
    "usage: zarrow-replay FILE\n"
    "  Replays the level record FILE through the level runner, step by step, and compares each instruction's board\n"
    "  with the snapshot recorded. Exit status: 0 all steps match, 1 a step differs, 2 FILE is no readable record.\n";

} // namespace

int main(int argc, char** argv) {
    // The argument count is tested first, so argv[1] is read only when it is there. Asking for
    // --help also prints to the error stream and ends with status 2.
    if (argc != 2 || std::string(argv[1]) == "--help" || std::string(argv[1]).empty()) {
        std::cerr << USAGE;
        return 2;
    }
    const std::string file = argv[1];
    std::string text;
    try {
        // Reading has its own try block, so a std::exception from it ends with status 2, while the
        // same type thrown during the replay can end with 3.
        text = zarrow::tools::readFile(file, zarrow::LevelRecord::MAX_FILE_BYTES);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
    try {
        const zarrow::LevelRecord record = zarrow::LevelRecord::parse(text);
        const zarrow::ReplayResult result = zarrow::LevelReplay::replay(record);
        if (!result.matched) {
            // The step counts from 0 but is printed from 1: step 4 of 10 prints as "step 5 of 10".
            // A step that is not below the count points at no instruction, so the difference is
            // reported as coming after the last one.
            if (result.step < result.steps)
                std::cout << file << ": step " << result.step + 1 << " of " << result.steps << " (frame " << result.frame
                          << ") differs: " << result.difference << "\n";
            else
                std::cout << file << ": after the last of " << result.steps << " steps: " << result.difference << "\n";
            return 1;
        }
        std::cout << file << ": " << result.steps << " steps replayed to the same boards"
                  << (result.ended ? (result.won ? "; the level is won" : "; the level is lost") : "") << "\n";
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << file << ": " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        // Takes what is not a std::runtime_error, such as std::bad_alloc. It must stay after the
        // handler above, since it would catch those errors too.
        std::cerr << file << ": internal error: " << error.what() << "\n";
        return 3;
    }
}
