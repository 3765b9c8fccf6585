#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Bytes.h"

namespace Zeb::Engine {

/// A sound, whole in memory or, when it is long, left where it is stored and read a little ahead of where it plays.
/// It never changes, so the audio thread may read the samples of one in memory.
class AudioClip final : public Asset {
public:
    /// `samples` holds one or two channels, interleaved.
    AudioClip(int sampleRate, int channels, std::vector<std::int16_t> samples)
        : m_SampleRate(sampleRate),
          m_Channels(channels),
          m_FrameCount(std::ssize(samples) / channels),
          m_Samples(std::move(samples)) {}
    /// `stored` reads the interleaved samples as bytes.
    AudioClip(int sampleRate, int channels, std::int64_t frameCount, PartReader stored)
        : m_SampleRate(sampleRate), m_Channels(channels), m_FrameCount(frameCount), m_Stored(std::move(stored)) {}

    int sampleRate() const { return m_SampleRate; }
    int channels() const { return m_Channels; }
    std::int64_t frameCount() const { return m_FrameCount; }
    /// In seconds.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(m_SampleRate); }

    bool isStored() const { return m_Stored != nullptr; }
    /// Empty for a stored clip.
    std::span<const std::int16_t> samples() const { return m_Samples; }
    /// The samples of `count` frames from `first` on, going round from the end to the start; silence where a stored
    /// clip cannot be read. Not for the audio thread, since it may read a file.
    std::vector<std::int16_t> ReadFrames(std::int64_t first, std::int64_t count) const;

private:
    int m_SampleRate;
    int m_Channels;
    std::int64_t m_FrameCount;
    std::vector<std::int16_t> m_Samples;
    PartReader m_Stored;
};

}  // namespace Zeb::Engine
