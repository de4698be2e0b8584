// The friend picker over the map on the CPU, offline but for a scripted social network of 5,000 friends (2,500 rows,
// so the list builds only the rows in view), the frame clock stepped by hand at 30 frames a second:
// - the picker built: the frame that takes the friend list and builds the layout plus the frame that builds the list
//   (the row records, the rows in view, the list image); target: under 50 ms together;
// - a drag's refresh: the scroll moved to a new place and "scroll.stopped", which takes the old rows down, builds
//   the rows now in view and draws the list image again; target: under 4 ms;
// - resident memory with the picker open; target: under 150 MB. Run it alone for the figure:
//   --benchmark_filter=Resident.
//
// Run from anywhere; the build folder is found from the program's own path.
#include "OfflineGame.h"
#include "ResidentMemory.h"

#include "BasicController.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/display/Texture.h"
#include "ui/FriendsSelectorScreen.h"
#include "ui/FriendsSlot.h"
#include "ui/ScrollEvent.h"
#include "ui/Scrollbar.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace zarrow;

namespace {

constexpr size_t FRIENDS = 5000;

// A logged-in network that lists its friends at once.
class CrowdNetwork : public PlatformFacade {
public:
    CrowdNetwork() {
        for (size_t i = 0; i < FRIENDS; ++i)
            m_friends.emplace_back(std::to_string(100000 + i), "Friend Number " + std::to_string(i), "", "");
    }
    bool ConnectedToSocialPlatform() const override { return true; }
    void getFriends(FriendsCallback callback) override { callback(m_friends); }
    const std::optional<std::string>& fbID() const override { return m_id; }

private:
    std::vector<FriendVO> m_friends;
    std::optional<std::string> m_id = std::string("1");
};

// The offline account with the game server reported up once the map stands.
class ConnectedLogic : public OfflineLogicFacade {
public:
    bool online = false;
    std::shared_ptr<CrowdNetwork> network = std::make_shared<CrowdNetwork>();
    bool connected() const override { return online; }
    std::shared_ptr<PlatformFacade> getPlatformFacade() const override {
        return online ? network : OfflineLogicFacade::getPlatformFacade();
    }
};

struct PickerGame {
    std::shared_ptr<ConnectedLogic> logic;
    bench::OfflineGame game{[this] {
        logic = std::make_shared<ConnectedLogic>();
        return logic;
    }};

    bool runUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) game.frame();
        return done();
    }
    bool openMap() {
        Zarrow::i().displayMap();
        if (!runUntil([this] { return game.mapShown(); }, 900)) return false;
        logic->online = true;
        return true;
    }
    // Opens the picker; the frames that build it are timed and their time returned, or a negative figure.
    double openPicker() {
        FriendsSelectorScreen::display(false, [](const FriendsSelectorScreen::Ids&) {},
                                       FriendsSelectorScreen::MODE_INVITE_FRIENDS);
        double seconds = 0;
        for (int i = 0; i < 120; ++i) {
            auto* picker = FriendsSelectorScreen::current();
            if (!picker) return -1;
            const bool hadLayout = picker->layout() != nullptr;
            const bool hadRows = !picker->rows().empty();
            const auto start = std::chrono::steady_clock::now();
            game.frame();
            const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if ((!hadLayout && picker->layout()) || (!hadRows && !picker->rows().empty())) seconds += spent;
            if (!picker->rows().empty()) return picker->rows().size() == FRIENDS / 2 ? seconds : -1;
        }
        return -1;
    }
    void closePicker() {
        if (auto* picker = FriendsSelectorScreen::current()) picker->onCloseBtn();
        runUntil([] { return !FriendsSelectorScreen::isDisplaying(); }, 60);
    }
};

void BM_PickerOf5000FriendsBuilt(benchmark::State& state) {
    PickerGame g;
    if (!g.openMap()) {
        state.SkipWithError("the map did not come up");
        return;
    }
    for (auto _ : state) {
        const double seconds = g.openPicker();
        if (seconds < 0) {
            state.SkipWithError("the picker did not build its 2,500 rows");
            return;
        }
        state.SetIterationTime(seconds);
        g.closePicker();
    }
}
BENCHMARK(BM_PickerOf5000FriendsBuilt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_PickerDragRefresh(benchmark::State& state) {
    PickerGame g;
    if (!g.openMap() || g.openPicker() < 0) {
        state.SkipWithError("the picker did not open");
        return;
    }
    auto* picker = FriendsSelectorScreen::current();
    double position = 0;
    size_t built = 0;
    for (auto _ : state) {
        position = position > 0.9 ? 0.013 : position + 0.037;
        picker->scrollbar()->setScroll(position);
        ScrollEvent stopped(ScrollEvent::SCROLL_STOPPED);
        BasicController::getInstance().dispatchEvent(stopped);
        built = 0;
        for (const auto& row : picker->rows()) built += row->built() ? 1 : 0;
    }
    state.counters["rows_built"] = static_cast<double>(built);
}
BENCHMARK(BM_PickerDragRefresh)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_ResidentMemoryWithThePickerOpen(benchmark::State& state) {
    PickerGame g;
    if (!g.openMap() || g.openPicker() < 0) {
        state.SkipWithError("the picker did not open");
        return;
    }
    for (auto _ : state) g.game.frame();
    state.counters["resident_MiB"] = static_cast<double>(bench::residentKiB()) / 1024;
    state.counters["textures_MiB"] = static_cast<double>(platform::Texture::liveBytes()) / (1024 * 1024);
}
BENCHMARK(BM_ResidentMemoryWithThePickerOpen)->Unit(benchmark::kMillisecond);

} // namespace
