#pragma once

#include <vector>

#include "core/singleton/TMonoSingleton.h"
#include "engine/tween/Tween.h"

namespace Zeb {

/// A gift that drifts through the scene once a minute, and offers a video when it is tapped.
class GiftAnim final : public TMonoSingleton<GiftAnim> {
public:
    static void Describe(Fields<GiftAnim>& fields);

    void InitMgr();

private:
    static constexpr int NOT_STARTED = -3;

    void FixedUpdate() override;
    void Update() override;

    void StartGift();
    void GiftSwimH();
    void OnGiftClick();
    void WatchAnim();

    /// The path: its first point is the start, its last the end.
    std::vector<Handle<Transform>> m_GiftRoot;
    Handle<Transform> m_Gift;
    float m_speed = 1;
    float m_speed2 = 0.25F;
    Vec3 m_offsetXYZ{1, 0.25F, 1};
    /// The seconds of one pass, and of the pause after it.
    float m_Time = 50;
    float m_Duration = 10;

    Vec3 m_originalPos{};
    int m_TimeID = NOT_STARTED;
    Tween giftMove;
};

}  // namespace Zeb
