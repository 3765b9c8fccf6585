/*
 * Keeps a source's place in its clip by arithmetic on the engine's clock, and passes each change
 * on to the mixer's voices. The place is a position booked at a moment plus the time since then
 * multiplied by the pitch. Whatever bends that line, such as a new pitch, a new loop setting or a
 * pause, therefore has to call Settle before it takes effect.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace Zeb::Engine {
namespace {

constexpr float MAX_PITCH = 8;

Mixer::Controls ControlsOf(const AudioSource& source) {
    return {.volume = source.volume(), .pitch = source.pitch(), .loop = source.loop()};
}

}  // namespace

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_Clip);
    fields.Add("loop", &AudioSource::m_Loop);
    fields.Add("volume", &AudioSource::m_Volume);
    fields.Add("pitch", &AudioSource::m_Pitch);
    fields.Add("playOnEnable", &AudioSource::m_PlayOnEnable);
}

void AudioSource::OnEnable() {
    // A template's values have not been through the setters' limits.
    SetVolume(m_Volume);
    SetPitch(m_Pitch);
    if (m_PlayOnEnable) Play();
}

void AudioSource::SetClip(AssetRef<AudioClip> clip) {
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    Settle();
    m_Loop = loop;
    UpdateVoices();
}

void AudioSource::SetVolume(float volume) {
    // Written so that NaN, which is not above 0, ends up as 0 too.
    m_Volume = volume > 0 ? std::min(volume, 1.0F) : 0;
    UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
    Settle();
    m_Pitch = pitch > 0 ? std::min(pitch, MAX_PITCH) : 0;
    UpdateVoices();
}

void AudioSource::Play() {
    if (!m_Clip || !isActiveAndEnabled()) return;
    const bool resumes = m_State == State::Paused;
    m_State = State::Playing;
    // Time spent paused is left out, because counting starts afresh from the booked position.
    m_SettledAt = Audio::time();
    if (resumes) return UpdateVoices();

    m_Position = 0;
    if (Mixer* mixer = Audio::OpenMixer()) mixer->Play(this, m_Clip, ControlsOf(*this));
    Audio::onPlay()(*m_Clip);
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& clip) {
    if (!clip || !isActiveAndEnabled()) return;
    if (Mixer* mixer = Audio::OpenMixer()) mixer->PlayOneShot(this, clip, ControlsOf(*this));
    Audio::onPlay()(*clip);
}

void AudioSource::Pause() {
    // A clip that has run out becomes Stopped here, so it cannot be paused.
    Settle();
    if (m_State != State::Playing) return;
    m_State = State::Paused;
    UpdateVoices();
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    m_Position = 0;
    if (Mixer* mixer = Audio::mixer()) mixer->Stop(this);
}

bool AudioSource::isPlaying() const {
    return m_State == State::Playing && (m_Loop || Elapsed() < m_Clip->length());
}

float AudioSource::time() const {
    if (m_State == State::Paused) return static_cast<float>(m_Position);
    return isPlaying() && m_Clip->length() > 0 ? static_cast<float>(std::fmod(Elapsed(), m_Clip->length())) : 0;
}

// Booked at 1 s with pitch 2, it stands at 7 s three seconds later.
double AudioSource::Elapsed() const {
    return m_Position + (Audio::time() - m_SettledAt) * m_Pitch;
}

void AudioSource::Settle() {
    if (m_State != State::Playing) return;
    if (!isPlaying()) m_State = State::Stopped;
    // Booked within the current round: 10 s into a looped clip of 4 s becomes 2, so switching the
    // loop off lets that round finish. The old moment must still stand while time() is worked out.
    m_Position = time();
    m_SettledAt = Audio::time();
}

void AudioSource::UpdateVoices() const {
    Mixer::Controls controls = ControlsOf(*this);
    controls.paused = m_State == State::Paused;
    if (Mixer* mixer = Audio::mixer()) mixer->Control(this, controls);
}

}  // namespace Zeb::Engine
