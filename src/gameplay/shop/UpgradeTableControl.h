#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "ui/lists/IUListView.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

enum class SelectUpgradeListViewType { None, Property, Fruit, Weapon };

/// The shop on the home screen: three tabs, each with a list of rows.
class UpgradeTableControl final : public Component {
public:
    static void Describe(Fields<UpgradeTableControl>& fields);

    /// Once, with the player's data loaded. The panel's atlases supply the shop's sprites.
    void Init(AbstractPanel* panel);
    /// Gives the lists their lengths, which draws the rows in view.
    void UpdateUI();

    SelectUpgradeListViewType CurrentSelectType() const { return m_CurrentSelectType; }
    void setCurrentSelectType(SelectUpgradeListViewType type);

private:
    void OnTabClick(SelectUpgradeListViewType type);
    void OnProperButtonClick() { OnTabClick(SelectUpgradeListViewType::Property); }
    void OnFruitButtonClick() { OnTabClick(SelectUpgradeListViewType::Fruit); }
    void OnWeaponButtonClick() { OnTabClick(SelectUpgradeListViewType::Weapon); }
    void OnChooseUpgradeButton() { OnProperButtonClick(); }
    void ChangeSelectListView();
    void DrawTab(SelectUpgradeListViewType type, IUListView& list, Button& button, Text& label);

    void OnPropertyCellRenderer(RectTransform* root, int index);
    void OnFruitCellRenderer(RectTransform* root, int index);
    void OnWeaponCellRenderer(RectTransform* root, int index);
    void RefreshFruitUI();
    void RefreshWeaponUI();

    Handle<IUListView> m_PropertyListView;
    Handle<IUListView> m_FruitListView;
    Handle<IUListView> m_WeaponListView;
    Handle<Button> m_ProperButton;
    Handle<Button> m_FruitButton;
    Handle<Button> m_WeaponButton;
    Handle<Text> m_ProperButtonText;
    Handle<Text> m_FruitButtonText;
    Handle<Text> m_WeaponButtonText;

    Handle<AbstractPanel> m_Panel;
    SelectUpgradeListViewType m_CurrentSelectType = SelectUpgradeListViewType::None;
};

}  // namespace Zeb
