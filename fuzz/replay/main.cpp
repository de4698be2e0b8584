// A fuzz target as a plain program: feeds files to its LLVMFuzzerTestOneInput as libFuzzer replays a corpus, first
// the empty input, then every file named and every file under each folder named (sorted; names that start with a
// dot are left out, so that an empty findings folder can be kept). A target that meets a fault crashes or aborts, as
// under libFuzzer, and this program names the input on its way down.
//
//   fuzz_replay_<target> PATH...
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Present when a sanitizer's runtime is linked in: its reports end the process without a signal.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace {

namespace fs = std::filesystem;

std::string g_input = "the empty input";

// Called on the way down: writes only.
void nameInput() {
    const char prefix[] = "fuzz replay: failed on ";
    ssize_t written = ::write(STDERR_FILENO, prefix, sizeof prefix - 1);
    written = ::write(STDERR_FILENO, g_input.data(), g_input.size());
    written = ::write(STDERR_FILENO, "\n", 1);
    (void)written;
}

void onFatalSignal(int signal) {
    nameInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Signals that a sanitizer handles keep its handler, and its report.
void nameInputOnFatalSignals() {
    for (int signal : {SIGABRT, SIGILL, SIGSEGV, SIGBUS, SIGFPE}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(signal, onFatalSignal);
    }
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nameInput);
}

void run(const std::string& name, const std::vector<char>& bytes) {
    g_input = name;
    // A buffer of the input's own size, so that a read past its end is caught where a sanitizer looks.
    std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), data.get());
    LLVMFuzzerTestOneInput(data.get(), bytes.size());
}

std::vector<char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int k = 1; k < argc; ++k) {
        const fs::path path(argv[k]);
        if (fs::is_regular_file(path)) {
            files.push_back(path);
        } else if (fs::is_directory(path)) {
            std::vector<fs::path> found;
            for (const auto& entry : fs::recursive_directory_iterator(path)) {
                const bool hidden = entry.path().filename().string().front() == '.';
                if (entry.is_regular_file() && !hidden) found.push_back(entry.path());
            }
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else {
            std::fprintf(stderr, "fuzz replay: no file or folder %s\n", argv[k]);
            return 2;
        }
    }
    nameInputOnFatalSignals();
    run("the empty input", {});
    for (const fs::path& path : files) run(path.string(), readFile(path));
    std::printf("fuzz replay: the empty input and %zu files ran through %s\n", files.size(),
                fs::path(argv[0]).filename().c_str());
    return 0;
}
