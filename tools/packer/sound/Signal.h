#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace Zeb::Packer {

inline constexpr double TWO_PI = 2 * std::numbers::pi;

inline double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// What is left after `time` of something that falls by 60 dB in `seconds`.
inline double Decay(double time, double seconds) {
    return FromDecibels(-60 * time / seconds);
}

/// Gives the same numbers on every machine, which the standard distributions do not.
class Noise {
public:
    explicit Noise(unsigned seed) : m_Engine(seed) {}

    /// From -1 to 1.
    double Next() { return 2.0 * static_cast<double>(m_Engine()) / std::mt19937::max() - 1; }

private:
    std::mt19937 m_Engine;
};

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };
    /// The resonance with no bump at the cut-off.
    static constexpr double FLAT = 0.707;

    /// `frequency` is in cycles per sample.
    Bands Step(double input, double frequency, double resonance = FLAT);

private:
    double m_Band = 0;
    double m_Low = 0;
};

/// A mono sound being worked on; 1 is full scale.
struct Signal {
    int rate = 0;
    std::vector<double> samples;

    std::size_t IndexAt(double seconds) const { return static_cast<std::size_t>(std::llround(seconds * rate)); }
    double Peak() const;
    /// The RMS level of the loudest fifth of a second, with the bass, which the ear makes little of, left out.
    double Loudness() const;

    /// Adds the echo of a room that rings for `seconds`, at `gain` against the dry sound.
    void AddReverb(double seconds, double gain);
    /// Takes out any offset and rumble.
    void CutRumble();
    /// Lays whatever rings past the end over the beginning, so that the loop has no seam.
    void WrapAt(double seconds);
    /// Drops the end that is too quiet to hear, and fades out what is left.
    void TrimTail();
};

}  // namespace Zeb::Packer
