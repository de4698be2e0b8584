// Books mode on the CPU, over the built content folder, offline, the frame clock stepped by hand at 30 frames a
// second:
// - a frame of the book selection while its carrousel turns, drawn by the software renderer at 1136 x 640; target:
//   under 4 ms of CPU (the story screen's frame is measured after a won level, in level_end_frames);
// - a puzzle screen of Pavina's level 12 opened as its index opens it, from its pictures' load to its built board:
//   the frame in which its queue completes (the picture's decoding, the layout, the record's board and the twelve
//   pieces cut), over the book's map; target: within 30 ms;
// - books mode's resident memory (the selection shown, entered straight from the start); target: under 150 MB.
//   Run it alone for the figure: --benchmark_filter=Resident.
//
// Run from anywhere; the build folder is found from the program's own path.
#include "OfflineGame.h"
#include "ResidentMemory.h"

#include "logic/concrete/offline/entities/Account.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Texture.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "ui/NewBooks/NewBooksScreen.h"
#include "ui/Puzzle/PuzzleImage.h"
#include "ui/Puzzle/PuzzleScreen.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace zarrow;

namespace {

using Game = bench::OfflineGame;

// The books as the game server lists them once Vellumar is completed.
const char* BOOKS = R"([
    {"name":"Vellumar","unlocked":true,"enabled":true,"level":0},
    {"name":"Pavina","unlocked":true,"enabled":true,"level":87},
    {"name":"Tobrel","unlocked":false,"enabled":false,"level":0},
    {"name":"Corvessa","unlocked":false,"enabled":false,"level":0},
    {"name":"Ombrast","unlocked":false,"enabled":false,"level":0}])";

bool runUntil(Game& game, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) game.frame();
    return done();
}

// Books mode as the logo opens it for a player who has completed the first book, the catalogue read as start-up
// reads it.
bool openBooksMode(Game& game) {
    auto* facade = dynamic_cast<OfflineLogicFacade*>(Zarrow::i().playerIO());
    if (!facade) return false;
    auto catalogue = platform::LoaderQueue::make("booksQueue");
    NewBooksDefinition::QueueXML(*catalogue);
    for (const auto& item : catalogue->items()) item->setUrl(PathResolver::i().getPath(item->url()));
    bool read = false;
    catalogue->addEventListener(platform::LoaderQueue::COMPLETE, [&](platform::Event&) { read = true; });
    catalogue->start();
    if (!runUntil(game, [&] { return read; }, 60)) return false;
    NewBooksDefinition::getNewBooksFromXML();
    if (NewBooksDefinition::getNewBooksSize() != 5) return false;
    facade->account().setUnlockedBooks(platform::ObjectValue::parse(BOOKS));
    // Without the start menu, which waits for Play.
    Zarrow::i().displayNewBooks(true, false);
    return runUntil(game, [] { return NewBooksScreen::current() && NewBooksScreen::current()->layout(); }, 600);
}

// Pavina's map shown, its progress read, the map pack loaded for the book's own layout.
bool openPavina(Game& game) {
    Zarrow::i().displayMap(false, Zarrow::BOOK_PAVINA, 87);
    return runUntil(game, [&] { return game.mapShown() && Zarrow::i().playerProgress(); }, 900);
}

// Books mode entered, the carrousel turned every 0.2 s so that its covers always slide.
void BM_CarrouselFrame(benchmark::State& state) {
    Game game;
    if (!openBooksMode(game)) {
        state.SkipWithError("books mode did not open");
        return;
    }
    platform::SoftwareRenderer renderer;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames % 6 == 0) NewBooksScreen::current()->turn(frames % 60 < 30 ? 1 : -1);
        game.frame(renderer);
        ++frames;
    }
}
BENCHMARK(BM_CarrouselFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// From the opening to the frame that builds the board, only that frame timed; the screen is closed between rounds.
void BM_PuzzleScreenBuiltAfterItsLoad(benchmark::State& state) {
    Game game;
    if (!openPavina(game)) {
        state.SkipWithError("no map of Pavina");
        return;
    }
    for (auto _ : state) {
        auto screen = PuzzleScreen::open(12, nullptr, true, 1);
        if (!screen) {
            state.SkipWithError("a puzzle screen is still open");
            return;
        }
        double seconds = -1;
        for (int i = 0; i < 120 && !screen->board(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.frame();
            if (screen->board())
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (seconds < 0 || screen->board()->slots().size() != 12) {
            state.SkipWithError("the board was not built with its twelve pieces");
            return;
        }
        state.SetIterationTime(seconds);
        screen->destroyScreen(true);
        game.frame();
    }
}
BENCHMARK(BM_PuzzleScreenBuiltAfterItsLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// The selection shown and turning, with the covers, the pack and the process as they stand.
void BM_ResidentMemoryInBooksMode(benchmark::State& state) {
    Game game;
    if (!openBooksMode(game)) {
        state.SkipWithError("books mode did not open");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames++ % 6 == 0) NewBooksScreen::current()->turn(1);
        game.frame();
    }
    state.counters["resident_MiB"] = static_cast<double>(bench::residentKiB()) / 1024;
    state.counters["textures_MiB"] = static_cast<double>(platform::Texture::liveBytes()) / (1024 * 1024);
}
BENCHMARK(BM_ResidentMemoryInBooksMode)->Unit(benchmark::kMillisecond);

} // namespace
