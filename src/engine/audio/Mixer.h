#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Zeb::Engine {

/// Adds up the clips that are playing, and keeps the sum from clipping. The audio thread calls `Mix`, the main thread
/// everything else. A stored clip is read ahead of each voice that plays it, by `Feed`, so the audio thread never
/// waits for a file.
class Mixer {
public:
    static constexpr int CHANNELS = 2;

    /// Whoever started a voice, and so controls it.
    using Owner = const void*;

    /// What holds for all the voices of one owner.
    struct Controls {
        float volume = 1;
        float pitch = 1;
        /// Does not apply to one-shots.
        bool loop = false;
        bool paused = false;
    };

    explicit Mixer(int sampleRate) : m_SampleRate(sampleRate) {}

    /// Starts the owner's clip, in place of its last one.
    void Play(Owner owner, AssetRef<AudioClip> clip, const Controls& controls);
    /// Adds a clip over whatever the owner is playing.
    void PlayOneShot(Owner owner, AssetRef<AudioClip> clip, const Controls& controls);
    void Control(Owner owner, const Controls& controls);
    void Stop(Owner owner);
    /// Holds every voice where it is.
    void SetPaused(bool paused);

    /// Fills `output` with the next frames, left and right interleaved.
    void Mix(std::span<float> output);
    /// Reads what the voices of stored clips are about to play. Called every frame.
    void Feed();

private:
    /// The frames of a stored clip at hand for one voice: a ring of those from `first` to `end`, counted over all the
    /// rounds of a loop.
    struct Window {
        std::vector<std::int16_t> ring;
        std::int64_t first = 0;
        std::int64_t end = 0;

        void Put(int channels, std::int64_t from, std::span<const std::int16_t> samples);
    };

    struct Voice {
        /// What finds it again after the lock was let go.
        std::uint64_t id = 0;
        /// Null once stopped, while it fades out.
        Owner owner;
        AssetRef<AudioClip> clip;
        Controls controls;
        bool isOneShot;
        /// In frames of the clip.
        double position = 0;
        /// Glides to the volume, because a step would be heard as a click.
        float gain = 0;
        bool isOver = false;
        /// How often a loop has gone round.
        std::int64_t rounds = 0;
        Window window;
    };

    /// Numbers it and, for a stored clip, reads its start.
    Voice Prepare(Voice voice);
    void Add(Voice voice);
    void MixVoice(Voice& voice, std::span<float> output) const;
    void Limit(std::span<float> output);

    const int m_SampleRate;
    /// Main thread only.
    std::uint64_t m_VoicesMade = 0;
    std::mutex m_Mutex;
    std::vector<Voice> m_Voices;
    bool m_Paused = false;
    /// The limiter's memory of the loudest recent sample.
    float m_Peak = 0;
};

}  // namespace Zeb::Engine
