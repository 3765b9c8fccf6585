#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "packer/Recipe.h"
#include "packer/sound/Signal.h"

namespace Zeb::Packer {

struct Note {
    double start = 0;
    /// How long it is held.
    double seconds = 0;
    double hz = 0;
    /// A factor of the frequency that also moves layers with a pitch of their own.
    double detune = 1;
    double gain = 1;
};

/// The notes of one track. `beat` is the seconds in one unit of the track's times.
std::vector<Note> ReadNotes(const Recipe& track, double beat, Noise& chance);

/// A member that may be left out, and must otherwise be above 0.
std::optional<double> FindPositive(const Recipe& recipe, std::string_view key);

}  // namespace Zeb::Packer
