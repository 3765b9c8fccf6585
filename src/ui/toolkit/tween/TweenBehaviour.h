#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zeb {

/// Base of the animations that a template places on an object.
class TweenBehaviour : public Component {
public:
    static void Describe(Fields<TweenBehaviour>& fields);

    virtual void StartAnim(float /*delayTime*/) {}
    virtual void StopAnim() {}

private:
    void Start() override;

    bool m_AutoPlayOnStart = false;
    bool m_IsLoop = false;
};

/// Moves its object from one point to another.
class PositionTweenBehaviour final : public TweenBehaviour {
public:
    static void Describe(Fields<PositionTweenBehaviour>& fields);

    /// Without a delay of its own it takes the template's.
    void StartAnim(float delayTime) override;
    void StopAnim() override { m_Tweener.Kill(); }

    Vec3 startPos() const { return m_StartPos; }
    void setStartPos(Vec3 position) { m_StartPos = position; }
    Vec3 endPos() const { return m_EndPosition; }
    void setEndPos(Vec3 position) { m_EndPosition = position; }

private:
    void Awake() override { InitStartPosition(); }
    void InitStartPosition();

    float m_DelayTime = 0;
    bool m_IsLocalPosition = true;
    /// Takes the start point from where the object stands at first.
    bool m_AutoSyncStartPosition = false;
    /// Jumps to the start point before each move.
    bool m_AdjustStartPosition = true;
    Vec3 m_StartPos{0};
    Vec3 m_EndPosition{0};
    float m_Duration = 0.6F;
    Ease m_EaseMode = Ease::OutElastic;
    /// The amplitude and the period of a local move's ease.
    float m_V0 = 0.1F;
    float m_V1 = 0.3F;
    Tween m_Tweener;
    bool m_HasInit = false;
};

}  // namespace Zeb
