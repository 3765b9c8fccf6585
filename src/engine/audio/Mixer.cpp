#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Zeb::Engine {
namespace {

constexpr float FULL_SCALE = 32768;
/// How long the gain takes from full to nothing.
constexpr float GLIDE_SECONDS = 0.008F;
/// The limiter leaves everything below its knee alone, and bends the rest towards its ceiling.
constexpr float LIMITER_KNEE = 0.75F;
constexpr float LIMITER_CEILING = 0.98F;
constexpr float LIMITER_RELEASE_SECONDS = 0.15F;

float SampleAt(const AudioClip& clip, std::int64_t frame, int channel, bool loop) {
    const std::int64_t count = clip.frameCount();
    if (frame < 0 || frame >= count) {
        if (!loop) return 0;
        frame = (frame + count) % count;
    }
    return static_cast<float>(clip.samples()[frame * clip.channels() + channel]) / FULL_SCALE;
}

/// A cubic through four neighbours: straight lines would make a clip of a low rate sound gritty.
float Interpolate(const AudioClip& clip, double position, int channel, bool loop) {
    const auto frame = static_cast<std::int64_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(frame));
    const float a = SampleAt(clip, frame - 1, channel, loop);
    const float b = SampleAt(clip, frame, channel, loop);
    const float c = SampleAt(clip, frame + 1, channel, loop);
    const float d = SampleAt(clip, frame + 2, channel, loop);
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

void Mixer::Play(Owner owner, AssetRef<AudioClip> clip, const Controls& controls) {
    const std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) {
        if (voice.owner == owner && !voice.isOneShot) voice.owner = nullptr;
    }
    Add({.owner = owner, .clip = std::move(clip), .controls = controls, .isOneShot = false});
}

void Mixer::PlayOneShot(Owner owner, AssetRef<AudioClip> clip, const Controls& controls) {
    const std::lock_guard lock(m_Mutex);
    Add({.owner = owner, .clip = std::move(clip), .controls = controls, .isOneShot = true});
}

void Mixer::Add(Voice voice) {
    // Cleared away here, so that the audio thread never frees memory.
    std::erase_if(m_Voices, [](const Voice& old) { return old.isOver; });
    if (voice.clip->frameCount() > 0) m_Voices.push_back(std::move(voice));
}

void Mixer::Control(Owner owner, const Controls& controls) {
    const std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) {
        if (voice.owner == owner) voice.controls = controls;
    }
}

void Mixer::Stop(Owner owner) {
    const std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) {
        if (voice.owner == owner) voice.owner = nullptr;
    }
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(m_Mutex);
    m_Paused = paused;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0F);
    const std::lock_guard lock(m_Mutex);
    for (Voice& voice : m_Voices) MixVoice(voice, output);
    Limit(output);
}

void Mixer::MixVoice(Voice& voice, std::span<float> output) const {
    const AudioClip& clip = *voice.clip;
    const bool loop = voice.controls.loop && !voice.isOneShot;
    const bool isHalted = !voice.owner || voice.controls.paused || m_Paused;
    const float wantedGain = isHalted ? 0 : voice.controls.volume;
    const float glide = 1 / (GLIDE_SECONDS * static_cast<float>(m_SampleRate));
    const double step = static_cast<double>(voice.controls.pitch) * clip.sampleRate() / m_SampleRate;
    const auto end = static_cast<double>(clip.frameCount());

    // A fade in would blunt the attack.
    if (voice.position == 0) voice.gain = wantedGain;
    for (std::size_t index = 0; index < output.size() && !voice.isOver; index += CHANNELS) {
        if (isHalted && voice.gain == 0) {
            voice.isOver = !voice.owner;
            return;
        }
        voice.gain += std::clamp(wantedGain - voice.gain, -glide, glide);
        const float left = Interpolate(clip, voice.position, 0, loop);
        const float right = clip.channels() == 1 ? left : Interpolate(clip, voice.position, 1, loop);
        output[index] += left * voice.gain;
        output[index + 1] += right * voice.gain;

        voice.position += step;
        if (voice.position >= end) {
            voice.position = std::fmod(voice.position, end);
            voice.isOver = !loop;
        }
    }
}

void Mixer::Limit(std::span<float> output) {
    constexpr float ROOM = LIMITER_CEILING - LIMITER_KNEE;
    const float release = std::exp(-1 / (LIMITER_RELEASE_SECONDS * static_cast<float>(m_SampleRate)));
    for (std::size_t index = 0; index < output.size(); index += CHANNELS) {
        m_Peak = std::max({m_Peak * release, std::abs(output[index]), std::abs(output[index + 1]), LIMITER_KNEE});
        if (m_Peak == LIMITER_KNEE) continue;
        const float gain = (LIMITER_KNEE + ROOM * std::tanh((m_Peak - LIMITER_KNEE) / ROOM)) / m_Peak;
        output[index] *= gain;
        output[index + 1] *= gain;
    }
}

}  // namespace Zeb::Engine
