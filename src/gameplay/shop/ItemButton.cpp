/*
 * Binds shop rows for fruit and weapons to their controllers and fills them in. SetUpgradeHandler
 * gives Show the controller and the class name of the matching updater; Show binds both, sets
 * picture and title, and asks for a redraw. Draw is the step that passes the row to the updater's
 * method for its kind.
 */
#include "gameplay/shop/ItemButton.h"

#include "gameplay/shop/ButtonUpdater.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

void ItemButton::Describe(Fields<ItemButton>& fields) {
    fields.Inherit<ShopButton>();
    fields.Add("TitleText", &ItemButton::TitleText);
    fields.Add("m_ActionButtonText", &ItemButton::m_ActionButtonText);
    fields.Add("m_ButtonIcon", &ItemButton::m_ButtonIcon);
    fields.Add("m_UsingImage", &ItemButton::m_UsingImage);
    fields.Add("m_LabelShift", &ItemButton::m_LabelShift);
}

void ItemButton::ShowIcon(bool shown) {
    m_ButtonIcon->object().SetActive(shown);
    RectTransform& label = m_ActionButtonText->rectTransform();
    // With a shift of 20 the label sits at x = 20 while the icon shows and at 0 without it; y is
    // kept.
    label.SetAnchoredPosition({shown ? m_LabelShift : 0, label.anchoredPosition().y});
}

void ItemButton::Show(AbstractPanel* panel, ItemHandler* handler, std::string_view updaterClassName) {
    const bool isNewItem = BindTo(panel, handler, updaterClassName);
    m_ActionButton->object().SetActive(handler != nullptr);
    if (!handler) {
        m_CenterImage->SetSprite(nullptr);
        TitleText->SetText("");
        m_UsingImage->SetActive(false);
    } else if (isNewItem) {
        const TDWeaponFurit& row = *handler->info()->GetData();
        m_CenterImage->SetSprite(panel->FindSprite(row.uiName));
        TitleText->SetText(row.Title());
    }
    UpdateUI();
}

void FruitButton::SetUpgradeHandler(AbstractPanel* panel, FruitHandler* handler) {
    Show(panel, handler, "Zeb.ButtonUpdater_Fruit");
}

void FruitButton::Draw(ButtonUpdater& updater) {
    // The cast relies on SetUpgradeHandler accepting only a FruitHandler, and the dereference
    // needs a row that is bound, not empty.
    updater.UpdateFruitButtonUI(*this, static_cast<FruitHandler&>(*handler()), *holderPanel());
}

void WeaponButton::SetUpgradeHandler(AbstractPanel* panel, WeaponHandler* handler) {
    Show(panel, handler, "Zeb.ButtonUpdater_Weapon");
}

void WeaponButton::Draw(ButtonUpdater& updater) {
    updater.UpdateWeaponButtonUI(*this, static_cast<WeaponHandler&>(*handler()), *holderPanel());
}

}  // namespace Zeb
