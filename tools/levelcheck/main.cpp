// zarrow-levelcheck: checks a book's shipped levels against their sources and plays each one many times with a
// simple greedy player, so that a level that reads back differently or that cannot be won fails the build.
#include "content/ToolFiles.h"
#include "LevelPlays.h"
#include "LevelSight.h"

#include "level/LevelSource.h"

#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileError.h"
#include "gameplay/core/util/LevelFileWriter.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <map>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* USAGE =
    "usage: zarrow-levelcheck --sources DIR --levels DIR [--seeds N] [--jobs N] [--table FILE] [--plays FILE]\n"
    "                         [--tutorials FILE]\n"
    "  Every NAME.lvl of the sources must have a NAME.bel among the levels that decodes to the same level and\n"
    "  that the greedy player wins at least once in N plays (default 24). Each of those N starts must have a move\n"
    "  and no match already made, and in a landscape and an upright window no goal piece (and no cell that the\n"
    "  book's tutorials of --tutorials ask for first) may lie under the top bar or out of the window at the start\n"
    "  or, for the fixed ones, at any waypoint. Prints a table of win rates;\n"
    "  --plays also writes every play (seed won goal score stars moves seconds) for tuning.\n";

struct Options {
    fs::path sources, levels, table, plays, tutorials;
    // The cells each level's tutorials ask for first, by level number.
    std::map<int32_t, std::vector<zarrow::GridPoint>> touchFirst;
    int32_t seeds = 24;
    // With 0, main takes the hardware's thread count, up to six. Either way there is at least one
    // process and no more than one per level, so 3 levels never use more than 3.
    unsigned jobs = 0;
};

// An empty name marks a level that no checking process reported on; main relies on this when it
// fills the gaps.
struct Checked {
    std::string name;
    std::string problem;  // empty when the level passed
    zarrow::LevelPlays plays;
};

// The compiled file must be exactly what the source compiles to, so a stale or hand-edited file is caught.
std::string compare(const fs::path& sourcePath, const fs::path& levelPath, zarrow::BinaryLevelData& level) {
    const zarrow::BinaryLevelData fromSource =
        zarrow::LevelSource::parse(zarrow::tools::readFile(sourcePath), sourcePath.filename().string());
    const std::string bytes = zarrow::tools::readFile(levelPath);
    const std::vector<uint8_t> data(bytes.begin(), bytes.end());
    // `level` is an output: check goes on to examine and play the decoded file, not the level
    // parsed from the source.
    level = zarrow::BinaryLevelData(data);
    // The two tests differ: the first compares the decoded levels, the second the bytes, which
    // also catches a file that decodes to the same level but is encoded differently.
    if (!(level == fromSource) || zarrow::LevelFileWriter::write(fromSource) != data) {
        return "does not decode to its source";
    }
    return {};
}

// The level's number in its book: the digits of its file name ("level07" is 7), or 0.
int32_t levelNumber(const std::string& name) {
    const size_t digits = name.find_first_of("0123456789");
    // atoi stops at the first character that is not a digit, so "level12b" gives 12.
    return digits == std::string::npos ? 0 : std::atoi(name.c_str() + digits);
}

// Every standard exception becomes the level's problem text, so one unreadable level does not stop
// the process from checking others.
Checked check(const Options& options, const fs::path& sourcePath) {
    Checked result{sourcePath.stem().string(), {}, {}};
    const fs::path levelPath = options.levels / (result.name + ".bel");
    try {
        zarrow::BinaryLevelData level;
        result.problem = compare(sourcePath, levelPath, level);
        // A file that does not match its source is not played, so its table row has no figures.
        if (!result.problem.empty()) return result;
        std::vector<std::string> problems = zarrow::LevelSight::startProblems(level, options.seeds);
        // A name without digits looks up 0, which touchFirstCells never stores, so such a level
        // has no tutorial cells to check.
        const auto first = options.touchFirst.find(levelNumber(result.name));
        for (std::string& hidden :
             zarrow::LevelSight::hiddenCells(level, first == options.touchFirst.end() ? std::vector<zarrow::GridPoint>{} : first->second))
            problems.push_back(std::move(hidden));
        // The plays run even when the start already has problems, so the table still shows win
        // rates for that level.
        result.plays = zarrow::LevelPlays::play(level, options.seeds);
        if (result.plays.wins == 0) problems.push_back("never won in " + std::to_string(options.seeds) + " plays");
        for (const std::string& problem : problems)
            result.problem += (result.problem.empty() ? "" : "; ") + problem;
    } catch (const std::exception& error) {
        result.problem = error.what();
    }
    return result;
}

// What a checking process reports of one level: its position, the problem (one line) and the plays.
std::string encode(size_t index, const Checked& result) {
    // decode reads the problem as a single line, so a line break inside an error message would
    // shift every field after it.
    std::string problem = result.problem;
    std::replace(problem.begin(), problem.end(), '\n', ' ');
    const std::string plays = result.plays.toText();
    // The plays span several lines, so their length in bytes goes ahead of them. A passed level at
    // index 3 reads "3", its name, an empty line, the length, then the plays.
    return std::to_string(index) + "\n" + result.name + "\n" + problem + "\n" + std::to_string(plays.size()) + "\n" +
           plays;
}

// One text holds the records of all levels a process took, one after another and in no fixed range
// of indexes; each is stored at the position of its source.
void decode(const std::string& text, const std::vector<fs::path>& sources, std::vector<Checked>& results) {
    size_t at = 0;
    auto line = [&]() {
        const size_t end = text.find('\n', at);
        // A record cut off in its four leading lines ends up here; the throw stops the loop and
        // the records already stored stay.
        if (end == std::string::npos) throw std::runtime_error("cut short");
        std::string out = text.substr(at, end - at);
        at = end + 1;
        return out;
    };
    try {
        while (at < text.size()) {
            const size_t index = std::stoul(line());
            Checked result;
            result.name = line();
            result.problem = line();
            const size_t size = std::stoul(line());
            result.plays = zarrow::LevelPlays::fromText(text.substr(at, size));
            at += size;
            if (index < sources.size()) results[index] = std::move(result);
        }
    } catch (const std::exception&) {
        // What a crashed process left unreported shows as not checked.
    }
}

// An output file opened before the levels are played, so that a path that cannot be written fails at once.
struct Output {
    fs::path path;
    std::ofstream stream;

    bool open(const fs::path& file) {
        path = file;
        // An empty path means the option was not given: open succeeds without a file, and write
        // then does nothing.
        if (path.empty()) return true;
        stream.open(path, std::ios::binary | std::ios::trunc);
        if (stream) return true;
        std::cerr << "zarrow-levelcheck: cannot write " << path.string() << ": " << std::strerror(errno) << "\n";
        return false;
    }
    // Writes everything and closes; false (with the reason on stderr) when the file did not take it all.
    bool write(const std::string& text) {
        if (path.empty()) return true;
        stream << text;
        // The close forces out buffered data, so errors that appear only at that point are
        // included in the test.
        stream.close();
        if (!stream.fail()) return true;
        std::cerr << "zarrow-levelcheck: writing " << path.string() << " failed\n";
        return false;
    }
};

bool parse(int argc, char** argv, Options& options) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // An option takes the next argument by advancing i. One that comes last without its value
    // matches no branch and is rejected like an unknown option.
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--sources" && hasValue) options.sources = args[++i];
        else if (args[i] == "--levels" && hasValue) options.levels = args[++i];
        else if (args[i] == "--table" && hasValue) options.table = args[++i];
        else if (args[i] == "--seeds" && hasValue) options.seeds = std::max(1, std::stoi(args[++i]));
        else if (args[i] == "--plays" && hasValue) options.plays = args[++i];
        else if (args[i] == "--tutorials" && hasValue) options.tutorials = args[++i];
        else if (args[i] == "--jobs" && hasValue) options.jobs = unsigned(std::max(1, std::stoi(args[++i])));
        else return false;
    }
    // Only the two directories are required. A number that cannot be read has already thrown from
    // std::stoi, which main answers with the usage text, while "--seeds 0" is raised to 1.
    return !options.sources.empty() && !options.levels.empty();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        if (!parse(argc, argv, options)) {
            std::cerr << USAGE;
            return 2;
        }
    } catch (const std::exception&) {
        std::cerr << USAGE;
        return 2;
    }

    // Read before the processes are forked, so each child inherits the finished map in `options`.
    if (!options.tutorials.empty()) {
        try {
            options.touchFirst = zarrow::LevelSight::touchFirstCells(zarrow::tools::readFile(options.tutorials));
        } catch (const std::exception& error) {
            std::cerr << options.tutorials.string() << ": " << error.what() << "\n";
            return 1;
        }
    }

    Output tableFile, playsFile;
    if (!tableFile.open(options.table) || !playsFile.open(options.plays)) return 1;

    std::vector<fs::path> sources;
    std::error_code listError;
    for (const auto& entry : fs::directory_iterator(options.sources, listError))
        if (entry.path().extension() == ".lvl") sources.push_back(entry.path());
    // A directory that cannot be opened sets listError and gives an empty range, so the loop above
    // does nothing and the reason is reported here.
    if (listError) {
        std::cerr << options.sources.string() << ": " << listError.message() << "\n";
        return 1;
    }
    // Directory order is unspecified. Sorting fixes the table's order, and doing it before the
    // fork gives parent and children the same meaning for every index.
    std::sort(sources.begin(), sources.end());
    if (sources.empty()) {
        std::cerr << options.sources.string() << ": no level sources\n";
        return 1;
    }

    // A level run uses the process-wide clock, generators and level registry, so levels are played in child
    // processes, each reporting back through a pipe. A child takes the next level not yet taken from a counter they
    // share, so that a child with short levels goes on to more; the book's last levels, which play longest, go first
    // and the short ones fill in at the end.
    const unsigned jobs = std::max(1u, std::min<unsigned>(options.jobs ? options.jobs : std::min(6u, std::thread::hardware_concurrency()),
                                                          unsigned(sources.size())));
    // The mapping has to be shared: with private memory each child would count on its own copy
    // after the fork, and every child would check every level.
    void* shared = mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("zarrow-levelcheck: mmap");
        return 1;
    }
    // Constructed in the mapping before the first fork, so all children find the counter ready at
    // 0.
    auto* taken = new (shared) std::atomic<size_t>(0);
    std::vector<Checked> results(sources.size());
    std::vector<pid_t> children;
    std::vector<int> pipes;
    std::cout.flush();
    for (unsigned job = 0; job < jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0) {
            std::perror("zarrow-levelcheck: pipe");
            return 1;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("zarrow-levelcheck: fork");
            return 1;
        }
        if (pid == 0) {
            close(ends[0]);
            // fetch_add hands each number to one child only. A number at or past the level count
            // means that nothing is left, and the child finishes.
            for (size_t next; (next = taken->fetch_add(1)) < sources.size();) {
                // Counts from the end of the sorted list: with 10 levels the first number taken,
                // 0, is index 9.
                const size_t i = sources.size() - 1 - next;
                const std::string text = encode(i, check(options, sources[i]));
                for (size_t done = 0; done < text.size();) {
                    // write may accept only part of the text, so the loop continues from what has
                    // been sent.
                    const ssize_t n = write(ends[1], text.data() + done, text.size() - done);
                    // The non-zero status is what the parent later notices as a failed process.
                    if (n <= 0) _exit(3);
                    done += size_t(n);
                }
            }
            close(ends[1]);
            // _exit ends the child without running exit handlers or flushing the stream buffers it
            // inherited from the parent.
            _exit(0);
        }
        // The parent must drop its write end before the next fork. Otherwise it, or a later child
        // holding a copy, would keep the pipe open and the reads below would never see its end.
        close(ends[1]);
        children.push_back(pid);
        pipes.push_back(ends[0]);
    }
    // One buffer per pipe: a read can stop in the middle of a record, so decoding waits until the
    // pipe has ended.
    std::vector<std::string> received(jobs);
    std::vector<pollfd> waiting;
    for (int fd : pipes) waiting.push_back({fd, POLLIN, 0});
    for (size_t open = waiting.size(); open > 0;) {
        // A failed poll, for example one interrupted by a signal, is simply tried again.
        if (poll(waiting.data(), waiting.size(), -1) < 0) continue;
        for (size_t j = 0; j < waiting.size(); ++j) {
            // POLLHUP counts as well, because a pipe whose writer has gone may report nothing
            // else; the read then returns 0 and the pipe is retired.
            if (waiting[j].fd < 0 || !(waiting[j].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(waiting[j].fd, buffer, sizeof buffer);
            if (n > 0) {
                received[j].append(buffer, size_t(n));
            } else {
                close(waiting[j].fd);
                // poll ignores negative descriptors, so the entry can stay and j keeps matching
                // `received`.
                waiting[j].fd = -1;
                --open;
            }
        }
    }
    bool childFailed = false;
    // Waiting comes after the pipes are drained. In the other order a child blocked on a full pipe
    // would never exit, and the parent would wait forever.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status, so WIFEXITED is tested first.
        childFailed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    for (const std::string& text : received) decode(text, sources, results);
    // Levels without a record get a problem text here and therefore count as failures below.
    for (size_t i = 0; i < results.size(); ++i)
        if (results[i].name.empty()) results[i] = {sources[i].stem().string(), "was not checked (a check crashed)", {}};
    if (childFailed) std::cerr << "zarrow-levelcheck: a checking process failed\n";

    std::ostringstream table;
    table << zarrow::LevelPlays::header() << "\n";
    int failures = 0;
    for (const Checked& result : results) {
        table << result.name << "  " << result.plays.row();
        if (!result.problem.empty()) {
            table << "  FAILED: " << result.problem;
            ++failures;
        }
        table << "\n";
    }
    std::cout << table.str();
    std::string plays;
    for (const Checked& result : results) plays += "level " + result.name + "\n" + result.plays.toText();
    // The single & is deliberate in effect: both files are written even when the first one fails,
    // which && would prevent.
    const bool written = tableFile.write(table.str()) & playsFile.write(plays);
    if (failures) {
        std::cerr << "zarrow-levelcheck: " << failures << " of " << results.size() << " levels failed\n";
        return 1;
    }
    return written ? 0 : 1;
}
