// A frame of the map with one of the screens around a level open over it, drawn by the software renderer the game
// uses where the window has no GPU (the first book's map, offline, the frame clock stepped by hand at 30 frames a
// second): the game's update, the display engine's step, the draw list and the raster of the whole 1136 x 640
// stage. Target: under 4 ms of CPU a frame. The map alone is measured for comparison.
//
// Run from anywhere; the build folder is found from the program's own path.
#include "OfflineGame.h"
#include "platform/display/SoftwareRenderer.h"
#include "ui/GetLivesScreen.h"
#include "ui/PregameScreen.h"
#include "ui/ProfileScreen.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace zarrow;

namespace {

using Game = bench::OfflineGame;

// The software renderer, noting the quads it was given and the pixels they cover (overdraw, in stages).
class MeasuredRenderer : public platform::SoftwareRenderer {
public:
    void render(const platform::RenderList& list) override {
        quads = static_cast<double>(list.quadCount());
        double area = 0;
        for (const auto& batch : list.batches()) {
            for (const auto& q : batch.quads) {
                float x0 = q.v[0].x, x1 = q.v[0].x, y0 = q.v[0].y, y1 = q.v[0].y;
                for (const auto& v : q.v) {
                    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
                    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
                }
                x0 = std::max(x0, 0.f), y0 = std::max(y0, 0.f);
                x1 = std::min(x1, static_cast<float>(list.width())), y1 = std::min(y1, static_cast<float>(list.height()));
                if (x1 > x0 && y1 > y0) area += double(x1 - x0) * (y1 - y0);
            }
        }
        overdraw = area / (double(list.width()) * list.height());
        platform::SoftwareRenderer::render(list);
    }
    double quads = 0, overdraw = 0;
};

enum Screen { NONE, PREGAME, OUT_OF_LIVES, PROFILE };

// Opens the screen over the shown map and runs until it is built and faded in; false when it never built.
bool open(Screen screen, Game& game, std::shared_ptr<JITScreen>& holder) {
    Zarrow::i().displayMap();
    for (int frames = 0; !game.mapShown() && frames < 900; ++frames) game.frame();
    if (!game.mapShown()) return false;
    for (int frames = 0; frames < 60; ++frames) game.frame();
    std::function<bool()> built = [] { return true; };
    switch (screen) {
    case NONE: break;
    case PREGAME: {
        auto pregame = std::make_shared<PregameScreen>(1, nullptr);
        pregame->loadAndDisplay(false, false);
        built = [pregame] { return pregame->layout() != nullptr; };
        holder = pregame;
        break;
    }
    case OUT_OF_LIVES: {
        // The screen as it opens once the store has given its price.
        auto lives = std::make_shared<GetLivesScreen>("0,89 €");
        lives->loadAndDisplay(false, false);
        built = [lives] { return lives->layout() != nullptr; };
        holder = lives;
        break;
    }
    case PROFILE:
        ProfileScreen::display();
        built = [] { return ProfileScreen::current() && ProfileScreen::current()->layout(); };
        break;
    }
    for (int frames = 0; !built() && frames < 120; ++frames) game.frame();
    // Its fade-in played.
    for (int frames = 0; frames < 30; ++frames) game.frame();
    return built();
}

void BM_SoftwareFrame(benchmark::State& state) {
    const auto screen = static_cast<Screen>(state.range(0));
    Game game;
    std::shared_ptr<JITScreen> holder;
    if (!open(screen, game, holder)) {
        state.SkipWithError("the screen did not build");
        return;
    }
    MeasuredRenderer renderer;
    for (auto _ : state) game.frame(renderer);
    state.counters["quads"] = renderer.quads;
    state.counters["overdraw"] = renderer.overdraw;
    state.SetLabel(screen == NONE ? "map alone" : screen == PREGAME ? "pregame" : screen == OUT_OF_LIVES ? "out of lives" : "profile");
}
BENCHMARK(BM_SoftwareFrame)
    ->Arg(NONE)
    ->Arg(PREGAME)
    ->Arg(OUT_OF_LIVES)
    ->Arg(PROFILE)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
