/*
 * Presents a free rise of one upgrade and grants it through the callback given to the video offer.
 * Opening the panel reads the upgrade's type and the number of levels from the arguments and
 * redraws everything from those two fields. The grant looks the upgrade up again by its type, so
 * the pointer passed in is not kept. Cancelling dismisses the panel without touching the upgrade.
 */
#include "screens/rewards/UpgradePromotePanel.h"

#include "ads/display/VideoOffer.h"
#include "core/helpers/TextUtil.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "tables/language/TDLanguageTable.h"

namespace Zeb {

void UpgradePromotePanel::Describe(Fields<UpgradePromotePanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_WatchAdBtn", &UpgradePromotePanel::m_WatchAdBtn);
    fields.Add("m_CancelBtn", &UpgradePromotePanel::m_CancelBtn);
    fields.Add("m_CutPrice", &UpgradePromotePanel::m_CutPrice);
    fields.Add("m_CriticalChance", &UpgradePromotePanel::m_CriticalChance);
    fields.Add("m_CriticalRate", &UpgradePromotePanel::m_CriticalRate);
    fields.Add("m_OfflineTime", &UpgradePromotePanel::m_OfflineTime);
    fields.Add("m_AutoCutSpeed", &UpgradePromotePanel::m_AutoCutSpeed);
    fields.Add("m_UpInfoName", &UpgradePromotePanel::m_UpInfoName);
    fields.Add("m_HeadingText", &UpgradePromotePanel::m_HeadingText);
    fields.Add("m_LevelsText", &UpgradePromotePanel::m_LevelsText);
}

void UpgradePromotePanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*m_WatchAdBtn, Bind(this, &UpgradePromotePanel::OnRewardClick));
    OnClick(*m_CancelBtn, Bind(this, &UpgradePromotePanel::Dismiss));
}

void UpgradePromotePanel::OnPanelOpen(const EventArgs& args) {
    DialogPanel::OnPanelOpen(args);
    // Without arguments the type, the levels and the labels stay as they were.
    if (args.empty()) return;
    m_UpgradeType = args.Get<UpgradeInfo*>(0)->GetUpgradeType();
    const auto* levelText = args.Find<std::string>(1);
    // The number may come as text or as an int. Text that does not parse counts as 0 levels, while
    // "3" and 3 both give 3.
    m_Level = levelText ? TextUtil::TryParse<int>(*levelText).value_or(0) : args.Get<int>(1);
    ShowUpInfo();
}

void UpgradePromotePanel::ShowUpInfo() {
    // Each picture is switched by comparing with the one type, so a picture left from an earlier
    // opening is hidden again. A new upgrade type needs its own line here, or no picture shows for
    // it.
    m_CutPrice->SetActive(m_UpgradeType == UpgradeType::CutPrice);
    m_CriticalChance->SetActive(m_UpgradeType == UpgradeType::CriticalChance);
    m_CriticalRate->SetActive(m_UpgradeType == UpgradeType::CriticalRate);
    m_OfflineTime->SetActive(m_UpgradeType == UpgradeType::OfflineTime);
    m_AutoCutSpeed->SetActive(m_UpgradeType == UpgradeType::AutoCutSpeed);

    m_UpInfoName->SetText(Format("{0} get a free promotion of  <color=#F78141><size=42>{1}</size></color>  levels!",
                                 m_UpgradeType, m_Level));
    // The language key is the type's text with "Title" added, so the table must hold such a key
    // for each type offered.
    m_HeadingText->SetText(TDLanguageTable::Get(ToText(m_UpgradeType) + "Title"));
    m_LevelsText->SetText(TDLanguageTable::GetFormat("RewardLevels", m_Level));
}

void UpgradePromotePanel::OnRewardClick() {
    PlayClick();
    WatchVideo("UpgradePromotePanel", FINISH_THE_VIDEO, Bind(this, &UpgradePromotePanel::GetReward));
}

void UpgradePromotePanel::GetReward() {
    PlayerInfoMgr::data()->GetUpgradeInfoHelper()->GetUpgradeInfoByType(m_UpgradeType)->FreeAddLevel(m_Level);
    Dismiss();
}

}  // namespace Zeb
