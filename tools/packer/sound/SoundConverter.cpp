/*
 * Turns a recipe of instruments and sounds into 16-bit sound assets. The instruments are built
 * once and shared by all the sounds. Each sound then passes through three stages: Perform plays
 * its tracks into one signal, Synthesise adds the room and settles the end, and Master sets the
 * level and rounds to integers. A recipe that breaks a rule stops at Fail, at the member concerned
 * where there is one.
 */
#include "packer/sound/SoundConverter.h"

#include <limits>
#include <map>

#include "packer/sound/Instrument.h"

namespace Zeb::Packer {
namespace {

using Instruments = std::map<std::string, Instrument>;

constexpr int DEFAULT_RATE = 44100;
constexpr int LOWEST_RATE = 8000;
constexpr int HIGHEST_RATE = 48000;
constexpr double DEFAULT_LOUDNESS_DECIBELS = -20;
/// Leaves room for the peaks that lie between samples.
constexpr double CEILING_DECIBELS = -1;
/// At this tempo, a beat is a second.
constexpr double DEFAULT_TEMPO = 60;

Signal Perform(const Recipe& sound, const Instruments& instruments, double beat) {
    Signal signal{.rate = sound.Get("rate", DEFAULT_RATE)};
    if (signal.rate < LOWEST_RATE || signal.rate > HIGHEST_RATE) sound["rate"].Fail("expected 8000 to 48000");
    // Made anew for each sound, so a sound does not depend on the others in the recipe. Its tracks
    // share it, though, so reordering them changes their chance and noise.
    Noise noise(sound.Get("seed", 1));
    for (const Recipe& track : sound["tracks"].Items()) {
        const auto instrument = instruments.find(track["play"].As<std::string>());
        if (instrument == instruments.end()) track["play"].Fail("there is no such instrument");
        for (const Note& note : ReadNotes(track, beat, noise)) instrument->second.Play(note, signal, noise);
    }
    return signal;
}

Signal Synthesise(const Recipe& sound, const Instruments& instruments) {
    sound.AllowOnly({"tracks", "rate", "seed", "tempo", "loop", "reverb", "loudness"});
    // Seconds in a beat: a tempo of 120 gives 0.5, so a loop of 8 beats lasts 4 s.
    const double beat = DEFAULT_TEMPO / FindPositive(sound, "tempo").value_or(DEFAULT_TEMPO);
    Signal signal = Perform(sound, instruments, beat);
    if (const auto reverb = sound.Find("reverb")) {
        const auto room = reverb->As<glm::vec2>();
        if (room.x <= 0) reverb->Fail("expected seconds above 0");
        signal.AddReverb(room.x, FromDecibels(room.y));
    }
    // Comes before the cut to length, so that the filter also runs over the tail that WrapAt lays
    // over the beginning.
    signal.CutRumble();
    if (const std::optional<double> beats = FindPositive(sound, "loop")) {
        // WrapAt divides by this length, so a loop that rounds to no samples has to stop here.
        if (signal.IndexAt(*beats * beat) == 0) sound["loop"].Fail("it is too short");
        signal.WrapAt(*beats * beat);
    } else {
        signal.TrimTail();
    }
    return signal;
}

Engine::SoundData Master(const Recipe& sound, const Signal& signal) {
    const double loudness = signal.Loudness();
    // Catches an empty signal too, and keeps the division below from dividing by 0.
    if (loudness == 0) sound.Fail("it is silent");
    const double gain = FromDecibels(sound.Get("loudness", DEFAULT_LOUDNESS_DECIBELS)) / loudness;
    // A measured loudness of 0.05 and a target of -20 dB, which is 0.1, give a gain of 2; the peak
    // may then be at most about 0.445. The limit also keeps the rounded samples within about 29204
    // either way, so the cast to 16 bits cannot overflow.
    if (signal.Peak() * gain > FromDecibels(CEILING_DECIBELS)) sound.Fail("it would clip at that loudness");

    Engine::SoundData data{.sampleRate = signal.rate};
    for (const double sample : signal.samples) {
        const double level = sample * gain * std::numeric_limits<std::int16_t>::max();
        data.samples.push_back(static_cast<std::int16_t>(std::lround(level)));
    }
    return data;
}

}  // namespace

void ConvertSounds(const Source& source, Output& output) {
    const Recipe recipe(source);
    recipe.AllowOnly({"instruments", "sounds"});
    Instruments instruments;
    for (const auto& [name, layers] : recipe["instruments"].Members()) instruments.emplace(name, layers);
    for (const auto& [name, sound] : recipe["sounds"].Members()) {
        const Engine::SoundData data = Master(sound, Synthesise(sound, instruments));
        output.Add(source.Sibling(name), Engine::AssetKind::SOUND, data.Encode());
    }
}

}  // namespace Zeb::Packer
