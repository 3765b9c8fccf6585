#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {

/// Plays a clip, and one-shots over it. Disabling it stops them. How far it has got is reckoned from the engine's
/// clock and never asked of the sound card, so the game behaves the same without one.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const AssetRef<AudioClip>& clip() const { return m_Clip; }
    /// Stops whatever is playing.
    void SetClip(AssetRef<AudioClip> clip);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop);
    /// From 0 to 1.
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    /// A factor of the speed: 2 is an octave up.
    float pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    /// Whether the clip starts whenever the source is enabled.
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }

    /// Goes on after a pause; otherwise starts the clip from its beginning.
    void Play();
    /// Plays a clip once, over whatever is playing.
    void PlayOneShot(const AssetRef<AudioClip>& clip);
    void Pause();
    void Stop();

    /// Whether the clip is under way and not paused.
    bool isPlaying() const;
    /// How far into the clip it is, in the clip's seconds.
    float time() const;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// The clip's seconds played since its start, over all rounds.
    double Elapsed() const;
    /// Books the time played so far, before a change in how it passes.
    void Settle();
    void UpdateVoices() const;

    AssetRef<AudioClip> m_Clip;
    bool m_Loop = false;
    bool m_PlayOnEnable = false;
    float m_Volume = 1;
    float m_Pitch = 1;

    State m_State = State::Stopped;
    /// The place in the clip at the moment `m_SettledAt`.
    double m_Position = 0;
    double m_SettledAt = 0;
};

}  // namespace Zeb::Engine
