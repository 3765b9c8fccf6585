#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zeb::Engine {
struct Gesture;
}

namespace Zeb {

class EventArgs;

ZEB_ENUM(CutType, AutoSlowCut, AutoFastCut, TapCut, GuideTap, GuideStop);

/// Swings the weapon in use: slowly by itself, twice for a tap, fast under the buff, or as the tutorial says.
class KnifeControl final : public Component {
public:
    static void Describe(Fields<KnifeControl>& fields);

    /// Never null: while the scene has no knife, it is one without a blade, which stays still.
    static KnifeControl* S();

    /// Shows the weapon and, unless the first guide is still to come, starts cutting.
    void InitMgr();
    CutType currentType() const { return m_CurretType; }
    void ChangeState(CutType type);
    /// Lets the blade rise from where it is, and then cuts slowly.
    void StopAutoFastCut();

    /// Shows the weapon with that id, counted from 1, and no other.
    void UseWeapon(int daoNumber);
    /// Whether the buff that makes every cut critical is running.
    bool GetIsUperIncome() const { return m_ADCritical; }

    /// Holds the knife raised, deaf to taps.
    void GuideStop();
    /// The two strokes of a tap, after which the knife is held again.
    void GuideTap();
    /// Hands the knife to the player, beginning with a tap.
    void GuideFinish();

    // The tap meter: enough taps fill it and start fast cutting, which lasts until it has drained.
    void AddTouchTime();
    /// One frame's draining.
    void ReduceTouchTime();
    /// From 0 to 1.
    float GetCurrentTapCount() const { return m_CurrentTapCount / m_MaxTapCount; }

private:
    struct Swing;

    void Awake() override;

    void On_TouchUp(const Gesture& gesture);
    void ChangeDao();
    void FastCut(int key, const EventArgs& args);
    void ForecAdCritical(int key, const EventArgs& args);
    void ListenForTaps(bool listen);

    void AutoSlowCut();
    void AutoFastCut();
    void TapCut();
    void GuideTapCut();
    void GuideForceStop();

    /// Drops the swing under way and puts the blade up at once.
    void Enter(CutType type);
    void StartSwing(const Swing& swing);
    void SwingTwice(CutType type, CutType next);
    void Cut();
    void CutAsNewStroke();

    static inline Handle<KnifeControl> m_Instance;

    Vec3 m_RotationHigh{0};
    Vec3 m_RotationLow{0};
    Handle<Transform> m_KnifeRootTransform;
    float m_FastCutDelay = 0.5F;
    float m_FastCutDuration = 0.3F;
    float m_SlowCutDuration = 0.3F;
    /// In the order of the weapons' ids.
    std::vector<Handle<SceneObject>> m_DaoList;

    Tween m_CutSequence;
    float m_MaxTapCount = 20;
    float m_CurrentTapCount = 0;
    bool m_CanTap = true;
    bool m_AutoFastCut = true;
    CutType m_CurretType = CutType::AutoSlowCut;
    bool m_ADAutoFastCut = false;
    bool m_ADCritical = false;
    /// Numbers the strokes. Both strokes of a tap share a number, by which a fruit knows the second for a sequel.
    int m_KnifeCount = 0;
};

}  // namespace Zeb
