#pragma once

#include <optional>
#include <vector>

#include "packer/Recipe.h"
#include "packer/sound/Score.h"
#include "packer/sound/Signal.h"

namespace Zeb::Packer {

/// Layers that sound together for each note: tones made of harmonics, and filtered noise.
class Instrument {
public:
    explicit Instrument(const Recipe& layers);

    /// Adds the note to the signal, which grows as far as the note rings.
    void Play(const Note& note, Signal& signal, Noise& noise) const;

private:
    struct Layer {
        explicit Layer(const Recipe& recipe);

        void Play(const Note& note, Signal& signal, Noise& source) const;
        double Frequency(const Note& note, double time) const;
        double Envelope(const Note& note, double time) const;
        /// `phase` is the fundamental's; `frequency` is in cycles per sample.
        double Tone(double phase, double frequency, double time) const;

        /// For noise, the filter's output to use; null for a tone.
        double Filter::Bands::*noiseBand = nullptr;
        double resonance;
        std::vector<double> harmonics{1};
        double damping;

        std::optional<double> hz;
        double ratio;
        /// The factor that the frequency starts at, and the seconds it takes to arrive.
        glm::vec2 sweep;
        /// Hertz, and semitones either way.
        glm::vec2 vibrato;

        double gain;
        double delay;
        double attack;
        double decay;
        std::optional<double> release;
    };

    std::vector<Layer> m_Layers;
};

}  // namespace Zeb::Packer
