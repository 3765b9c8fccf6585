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
/// How much of a stored clip each voice holds, in the clip's seconds: enough to outlast a slow frame.
constexpr double READ_AHEAD_SECONDS = 2;
/// The cubic reaches one frame behind and two ahead.
constexpr std::int64_t REACH_BEHIND = 1;
constexpr std::int64_t REACH = REACH_BEHIND + 3;

}  // namespace

void Mixer::Window::Put(int channels, std::int64_t from, std::span<const std::int16_t> samples) {
    const auto slots = static_cast<std::int64_t>(ring.size()) / channels;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const std::int64_t frame = from + static_cast<std::int64_t>(index) / channels;
        ring[(frame % slots) * channels + static_cast<std::int64_t>(index) % channels] = samples[index];
    }
    end = from + static_cast<std::int64_t>(samples.size()) / channels;
    first = std::max(first, end - slots);
}

namespace {

/// The frame of the clip in this round of a loop, or in the one before or after it.
float SampleAt(const AudioClip& clip, std::int64_t rounds, const auto& window, std::int64_t frame, int channel,
               bool loop) {
    const std::int64_t count = clip.frameCount();
    if (frame < 0 || frame >= count) {
        if (!loop) return 0;
        rounds += frame < 0 ? -1 : 1;
        frame = (frame + count) % count;
    }
    if (!clip.isStored()) return static_cast<float>(clip.samples()[frame * clip.channels() + channel]) / FULL_SCALE;
    // What has not been read in time is heard as silence.
    const std::int64_t at = rounds * count + frame;
    if (at < window.first || at >= window.end) return 0;
    const auto slots = static_cast<std::int64_t>(window.ring.size()) / clip.channels();
    return static_cast<float>(window.ring[(at % slots) * clip.channels() + channel]) / FULL_SCALE;
}

/// A cubic through four neighbours: straight lines would make a clip of a low rate sound gritty.
float Interpolate(const AudioClip& clip, std::int64_t rounds, const auto& window, double position, int channel,
                  bool loop) {
    const auto frame = static_cast<std::int64_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(frame));
    const auto at = [&](std::int64_t offset) { return SampleAt(clip, rounds, window, frame + offset, channel, loop); };
    const float a = at(-1);
    const float b = at(0);
    const float c = at(1);
    const float d = at(2);
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

void Mixer::Play(Owner owner, AssetRef<AudioClip> clip, const Controls& controls) {
    Voice voice = Prepare({.owner = owner, .clip = std::move(clip), .controls = controls, .isOneShot = false});
    const std::lock_guard lock(m_Mutex);
    for (Voice& other : m_Voices) {
        if (other.owner == owner && !other.isOneShot) other.owner = nullptr;
    }
    Add(std::move(voice));
}

void Mixer::PlayOneShot(Owner owner, AssetRef<AudioClip> clip, const Controls& controls) {
    Voice voice = Prepare({.owner = owner, .clip = std::move(clip), .controls = controls, .isOneShot = true});
    const std::lock_guard lock(m_Mutex);
    Add(std::move(voice));
}

Mixer::Voice Mixer::Prepare(Voice voice) {
    voice.id = ++m_VoicesMade;
    const AudioClip& clip = *voice.clip;
    if (clip.isStored()) {
        const auto slots = static_cast<std::int64_t>(READ_AHEAD_SECONDS * clip.sampleRate()) + REACH;
        voice.window.ring.resize(static_cast<std::size_t>(slots * clip.channels()));
        const bool loop = voice.controls.loop && !voice.isOneShot;
        voice.window.Put(clip.channels(), 0, clip.ReadFrames(0, loop ? slots : std::min(slots, clip.frameCount())));
    }
    return voice;
}

void Mixer::Feed() {
    struct Reading {
        std::uint64_t voice;
        AssetRef<AudioClip> clip;
        std::int64_t from;
        std::int64_t count;
        std::vector<std::int16_t> samples;
    };
    std::vector<Reading> readings;
    {
        const std::lock_guard lock(m_Mutex);
        for (Voice& voice : m_Voices) {
            const AudioClip& clip = *voice.clip;
            if (!clip.isStored() || voice.isOver) continue;
            Window& window = voice.window;
            const std::int64_t oldest = std::max<std::int64_t>(
                voice.rounds * clip.frameCount() + static_cast<std::int64_t>(voice.position) - REACH_BEHIND, 0);
            // A voice that got past what was read goes on from where it is.
            if (window.end < oldest) window.first = window.end = oldest;
            std::int64_t until = oldest + static_cast<std::int64_t>(window.ring.size()) / clip.channels();
            if (!voice.controls.loop || voice.isOneShot) until = std::min(until, clip.frameCount());
            if (until > window.end) readings.push_back({voice.id, voice.clip, window.end, until - window.end, {}});
        }
    }
    // Read with the lock let go, since the audio thread may not wait for a file.
    for (Reading& reading : readings) reading.samples = reading.clip->ReadFrames(reading.from, reading.count);
    const std::lock_guard lock(m_Mutex);
    for (const Reading& reading : readings) {
        const auto voice = std::ranges::find(m_Voices, reading.voice, &Voice::id);
        // Only a window that nothing else has moved meanwhile takes the frames that follow it.
        if (voice != m_Voices.end() && voice->window.end == reading.from) {
            voice->window.Put(reading.clip->channels(), reading.from, reading.samples);
        }
    }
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
    const Window& window = voice.window;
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
        const float left = Interpolate(clip, voice.rounds, window, voice.position, 0, loop);
        const float right =
            clip.channels() == 1 ? left : Interpolate(clip, voice.rounds, window, voice.position, 1, loop);
        output[index] += left * voice.gain;
        output[index + 1] += right * voice.gain;

        voice.position += step;
        if (voice.position >= end) {
            voice.rounds += static_cast<std::int64_t>(voice.position / end);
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
