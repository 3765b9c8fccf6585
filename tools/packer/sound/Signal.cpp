/*
 * Filters, measures and finishes a signal in place. Filter::Step is the shared building block: it
 * keeps two numbers of state, so each pass over the samples needs a filter of its own, stepped
 * once per sample in order. The reverb lengthens the signal to hold its tail, which WrapAt or
 * TrimTail can then fold back or cut, so either belongs after it.
 */
#include "packer/sound/Signal.h"

#include <algorithm>
#include <array>

namespace Zeb::Packer {
namespace {

// Just under half a cycle per sample, where the tangent in Step would shoot up to infinity.
constexpr double HIGHEST_FILTER_FREQUENCY = 0.48;
constexpr double LOUDNESS_WINDOW_SECONDS = 0.2;
constexpr double LOUDNESS_BASS_HZ = 120;
constexpr double RUMBLE_HZ = 35;
constexpr double INAUDIBLE_DECIBELS = -54;
constexpr double FADE_OUT_SECONDS = 0.02;

/// With no common measure, so that the echoes do not pile up into a pitch.
constexpr std::array ECHO_SECONDS{0.0233, 0.0271, 0.0317, 0.0359, 0.0409, 0.0443, 0.0503, 0.0557};
constexpr std::array DIFFUSER_SECONDS{0.0113, 0.0071, 0.0043, 0.0017};
constexpr double DIFFUSER_FEEDBACK = 0.6;
/// The room gives back only what lies between these, which keeps it from sounding muddy or hissy.
constexpr double ROOM_LOW_HZ = 300;
constexpr double ROOM_HIGH_HZ = 6000;

}  // namespace

Filter::Bands Filter::Step(double input, double frequency, double resonance) {
    const double g = std::tan(std::numbers::pi * std::min(frequency, HIGHEST_FILTER_FREQUENCY));
    const double damping = 1 / resonance;
    // Solves for `high` first, from the input and the state alone, because low and band both
    // depend on it within the same sample. `resonance` must not be 0.
    const double high = (input - (damping + g) * m_Band - m_Low) / (1 + g * (damping + g));
    const double band = g * high + m_Band;
    const double low = g * band + m_Low;
    m_Band = g * high + band;
    m_Low = g * band + low;
    return {low, band * damping, high};
}

double Signal::Peak() const {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Signal::Loudness() const {
    // A ring of the latest squares: each step adds the new square and takes off the one that
    // leaves the window, so the cost does not grow with the window. At 44100 Hz it holds 8820. A
    // shorter sound is still divided by the full window, and so measures quieter.
    std::vector<double> window(IndexAt(LOUDNESS_WINDOW_SECONDS));
    Filter filter;
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double heard = filter.Step(samples[index], LOUDNESS_BASS_HZ / rate).high;
        double& oldest = window[index % window.size()];
        energy += heard * heard - oldest;
        oldest = heard * heard;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window.size()));
}

void Signal::AddReverb(double seconds, double gain) {
    samples.resize(samples.size() + IndexAt(seconds));
    std::vector<double> wet(samples.size());
    for (const double echo : ECHO_SECONDS) {
        std::vector<double> line(IndexAt(echo));
        const double feedback = Decay(echo, seconds);
        // An echo line with feedback f gives out 1 / (1 - f * f) times the energy put in. This
        // factor undoes that and splits the rest over the eight lines, so the wet level hardly
        // depends on how long the room rings.
        const double share = std::sqrt((1 - feedback * feedback) / ECHO_SECONDS.size());
        for (std::size_t index = 0; index < wet.size(); ++index) {
            // Read before it is overwritten, the slot holds what went in one line length ago.
            double& delayed = line[index % line.size()];
            wet[index] += delayed * share;
            delayed = samples[index] + delayed * feedback;
        }
    }
    for (const double diffuser : DIFFUSER_SECONDS) {
        std::vector<double> line(IndexAt(diffuser));
        for (std::size_t index = 0; index < wet.size(); ++index) {
            double& delayed = line[index % line.size()];
            // An all-pass: the same factor feeds back here and is taken off below, which smears
            // the echoes in time but leaves the level of each frequency alone.
            const double fed = wet[index] + delayed * DIFFUSER_FEEDBACK;
            wet[index] = delayed - fed * DIFFUSER_FEEDBACK;
            delayed = fed;
        }
    }
    Filter lowCut;
    Filter highCut;
    for (std::size_t index = 0; index < wet.size(); ++index) {
        samples[index] +=
            gain * highCut.Step(lowCut.Step(wet[index], ROOM_LOW_HZ / rate).high, ROOM_HIGH_HZ / rate).low;
    }
}

void Signal::CutRumble() {
    Filter filter;
    for (double& sample : samples) sample = filter.Step(sample, RUMBLE_HZ / rate).high;
}

void Signal::WrapAt(double seconds) {
    const std::size_t length = IndexAt(seconds);
    // `length` must not be 0. A tail longer than the loop goes round more than once, and a signal
    // shorter than it is filled up with silence.
    for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void Signal::TrimTail() {
    const double audible = Peak() * FromDecibels(INAUDIBLE_DECIBELS);
    while (!samples.empty() && std::abs(samples.back()) <= audible) samples.pop_back();
    // The signal may be empty by now, as a silent one is dropped whole. The last sample is
    // multiplied by 0, so the sound ends without a click.
    const std::size_t fade = std::min(IndexAt(FADE_OUT_SECONDS), samples.size());
    for (std::size_t left = 0; left < fade; ++left) {
        samples[samples.size() - 1 - left] *= static_cast<double>(left) / static_cast<double>(fade);
    }
}

}  // namespace Zeb::Packer
