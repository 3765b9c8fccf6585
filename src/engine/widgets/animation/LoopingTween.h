#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zeb::Engine {

/// An animation that a template sets up on an object, a widget or not: a glow that turns, a badge that throbs, a hand
/// that bobs. It goes from the pose that the object has when it first plays to the one given, and touches only what
/// that names. It stands still while the object is inactive.
class LoopingTween final : public Component {
public:
    static void Describe(Fields<LoopingTween>& fields);

    void Play();
    void Pause();
    bool isPlaying() const { return m_Playing; }

private:
    struct Pose {
        Quat rotation = NO_ROTATION;
        Vec3 scale{};
        float alpha = 1;
    };

    void OnEnable() override;
    void OnDisable() override { m_Tween.Pause(); }

    void Apply(float progress);

    // Relative to the starting pose.
    std::optional<Vec3> m_Move;
    std::optional<Vec3> m_Rotate;
    std::optional<Vec3> m_Scale;
    /// Of the object's canvas group, or else its graphic.
    std::optional<float> m_Alpha;

    float m_Seconds = 1;
    float m_Delay = 0;
    Ease m_Ease = Ease::InOutSine;
    int m_Loops = Tween::ENDLESS;
    Looping m_Looping = Looping::Yoyo;
    bool m_IgnoreTimeScale = false;
    bool m_Playing = true;

    std::optional<Pose> m_Rest;
    float m_Progress = 0;
    Tween m_Tween;
};

}  // namespace Zeb::Engine
