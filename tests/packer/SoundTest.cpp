/*
 * Turns small sound recipes written as JSON into samples and measures pitch, level and silence in
 * them. Convert wraps a layer and some members into a whole recipe, runs it through ConvertSounds
 * and decodes the bytes that come out; Measure then looks at a fifth of a second of the result.
 * The last test measures nothing and checks the message of the SourceError that a faulty recipe
 * throws.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "packer/sound/Signal.h"
#include "packer/sound/SoundConverter.h"

namespace Zeb::Packer {
namespace {

/// The sound with these members, whose one instrument "I" has this layer.
Signal Convert(std::string_view layer, std::string_view members) {
    // Doubled braces come out of fmt as single ones; the two plain pairs take the layer and the
    // members.
    const std::string text =
        fmt::format(R"({{"instruments": {{"I": [{}]}}, "sounds": {{"S": {{{}}}}}}})", layer, members);
    Output output;
    ConvertSounds({"S.sound.json", "S", text}, output);
    const auto data = Engine::SoundData::Decode(output.Take().at(0).bytes);
    Signal signal{.rate = data.sampleRate};
    for (const std::int16_t sample : data.samples) signal.samples.push_back(sample / 32768.0);
    return signal;
}

/// The frequency and the RMS level of a pure tone, over the fifth of a second from `start`.
std::pair<double, double> Measure(const Signal& signal, double start) {
    int rises = 0;
    double energy = 0;
    for (std::size_t index = signal.IndexAt(start); index < signal.IndexAt(start + 0.2); ++index) {
        // A pure tone rises through zero once a period, so the frequency comes in steps of 5 Hz:
        // 88 rises in 0.2 s give 440. The look at index + 1 needs one more sample after the
        // window.
        rises += signal.samples.at(index) < 0 && signal.samples.at(index + 1) >= 0;
        energy += signal.samples[index] * signal.samples[index];
    }
    return {rises / 0.2, std::sqrt(energy / (0.2 * signal.rate))};
}

TEST(SoundRecipeTest, NotesComeInTuneInTimeAndAtTheLoudnessAskedFor) {
    const Signal tune = Convert(R"({"decay": 1000, "release": 0.01})", R"("tempo": 120, "loudness": -20,
        "tracks": [{"play": "I", "at": 1, "notes": ["A4 - | .", "Bb5"]}])");
    // At tempo 120 a step lasts 0.5 s: A4 starts at 0.5, is held to 1.5, the rest lasts to 2.0 and
    // Bb5 follows. The windows lie inside these spans.
    EXPECT_EQ(Measure(tune, 0.2).second, 0);
    EXPECT_NEAR(Measure(tune, 0.55).first, 440, 6);
    // A loudness of -20 dB is an RMS level of 10^(-20/20) = 0.1.
    EXPECT_NEAR(Measure(tune, 1.25).second, 0.1, 0.003);
    EXPECT_EQ(Measure(tune, 1.75).second, 0);
    EXPECT_NEAR(Measure(tune, 2.05).first, 932, 6);
}

TEST(SoundRecipeTest, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
    const Signal loop = Convert(R"({"decay": 1000, "release": 0.01})",
                                R"("rate": 8000, "loop": 2, "tracks": [{"play": "I", "at": 1.5, "notes": "C5"}])");
    EXPECT_EQ(loop.samples.size(), 16000U);
    // The note starts at 1.5 s in a loop of 2 s, so the part past the end has to be mixed into the
    // start at the same level.
    EXPECT_NEAR(Measure(loop, 0).second, Measure(loop, 1.7).second, 0.002);
    EXPECT_GT(Measure(loop, 0).second, 0.05);
}

TEST(SoundRecipeTest, FaultsNameTheirPlace) {
    constexpr const char* ONE_HIT = R"("tracks": [{"play": "I", "notes": "x"}])";
    const struct {
        const char *layer, *members, *message;
    } cases[] = {
        {R"({"decay": 0})", ONE_HIT, "instruments.I[0].decay: expected a number above 0"},
        {R"({"noise": "pink"})", ONE_HIT, "instruments.I[0].noise"},
        {"{}", R"("tracks": [{"play": "J", "notes": "x"}])", "tracks[0].play: there is no such instrument"},
        {"{}", R"("tracks": [{"play": "I", "notes": ["C4", "C4+H4"]}])", R"(notes[1]: "H4" is no note)"},
        {"{}", R"("tracks": [{"play": "I", "notes": ". ."}])", "sounds.S: it is silent"},
        {"{}", R"("loudness": -3, "tracks": [{"play": "I", "notes": "x"}])", "sounds.S: it would clip"},
    };
    for (const auto& fault : cases) {
        // The messages are matched as substrings, so a case may give just the end of the path, as
        // "notes[1]" does.
        EXPECT_THAT([&] { Convert(fault.layer, fault.members); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(fault.message)));
    }
}

}  // namespace
}  // namespace Zeb::Packer
