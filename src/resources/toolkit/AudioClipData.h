#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"

namespace Zeb {

/// A list of clips, to pick from by name, by place or at random. Each look-up gives null when there is no such clip.
class AudioClipData final : public SettingsAsset {
public:
    static void Describe(Fields<AudioClipData>& fields) { fields.Add("m_AudioClips", &AudioClipData::m_AudioClips); }

    const std::vector<AssetRef<AudioClip>>& audioClipList() const { return m_AudioClips; }
    bool isEmpty() const { return m_AudioClips.empty(); }

    AssetRef<AudioClip> GetRandomClip() const;
    AssetRef<AudioClip> GetAudioClip(int index) const;
    AssetRef<AudioClip> Find(std::string_view clipName) const;

    /// Ignores null, and a clip whose name is taken.
    void AddAudioClip(const AssetRef<AudioClip>& clip);
    void ClearAllData() { m_AudioClips.clear(); }
    /// Orders the clips by the number after the last "_" of their names. Those without one keep their places.
    void SortAsFileName();

private:
    std::vector<AssetRef<AudioClip>> m_AudioClips;
};

}  // namespace Zeb
