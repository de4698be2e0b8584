// The music catalogue: which musics a mode loads and the ids its effects are registered under.
#include "support/AppFixture.h"

#include "Constants.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "platform/device/LoaderQueue.h"
#include "ui/Jukebox.h"
#include "ui/MapMusicHelper.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class JukeboxTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        PathResolver::install(std::make_unique<ShippedContentResolver>());
        SfxMgr::init();
    }
    static std::vector<std::pair<std::string, std::string>> items(const platform::LoaderQueue& queue) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& item : queue.items()) out.emplace_back(item->name(), item->url());
        return out;
    }
    Jukebox jukebox;
};

TEST_F(JukeboxTest, ALevelWithoutMusicNamesPlaysTheDefaultMusicForBoth) {
    auto queue = platform::LoaderQueue::make("q");
    BinaryLevelData level;
    jukebox.queueLevelSounds(*queue, level);
    const std::string V = "content/v" + Constants::VERSION;
    EXPECT_EQ(items(*queue), (std::vector<std::pair<std::string, std::string>>{
                                 {"NormalMusic", V + "/audio/music_ingame01.mp3"},
                                 {"TenseMusic", V + "/audio/music_ingame01.mp3"}}));
    level.setTenseMusic("tense01");
    auto second = platform::LoaderQueue::make("q2");
    jukebox.queueLevelSounds(*second, level);
    EXPECT_EQ(items(*second)[1].second, V + "/audio/music_tense01.mp3");
}

TEST_F(JukeboxTest, EffectsAreTheBuiltInSoundsUnderTheirIdsAndUnloadingForgetsThemAll) {
    jukebox.registerLevelSounds();
    SfxMgr& sfx = *SfxMgr::i();
    EXPECT_TRUE(sfx.isResource("GemSwap"));
    EXPECT_TRUE(sfx.isResource("Match10"));
    EXPECT_TRUE(sfx.isResource("btn_click")) << "UiMenuClick is registered under btn_click";
    EXPECT_FALSE(sfx.isResource("UiMenuClick"));
    // Musics that were never loaded are not registered.
    EXPECT_FALSE(sfx.isResource("NormalMusic"));
    jukebox.unloadLevelSounds();
    EXPECT_FALSE(sfx.isResource("GemSwap"));
    jukebox.registerMapSounds();
    EXPECT_TRUE(sfx.isResource("btn_click"));
    EXPECT_TRUE(sfx.isResource("LevelClick"));
    EXPECT_EQ(Jukebox::levelEffects().size(), 46u);
}

TEST_F(JukeboxTest, ABooksOwnMapMusicIsPlayedOnlyOnceTheCacheHoldsIt) {
    struct Cache : CacheWriter {
        bool present = false;
        bool isFilePresent(const std::string&) const override { return present; }
    };
    auto cache = std::make_unique<Cache>();
    Cache* c = cache.get();
    CacheWriter::install(std::move(cache));
    const std::string V = "content/v" + Constants::VERSION;
    for (bool present : {false, true}) {
        c->present = present;
        auto queue = platform::LoaderQueue::make("q" + std::to_string(present));
        MapMusicHelper::i().queueMapMusic(V + "/audio/music_map_pavina.mp3", *queue);
        ASSERT_EQ(queue->items().size(), 1u);
        EXPECT_EQ(queue->items()[0]->name(), "MapMusic");
        EXPECT_EQ(queue->items()[0]->url(), present ? V + "/audio/music_map_pavina.mp3" : V + "/audio/music_map.mp3");
    }
    CacheWriter::install(nullptr);
}

} // namespace
} // namespace zarrow::test
