#pragma once

#include "gameplay/economy/UpgradeInfo.h"
#include "screens/DialogPanel.h"

namespace Zeb {

/// Offers further levels of an upgrade for a video. Its arguments are the `UpgradeInfo*` and the number of levels.
class UpgradePromotePanel final : public DialogPanel {
public:
    static void Describe(Fields<UpgradePromotePanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const EventArgs& args) override;

    void ShowUpInfo();
    void OnRewardClick();
    void GetReward();

    Handle<Button> m_WatchAdBtn;
    Handle<Button> m_CancelBtn;
    Handle<SceneObject> m_CutPrice;
    Handle<SceneObject> m_CriticalChance;
    Handle<SceneObject> m_CriticalRate;
    Handle<SceneObject> m_OfflineTime;
    Handle<SceneObject> m_AutoCutSpeed;
    /// Holds the upgrade's internal name, and is hidden; the player reads the two labels below.
    Handle<Text> m_UpInfoName;
    Handle<Text> m_HeadingText;
    Handle<Text> m_LevelsText;
    UpgradeType m_UpgradeType = UpgradeType::CutPrice;
    int m_Level = 0;
};

}  // namespace Zeb
