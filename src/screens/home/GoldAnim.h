#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/numbers/BigInteger.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zeb {

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

/// Credits the gold of cuts as it flies to the counter, and plays the home screen's other small celebrations.
class GoldAnim final : public Component {
public:
    // The pools that the home panel provides.
    static constexpr std::string_view GOLD_TEXT_POOL = "GoldText";
    static constexpr std::string_view DIAMOND_POOL = "DiamondImage";
    static constexpr std::string_view GOLD_IMAGE_POOL = "GoldImage";
    static constexpr std::string_view ADD_GOLD_TEXT_POOL = "AddGoldTextObj";

    static void Describe(Fields<GoldAnim>& fields);

    /// Credits the amount in two halves, each with a flying text. Gold that comes meanwhile takes the next flight.
    void FlyGold(const BigInteger& amount);
    /// Credits whatever is still in flight or waiting.
    void CreditAllNow();
    /// Only for show: the diamonds have been credited.
    void FlyDiamond();
    /// The banner for a critical cut, at most one in two seconds.
    void ShowPerfect();
    void ShowFloatAddGoldTextMessage(const std::string& message, bool normal);
    /// A shower of coins, only for show.
    void FlySliderGold();

private:
    void OnApplicationQuit() override { CreditAllNow(); }

    void StartFlight();
    void OnGoldTick(const BigInteger& half);
    void OnDiamondTick(int tick);
    void OnShowerTick(int tick);
    void PlayPerfect();

    Handle<Transform> m_GoldTransform;
    Handle<RectTransform> m_GoldParent;
    Handle<Transform> m_DiamondParent;
    Handle<RectTransform> m_DiamondSpawnArea;
    Handle<Transform> m_GoldImageParent;
    Handle<Transform> m_GoldImageSpawnArea;
    Handle<SceneObject> m_PerfectObj;
    Handle<Image> m_PerfectTwinkle;

    /// The part of the running flight that is not credited yet, and the gold that waits for the next.
    BigInteger m_GoldTemp;
    BigInteger m_GoldLeft;
    // Timers, each IDLE while its effect does not run.
    static constexpr int IDLE = -1;
    int m_TimeID = IDLE;
    int m_DiamondTimerId = IDLE;
    int m_GoldSliderTimerID = IDLE;
    int m_ShowPerfectTimerID = IDLE;
    Tween m_PerfectSequence;
};

}  // namespace Zeb
