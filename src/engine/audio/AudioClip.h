#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"

namespace Zeb::Engine {

/// A sound, whole in memory. It never changes, so the audio thread may read it.
class AudioClip final : public Asset {
public:
    /// `samples` holds one or two channels, interleaved.
    AudioClip(int sampleRate, int channels, std::vector<std::int16_t> samples)
        : m_SampleRate(sampleRate), m_Channels(channels), m_Samples(std::move(samples)) {}

    int sampleRate() const { return m_SampleRate; }
    int channels() const { return m_Channels; }
    std::span<const std::int16_t> samples() const { return m_Samples; }
    std::int64_t frameCount() const { return std::ssize(m_Samples) / m_Channels; }
    /// In seconds.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(m_SampleRate); }

private:
    int m_SampleRate;
    int m_Channels;
    std::vector<std::int16_t> m_Samples;
};

}  // namespace Zeb::Engine
