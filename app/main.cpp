// The zarrow executable: reads the command line, installs the desktop's directories and stores, and runs the game
// in a window (or, with --screenshot, offscreen for one picture).
#include "Constants.h"
#include "Main.h"
#include "OffscreenRun.h"
#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LocalDatabase.h"
#include "platform/display/Image.h"
#include "platform/display/PngCodec.h"
#include "platform/display/SdlWindow.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"
#include "ui/UILogo.h"

#include "EmbeddedServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;
namespace {

// Turns the command line into one of two runs: an offscreen one that writes a single picture, or
// the windowed game with its optional server and test hooks. main parses the options and sets the
// app and cache directories in the FileSystem singleton, then calls screenshot or windowed. Both
// resolve the data folder through dataDirectory and open the stores before anything else uses
// them. The windowed run also hands that folder to the server, and its per-frame callback acts on
// a pending book or level once the map is up. Exit codes are 0 for a normal end, 1 for a failed
// start and 2 for a bad command line.
void usage() {
    std::puts(
        "usage: zarrow [--content DIR] [--cache DIR] [--data DIR] [--screenshot FILE] [--book NAME] [--level N] [--offline] [--help]\n"
        "  --content DIR      the application folder holding the shipped content (default: the build folder)\n"
        "  --cache DIR        the downloaded-content cache (default: $XDG_CACHE_HOME/zarrow)\n"
        "  --data DIR         the player's local stores (default: $XDG_DATA_HOME/zarrow)\n"
        "  --screenshot FILE  draw the publisher's logo offscreen into a PNG file and exit\n"
        "  --book NAME        test hook: open that book's map (Vellumar or Pavina) once the map mode is up\n"
        "  --level N          test hook: play level N of the current book once the map mode is up (no life taken)\n"
        "  --offline          play with no game server (without BACKEND_URL the game starts its own one)");
}

// The build folder the executable belongs to (build/app/zarrow gives build/), when it holds the content.
fs::path defaultAppDirectory() {
    std::error_code ec;
    // The link names the running binary itself, so the search does not depend on the directory the
    // game is started from. Only when it cannot be read does the working directory stand in.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path();
    // Climbs one folder at a time: for build/app/zarrow it tries build/app, then build, and the
    // nearest folder holding the content wins. An error from exists counts as not found and the
    // climb goes on.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / zarrow::Constants::CONTENT, ec)) return dir;
        // The parent of the root is the root itself, so without this stop the loop would never
        // end.
        if (dir == dir.parent_path()) break;
    }
    return exe.parent_path();
}

fs::path dataDirectory(const fs::path& data) {
    // An empty path means that --data was not given. A relative one is resolved against the
    // working directory.
    return data.empty() ? zarrow::platform::LocalDatabase::defaultDataDirectory() : fs::absolute(data);
}

int screenshot(const fs::path& data, const std::string& file) {
    // One picture needs no sound.
    zarrow::platform::AudioDevice::install(std::make_unique<zarrow::platform::SilentAudioDevice>());
    zarrow::Main::openStores(dataDirectory(data));
    zarrow::OffscreenRun run;
    // The first frame in which the logo is fully shown.
    const bool shown = run.runUntil(
        [] {
            zarrow::UILogo* logo = zarrow::Zarrow::i().logo();
            // Checked from left to right, as the predicate is also asked on frames where the logo
            // or its picture does not exist yet.
            return logo && logo->picture() && logo->picture()->alpha() >= 1;
        },
        10);
    // A missing logo is only a warning: the picture is still written and the exit code stays 0.
    if (!shown) std::fprintf(stderr, "zarrow: the logo did not come up; writing the frame as it is\n");
    zarrow::platform::PngCodec::writeFile(run.render(), file);
    return 0;
}

// The map mode is shown and ready for the player (its loading screen gone).
bool mapModeUp() {
    zarrow::Zarrow& z = zarrow::Zarrow::i();
    // The loading screen can still cover the map when the state already says map, so all three
    // conditions are needed before a hook may act.
    return z.displayState() == zarrow::Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
}

// The game server of the run: the remote one the settings name, none with --offline, else the game's own.
std::unique_ptr<zarrow::server::EmbeddedServer> startServer(const fs::path& data, bool offline) {
    using zarrow::server::EmbeddedServer;
    // Tested first, so --offline wins even when the settings name a remote server.
    if (offline) {
        EmbeddedServer::switchOff();
        return nullptr;
    }
    // A null result here does not mean offline: nothing is switched off, and the game goes on to
    // the remote server.
    if (EmbeddedServer::remoteConfigured()) return nullptr;
    try {
        // Reads the app directory that main has set, so it must run after that.
        const auto& files = zarrow::platform::FileSystem::i();
        return std::make_unique<EmbeddedServer>(dataDirectory(data), files.appDirectory() / zarrow::Constants::CONTENT);
    } catch (const std::exception& e) {
        // A server that fails to start does not end the run; the game goes on as with --offline.
        std::fprintf(stderr, "zarrow: the game's own server did not start (%s); playing offline\n", e.what());
        EmbeddedServer::switchOff();
        return nullptr;
    }
}

int windowed(const fs::path& data, int level, std::string book, bool offline) {
    using zarrow::platform::SdlWindow;
    // Without a display the game would run where nobody sees it.
    if (!SdlWindow::displayAvailable()) {
        std::fprintf(stderr,
                     "zarrow: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it "
                     "in a desktop session, or use --screenshot FILE to draw its first picture offscreen\n");
        return 1;
    }
    // Declared outside the try and the lambda below, so that it outlives the game and is still
    // there when a failure is told.
    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>("Zarrow", 1136, 640);
    } catch (const std::exception& e) {
        // No window exists yet to carry a dialog, so this failure goes to stderr only.
        std::fprintf(stderr, "zarrow: cannot open the game's window: %s\n", e.what());
        return 1;
    }
    // From here on the window exists: whatever stops the game is told in its dialog too.
    return zarrow::Main::runTellingFailures([&] {
        zarrow::Main::openStores(dataDirectory(data));
        // Started before the game and stopped after it, so every request of the run finds it.
        const auto server = startServer(data, offline);
        // Declared before main, whose quit callback holds a reference to it; the loop's last
        // argument reads it to know when to stop.
        bool running = true;
        zarrow::Main main(window->nativeStage(), [&running] { running = false; });
        window->run(
            [&window, &level, &book](double seconds) {
                // The frame comes first, so the hooks below see the state it has just produced.
                zarrow::Main::frame(window->nativeStage(), seconds);
                if (!book.empty() && mapModeUp()) {
                    zarrow::Zarrow& z = zarrow::Zarrow::i();
                    // The book's level offset as the server's list of books gives it (0 before any list came).
                    int32_t offset = 0;
                    if (zarrow::LogicFacade* facade = z.playerIO()) {
                        facade->getUnlockedBooks([&offset, &book](const zarrow::platform::ObjectValue& books) {
                            for (const auto& entry : books)
                                if (entry.is_object() && entry.value("name", std::string()) == book)
                                    offset = entry.value("level", 0);
                        });
                    }
                    // Taking the name out and clearing it makes the hook fire once; an empty book
                    // means nothing is pending.
                    const std::string chosen = std::move(book);
                    book.clear();
                    if (z.book() != chosen) {
                        z.displayMap(false, chosen, offset);
                        // Leaves a pending level for a later frame, when mapModeUp holds again
                        // with the chosen book. If that book was already open, the level is
                        // handled in this same frame.
                        return;
                    }
                }
                if (level > 0 && mapModeUp()) {
                    // The book's level definitions first, when the map has not read them.
                    zarrow::Zarrow& z = zarrow::Zarrow::i();
                    // The callback copies level, since the variable it comes from is set to 0 just
                    // below and the callback may run later.
                    if (z.playerProgress())
                        z.playLevel(level);
                    else
                        z.resetProgressFile([level] { zarrow::Zarrow::i().playLevel(level); });
                    // 0 means no level is pending, so the hook fires once; the parser accepts no
                    // number below 1.
                    level = 0;
                }
            },
            [&running] { return running; });
        return 0;
    });
}

} // namespace

int main(int argc, char** argv) {
    fs::path content, cache, data;
    std::string shot;
    int level = 0;
    std::string book;
    bool offline = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            usage();
            return 0;
        }
        if (std::strcmp(a, "--offline") == 0) {
            offline = true;
            continue;
        }
        // A new option with a value must be named here as well as in the assignments below, or it
        // is rejected as unknown.
        bool takesValue = std::strcmp(a, "--content") == 0 || std::strcmp(a, "--cache") == 0 ||
                          std::strcmp(a, "--data") == 0 || std::strcmp(a, "--screenshot") == 0 ||
                          std::strcmp(a, "--level") == 0 || std::strcmp(a, "--book") == 0;
        if (!takesValue) {
            std::fprintf(stderr, "zarrow: unknown option '%s'\n", a);
            usage();
            return 2;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "zarrow: option '%s' needs a value\n", a);
            return 2;
        }
        // The next argument is taken whatever it looks like: in "--data --offline" the folder is
        // named "--offline". When an option is repeated, the last value wins.
        const std::string value = argv[++i];
        if (std::strcmp(a, "--content") == 0) content = value;
        if (std::strcmp(a, "--cache") == 0) cache = value;
        if (std::strcmp(a, "--data") == 0) data = value;
        if (std::strcmp(a, "--screenshot") == 0) shot = value;
        if (std::strcmp(a, "--book") == 0) {
            const auto& books = zarrow::Zarrow::BOOKS_AVAILABLE();
            if (std::find(books.begin(), books.end(), value) == books.end()) {
                std::fprintf(stderr, "zarrow: --book needs the name of a book in play (Vellumar or Pavina), not '%s'\n",
                             value.c_str());
                return 2;
            }
            book = value;
        }
        if (std::strcmp(a, "--level") == 0) {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            // The end pointer catches trailing characters: "12x" stops at the x and is refused. A
            // number too large for long comes back as the largest long, which the upper bound
            // refuses, and that bound also keeps the cast to int exact.
            if (value.empty() || *end != '\0' || n < 1 || n > 100000) {
                std::fprintf(stderr, "zarrow: --level needs a level number from 1, not '%s'\n", value.c_str());
                return 2;
            }
            level = static_cast<int>(n);
        }
    }
    try {
        auto& files = zarrow::platform::FileSystem::i();
        files.setAppDirectory(content.empty() ? defaultAppDirectory() : fs::absolute(content));
        files.setCacheDirectory(cache.empty() ? zarrow::platform::FileSystem::defaultCacheDirectory()
                                              : fs::absolute(cache));
        // Only the screenshot is wrapped here, as windowed wraps itself once its window exists.
        // The book, level and offline options have no effect on a screenshot.
        return shot.empty() ? windowed(data, level, book, offline)
                            : zarrow::Main::runTellingFailures([&] { return screenshot(data, shot); });
    } catch (const std::exception& e) {
        // Catches what is thrown outside those wrappers, such as a filesystem error while the
        // directories are resolved.
        std::fprintf(stderr, "zarrow: %s\n", e.what());
        return 1;
    }
}
