// The inbox with 100 messages (shipped map pack, the frame clock stepped by hand at 30 frames a second): from the
// box's answer to the rows built in both layout variants, laid out, drawn into their scroll windows and every sender
// looked up (the social network answers at once, without photos). Target: under 100 ms of CPU. The screen's own
// opening (its layout and the 0.2 s the screen framework waits) is left out.
//
// Run from anywhere; the build folder is found from the program's own path.
#include "OfflineGame.h"

#include "logic/ScriptedBackend.h"
#include "logic/FriendVO.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "platform/backend/GameMessage.h"
#include "platform/display/DisplayEngine.h"
#include "ui/Map/MessagesGetter.h"
#include "ui/MessagesScreen.h"

#include <benchmark/benchmark.h>

using namespace zarrow;

namespace {

class OnlineMonitor : public URLMonitor {
public:
    bool isConnected() const override { return true; }
    void testConnection(std::function<void()> onOk, std::function<void()>, double) override { onOk(); }
};

// A logged-in player whose friends are all found, at once.
class FriendsFacade : public PlatformFacade {
public:
    bool ConnectedToSocialPlatform() const override { return true; }
    const std::optional<std::string>& fbID() const override { return m_id; }
    void getFriend(const std::string& id, FriendsCallback callback) override {
        callback({FriendVO(id, "Friend " + id, id.back() % 2 ? "male" : "female", "")});
    }
    void deleteAllFacebookRequest() override {}

private:
    std::optional<std::string> m_id = std::string("1");
};

// The offline facade online, its message box on a room the benchmark answers.
class InboxLogic : public OfflineLogicFacade {
public:
    std::shared_ptr<ScriptedRoom> room = std::make_shared<ScriptedRoom>();
    std::shared_ptr<PIOMessagesHandler> box = std::make_shared<PIOMessagesHandler>(room);
    std::shared_ptr<FriendsFacade> social = std::make_shared<FriendsFacade>();
    bool connected() const override { return true; }
    std::shared_ptr<PIOMessagesHandler> persistentMessagesHandler() const override { return box; }
    std::shared_ptr<PlatformFacade> getPlatformFacade() const override { return social; }
};

// 100 messages, every kind in turn.
platform::GameMessage hundredMessages() {
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {MessagesGetter::LIVES_REQUEST, "r;7"},          {MessagesGetter::POWERUPS_REQUEST, "r;hammer;v"},
        {MessagesGetter::LIVES_RESPONSE, "x"},           {MessagesGetter::POWERUPS_RESPONSE, "g;timePowerup"},
        {MessagesGetter::UNLOCK_GATE_REQUEST, "r;k9"}, {MessagesGetter::UNLOCK_GATE_RESPONSE, "k;1"}};
    platform::GameMessage ack("getMessagesAck");
    ack.add(int32_t{100});
    for (int32_t id = 1; id <= 100; ++id) {
        const auto& [kind, data] = kinds[static_cast<size_t>(id) % kinds.size()];
        ack.add(id).add("fb" + std::to_string(100 + id)).add(data).add(false).add(kind);
    }
    return ack;
}

bool runUntil(bench::OfflineGame& game, const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) game.frame();
    return done();
}

void BM_InboxOfHundred(benchmark::State& state) {
    bench::OfflineGame game;
    auto logic = std::make_shared<InboxLogic>();
    auto* engine = platform::DisplayEngine::current();
    Zarrow::i().init(std::static_pointer_cast<platform::Container>(engine->root()), logic, nullptr);
    URLMonitor::install(std::make_unique<OnlineMonitor>());
    auto pack = platform::LoaderQueue::make("mapPack");
    MapAtlasPack::i().queueAssets(*pack);
    bool loaded = false;
    Loader loader(false);
    loader.load(pack, [&] { loaded = true; }, false);
    bool registered = false;
    if (runUntil(game, [&] { return loaded; }, 120)) MapAtlasPack::i().registerAtlas([&] { registered = true; });
    if (!runUntil(game, [&] { return registered; }, 120)) {
        state.SkipWithError("the map pack did not load");
        return;
    }
    const platform::GameMessage answer = hundredMessages();
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MessagesScreen::display();
        if (!runUntil(game, [] { return MessagesScreen::current() && MessagesScreen::current()->layout(); }, 120)) {
            state.SkipWithError("the inbox did not open");
            break;
        }
        logic->room->sent.clear();
        state.ResumeTiming();
        logic->room->deliver(answer);
        MessagesScreen* inbox = MessagesScreen::current();
        runUntil(game, [&] { return inbox->friendLoading() >= inbox->slots().size(); }, 300);
        rows = inbox->slots().size();
        state.PauseTiming();
        if (rows != 100 || inbox->friendLoading() != rows) {
            state.SkipWithError("the rows were not all built and looked up");
            break;
        }
        inbox->requestClose();
        runUntil(game, [] { return !MessagesScreen::isDisplaying(); }, 60);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    MapAtlasPack::i().dispose();
}
BENCHMARK(BM_InboxOfHundred)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(10);

} // namespace
