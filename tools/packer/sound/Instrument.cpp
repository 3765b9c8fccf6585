/*
 * Synthesises notes from layers of filtered noise or summed harmonics. The constructors read and
 * check the recipe; Play then mixes each layer into the signal, with Frequency giving the pitch,
 * Tone or the filter the wave, and Envelope the loudness. Samples are added to what is already
 * there, so notes may overlap. The layers draw on one shared Noise in turn, so their order affects
 * which noise each one gets.
 */
#include "packer/sound/Instrument.h"

#include <algorithm>

namespace Zeb::Packer {
namespace {

/// In cycles per sample. A harmonic above this would fold back as a false tone.
constexpr double HIGHEST_FREQUENCY = 0.45;
constexpr double DEFAULT_ATTACK_SECONDS = 0.002;
constexpr double DEFAULT_DECAY_SECONDS = 0.3;

// Gives a pointer to member, so that Play can pick the band for each sample without comparing
// names.
double Filter::Bands::*ReadBand(const Recipe& recipe) {
    const auto name = recipe.As<std::string>();
    if (name == "low") return &Filter::Bands::low;
    if (name == "band") return &Filter::Bands::band;
    if (name == "high") return &Filter::Bands::high;
    recipe.Fail(R"(expected "low", "band" or "high")");
}

}  // namespace

Instrument::Instrument(const Recipe& layers) {
    for (const Recipe& layer : layers.Items()) m_Layers.emplace_back(layer);
}

void Instrument::Play(const Note& note, Signal& signal, Noise& noise) const {
    for (const Layer& layer : m_Layers) layer.Play(note, signal, noise);
}

Instrument::Layer::Layer(const Recipe& recipe)
    : resonance(FindPositive(recipe, "resonance").value_or(Filter::FLAT)),
      damping(FindPositive(recipe, "damping").value_or(0)),
      hz(FindPositive(recipe, "hz")),
      ratio(FindPositive(recipe, "ratio").value_or(1)),
      sweep(recipe.Get("sweep", glm::vec2(1))),
      vibrato(recipe.Get("vibrato", glm::vec2(0))),
      gain(FromDecibels(recipe.Get("gain", 0.0))),
      delay(FindPositive(recipe, "delay").value_or(0)),
      attack(FindPositive(recipe, "attack").value_or(DEFAULT_ATTACK_SECONDS)),
      decay(FindPositive(recipe, "decay").value_or(DEFAULT_DECAY_SECONDS)),
      release(FindPositive(recipe, "release")) {
    recipe.AllowOnly({"noise", "resonance", "harmonics", "damping", "hz", "ratio", "sweep", "vibrato", "gain", "delay",
                      "attack", "decay", "release"});
    // Frequency takes the logarithm of the first number and divides by the second.
    if (sweep.x <= 0 || sweep.y <= 0) recipe["sweep"].Fail("expected two numbers above 0");
    if (const auto noise = recipe.Find("noise")) noiseBand = ReadBand(*noise);
    if (const auto levels = recipe.Find("harmonics")) {
        harmonics.clear();
        for (const Recipe& level : levels->Items()) harmonics.push_back(level.As<double>());
    }
}

void Instrument::Layer::Play(const Note& note, Signal& signal, Noise& source) const {
    // Without a release the note's own length is ignored. With one, attack 0.002, decay 0.3, a
    // note of 0.1 and a release of 0.05 stop at 0.15 seconds instead of 0.302.
    const double seconds = std::min(attack + decay, release ? note.seconds + *release : attack + decay);
    const std::size_t first = signal.IndexAt(note.start + delay);
    const std::size_t count = signal.IndexAt(seconds);
    signal.samples.resize(std::max(signal.samples.size(), first + count));

    Filter filter;
    double phase = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / signal.rate;
        const double frequency = Frequency(note, time) / signal.rate;
        const double sample =
            noiseBand ? filter.Step(source.Next(), frequency, resonance).*noiseBand : Tone(phase, frequency, time);
        signal.samples[first + index] += sample * Envelope(note, time) * gain * note.gain;
        // Adding up the phase keeps the wave continuous while sweep and vibrato change the pitch;
        // a phase worked out from the time alone would jump.
        phase += TWO_PI * frequency;
    }
}

double Instrument::Layer::Frequency(const Note& note, double time) const {
    // The sweep is a starting ratio and the seconds until it is gone: 2 and 0.1 begin an octave
    // up, are a quarter of an octave up at 0.05 and on pitch from 0.1 on. The vibrato is a rate in
    // hertz and a depth in semitones.
    const double toGo = std::max(0.0, 1 - time / sweep.y);
    const double octaves = std::log2(sweep.x) * toGo * toGo + vibrato.y / 12 * std::sin(TWO_PI * vibrato.x * time);
    return hz.value_or(note.hz) * note.detune * ratio * std::exp2(octaves);
}

double Instrument::Layer::Envelope(const Note& note, double time) const {
    const double level =
        time < attack ? (1 - std::cos(std::numbers::pi * time / attack)) / 2 : Decay(time - attack, decay);
    // The release is multiplied in, so it works on whatever level the note has, even during the
    // attack.
    return release && time > note.seconds ? level * Decay(time - note.seconds, *release) : level;
}

double Instrument::Layer::Tone(double phase, double frequency, double time) const {
    // As on a real string, each harmonic dies sooner than the one below it.
    const double dulling = Decay(time * damping, decay);
    double level = 1;
    double sum = 0;
    double number = 1;
    for (const double harmonic : harmonics) {
        // At 0.1 cycles per sample the fourth harmonic, at 0.4, still sounds and the fifth, at
        // 0.5, ends the loop; later ones would be higher still.
        if (number * frequency > HIGHEST_FREQUENCY) break;
        sum += harmonic * level * std::sin(number * phase);
        level *= dulling;
        ++number;
    }
    return sum;
}

}  // namespace Zeb::Packer
