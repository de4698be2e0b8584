// The zarrow executable: reads the command line and runs the game.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void usage() {
    std::puts(
        "usage: zarrow [--content DIR] [--cache DIR] [--data DIR] [--screenshot FILE] [--help]\n"
        "  --content DIR      the shipped content folder (default: next to the executable)\n"
        "  --cache DIR        the downloaded-content cache (default: $XDG_CACHE_HOME/zarrow)\n"
        "  --data DIR         the player's local stores (default: $XDG_DATA_HOME/zarrow)\n"
        "  --screenshot FILE  draw the first frame offscreen into a PNG file and exit");
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            usage();
            return 0;
        }
        bool takesValue = std::strcmp(a, "--content") == 0 || std::strcmp(a, "--cache") == 0 ||
                          std::strcmp(a, "--data") == 0 || std::strcmp(a, "--screenshot") == 0;
        if (!takesValue) {
            std::fprintf(stderr, "zarrow: unknown option '%s'\n", a);
            usage();
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "zarrow: option '%s' needs a value\n", a);
            return 2;
        }
        ++i;
    }
    std::puts("zarrow 1.65: the game's window is not built yet; this build holds its libraries and tests only.");
    return 0;
}
