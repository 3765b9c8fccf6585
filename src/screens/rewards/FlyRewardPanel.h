#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "screens/DialogPanel.h"

namespace Zeb {

ZEB_ENUM(FlyType, FlyGold, FlyDiamond);

/// A bubble that drifts across the screen, and holds gold or diamonds for whoever taps it and watches a video.
class FlyRewardPanel final : public DialogPanel {
public:
    /// The seconds of the whole flight.
    static constexpr float FLY_TIME = 30;

    static void Describe(Fields<FlyRewardPanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;

    void FlyAnim();
    void FlyOver();
    void OnRewardClick();
    void GetReward();

    Handle<SceneObject> m_GoldReward;
    Handle<SceneObject> m_DiamondReward;
    std::vector<Handle<RectTransform>> m_FlyPaths;
    FlyType flyType = FlyType::FlyGold;
    Timeline seq;
};

}  // namespace Zeb
