#pragma once

// The world map over the shipped map content of the first book: the map pack registered, the map screen's files
// loaded under their loader names, a small progress file, and a logic facade that answers the map's reads from
// fields the test sets. A test may swap any loaded file for bytes of its own before building the map.

#include "UiFixture.h"

#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "logic/LevelSummaryVO.h"
#include "logic/StatsVO.h"
#include "platform/display/NativeStage.h"
#include "platform/object/ObjectValue.h"
#include "progress/Progress.h"
#include "ui/Map/BaseLayer.h"
#include "ui/Map/HighlightLayer.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/Map.h"
#include "uiparser/LayoutDescriptor.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::test {

// The map's reads answered at once from what the test sets.
class MapLogic : public ScriptedLogic {
public:
    std::vector<LevelSummaryVO> levels;
    std::optional<StatsVO> stats;
    std::vector<std::string> completedBooks;
    FriendsCallback onPlatformFriends;
    FriendSummariesCallback onFriendsProgress;
    int statsAsks = 0;

    void getLevelsData(const std::string&, LevelsCallback callback) override { callback(levels); }
    void getStats(const std::string&, StatsCallback callback, LogicOptions) override {
        ++statsAsks;
        if (stats) callback(*stats);
    }
    void setBookCompleted(const std::string& book, Callback) override { completedBooks.push_back(book); }
    void getFriendsProgress(const std::string&, FriendsCallback platformFriends, FriendSummariesCallback progress) override {
        onPlatformFriends = std::move(platformFriends);
        onFriendsProgress = std::move(progress);
    }
};

// Stats of the first book with a gate list.
inline StatsVO statsWithGates(int32_t currentLevel, std::vector<GateSummaryValueObject> gates) {
    return StatsVO(currentLevel, "pellanland", 0, 30, 5, 0, 1200, 0, 0, 0, false, 0, 88, "", 0, std::move(gates));
}

inline GateSummaryValueObject gateRecord(int32_t id, int32_t firstLevelAfterGate, bool touchable = false, bool open = false) {
    using K = GateSummaryValueObject::Keyhole;
    return GateSummaryValueObject(id, GateSummaryValueObject::GATE_BIG, open, touchable, firstLevelAfterGate,
                                  {K{true, false}, K{true, false}, K{true, false}});
}

inline LevelSummaryVO levelRecord(int32_t index, int32_t stars) {
    return LevelSummaryVO(index, stars, 1000, {});
}

// A Worldmap.sym holding exactly the given entries (name, x, y).
inline std::vector<uint8_t> worldmapBytes(const std::vector<std::tuple<std::string, int32_t, int32_t>>& entries) {
    platform::ObjectValue clips = platform::ObjectValue::array();
    for (const auto& [name, x, y] : entries) {
        clips.push_back(platform::ObjectValue{{"name", name}, {"x", x}, {"y", y}, {"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}});
    }
    platform::ObjectValue pos{{"name", "Worldmap"}, {"x", 0}, {"y", 0}, {"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}};
    pos["clips"] = clips;
    platform::ObjectValue layout = platform::ObjectValue::object();
    layout["pos"] = pos;
    layout["atlases"] = platform::ObjectValue::array();
    return LayoutDescriptor::write(layout, "Worldmap.sym");
}

class MapFixture : public UiFixture {
protected:
    // Level modes of the progress file's first levels; the rest are magic. 88 level entries with the one at 0.
    static inline const std::map<int32_t, std::string> MODES = {{2, "pets"}, {3, "score"}, {4, "potions"}, {5, "elixir"}};

    void SetUp() override {
        UiFixture::SetUp();
        m_mapLogic = std::make_shared<MapLogic>();
        Zarrow::i().init(m_root, m_mapLogic, nullptr);
        Zarrow::i().setLevelsAvailable(88);
        std::string progress = "<progress><levels>";
        for (int32_t i = 0; i <= 87; ++i) {
            const int32_t n = i == 0 ? 1 : i;
            auto mode = MODES.find(n);
            progress += "<level index=\"" + std::to_string(i) + "\" mode=\"" +
                        (mode == MODES.end() ? std::string("magic") : mode->second) + "\" file=\"l.bel\" countryID=\"1\"/>";
        }
        progress += "</levels></progress>";
        auto book = std::make_shared<Progress>();
        book->read(progress, "progress.xml");
        Zarrow::i().setPlayerProgressForTests(book);

        auto pack = platform::LoaderQueue::make("mapPack");
        MapAtlasPack::i().queueAssets(*pack);
        bool loaded = false;
        m_loader = std::make_unique<Loader>(false);
        m_loader->load(pack, [&] { loaded = true; }, false);
        for (int i = 0; i < 20 && !loaded; ++i) frame();
        ASSERT_TRUE(loaded);
        bool registered = false;
        MapAtlasPack::i().registerAtlas([&] { registered = true; });
        runFor(1);
        ASSERT_TRUE(registered);
        m_queues.push_back(pack);
        for (const auto& [item, file] : Map::getAssets()) m_files[item] = MAP_FOLDER + file;
        m_files["MapHighlightSYM"] = MAP_FOLDER + "mapStates.sym";
        m_files["MapHighlightAtlas"] = MAP_FOLDER + "mapStates.etc";
        m_files["WorldmapSYM"] = MAP_FOLDER + "Worldmap.sym";
    }
    void TearDown() override {
        if (m_map) m_map->dispose();
        m_map.reset();
        MapAtlasPack::i().dispose();
        UiFixture::TearDown();
    }

    // Replaces a map file by these bytes.
    void replaceFile(const std::string& item, const std::vector<uint8_t>& bytes) {
        const auto path = std::filesystem::path(m_cache.path()) / ("replaced_" + item);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
        m_files[item] = path.string();
    }
    // Loads the map files (as the map screen's queue does) and builds the map on the root.
    void loadFiles() {
        auto queue = platform::LoaderQueue::make("mapFiles" + std::to_string(m_queues.size()));
        for (const auto& [item, path] : m_files) {
            const bool shipped = path.rfind("content/", 0) == 0;
            queue->append(platform::LoaderKind::Bytes, shipped ? PathResolver::i().getPath(path) : path, item);
        }
        bool done = false;
        queue->addEventListener(platform::LoaderQueue::COMPLETE, [&](platform::Event&) { done = true; });
        queue->start();
        for (int i = 0; i < 20 && !done; ++i) frame();
        ASSERT_TRUE(done) << "the map files did not load";
        m_queues.push_back(queue);
    }
    Map& buildMap() {
        loadFiles();
        m_map = std::make_shared<Map>();
        m_root->addChild(m_map);
        return *m_map;
    }
    LevelsLayer& levels() { return *m_map->levelsLayer(); }
    platform::Container& base() { return *m_map->baseLayer()->container(); }
    // Presses at a stage point, moves by (dx, dy) in steps and releases.
    void dragBy(double x, double y, double dx, double dy) {
        m_native->touch(0, platform::TouchPhase::Began, x, y);
        for (int i = 1; i <= 4; ++i) m_native->touch(0, platform::TouchPhase::Moved, x + dx * i / 4, y + dy * i / 4);
        m_native->touch(0, platform::TouchPhase::Ended, x + dx, y + dy);
    }
    void hover(double x, double y) { m_native->touch(0, platform::TouchPhase::Hover, x, y); }

    static inline const std::string MAP_FOLDER = "content/v1.65/atlas/android_16_9/maps/Vellumar/";
    std::shared_ptr<MapLogic> m_mapLogic;
    std::unique_ptr<Loader> m_loader;
    std::map<std::string, std::string> m_files;
    std::shared_ptr<Map> m_map;
};

} // namespace zarrow::test
