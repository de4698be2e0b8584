/*
 * Plays sounds on a SilentAudioDevice and checks positions, loops, completion events, mixed
 * samples and decoding. The fixture installs that device in place of the current one, and play and
 * AudioDevice::i() then work on it. A test starts a channel, calls advance with milliseconds and
 * reads the channel's state or lastMix. Samples are interleaved, left at even and right at odd
 * indices, with 44.1 frames to a millisecond. MP3 files are streamed, decoded as they play, and
 * must behave like sounds held in memory.
 */
#include "platform/core/Clock.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace zarrow::platform {
namespace {

// A silent device for the test, restored afterwards.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<SilentAudioDevice>();
        // Taken before the move, because install receives the ownership. The pointer is good until
        // TearDown puts the earlier device back.
        m_device = device.get();
        m_previous = AudioDevice::install(std::move(device));
    }
    // What install hands back here is the silent device, which is destroyed at once because nobody
    // keeps it. Channels and m_device must not be relied on after this.
    void TearDown() override { AudioDevice::install(std::move(m_previous)); }

    // A sound of `ms` milliseconds whose left sample at frame i is i (a ramp to read positions back).
    static std::shared_ptr<Sound> ramp(double ms) {
        // 100 ms make 4410 frames.
        size_t frames = size_t(ms * 44.1);
        std::vector<float> s(frames * 2);
        for (size_t i = 0; i < frames; ++i) {
            // Runs from 0 up towards 1 over the whole sound, so a left sample tells how far in it
            // was read: 0.5 is half way.
            s[i * 2] = float(i) / float(frames);
            // Constant, and different from the left, which keeps the sound from counting as mono.
            s[i * 2 + 1] = 0.25f;
        }
        return Sound::fromSamples(std::move(s));
    }

    SilentAudioDevice* m_device = nullptr;
    std::unique_ptr<AudioDevice> m_previous;
};

TEST_F(SoundTest, PlaysForItsLengthThenNotifiesOnce) {
    auto sound = ramp(100);
    // One frame lasts about 0.023 ms, so the tolerance allows for little more than one.
    EXPECT_NEAR(sound->length(), 100, 0.03);
    auto channel = sound->play();
    ASSERT_NE(channel, nullptr);
    int completes = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
    m_device->advance(60);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_NEAR(channel->position(), 60, 0.1);
    // 120 ms in all, past the end at 100.
    m_device->advance(60);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(completes, 1);
    m_device->advance(200);
    EXPECT_EQ(completes, 1);
}

TEST_F(SoundTest, StartOffsetLoopsStopAndVolume) {
    auto sound = ramp(100);
    auto looping = sound->play(50, 2, 0.5); // 50 ms, then twice from 50 ms again
    int completes = 0;
    looping->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
    // Three plays of 50 ms make 150: still going at 140, over at 160.
    m_device->advance(140);
    EXPECT_TRUE(looping->isPlaying());
    // The mix begins where this advance began, so its first left sample is the one at 50 ms: 0.5
    // on the ramp, halved by the volume to 0.25.
    EXPECT_NEAR(m_device->lastMix()[0], 0.5f * 0.5f, 0.01) << "starts half way in, at half volume";
    m_device->advance(20);
    EXPECT_EQ(completes, 1);

    // At 100 ms a play, this many loops last for more than 27 hours, so the sound cannot end
    // within a test.
    auto endless = sound->play(0, 999999);
    m_device->advance(1000);
    EXPECT_TRUE(endless->isPlaying());
    endless->setVolume(0);
    EXPECT_EQ(endless->volume(), 0);
    m_device->advance(10);
    // The right side is 0.25 throughout, so silence here can come only from the volume. The left
    // could be near zero merely by its position on the ramp.
    EXPECT_EQ(m_device->lastMix()[1], 0.0f);
    bool notified = false;
    endless->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { notified = true; });
    endless->stop();
    // Time goes on after the stop, so that a late completion would still be noticed.
    m_device->advance(10);
    EXPECT_FALSE(endless->isPlaying());
    EXPECT_FALSE(notified) << "a stopped channel sends no completion";
}

// A sound whose sides agree is kept once, and still reads back and plays on both sides as it came.
TEST_F(SoundTest, ASoundWithEqualSidesKeepsOneAndPlaysOnBoth) {
    const size_t frames = 4410;
    std::vector<float> same(frames * 2);
    for (size_t i = 0; i < frames; ++i) same[i * 2] = same[i * 2 + 1] = float(i) / float(frames);
    auto mono = Sound::fromSamples(same);
    EXPECT_TRUE(mono->mono());
    EXPECT_FALSE(ramp(100)->mono());
    EXPECT_EQ(mono->frames(), frames);
    // One value is stored per frame, while extract below gives back two per frame.
    EXPECT_EQ(mono->samples().size(), frames);
    const std::vector<float> back = mono->extract(double(frames));
    ASSERT_EQ(back.size(), same.size());
    // Samples come back to within one step of PCM_SCALE, not bit for bit.
    for (size_t i = 0; i < back.size(); ++i) ASSERT_NEAR(back[i], same[i], 1.0 / Sound::PCM_SCALE) << i;
    auto channel = mono->play(50, 0, 0.5);
    m_device->advance(10);
    const std::vector<float>& mix = m_device->lastMix();
    ASSERT_GE(mix.size(), 2u);
    EXPECT_EQ(mix[0], mix[1]);
    EXPECT_NEAR(mix[0], 0.5f * 0.5f, 0.01) << "half way in, at half volume";
    // Only 50 ms were left from the starting point, and 110 have passed.
    m_device->advance(100);
    EXPECT_FALSE(channel->isPlaying()) << "ends after its frames, not twice as many";
}

TEST_F(SoundTest, ChannelsRunOutAndStopAllFreesThem) {
    auto sound = ramp(10);
    std::vector<std::shared_ptr<SoundChannel>> channels;
    // More attempts than there are voices. The sounds loop for so long that none frees its voice
    // meanwhile, and play returns null once all are taken.
    for (int i = 0; i < 40; ++i) {
        if (auto c = sound->play(0, 999999)) channels.push_back(c);
    }
    EXPECT_EQ(channels.size(), size_t(SoundMixer::MAX_VOICES));
    EXPECT_EQ(sound->play(), nullptr) << "no free channel";
    AudioDevice::i().stopAll();
    EXPECT_EQ(AudioDevice::i().playingCount(), 0);
    EXPECT_NE(sound->play(), nullptr);
    // Checked after a new sound has started, so a channel that was stopped must not take the new
    // voice for its own.
    for (auto& c : channels) EXPECT_FALSE(c->isPlaying());
}

TEST_F(SoundTest, StreamsAreFed2048FramesAtATime) {
    std::vector<size_t> requests;
    float next = 0;
    auto channel = AudioDevice::i().playStream([&](std::vector<float>& block) {
        // The block arrives already sized, with two floats to a frame, so 4096 floats are 2048
        // frames.
        requests.push_back(block.size() / 2);
        for (size_t i = 0; i < block.size(); i += 2) {
            block[i] = next;
            block[i + 1] = -next;
        }
        // Each block holds one constant, 0, then 0.125, then 0.25, so a sample tells which block
        // it came from. These steps are exact in binary, which allows the comparisons for
        // equality.
        next += 0.125f;
    });
    ASSERT_NE(channel, nullptr);
    m_device->update(); // feeds ahead before anything plays
    EXPECT_EQ(requests.size(), 2u);
    m_device->advance(1000);
    for (size_t r : requests) EXPECT_EQ(r, 2048u);
    // Whole-number division gives 21, the full blocks that fit into one second.
    EXPECT_GE(requests.size(), 44100u / 2048);
    EXPECT_EQ(m_device->lastMix()[0], 0.0f);
    // Index 4096 is the left sample of frame 2048, the first one of the second block.
    EXPECT_EQ(m_device->lastMix()[2048 * 2], 0.125f) << "blocks play in the order they were made";
    EXPECT_TRUE(channel->isPlaying());
    channel->stop();
    size_t before = requests.size();
    // A stopped stream must not be fed again, however much time goes by.
    m_device->advance(500);
    EXPECT_EQ(requests.size(), before);
}

// Between frames the sounds play by themselves: the runtime's thread is needed only to report an end or feed a stream.
TEST_F(SoundTest, TellsHowLongTheSoundsPlayOnWithoutAnUpdate) {
    EXPECT_EQ(m_device->secondsToUpdate(), std::numeric_limits<double>::infinity()) << "nothing plays";
    auto sound = ramp(100);
    auto once = sound->play();
    EXPECT_NEAR(m_device->secondsToUpdate(), 0.1, 0.001);
    m_device->advance(40);
    EXPECT_NEAR(m_device->secondsToUpdate(), 0.06, 0.001);
    auto looping = sound->play(50, 2); // 50 ms, then twice from 50 ms again
    EXPECT_NEAR(m_device->secondsToUpdate(), 0.06, 0.001) << "the soonest end counts";
    m_device->advance(70);
    EXPECT_FALSE(once->isPlaying());
    // The looping sound began at 40 ms and needs 3 times 50 ms. 70 have passed since, so 80 are
    // left; the first sound ended at 100 and no longer counts.
    EXPECT_NEAR(m_device->secondsToUpdate(), 0.08, 0.001) << "the looping one's two further plays";
    looping->stop();

    // The feeder leaves the block as it is, since only the timing matters here.
    auto stream = AudioDevice::i().playStream([](std::vector<float>&) {});
    // Fills the stream's reserve first, so the wait is measured from a full one.
    m_device->update();
    // STREAM_AHEAD counts frames; dividing by the sample rate gives seconds.
    const double ahead = double(SoundMixer::STREAM_AHEAD) / Sound::SAMPLE_RATE;
    EXPECT_NEAR(m_device->secondsToUpdate(), ahead / 2, 0.001) << "fed while half of what it keeps ahead is left";
    stream->stop();
    EXPECT_EQ(m_device->secondsToUpdate(), std::numeric_limits<double>::infinity());
}

TEST_F(SoundTest, TimeComesFromTheRuntimeClock) {
    ScopedManualClock clock(1000);
    // Takes the place of the fixture's device for this test. That one is kept in previous and goes
    // back at the end, so TearDown finds it installed as usual.
    auto device = std::make_unique<SilentAudioDevice>();
    SilentAudioDevice* silent = device.get();
    auto previous = AudioDevice::install(std::move(device));
    auto channel = ramp(100)->play();
    bool done = false;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { done = true; });
    // Only the clock moves, and update has to work out the elapsed time from it. After 50 ms the
    // 100 ms sound still plays; after 110 it is done.
    clock->advance(50);
    silent->update();
    EXPECT_FALSE(done);
    clock->advance(60);
    silent->update();
    EXPECT_TRUE(done);
    AudioDevice::install(std::move(previous));
}

// A 16-bit mono WAV at 22.05 kHz: decoding turns it into stereo floats at 44.1 kHz.
std::vector<uint8_t> wav(size_t frames) {
    // Appends the lowest n bytes of x, least significant first, as WAV wants them: 22050 in four
    // bytes is 22 56 00 00 in hexadecimal.
    auto le = [](std::vector<uint8_t>& v, uint32_t x, int n) {
        for (int i = 0; i < n; ++i) v.push_back(uint8_t(x >> (8 * i)));
    };
    std::vector<uint8_t> v;
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows this field: 36 more header bytes and two bytes for each
    // frame, so 4446 for 2205 frames.
    le(v, uint32_t(36 + frames * 2), 4);
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The format block: 16 bytes long, type 1 for PCM, one channel, 22050 frames a second, 44100
    // bytes a second, 2 bytes a frame and 16 bits a sample. The byte rate has to be changed along
    // with the others, being the frame rate times the frame size.
    le(v, 16, 4);
    le(v, 1, 2);
    le(v, 1, 2);
    le(v, 22050, 4);
    le(v, 44100, 4);
    le(v, 2, 2);
    le(v, 16, 2);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    le(v, uint32_t(frames * 2), 4);
    // Negative samples widen to 32 bits with their sign, but only the two low bytes are written,
    // which are the 16-bit value.
    for (size_t i = 0; i < frames; ++i) le(v, uint32_t(int16_t(8000 * std::sin(i * 0.1))), 2);
    return v;
}

TEST_F(SoundTest, DecodesFilesAndNamesTheOnesItCannot) {
    // 2205 frames at 22050 a second last 100 ms.
    auto sound = Sound::fromBytes(wav(2205), "beep.wav");
    EXPECT_NEAR(sound->length(), 100, 1.0);
    auto samples = sound->extract(sound->length() * 44.1);
    EXPECT_EQ(samples.size() / 2, size_t(std::floor(sound->length() * 44.1)));
    // The two sides of frame 100.
    EXPECT_FLOAT_EQ(samples[200], samples[201]) << "mono becomes two equal channels";
    // A start beyond the end gives no samples and no error.
    EXPECT_TRUE(sound->extract(10, 1e9).empty());
    std::vector<uint8_t> garbage(300, 0x42);
    std::vector<uint8_t> truncated = wav(2205);
    // Ends inside the format block, before any sample data.
    truncated.resize(30);
    for (const auto& bytes : {garbage, truncated, std::vector<uint8_t>{}}) {
        try {
            Sound::fromBytes(bytes, "sfx/broken.ogg");
            ADD_FAILURE() << "decoded broken bytes";
        } catch (const SoundError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("sfx/broken.ogg: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(Sound::fromFile("/nonexistent.wav"), SoundError);
}

// Without the variable the path is relative, so the tests then have to run from the directory that
// holds tests/data.
std::string soundFile(const std::string& name) {
    const char* dir = std::getenv("ZARROW_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/sound/" + name;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Channel 0 is the left and 1 the right; steps of two stay on one side.
float loudest(const std::vector<float>& samples, size_t channel) {
    float peak = 0;
    for (size_t i = channel; i < samples.size(); i += 2) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// tone.mp3: one second of stereo at 44.1 kHz, a 441 Hz sine at half scale on the left and 882 Hz at a quarter on
// the right. It plays decoded as it goes, looping and ending as a decoded sound does.
TEST_F(SoundTest, AStreamedMusicPlaysLoopsAndEndsOnce) {
    auto music = Sound::fromFile(soundFile("tone.mp3"));
    ASSERT_TRUE(music->streamed());
    EXPECT_TRUE(music->samples().empty()) << "nothing decoded ahead";
    EXPECT_NEAR(music->length(), 1000, 2);
    // One loop means two plays, about two seconds in all.
    auto channel = music->play(0, 1);
    ASSERT_NE(channel, nullptr);
    int completes = 0;
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { ++completes; });
    m_device->advance(500);
    EXPECT_NEAR(channel->position(), 500, 0.1);
    // The sides differ in level, so this also shows that they are not swapped.
    EXPECT_NEAR(loudest(m_device->lastMix(), 0), 0.5f, 0.05f);
    EXPECT_NEAR(loudest(m_device->lastMix(), 1), 0.25f, 0.05f);
    m_device->advance(600);
    EXPECT_TRUE(channel->isPlaying()) << "its second play";
    // 1100 ms have passed, 100 of them in the second play: the position starts again with each
    // loop.
    EXPECT_NEAR(channel->position(), 100, 1);
    EXPECT_NEAR(loudest(m_device->lastMix(), 0), 0.5f, 0.05f) << "sound after the loop";
    m_device->advance(1000);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(completes, 1);
}

// Crossfades play one music twice at once: each voice reads its own place in it.
TEST_F(SoundTest, VoicesOfOneStreamedMusicKeepTheirOwnPlace) {
    auto music = Sound::fromFile(soundFile("tone.mp3"));
    auto first = music->play(0, 999999, 0.5);
    m_device->advance(300);
    auto second = music->play(0, 999999, 0.5);
    m_device->advance(200);
    EXPECT_NEAR(first->position(), 500, 1);
    EXPECT_NEAR(second->position(), 200, 1);
    first->stop();
    // The second voice has now played 1100 ms, so it stands about 100 ms into its second round.
    m_device->advance(900);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_NEAR(second->position(), 100, 1) << "looped on its own";
    EXPECT_NEAR(loudest(m_device->lastMix(), 0), 0.25f, 0.03f) << "at its own volume, the other gone";
}

// Starting part way in (and extracting from a frame) decodes from exactly that frame.
TEST_F(SoundTest, AStreamedMusicStartsWhereAsked) {
    auto music = Sound::fromFile(soundFile("tone.mp3"));
    // Decoded in one go from the start, as the reference for each later start in the middle.
    const auto whole = music->extract(double(music->frames()));
    ASSERT_EQ(whole.size() / 2, music->frames());
    for (double startMs : {0.0, 250.0, 731.5}) {
        // 731.5 ms is 32259.15 frames, rounded down to frame 32259.
        const size_t from = size_t(std::floor(startMs * 44.1));
        const auto part = music->extract(1000, double(from));
        ASSERT_EQ(part.size(), 2000u);
        // Compared for exact equality. MP3 frames depend on data from earlier ones, so a decoder
        // simply dropped into the middle would give other samples at first.
        EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin() + long(from * 2))) << startMs;
        auto channel = music->play(startMs);
        m_device->advance(20);
        const auto& mixed = m_device->lastMix();
        ASSERT_GE(mixed.size(), 1000u);
        // The first 500 frames of the 882 that 20 ms hold; at the default volume the mixer passes
        // them through unchanged.
        EXPECT_TRUE(std::equal(mixed.begin(), mixed.begin() + 1000, part.begin())) << startMs;
        // Left playing, this channel would be added into the next round's mix.
        channel->stop();
    }
    EXPECT_TRUE(music->extract(10, double(music->frames())).empty());
}

// Other formats of MP3 are converted as they decode; bytes that only look like MP3 are refused, naming the file.
TEST_F(SoundTest, StreamedFilesDecodeOrNameTheirFault) {
    auto mono = Sound::fromFile(soundFile("mono22k.mp3"));
    ASSERT_TRUE(mono->streamed());
    EXPECT_NEAR(mono->length(), 500 + 40, 40) << "half a second, and the encoder's padding";
    const auto samples = mono->extract(double(mono->frames()));
    EXPECT_EQ(samples.size() / 2, mono->frames());
    EXPECT_NEAR(loudest(samples, 0), 0.5f, 0.05f);
    // The two sides of frame 2000.
    EXPECT_FLOAT_EQ(samples[4000], samples[4001]) << "mono becomes two equal channels";

    const std::vector<uint8_t> tone = fileBytes(soundFile("tone.mp3"));
    // Four bytes are a frame's header without its content.
    std::vector<uint8_t> headerOnly(tone.begin(), tone.begin() + 4);
    std::vector<uint8_t> frameThenNoise = headerOnly;
    // Starts like a real frame, then goes on with one repeated filler byte up to 4000 bytes, so a
    // look at the beginning alone would accept it.
    frameThenNoise.resize(4000, 0x5a);
    // An ID3 tag header that declares no content, with no audio after it.
    const std::vector<uint8_t> tagOnly{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0};
    for (const auto& bytes : {headerOnly, frameThenNoise, tagOnly}) {
        try {
            Sound::fromBytes(bytes, "audio/broken.mp3");
            ADD_FAILURE() << "decoded broken bytes of " << bytes.size();
        } catch (const SoundError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("audio/broken.mp3: ", 0), 0u) << e.what();
        }
    }
}

} // namespace
} // namespace zarrow::platform
