/*
 * Looks up clips in one list by index, name or chance, and sorts those whose names end in a
 * number. Look-ups step over null entries or return them as null.
 */
#include "resources/toolkit/AudioClipData.h"

#include <algorithm>
#include <map>

#include "core/helpers/RandomHelper.h"
#include "core/helpers/TextUtil.h"

namespace Zeb {
namespace {

std::optional<int> NumberOf(const AssetRef<AudioClip>& clip) {
    const std::size_t mark = clip ? clip->name().rfind('_') : std::string::npos;
    return mark == std::string::npos ? std::nullopt : TextUtil::TryParse<int>(clip->name().substr(mark + 1));
}

}  // namespace

AssetRef<AudioClip> AudioClipData::GetRandomClip() const {
    // With an empty list, the bounds check in GetAudioClip turns whatever index is drawn into
    // null.
    return GetAudioClip(RandomHelper::Range(0, static_cast<int>(m_AudioClips.size())));
}

AssetRef<AudioClip> AudioClipData::GetAudioClip(int index) const {
    return index >= 0 && index < std::ssize(m_AudioClips) ? m_AudioClips[index] : nullptr;
}

AssetRef<AudioClip> AudioClipData::Find(std::string_view clipName) const {
    // Searched from the back, so of two clips with the same name the later one is found.
    const auto found = std::find_if(m_AudioClips.rbegin(), m_AudioClips.rend(),
                                    [clipName](const auto& clip) { return clip && clip->name() == clipName; });
    return found == m_AudioClips.rend() ? nullptr : *found;
}

void AudioClipData::AddAudioClip(const AssetRef<AudioClip>& clip) {
    if (clip && !Find(clip->name())) m_AudioClips.push_back(clip);
}

void AudioClipData::SortAsFileName() {
    std::multimap<int, AssetRef<AudioClip>> numbered;
    for (const AssetRef<AudioClip>& clip : m_AudioClips) {
        if (const std::optional<int> number = NumberOf(clip)) numbered.emplace(*number, clip);
    }
    // The numbered clips refill only the places that numbered clips held: a_3, intro, a_1 becomes
    // a_1, intro, a_3. Equal numbers keep their order.
    auto next = numbered.begin();
    for (AssetRef<AudioClip>& clip : m_AudioClips) {
        if (NumberOf(clip)) clip = (next++)->second;
    }
}

}  // namespace Zeb
