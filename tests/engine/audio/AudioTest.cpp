/*
 * Checks sound from single samples up to the output device. Most tests pull samples out of a Mixer
 * by hand, so each voice can be compared with numbers worked out beforehand. A clip is either held
 * in memory or stored, and a stored one has to be read ahead by Feed before Mix needs it. Without
 * a device an AudioSource follows the simulated clock; the last two tests let SDL write its output
 * to a file and read that back.
 */
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>

#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/system/Files.h"
#include "support/Testing.h"

namespace Zeb::Engine {
namespace {

using namespace Testing;
using testing::Each;
using testing::FloatNear;

constexpr int RATE = 8000;

/// A clip that stays at one level.
AssetRef<AudioClip> Level(float level, float seconds) {
    // A level of 0.5 becomes 16384, which comes back as exactly 0.5, so tests can compare without
    // tolerance. The level must stay below 1, since 32768 does not fit in 16 bits.
    const auto count = static_cast<std::size_t>(seconds * RATE);
    return std::make_shared<AudioClip>(RATE, 1, std::vector(count, static_cast<std::int16_t>(level * 32768)));
}

/// The left channel of what comes next.
std::vector<float> Hear(Mixer& mixer, std::size_t frames) {
    // Mix fills interleaved channels and moves the mixer on, so every call hears the stretch after
    // the one before.
    std::vector<float> both(frames * Mixer::CHANNELS);
    mixer.Mix(both);
    std::vector<float> left;
    for (std::size_t index = 0; index < both.size(); index += Mixer::CHANNELS) left.push_back(both[index]);
    return left;
}

TEST(MixerTest, ALoopIsResampledAndPitchedWithoutASeam) {
    const auto wave = [](double frame) { return std::sin(frame * 2 * std::numbers::pi / 20) / 2; };
    std::vector<std::int16_t> period;
    period.reserve(20);
    for (int frame = 0; frame < 20; ++frame) period.push_back(static_cast<std::int16_t>(wave(frame) * 32768));
    // Each output frame moves 1.5 / 4 = 0.375 frames through the clip, so 500 of them pass the
    // 20-frame seam nine times.
    Mixer mixer(4 * RATE);
    mixer.Play(this, std::make_shared<AudioClip>(RATE, 1, period), {.volume = 0.5F, .pitch = 1.5F, .loop = true});

    const std::vector<float> heard = Hear(mixer, 500);
    // The wave peaks at 0.5 and the volume halves it. Straight lines between samples would be off
    // by about 0.003 near a peak, so the tolerance asks for a smoother curve.
    for (int frame = 0; frame < 500; ++frame) ASSERT_NEAR(heard[frame], wave(frame * 1.5 / 4) / 2, 0.001) << frame;
}

/// The same samples, left where they are stored.
AssetRef<AudioClip> Stored(const AudioClip& clip) {
    const std::span<const std::int16_t> samples = clip.samples();
    // The samples are copied out as raw bytes, so the stored clip does not depend on the one it
    // was made from.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples.data());
    return std::make_shared<AudioClip>(clip.sampleRate(), clip.channels(), clip.frameCount(),
                                       PartsOf(Bytes(bytes, bytes + samples.size_bytes())));
}

TEST(MixerTest, AStoredClipSoundsAsItWouldInMemoryWhileItIsFedEveryFrame) {
    // Longer than a voice holds of it at once, in stereo, and played faster than written.
    std::vector<std::int16_t> samples;
    samples.reserve(2 * 3 * RATE);
    for (int frame = 0; frame < 3 * RATE; ++frame) {
        samples.push_back(static_cast<std::int16_t>(std::sin(frame * 0.01) * 16000));
        // The right channel differs from the left and repeats every 997 frames, so swapped
        // channels or a misplaced part would show. Its peak, 996 * 30 = 29880, still fits in 16
        // bits.
        samples.push_back(static_cast<std::int16_t>((frame % 997) * 30));
    }
    const auto inMemory = std::make_shared<AudioClip>(RATE, 2, samples);
    for (const bool loop : {true, false}) {
        Mixer heard(RATE);
        Mixer expected(RATE);
        heard.Play(this, Stored(*inMemory), {.pitch = 1.3F, .loop = loop});
        expected.Play(this, inMemory, {.pitch = 1.3F, .loop = loop});
        // Ten seconds, a frame of a sixtieth of a second at a time: past the end, or round the loop four times.
        for (int frame = 0; frame < 600; ++frame) {
            // Feeding comes before mixing, as the voice can sound only what has been read by then.
            heard.Feed();
            std::vector<float> got(RATE / 60 * Mixer::CHANNELS);
            std::vector<float> wanted(got.size());
            heard.Mix(got);
            expected.Mix(wanted);
            // Both mixers do the same arithmetic on the same samples, so the results must be equal
            // to the last bit.
            ASSERT_EQ(got, wanted) << "frame " << frame << (loop ? " of the loop" : "");
        }
    }
}

TEST(AudioClipTest, OnlyALongSoundStaysWhereItIsStored) {
    // The two lengths lie on either side of the ten seconds above which a sound stays stored.
    for (const int seconds : {1, 11}) {
        SoundData sound{.sampleRate = RATE, .channels = 2};
        sound.samples.reserve(2 * seconds * RATE);
        for (int sample = 0; sample < 2 * seconds * RATE; ++sample) sound.samples.push_back(sample % 30000);
        const auto bundle = std::make_shared<Bundle>(
            BundleFile(BundleData{"b", {}, {{"Tune", std::string(AssetKind::SOUND), sound.Encode()}}}.Encode()));
        const auto clip = std::dynamic_pointer_cast<AudioClip>(bundle->LoadAsset("Tune"));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->isStored(), seconds > 10);
        EXPECT_EQ(clip->frameCount(), seconds * RATE);
        // Reading two frames from the last one wraps round: the last pair of samples is followed
        // by the first pair, 0 and 1.
        const std::vector<std::int16_t> wrapped = clip->ReadFrames(clip->frameCount() - 1, 2);
        EXPECT_EQ(wrapped, (std::vector<std::int16_t>{sound.samples.end()[-2], sound.samples.end()[-1], 0, 1}));
    }
}

TEST(MixerTest, AStoredClipThatIsNotFedInTimeFallsSilentAndThenGoesOn) {
    Mixer mixer(RATE);
    mixer.Play(this, Stored(*Level(0.5F, 10)), {});
    // The clip lasts ten seconds, so a zero within the first three means that the voice ran dry,
    // not that the clip ended.
    EXPECT_THAT(Hear(mixer, 3 * RATE), testing::Contains(0.0F)) << "past what was read at the start";
    mixer.Feed();
    EXPECT_THAT(Hear(mixer, RATE), Each(0.5F));
}

TEST(MixerTest, OneShotsAddUpBelowFullScaleAndEnd) {
    Mixer mixer(RATE);
    mixer.Play(this, Level(0.25F, 1), {.loop = true});
    // A one-shot ends even when loop is asked for; otherwise the last check would hear more than
    // 0.25.
    mixer.PlayOneShot(this, Level(0.25F, 0.5F), {.loop = true});
    EXPECT_THAT(Hear(mixer, 100), Each(0.5F));

    for (int count = 0; count < 10; ++count) mixer.PlayOneShot(this, Level(0.9F, 0.5F), {});
    // The plain sum would be 0.25 + 10 * 0.9 = 9.25; it has to be held between 0.91 and 0.99.
    EXPECT_THAT(Hear(mixer, 100), Each(FloatNear(0.95F, 0.04F)));
    Hear(mixer, 2 * RATE);
    EXPECT_THAT(Hear(mixer, 100), Each(0.25F));
}

TEST(MixerTest, PausingAndStoppingFadeRatherThanClick) {
    Mixer mixer(RATE);
    mixer.Play(this, Level(0.5F, 0.5F), {});
    Hear(mixer, 10);
    const auto expectFadeOut = [&] {
        // The first sample has left 0.5 but is still above 0.48, so the level slides down. The
        // fade is over within these 100 frames, as the next second must be silent.
        EXPECT_THAT(Hear(mixer, 100).front(), FloatNear(0.49F, 0.009F));
        EXPECT_THAT(Hear(mixer, RATE), Each(0.0F));
    };

    mixer.SetPaused(true);
    expectFadeOut();
    mixer.SetPaused(false);
    // The clip lasts 4000 frames and over 8000 were mixed during the pause, so 0.5 can return only
    // if the pause held its position.
    EXPECT_EQ(Hear(mixer, 100).back(), 0.5F);
    mixer.Stop(this);
    expectFadeOut();
}

TEST(AudioSourceTest, WithoutASoundCardItFollowsTheClockThroughPitchAndPauses) {
    const LogCapture log;
    auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(Level(0.5F, 4));
    source.Play();
    RunFor(1);
    source.SetPitch(2);
    RunFor(0.5);
    // One second at pitch 1 and half a second at pitch 2 make two seconds of the clip.
    EXPECT_NEAR(source.time(), 2, 0.05);

    source.Pause();
    RunFor(5);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    Frame::SetPaused(true);
    // These 60 seconds pass while the game is paused and must not count, or the clip would be
    // over.
    SimulatedTime::S().Advance(60);
    Frame::SetPaused(false);
    // Two seconds of clip are left, which take one second at pitch 2: still playing after 0.9 s,
    // over after 1.1 s.
    RunFor(0.9);
    EXPECT_TRUE(source.isPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.isPlaying());

    // Turning on the loop does not wake a clip that has ended; it takes another Play.
    source.SetLoop(true);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    RunFor(2.5);
    // 2.5 s at pitch 2 is five seconds, one past the four-second clip.
    EXPECT_NEAR(source.time(), 1, 0.05);
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Audio::mixer(), nullptr);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST(AudioThreadTest, SoundReachesTheDeviceAndCeasesWhileTheGameIsPaused) {
    const TemporaryFolder folder;
    const std::filesystem::path recording = folder.path() / "heard.raw";
    // SDL's disk driver writes the output to a file. The variables must be set before the first
    // sound opens the device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // The device runs on the wall clock, and a starved machine may hold it up for long.
    const auto comesToPlay = [&](float level) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string bytes = Files::Read(recording).value_or("");
            if (bytes.size() < sizeof(float)) continue;
            float last = 0;
            // Copied rather than cast, since the end of a string need not be aligned for a float.
            std::memcpy(&last, bytes.data() + bytes.size() - sizeof(float), sizeof(float));
            if (std::abs(last - level) < 0.001F) return true;
        }
        return false;
    };

    auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(Level(0.5F, 1));
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(comesToPlay(0.5F));
    Frame::SetPaused(true);
    // The device goes on writing during the pause, so silence shows up as fresh zeros at the end
    // of the file.
    EXPECT_TRUE(comesToPlay(0));
    Frame::SetPaused(false);
    source.SetVolume(0.5F);
    EXPECT_TRUE(comesToPlay(0.25F));
    DestroyNow(&source);
    EXPECT_TRUE(comesToPlay(0));
}

TEST(AudioThreadTest, AStoredLoopPlaysOnWhileTheFramesReadItAhead) {
    const TemporaryFolder folder;
    const std::filesystem::path recording = folder.path() / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    // Half a second, which the voice goes round many times, each round read afresh.
    source.SetClip(Stored(*Level(0.5F, 0.5F)));
    source.SetLoop(true);
    source.Play();
    ASSERT_TRUE(Audio::mixer());

    // Five seconds of the device's own time, more than twice what a voice holds unfed.
    constexpr std::size_t SECOND = 44100 * Mixer::CHANNELS * sizeof(float);
    std::string heard;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (heard.size() < 5 * SECOND && std::chrono::steady_clock::now() < deadline) {
        // No frames run in this loop, so the reading ahead has to be done by hand.
        Audio::Feed();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        heard = Files::Read(recording).value_or("");
    }
    ASSERT_GE(heard.size(), 5 * SECOND);
    std::vector<float> last(SECOND / sizeof(float));
    // Judges the last second alone, which leaves out any silence at the start and lies well past
    // what was read when Play was called.
    std::memcpy(last.data(), heard.data() + heard.size() - SECOND, SECOND);
    EXPECT_THAT(last, Each(FloatNear(0.5F, 0.001F)));
}

}  // namespace
}  // namespace Zeb::Engine
