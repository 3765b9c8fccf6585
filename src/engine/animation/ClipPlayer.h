#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace Zeb::Engine {

/// Plays one clip at a time on its object, in game time.
class ClipPlayer final : public Component {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// The clip that starts each time this is enabled; may be null.
    const AssetRef<AnimationClip>& clip() const { return m_Clip; }
    /// The clips that Play knows.
    void SetClips(NamedClips clips) { m_Clips = std::move(clips); }

    /// Starts the clip at normal speed. An unknown name is logged and changes nothing.
    bool Play(std::string_view name);
    void Stop() { m_Playhead = {}; }
    bool isPlaying() const { return m_Playhead.clip != nullptr; }

    /// 0 rests where the clip is; a negative speed plays it backwards.
    void SetSpeed(float speed) { m_Playhead.speed = speed; }
    float normalizedTime() const { return m_Playhead.normalizedTime; }
    /// Shows that point of the playing clip at once.
    void SetNormalizedTime(float time);

private:
    void OnEnable() override;
    void Update() override;

    AssetRef<AnimationClip> m_Clip;
    NamedClips m_Clips;
    Playhead m_Playhead;
};

}  // namespace Zeb::Engine
