/*
 * Fills the shop's row for a single upgrade. SetUpgradeHandler binds the row, sets what stays the
 * same for that upgrade, and then asks for the first draw. Draw hands the widgets to the updater
 * and notes the level shown, which IsOutdated later compares with the current one.
 */
#include "gameplay/shop/UpgradeButton.h"

#include "gameplay/shop/ButtonUpdater.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

void UpgradeButton::Describe(Fields<UpgradeButton>& fields) {
    fields.Inherit<ShopButton>();
    fields.Add("m_LevelTitleText", &UpgradeButton::m_LevelTitleText);
    fields.Add("m_TitleText", &UpgradeButton::m_TitleText);
    fields.Add("m_ValueText", &UpgradeButton::m_ValueText);
    fields.Add("m_CostText", &UpgradeButton::m_CostText);
    fields.Add("m_GoldIcon", &UpgradeButton::m_GoldIcon);
}

void UpgradeButton::SetUpgradeHandler(AbstractPanel* panel, UpgradeHandler* handler) {
    // BindTo comes first in the test, so a null handler still releases the old controller before
    // the method leaves.
    if (!BindTo(panel, handler, "Zeb.ButtonUpdater_Proper") || !handler) return;
    const std::string picture = TDLanguageTable::Get(Format("{0}UI", handler->info()->GetUpgradeType()));
    m_CenterImage->SetSprite(panel->FindSprite(picture));
    m_CenterImage->SetNativeSize();
    // At the top level no price is drawn, and a recycled row would go on showing that of another upgrade.
    m_CostText->SetText(ButtonUpdater_Proper::TOP_LEVEL_LABEL);
    UpdateUI();
}

void UpgradeButton::Draw(ButtonUpdater& updater) {
    updater.UpdateButtonUI(*this, upgrade(), *holderPanel());
    m_DrawnLevel = upgrade().info()->GetLevel();
}

}  // namespace Zeb
