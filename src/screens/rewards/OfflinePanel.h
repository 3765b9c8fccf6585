#pragma once

#include "core/numbers/BigInteger.h"
#include "screens/DialogPanel.h"

namespace Zeb {

/// Pays one cut for each second spent away, up to the offline-time upgrade's limit. Its argument is those seconds.
class OfflinePanel final : public DialogPanel {
public:
    static void Describe(Fields<OfflinePanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const EventArgs& args) override;

    void UpdateUI();
    void OnRewardClick();
    void WatchAnim();
    void OnBuyButtonClick();
    void OnCloseButtonClick();
    void Pay(int multiplier);

    Handle<Button> m_WatchButton;
    Handle<Button> m_BuyButton;
    Handle<Button> m_CloseButton;
    Handle<Text> m_OfflineTime;
    Handle<Text> m_OfflineReward;
    BigInteger m_reward;
    /// The seconds that are paid for.
    int m_Time = 0;
    /// The seconds that paying settles: also those beyond the limit.
    int m_OwedTime = 0;
};

}  // namespace Zeb
