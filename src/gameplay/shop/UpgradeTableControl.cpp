/*
 * Runs the shop's three tabs, each made of a button, a label and a list of recycled rows. Init
 * connects clicks, cell renderers and game events, fills the lists and opens the first tab. A tab
 * click passes through setCurrentSelectType to DrawTab, which shows one list and hides the others.
 * The lists take their lengths from the player's data, and a renderer binds a row to the
 * controller at the index it is given.
 */
#include "gameplay/shop/UpgradeTableControl.h"

#include "gameplay/player/PlayerInfoMgr.h"
#include "gameplay/shop/ItemButton.h"
#include "gameplay/shop/UpgradeButton.h"
#include "resources/audio/SoundControl.h"

namespace Zeb {
namespace {

using Tab = SelectUpgradeListViewType;

// Channels are written on a scale of 0 to 255 and divided down to 0 to 1, so the 197 below becomes
// about 0.77.
constexpr Color CHOSEN_LABEL{253 / 255.0F, 246 / 255.0F, 212 / 255.0F, 1};
constexpr Color IDLE_LABEL{197 / 255.0F, 103 / 255.0F, 43 / 255.0F, 1};

void ShowRows(IUListView& list, std::size_t count) {
    // The length is set first, so that the forced update already works with the new count.
    list.SetDataCount(static_cast<int>(count));
    list.ForceUpdateList();
}

/// Rows are recycled; this keeps a fixed path to the n-th one, by which the tutorial points at it.
void NameRow(RectTransform& root, int index) {
    root.object().SetName(std::to_string(index));
}

}  // namespace

void UpgradeTableControl::Describe(Fields<UpgradeTableControl>& fields) {
    fields.Add("m_PropertyListView", &UpgradeTableControl::m_PropertyListView);
    fields.Add("m_FruitListView", &UpgradeTableControl::m_FruitListView);
    fields.Add("m_WeaponListView", &UpgradeTableControl::m_WeaponListView);
    fields.Add("m_ProperButton", &UpgradeTableControl::m_ProperButton);
    fields.Add("m_FruitButton", &UpgradeTableControl::m_FruitButton);
    fields.Add("m_WeaponButton", &UpgradeTableControl::m_WeaponButton);
    fields.Add("m_ProperButtonText", &UpgradeTableControl::m_ProperButtonText);
    fields.Add("m_FruitButtonText", &UpgradeTableControl::m_FruitButtonText);
    fields.Add("m_WeaponButtonText", &UpgradeTableControl::m_WeaponButtonText);
}

void UpgradeTableControl::Init(AbstractPanel* panel) {
    // Stored before anything is drawn, because both the renderers and DrawTab find their sprites
    // through it.
    m_Panel = panel;
    m_WeaponButton->onClick += Bind(this, &UpgradeTableControl::OnWeaponButtonClick);
    m_FruitButton->onClick += Bind(this, &UpgradeTableControl::OnFruitButtonClick);
    m_ProperButton->onClick += Bind(this, &UpgradeTableControl::OnProperButtonClick);
    // The renderers must be in place before UpdateUI below, since giving a list its length draws
    // its rows.
    m_PropertyListView->SetCellRenderer(Bind(this, &UpgradeTableControl::OnPropertyCellRenderer));
    m_WeaponListView->SetCellRenderer(Bind(this, &UpgradeTableControl::OnWeaponCellRenderer));
    m_FruitListView->SetCellRenderer(Bind(this, &UpgradeTableControl::OnFruitCellRenderer));
    UpdateUI();

    EventSystem& events = *EventSystem::S();
    events.Register(EventID::UseWeapon, Bind(this, &UpgradeTableControl::RefreshWeaponUI));
    events.Register(EventID::UnLockNewFruit, Bind(this, &UpgradeTableControl::RefreshFruitUI));
    // Handled like a click on the property tab, sound included.
    events.Register(EventID::OnChooseUpgradeButton, Bind(this, &UpgradeTableControl::OnChooseUpgradeButton));
    // The type starts as None, so this call gets past the equality test and draws all three tabs
    // for the first time.
    setCurrentSelectType(Tab::Property);
}

void UpgradeTableControl::UpdateUI() {
    // The length comes from the list of records, while the renderer fetches controllers from a
    // helper by index. The two must therefore agree in number and order, and the same holds for
    // fruits and weapons.
    ShowRows(*m_PropertyListView, PlayerInfoMgr::data()->m_UpgradeInfoList.size());
    RefreshWeaponUI();
    RefreshFruitUI();
}

void UpgradeTableControl::RefreshFruitUI() {
    ShowRows(*m_FruitListView, PlayerInfoMgr::data()->m_FruitInfoList.size());
}

void UpgradeTableControl::RefreshWeaponUI() {
    ShowRows(*m_WeaponListView, PlayerInfoMgr::data()->m_WeaponInfoList.size());
}

void UpgradeTableControl::OnTabClick(Tab type) {
    SoundControl::S()->PlayButtonClickSound();
    setCurrentSelectType(type);
}

void UpgradeTableControl::setCurrentSelectType(Tab type) {
    // A click on the open tab still makes its sound, but redraws nothing.
    if (type == m_CurrentSelectType) return;
    m_CurrentSelectType = type;
    ChangeSelectListView();
}

void UpgradeTableControl::ChangeSelectListView() {
    // The test relies on the enum's order, with None before Property and Weapon last. Selecting
    // None leaves the tabs looking as they did.
    if (m_CurrentSelectType < Tab::Property || m_CurrentSelectType > Tab::Weapon) return;
    // All three are drawn on every change, so the tab being left needs no record of its own. Going
    // from Property to Fruit, the first call hides the property list and the second shows the
    // fruit list.
    DrawTab(Tab::Property, *m_PropertyListView, *m_ProperButton, *m_ProperButtonText);
    DrawTab(Tab::Fruit, *m_FruitListView, *m_FruitButton, *m_FruitButtonText);
    DrawTab(Tab::Weapon, *m_WeaponListView, *m_WeaponButton, *m_WeaponButtonText);
}

void UpgradeTableControl::DrawTab(Tab type, IUListView& list, Button& button, Text& label) {
    const bool isChosen = type == m_CurrentSelectType;
    list.object().SetActive(isChosen);
    button.image()->SetSprite(m_Panel->FindSprite(isChosen ? "HomePanelChoosenButton" : "HomePanelUnChooseButton"));
    label.SetColor(isChosen ? CHOSEN_LABEL : IDLE_LABEL);
}

void UpgradeTableControl::OnPropertyCellRenderer(RectTransform* root, int index) {
    UpgradeHandler* handler = PlayerInfoMgr::data()->GetUpgradeInfoHelper()->GetUpgradeHandlerByIndex(index);
    // A row that already shows this controller returns early from the call, so repeated rendering
    // is cheap. The name is set either way.
    root->GetComponent<UpgradeButton>()->SetUpgradeHandler(m_Panel, handler);
    NameRow(*root, index);
}

void UpgradeTableControl::OnFruitCellRenderer(RectTransform* root, int index) {
    FruitHandler* handler = PlayerInfoMgr::data()->GetFruitInfoHelper()->GetFruitHandlerByIndex(index);
    root->GetComponent<FruitButton>()->SetUpgradeHandler(m_Panel, handler);
    NameRow(*root, index);
}

void UpgradeTableControl::OnWeaponCellRenderer(RectTransform* root, int index) {
    WeaponHandler* handler = PlayerInfoMgr::data()->GetWeaponInfoHelper()->GetWeaponHandlerByIndex(index);
    root->GetComponent<WeaponButton>()->SetUpgradeHandler(m_Panel, handler);
    NameRow(*root, index);
}

}  // namespace Zeb
