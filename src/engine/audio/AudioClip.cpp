/*
 * Copies any stretch of a clip out as interleaved samples, in runs that each end where the clip
 * does, so a long stretch goes round as often as it needs.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

namespace Zeb::Engine {

std::vector<std::int16_t> AudioClip::ReadFrames(std::int64_t first, std::int64_t count) const {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max<std::int64_t>(count, 0) * m_Channels));
    if (m_FrameCount == 0) return samples;
    std::int64_t frame = first % m_FrameCount;
    for (std::int64_t done = 0; done < count;) {
        // With 100 frames, a read of 130 from frame 90 takes runs of 10, 100 and 20.
        const std::int64_t run = std::min(count - done, m_FrameCount - frame);
        std::int16_t* const into = samples.data() + done * m_Channels;
        const auto runSamples = static_cast<std::size_t>(run * m_Channels);
        if (m_Stored) {
            const Bytes bytes = m_Stored(frame * m_Channels * sizeof(std::int16_t), runSamples * sizeof(std::int16_t));
            // A short read leaves the rest of its run at the zeros the vector was made with.
            std::memcpy(into, bytes.data(), std::min(bytes.size(), runSamples * sizeof(std::int16_t)));
        } else {
            std::copy_n(m_Samples.begin() + frame * m_Channels, runSamples, into);
        }
        done += run;
        frame = 0;
    }
    return samples;
}

}  // namespace Zeb::Engine
