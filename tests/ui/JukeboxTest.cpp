// The music catalogue: which musics a mode loads and the ids its effects are registered under.
#include "support/AppFixture.h"

#include "Constants.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "platform/device/LoaderQueue.h"
#include "platform/sound/SilentAudioDevice.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "ui/Jukebox.h"
#include "ui/MapMusicHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zarrow::test {
namespace {

// Runs the catalogue against the shipped content: the resolver turns content URLs into paths of
// real files, and SfxMgr::init() sets up the manager that the tests reach through SfxMgr::i(), so
// both come before the test body.
class JukeboxTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        PathResolver::install(std::make_unique<ShippedContentResolver>());
        SfxMgr::init();
    }
    // Name and URL of the items in queue order. Comparing the whole list also catches an item too
    // many, such as the default music queued a second time for the tense id.
    static std::vector<std::pair<std::string, std::string>> items(const platform::LoaderQueue& queue) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& item : queue.items()) out.emplace_back(item->name(), item->url());
        return out;
    }
    Jukebox jukebox;
};

// One music for both (the default's case) is loaded once and plays under both ids, each on a channel of its own.
TEST_F(JukeboxTest, ALevelWithoutMusicNamesPlaysTheDefaultMusicForBothFromOneLoad) {
    auto queue = platform::LoaderQueue::make("q");
    BinaryLevelData level;
    jukebox.queueLevelSounds(*queue, level);
    const std::string V = "content/v" + Constants::VERSION;
    EXPECT_EQ(items(*queue), (std::vector<std::pair<std::string, std::string>>{
                                 {"NormalMusic", V + "/audio/music_ingame01.mp3"}}));
    // The queued URLs are content paths and have to be resolved to files before start().
    for (const auto& item : queue->items()) item->setUrl(PathResolver::i().getPath(item->url()));
    queue->start();
    // Loading advances through pollAll(). Ten polls at most, so a load that does not finish fails
    // the checks below instead of hanging the test.
    for (int i = 0; i < 10 && queue->progress() < 1; ++i) platform::LoaderQueue::pollAll();
    jukebox.registerLevelSounds();
    SfxMgr& sfx = *SfxMgr::i();
    ASSERT_TRUE(sfx.isResource(Jukebox::TENSE_MUSIC));
    auto normal = sfx.playMusic(Jukebox::NORMAL_MUSIC);
    ASSERT_NE(normal, nullptr);
    auto& device = static_cast<platform::SilentAudioDevice&>(platform::AudioDevice::i());
    // The test moves the device's clock by hand, in milliseconds. The normal music stands at 700
    // when the crossfade starts; 300 more end it and bring the tense one to 300. A shared position
    // would read near 1000.
    device.advance(700);
    auto tense = sfx.crossfadeMusic(Jukebox::TENSE_MUSIC);
    ASSERT_NE(tense, nullptr);
    device.advance(300);
    EXPECT_FALSE(normal->isPlaying());
    EXPECT_TRUE(tense->isPlaying());
    EXPECT_NEAR(tense->position(), 300, 1) << "from its start, not where the normal music was";
    jukebox.unloadLevelSounds();
    EXPECT_EQ(platform::AudioDevice::i().playingCount(), 0);

    // With a tense name of its own the level needs two files; the normal id still falls back to
    // the default.
    level.setTenseMusic("tense01");
    auto second = platform::LoaderQueue::make("q2");
    jukebox.queueLevelSounds(*second, level);
    EXPECT_EQ(items(*second), (std::vector<std::pair<std::string, std::string>>{
                                  {"NormalMusic", V + "/audio/music_ingame01.mp3"},
                                  {"TenseMusic", V + "/audio/music_tense01.mp3"}}));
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
    ASSERT_NE(sfx.playSound("GemSwap"), nullptr);
    ASSERT_NE(sfx.playSound("btn_click"), nullptr);
    // The first pointer is weak so that the test does not keep the swap sound alive and expired()
    // can tell that it was dropped. The second is strong: while it is held no new sound can get
    // the same address, so equality below means the same object.
    const std::weak_ptr<platform::Sound> gemSwap = sfx.getSfxSound("GemSwap")->sound();
    const std::shared_ptr<platform::Sound> click = sfx.getSfxSound("btn_click")->sound();
    jukebox.unloadLevelSounds();
    EXPECT_FALSE(sfx.isResource("GemSwap"));
    jukebox.registerMapSounds();
    EXPECT_TRUE(sfx.isResource("btn_click"));
    EXPECT_TRUE(sfx.isResource("LevelClick"));
    EXPECT_EQ(Jukebox::levelEffects().size(), 46u);
    // The map keeps its own effects alone, and the ones both modes play are not decoded again.
    EXPECT_TRUE(gemSwap.expired());
    ASSERT_NE(sfx.playSound("btn_click"), nullptr);
    EXPECT_EQ(sfx.getSfxSound("btn_click")->sound(), click);
}

// The shipped map musics, loaded as the map mode loads them, play through the manager decoded as they go: the map
// music loops past its end, a switch of track stops the one before, and the music switch mutes and restores it.
TEST_F(JukeboxTest, TheMapMusicsPlayLoopingSwitchingAndMutedFromTheirFiles) {
    auto queue = platform::LoaderQueue::make("map sounds");
    jukebox.queueMapSounds(*queue);
    for (const auto& item : queue->items()) item->setUrl(PathResolver::i().getPath(item->url()));
    queue->start();
    for (int i = 0; i < 10 && queue->progress() < 1; ++i) platform::LoaderQueue::pollAll();
    jukebox.registerMapSounds();
    SfxMgr& sfx = *SfxMgr::i();
    auto& device = static_cast<platform::SilentAudioDevice&>(platform::AudioDevice::i());
    // Largest absolute sample of the device's last mix, 0 for an empty one. It is read after an
    // advance, so that the mix belongs to the state being checked.
    auto loudness = [&] {
        float peak = 0;
        for (float v : device.lastMix()) peak = std::max(peak, std::fabs(v));
        return peak;
    };
    const auto* map = platform::LoaderQueue::findLoaded(Jukebox::MAP_MUSIC);
    ASSERT_TRUE(map && map->content() && map->content()->sound);
    const auto music = map->content()->sound;
    ASSERT_TRUE(music->streamed());
    ASSERT_GT(music->length(), 2000);

    auto mapChannel = sfx.playMusic(Jukebox::MAP_MUSIC);
    ASSERT_NE(mapChannel, nullptr);
    // Steps of 1000 ms until at least 1500 ms lie beyond the length. A music of 60,500 ms would
    // get 62 steps, wrap once and stand at 1500.
    for (double played = 0; played < music->length() + 1500; played += 1000) device.advance(1000);
    EXPECT_TRUE(mapChannel->isPlaying()) << "loops past its end";
    EXPECT_LT(mapChannel->position(), 2000);
    EXPECT_GT(loudness(), 0.05f);

    auto intermission = sfx.crossfadeMusic(Jukebox::INTERMISSION_MUSIC);
    ASSERT_NE(intermission, nullptr);
    device.advance(500);
    EXPECT_FALSE(mapChannel->isPlaying());
    EXPECT_TRUE(intermission->isPlaying());
    EXPECT_NEAR(intermission->position(), 500, 1);

    sfx.toggleMusic();
    // Muting leaves the channel running; the advance produces a mix made after the switch.
    device.advance(300);
    EXPECT_EQ(loudness(), 0.0f) << "the music switch off";
    sfx.toggleMusic();
    device.advance(300);
    EXPECT_TRUE(intermission->isPlaying());
    EXPECT_GT(loudness(), 0.05f) << "and on again, the same channel";
    jukebox.unloadMapSounds();
    EXPECT_EQ(platform::AudioDevice::i().playingCount(), 0);
}

TEST_F(JukeboxTest, ABooksOwnMapMusicIsPlayedOnlyOnceTheCacheHoldsIt) {
    // Gives the same answer for whatever path is asked, so the test alone decides whether the
    // book's music counts as cached.
    struct Cache : CacheWriter {
        bool present = false;
        bool isFilePresent(const std::string&) const override { return present; }
    };
    auto cache = std::make_unique<Cache>();
    // install() takes over ownership; the plain pointer serves to change the answer until
    // install(nullptr) below.
    Cache* c = cache.get();
    CacheWriter::install(std::move(cache));
    const std::string V = "content/v" + Constants::VERSION;
    for (bool present : {false, true}) {
        c->present = present;
        auto queue = platform::LoaderQueue::make("q" + std::to_string(present));
        MapMusicHelper::i().queueMapMusic(V + "/audio/music_map_pavina.mp3", *queue);
        ASSERT_EQ(queue->items().size(), 1u);
        EXPECT_EQ(queue->items()[0]->name(), "MapMusic");
        // The name stays MapMusic in both rounds and just the file differs: absent from the cache,
        // the request for music_map_pavina.mp3 becomes music_map.mp3.
        EXPECT_EQ(queue->items()[0]->url(), present ? V + "/audio/music_map_pavina.mp3" : V + "/audio/music_map.mp3");
    }
    CacheWriter::install(nullptr);
}

} // namespace
} // namespace zarrow::test
