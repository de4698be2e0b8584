#include "platform/sound/Sound.h"
#include "platform/sound/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

namespace zarrow::platform {
namespace {

// On a sound card the mixer is driven from two threads: the audio thread takes frames while the runtime's thread
// starts, changes, feeds and stops voices. Here a thread of the test takes the audio thread's part, so that the
// thread sanitizer sees every road the two share.
class MixerThreadTest : public ::testing::Test {
protected:
    void startAudio() {
        m_audio = std::thread([this] {
            std::vector<float> out(2 * 512);
            while (!m_stop) {
                std::fill(out.begin(), out.end(), 0.0f);
                m_mixer.mix(out.data(), 512);
                for (float sample : out) {
                    if (!(sample >= -1.0f && sample <= 1.0f)) m_clipped = true;
                }
                m_mixes.fetch_add(1);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }
    void TearDown() override {
        m_stop = true;
        if (m_audio.joinable()) m_audio.join();
    }
    // Lets the audio thread mix `n` more buffers.
    void awaitMixes(int n) {
        const int target = m_mixes.load() + n;
        while (m_mixes.load() < target) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    static std::shared_ptr<Sound> tone(double ms, float level) {
        std::vector<float> samples(size_t(ms * 44.1) * 2, level);
        return Sound::fromSamples(std::move(samples));
    }

    SoundMixer m_mixer;
    std::thread m_audio;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_clipped{false};
    std::atomic<int> m_mixes{0};
};

// Sounds, a streamed music and a fed stream play while the runtime's thread works on them: every voice left alone
// ends by itself and is reported once, the stopped ones never, and the fed stream stays ahead of what is played.
TEST_F(MixerThreadTest, VoicesStartChangeAndEndWhileTheAudioThreadMixes) {
    const char* data = std::getenv("ZARROW_TEST_DATA");
    ASSERT_NE(data, nullptr);
    auto music = Sound::fromFile((std::filesystem::path(data) / "sound" / "tone.mp3").string());
    ASSERT_TRUE(music->streamed());
    std::atomic<int> feeds{0};
    startAudio();

    const uint64_t stream = m_mixer.playStream([&](std::vector<float>& block) {
        std::fill(block.begin(), block.end(), 0.1f);
        ++feeds;
    }, 1.0);
    ASSERT_NE(stream, 0u);
    std::set<uint64_t> endByThemselves, reported;
    const uint64_t musicVoice = m_mixer.play(music, 44100 * 3 / 4, 0, 0.5);
    ASSERT_NE(musicVoice, 0u);
    endByThemselves.insert(musicVoice);
    for (int round = 0; round < 12; ++round) {
        const uint64_t effect = m_mixer.play(tone(10 + round, 0.2f), 0, round % 3, 0.8);
        const uint64_t doomed = m_mixer.play(tone(2000, 0.2f), 0, 0, 1.0);
        ASSERT_NE(effect, 0u);
        ASSERT_NE(doomed, 0u);
        endByThemselves.insert(effect);
        m_mixer.setVolume(doomed, 0.3);
        (void)m_mixer.positionFrames(effect);
        (void)m_mixer.secondsToUpdate();
        for (uint64_t id : m_mixer.update()) reported.insert(id);
        awaitMixes(2);
        m_mixer.stop(doomed);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::includes(reported.begin(), reported.end(), endByThemselves.begin(), endByThemselves.end()) &&
           std::chrono::steady_clock::now() < deadline) {
        for (uint64_t id : m_mixer.update()) EXPECT_TRUE(reported.insert(id).second) << "voice " << id << " twice";
        awaitMixes(1);
    }
    EXPECT_EQ(reported, endByThemselves) << "the stopped voices and the stream are never reported";
    EXPECT_TRUE(m_mixer.isPlaying(stream));
    EXPECT_GE(feeds.load(), 2);
    EXPECT_FALSE(m_clipped.load());
    m_mixer.stopAll();
    EXPECT_EQ(m_mixer.voiceCount(), 0);
}

} // namespace
} // namespace zarrow::platform
