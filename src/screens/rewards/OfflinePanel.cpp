/*
 * Turns seconds spent away into gold and settles them. Opening the panel stores both the full debt
 * and the capped part of it, and the labels and the reward are worked out from the capped part.
 * The video's callback, the purchase and the close button all end in the same payment step, which
 * adds the gold and clears the debt. The reward is fixed when the panel is drawn, so what is paid
 * matches what was shown.
 */
#include "screens/rewards/OfflinePanel.h"

#include "ads/display/VideoOffer.h"
#include "core/numbers/StringHelper.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "tables/language/TDLanguageTable.h"

namespace Zeb {
namespace {

constexpr int TRIPLE_PRICE = 20;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

/// "1h2m5s", "2m5s" or "45s".
std::string ChangeTime(int seconds) {
    const auto part = [](int count, std::string_view unit) {
        return std::to_string(count) + TDLanguageTable::Get(unit);
    };
    std::string text;
    if (seconds >= SECONDS_PER_HOUR) text += part(seconds / SECONDS_PER_HOUR, "HoursEx");
    // Tests the whole time, not the remainder, so a zero minute still shows once there are hours:
    // 3605 gives 1 hour, 0 minutes, 5 seconds.
    if (seconds >= SECONDS_PER_MINUTE) text += part(seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, "Minute");
    return text + part(seconds % SECONDS_PER_MINUTE, "Second");
}

bool CanAffordTriple() {
    return PlayerInfoMgr::data()->GetDiamondCount() >= TRIPLE_PRICE;
}

}  // namespace

void OfflinePanel::Describe(Fields<OfflinePanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_WatchButton", &OfflinePanel::m_WatchButton);
    fields.Add("m_BuyButton", &OfflinePanel::m_BuyButton);
    fields.Add("m_CloseButton", &OfflinePanel::m_CloseButton);
    fields.Add("m_OfflineTime", &OfflinePanel::m_OfflineTime);
    fields.Add("m_OfflineReward", &OfflinePanel::m_OfflineReward);
}

void OfflinePanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*m_WatchButton, Bind(this, &OfflinePanel::OnRewardClick));
    OnClick(*m_BuyButton, Bind(this, &OfflinePanel::OnBuyButtonClick));
    OnClick(*m_CloseButton, Bind(this, &OfflinePanel::OnCloseButtonClick));
    PlayerInfoMgr::data()->CheckLeaveTime();
}

void OfflinePanel::OnPanelOpen(const EventArgs& args) {
    DialogPanel::OnPanelOpen(args);
    if (!args.empty()) {
        const std::int64_t limitMinutes = PlayerInfoMgr::data()->GetUpgradeInfoHelper()->GetOfflineMaxMinute();
        m_OwedTime = args.Get<int>(0);
        // The product is taken in 64 bits, and the result fits an int because it cannot exceed
        // m_OwedTime. With a limit of 120 minutes and 10000 seconds away, 7200 are paid for and
        // 10000 are settled.
        m_Time = static_cast<int>(std::min<std::int64_t>(m_OwedTime, limitMinutes * SECONDS_PER_MINUTE));
    }
    UpdateUI();
}

void OfflinePanel::UpdateUI() {
    m_reward = UpgradeInfoHelper::GetCutPrice() * m_Time;
    m_OfflineTime->SetText(ChangeTime(m_Time));
    m_OfflineReward->SetText(StringHelper::FormatBigMoney(m_reward));
    Paint(*m_BuyButton, "Blue", CanAffordTriple());
}

void OfflinePanel::OnRewardClick() {
    PlayClick();
    WatchVideo("OfflinePanel", FINISH_THE_VIDEO, Bind(this, &OfflinePanel::WatchAnim));
}

void OfflinePanel::WatchAnim() {
    Pay(1);
    CloseSelfPanel();
}

void OfflinePanel::OnBuyButtonClick() {
    PlayClick();
    // Checked before anything is taken, so a click without enough diamonds leaves the panel open
    // and the reward unpaid.
    if (!CanAffordTriple()) return;
    PlayerInfoMgr::data()->AddDiamondCount(-TRIPLE_PRICE);
    Pay(3);
    CloseSelfPanel();
}

void OfflinePanel::OnCloseButtonClick() {
    Pay(1);
    Dismiss();
}

void OfflinePanel::Pay(int multiplier) {
    PlayerInfo& player = *PlayerInfoMgr::data();
    player.AddGoldCount(m_reward * multiplier, false);
    // Emptying m_OwedTime in the same step keeps a later call from subtracting the same seconds
    // again.
    player.AddOwedOfflineTime(-std::exchange(m_OwedTime, 0));
}

}  // namespace Zeb
