#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/system/Callback.h"

namespace Zeb::Engine {

class Mixer;

/// The way to the loudspeaker. It runs on the sound card's own thread and costs the frame nothing. Main thread only.
class Audio {
public:
    /// Opens the sound card at the first call. Null when there is none, which is no error: the game is then silent.
    static Mixer* OpenMixer();
    /// Null unless the sound card is open.
    static Mixer* mixer();
    static void Close();

    /// Holds every sound where it is.
    static void SetPaused(bool paused);
    /// Reads ahead what the long sounds that are playing come to next. Called every frame.
    static void Feed();
    /// The clock that sources go by: real time in seconds, less the pauses.
    static double time();

    /// Told of each clip that a source starts, with a sound card or without.
    static Callback<const AudioClip&>& onPlay();
};

}  // namespace Zeb::Engine
