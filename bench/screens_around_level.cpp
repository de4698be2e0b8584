// The screens around a level over the map of the first book (shipped content, the offline facade on in-memory
// stores, the frame clock stepped by hand at 30 frames a second): the pregame and the profile from their opening to
// their built layout, which includes the 0.2 s the screen framework waits before its queue (six idle frames) and,
// for the profile, loading and decoding its pictures. Targets: each build under 100 ms of CPU once its queue is
// complete; a frame with the pregame or the profile shown (update and render list) under 4 ms.
//
// Run from anywhere; the build folder is found from the program's own path.
#include "OfflineGame.h"
#include "ui/PregameScreen.h"
#include "ui/ProfileScreen.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace zarrow;

namespace {

using Game = bench::OfflineGame;

// The map shown, once per benchmark.
void enterMap(Game& game, benchmark::State& state) {
    Zarrow::i().displayMap();
    for (int frames = 0; !game.mapShown() && frames < 900; ++frames) game.frame();
    if (!game.mapShown()) state.SkipWithError("the map screen did not come up");
}

void BM_PregameOpen(benchmark::State& state) {
    Game game;
    enterMap(game, state);
    int frames = 0;
    for (auto _ : state) {
        auto pregame = std::make_shared<PregameScreen>(1, nullptr);
        pregame->loadAndDisplay(false, false);
        for (frames = 0; !pregame->layout() && !pregame->isDisposed() && frames < 60; ++frames) game.frame();
        if (!pregame->layout()) {
            state.SkipWithError("the pregame did not build");
            break;
        }
        state.PauseTiming();
        pregame->close();
        game.frame();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_PregameOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(10);

void BM_ProfileOpen(benchmark::State& state) {
    Game game;
    enterMap(game, state);
    int frames = 0;
    for (auto _ : state) {
        ProfileScreen::display();
        for (frames = 0; (!ProfileScreen::current() || !ProfileScreen::current()->layout()) && frames < 120; ++frames) game.frame();
        if (!ProfileScreen::current() || !ProfileScreen::current()->layout()) {
            state.SkipWithError("the profile did not build");
            break;
        }
        state.PauseTiming();
        ProfileScreen::current()->close();
        for (int i = 0; i < 10 && ProfileScreen::isDisplaying(); ++i) game.frame();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ProfileOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(10);

void BM_FrameWithPregame(benchmark::State& state) {
    Game game;
    enterMap(game, state);
    auto pregame = std::make_shared<PregameScreen>(1, nullptr);
    pregame->loadAndDisplay(false, false);
    for (int frames = 0; frames < 30; ++frames) game.frame();
    if (!pregame->layout()) state.SkipWithError("the pregame did not build");
    for (auto _ : state) game.frame();
    pregame->close();
}
BENCHMARK(BM_FrameWithPregame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_FrameWithProfile(benchmark::State& state) {
    Game game;
    enterMap(game, state);
    ProfileScreen::display();
    for (int frames = 0; frames < 60; ++frames) game.frame();
    if (!ProfileScreen::current() || !ProfileScreen::current()->layout()) state.SkipWithError("the profile did not build");
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_FrameWithProfile)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
