/*
 * Tests the manager that plays sounds by id as effects or as music, with a volume and a switch for
 * either kind. A play goes from SfxMgr to the SfxSound of that id, which keeps its channels, and
 * on to the audio device, here a silent one. Two times are moved by hand: the manual clock decides
 * whether a repeated play comes too soon, and device->advance moves playback and ends channels.
 * The fixture installs the device before it creates the manager and takes them down in the reverse
 * order.
 */
#include "foundation/SfxMgr.h"

#include "platform/core/Clock.h"
#include "platform/sound/SilentAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zarrow;
using platform::SilentAudioDevice;
using platform::Sound;
using platform::SoundChannel;

namespace {

// frames of stereo samples; frame k holds (k + 1) / 100 on the left and its negative on the right.
std::shared_ptr<Sound> tone(size_t frames) {
    // Each frame has its own value, so a mixed sample can be traced back to its frame: tone(4)
    // holds 0.01, 0.02, 0.03 and 0.04 on the left.
    std::vector<float> samples;
    for (size_t k = 0; k < frames; ++k) {
        samples.push_back(float(k + 1) / 100.0f);
        samples.push_back(-float(k + 1) / 100.0f);
    }
    return Sound::fromSamples(std::move(samples));
}

class SfxMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto silent = std::make_unique<SilentAudioDevice>();
        device = silent.get();
        previous = platform::AudioDevice::install(std::move(silent));
        // The effect volume is 0.3 and the music volume 0.4, two different numbers, so a test can
        // see which one was applied.
        mgr = &SfxMgr::init(0.3, 0.4);
    }
    void TearDown() override {
        SfxMgr::resetForTests();
        platform::AudioDevice::install(std::move(previous));
    }

    // A 100 ms sound.
    void add(const std::string& id, bool multiplay = true, double volume = 1) {
        // 4410 frames at 44100 a second make the 100 ms. A volume of 1 counts as the default,
        // which lets the manager's volume for the kind take its place.
        mgr->addSound(SfxMgr::makeSoundObject(id, tone(4410), multiplay, volume));
    }

    // Being a member, the manual clock is in force before SetUp and until after TearDown.
    platform::ScopedManualClock clock{1000};
    SilentAudioDevice* device = nullptr;
    std::unique_ptr<platform::AudioDevice> previous;
    // Owned by SfxMgr. A further init or destroy replaces that manager, and this pointer must not
    // be used after it.
    SfxMgr* mgr = nullptr;
};

TEST_F(SfxMgrTest, KindVolumeAppliesOnlyToSoundsOfDefaultVolume) {
    add("GemSwap");
    add("GemClick", true, 0.8);
    add("MapMusic");
    add("TenseMusic", true, 0.6);
    EXPECT_DOUBLE_EQ(mgr->playSound("GemSwap")->volume(), 0.3);
    EXPECT_DOUBLE_EQ(mgr->playSound("GemClick")->volume(), 0.8);
    EXPECT_DOUBLE_EQ(mgr->playMusic("MapMusic")->volume(), 0.4);
    EXPECT_DOUBLE_EQ(mgr->playMusic("TenseMusic", true, false, false)->volume(), 0.6);
    // The manager's volume became the sound's own.
    EXPECT_DOUBLE_EQ(mgr->getSfxSound("GemSwap")->volume(), 0.3);
}

TEST_F(SfxMgrTest, SwitchesSilenceAndRestoreOnlyTheirKind) {
    add("UiTopbar");
    add("MapMusic");
    add("NeverPlayed");
    auto effect = mgr->playSound("UiTopbar", true);
    auto music = mgr->playMusic("MapMusic");

    mgr->toggleSound();
    EXPECT_FALSE(mgr->soundEnabled());
    EXPECT_DOUBLE_EQ(effect->volume(), 0);
    EXPECT_DOUBLE_EQ(music->volume(), 0.4);
    EXPECT_TRUE(effect->isPlaying()); // silenced, not stopped
    // The third argument is the smallest gap in seconds. With 0 the second play is accepted
    // although the clock has not moved.
    EXPECT_DOUBLE_EQ(mgr->playSound("UiTopbar", true, 0)->volume(), 0); // a new play while off is silent too

    mgr->toggleSound();
    EXPECT_DOUBLE_EQ(effect->volume(), 0.3);

    mgr->enableMusic(false);
    EXPECT_DOUBLE_EQ(music->volume(), 0);
    mgr->enableMusic(true);
    EXPECT_DOUBLE_EQ(music->volume(), 0.4);
    // The SfxSound for an id comes into being with its first play; until then the id is merely a
    // known resource.
    EXPECT_EQ(mgr->getSfxSound("NeverPlayed"), nullptr);
    EXPECT_TRUE(mgr->isResource("NeverPlayed"));
}

TEST_F(SfxMgrTest, UnknownIdsChangeOnlyTheLastId) {
    add("NormalMusic");
    auto music = mgr->playMusic("NormalMusic");
    // Effects and music keep separate last ids, so playing music leaves this one unset.
    EXPECT_FALSE(mgr->lastSoundId().has_value());

    EXPECT_EQ(mgr->playSound("Match99"), nullptr);
    EXPECT_EQ(mgr->lastSoundId(), "Match99");
    EXPECT_EQ(mgr->getSfxSound("Match99"), nullptr);
    EXPECT_EQ(mgr->crossfadeMusic("NoMusic"), nullptr);
    EXPECT_EQ(mgr->lastMusicId(), "NoMusic");
    EXPECT_TRUE(music->isPlaying()); // an unknown music stops no other

    mgr->toggleSound();
    // Stopping and removing with an unknown id must pass without error, and neither may switch the
    // effects back on.
    mgr->stopSounds();
    mgr->removeSound("Match99");
    EXPECT_FALSE(mgr->soundEnabled());
}

TEST_F(SfxMgrTest, MinimumGapBetweenPlays) {
    struct Case {
        bool multiplay;
        int64_t apart;
        size_t channels;
        bool secondIsFirst;
    };
    // The gap is 0.5 s. With multiplay, a play after 300 ms is refused with null and one after 600
    // ms opens a second channel. Without multiplay the play after 600 ms returns the first
    // channel, so there is still one.
    for (const Case& c : std::vector<Case>{{true, 300, 1, false}, {true, 600, 2, false}, {false, 600, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "multiplay " << c.multiplay << ", " << c.apart << " ms apart");
        // A taken id keeps its first sound, so without this the next case would run with the
        // multiplay setting of the one before.
        mgr->clearSounds();
        add("GemCollapse", c.multiplay);
        // The first play has nothing to wait for, however early in the run.
        clock->setTimerMs(0);
        auto first = mgr->playSound("GemCollapse", true, 0.5);
        ASSERT_NE(first, nullptr);
        clock->advance(c.apart);
        auto second = mgr->playSound("GemCollapse", true, 0.5);
        // The device is not advanced, so the first channel still counts after 600 ms of clock time
        // although the sound lasts 100 ms.
        EXPECT_EQ(mgr->getSfxSound("GemCollapse")->channels().size(), c.channels);
        if (c.secondIsFirst) EXPECT_EQ(second, first);
        else if (c.channels == 1) EXPECT_EQ(second, nullptr);
        else EXPECT_NE(second, first);
    }
    // A refused play does not move the gap's start: 300 + 300 ms after the first is accepted.
    clock->advance(300);
    mgr->clearSounds();
    add("ObstacleCage");
    ASSERT_NE(mgr->playSound("ObstacleCage", false, 0.5), nullptr);
    clock->advance(300);
    EXPECT_EQ(mgr->playSound("ObstacleCage", false, 0.5), nullptr);
    clock->advance(300);
    EXPECT_NE(mgr->playSound("ObstacleCage", false, 0.5), nullptr);
}

TEST_F(SfxMgrTest, CrossfadeSwitchesAtOnceAndRestartsFromTheBeginning) {
    add("NormalMusic");
    add("TenseMusic");
    auto normal = mgr->playMusic("NormalMusic");
    auto tense = mgr->playMusic("TenseMusic", true, false, false);
    device->advance(50);
    // Well past the start, so position 0 further down can only come from a new start.
    ASSERT_GT(tense->position(), 40);

    auto restarted = mgr->crossfadeMusic("TenseMusic", true, 5);
    // The old music is gone directly after the call, with the device not advanced in between,
    // whatever fade length was passed.
    EXPECT_FALSE(normal->isPlaying());
    EXPECT_TRUE(mgr->getMusicSfxSound("NormalMusic")->channels().empty());
    EXPECT_FALSE(mgr->getMusicSfxSound("NormalMusic")->isPlaying());
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, tense);
    EXPECT_DOUBLE_EQ(restarted->position(), 0);
    EXPECT_EQ(mgr->lastMusicId(), "TenseMusic");
}

TEST_F(SfxMgrTest, PlayMusicWithoutRestartKeepsThePlayingChannel) {
    add("MapMusic");
    auto first = mgr->playMusic("MapMusic");
    const int32_t playing = device->playingCount();
    // An unusual volume marks the channel: had the second call set the music volume again, 0.4
    // would show up here.
    first->setVolume(0.9);
    EXPECT_EQ(mgr->playMusic("MapMusic"), first);
    EXPECT_EQ(device->playingCount(), playing);
    EXPECT_DOUBLE_EQ(first->volume(), 0.9); // no volume set either
}

// Plays are counted, even though they share a channel: three plays need three stops, and after two
// the sound still runs.
TEST_F(SfxMgrTest, WithoutMultiplayEveryPlayNeedsAStop) {
    add("AnimalClock", false);
    auto channel = mgr->playSound("AnimalClock", true);
    EXPECT_EQ(mgr->playSound("AnimalClock", true), channel);
    EXPECT_EQ(mgr->playSound("AnimalClock", true), channel);
    auto sound = mgr->getSfxSound("AnimalClock");
    sound->stop();
    sound->stop();
    EXPECT_TRUE(channel->isPlaying());
    sound->stop();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_TRUE(sound->channels().empty());
}

TEST_F(SfxMgrTest, ChannelsLeaveTheSoundWhenTheyEndAndListenersHearTheEndOnce) {
    add("BonusScore");
    auto natural = mgr->playSound("BonusScore");
    auto sound = mgr->getSfxSound("BonusScore");
    int naturalEnds = 0;
    natural->addEventListener(SoundChannel::SOUND_COMPLETE, [&](platform::Event&) { ++naturalEnds; });
    clock->advance(1);
    // This one loops, so it outlasts the 150 ms that end the plain 100 ms sound and is the one
    // channel left in the list.
    auto stopped = mgr->playSound("BonusScore", true);
    int stoppedEnds = 0;
    stopped->addEventListener(SoundChannel::SOUND_COMPLETE, [&](platform::Event&) { ++stoppedEnds; });

    device->advance(150); // the plain one ends by itself
    EXPECT_EQ(naturalEnds, 1);
    EXPECT_EQ(sound->channels(), (std::vector<std::shared_ptr<SoundChannel>>{stopped}));
    EXPECT_FALSE(sound->isPlaying()); // cleared by any channel's end

    // Stopping a channel by hand fires the same completion event as a natural end, and fires it
    // once.
    sound->stop(stopped);
    EXPECT_EQ(stoppedEnds, 1);
    EXPECT_TRUE(sound->channels().empty());
}

TEST_F(SfxMgrTest, ClearAndRemoveStopEverythingAndKeepTheLastIds) {
    add("MinigameWin", false);
    add("IntermissionMusic");
    auto effect = mgr->playSound("MinigameWin", true);
    mgr->playSound("MinigameWin", true); // counted twice
    mgr->playMusic("IntermissionMusic");

    // A removed sound can never be stopped again, so removal stops it whatever its play count.
    mgr->removeSound("MinigameWin");
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_FALSE(mgr->isResource("MinigameWin"));

    mgr->clearSounds();
    // The device is asked as well, because an emptied manager could still have left a channel
    // playing.
    EXPECT_EQ(device->playingCount(), 0);
    EXPECT_FALSE(mgr->isResource("IntermissionMusic"));
    EXPECT_EQ(mgr->getMusicSfxSound("IntermissionMusic"), nullptr);
    EXPECT_EQ(mgr->lastSoundId(), "MinigameWin");
    EXPECT_EQ(mgr->lastMusicId(), "IntermissionMusic");
}

TEST_F(SfxMgrTest, InitDropsTheOldManagerWithoutStoppingAndDestroyStopsAll) {
    add("MapMusic");
    auto music = mgr->playMusic("MapMusic");
    mgr->addSound(SfxMgr::makeSoundObject("MapMusic", tone(10))); // a taken id keeps its first sound
    // 4410 frames show that the 10-frame sound offered under the same id was ignored.
    EXPECT_EQ(mgr->getMusicSfxSound("MapMusic")->sound()->frames(), 4410u);

    // From here on the test works with next, because mgr still points to the manager that was
    // dropped.
    SfxMgr& next = SfxMgr::init();
    EXPECT_EQ(SfxMgr::i(), &next);
    EXPECT_TRUE(music->isPlaying());
    device->advance(250); // the dropped manager's channels end without harm
    next.destroy();
    EXPECT_EQ(SfxMgr::i(), nullptr);
    EXPECT_EQ(device->playingCount(), 0);
}

TEST_F(SfxMgrTest, SpeedChangeableSoundsPlayResampledInAnEndlessLoop) {
    // Plays four frames at full volume at the given speed and returns which source frame was heard
    // in each of ten output frames.
    auto frames = [&](double speed) {
        SfxSoundObject object = SfxMgr::makeSoundObject("Wand", tone(4), true, 1);
        object.canChangeSpeed = true;
        SfxSound sound(object);
        sound.setPlaybackSpeed(speed);
        auto channel = sound.play(0, false);
        EXPECT_NE(channel, nullptr);
        device->update();             // the stream's first blocks
        // The time of ten frames in milliseconds: 1000 / 44100 for one, times ten, about 0.23 ms.
        device->advance(1000.0 / 44100 * 10);
        std::vector<int> lefts;
        for (size_t k = 0; k + 1 < device->lastMix().size(); k += 2) {
            // Undoes tone(): a left sample of 0.03 times 100 is 3, less 1 gives frame 2. Rounding
            // takes out the float error.
            lefts.push_back(int(std::lround(device->lastMix()[k] * 100)) - 1);
            // The right side must stay the negative of the left, which shows that resampling keeps
            // the two halves of a frame together.
            EXPECT_FLOAT_EQ(device->lastMix()[k + 1], -device->lastMix()[k]);
        }
        sound.stop();
        return lefts;
    };
    // At half speed each frame is heard twice, so the four frames last eight and the ninth starts
    // over. At -1 it starts on frame 0, steps back and wraps to frame 3.
    EXPECT_EQ(frames(0.5), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 0, 0}));
    EXPECT_EQ(frames(-1), (std::vector<int>{0, 3, 2, 1, 0, 3, 2, 1, 0, 3}));
}

TEST(SfxSoundResample, StepsLongerThanTheSoundStayInside) {
    const std::vector<float> frames = {1, -1, 2, -2, 3, -3};
    struct Case {
        double speed;
        std::vector<float> lefts;
    };
    // With three frames, speed 7 visits 0, 7, 14 and 21, which modulo 3 are frames 0, 1, 2 and 0.
    // Speed -4 visits 0, -4, -8 and -12, which wrap to 0, 2, 1 and 0. A speed that is not a number
    // stays on frame 0 and must not become an index.
    for (const Case& c : std::vector<Case>{{7, {1, 2, 3, 1}}, {-4, {1, 3, 2, 1}}, {NAN, {1, 1, 1, 1}}}) {
        double phase = 0;
        std::vector<float> block(8);
        SfxSound::resample(frames, phase, c.speed, block);
        // The block holds four stereo frames, so the left samples sit at the even places.
        std::vector<float> lefts = {block[0], block[2], block[4], block[6]};
        EXPECT_EQ(lefts, c.lefts) << "speed " << c.speed;
    }
    double phase = 0;
    // Filled with 9 beforehand, so zeros afterwards prove that silence was written and the block
    // was not just left alone.
    std::vector<float> block(4, 9.0f);
    SfxSound::resample({}, phase, 1, block); // an empty sound writes silence
    EXPECT_EQ(block, std::vector<float>(4, 0.0f));
}

} // namespace
