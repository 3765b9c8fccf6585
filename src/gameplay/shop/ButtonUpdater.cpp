/*
 * Turns the state of a shop row's controller into what the row shows: its texts, its price and the
 * look of its action button. GetUpdater hands out one shared updater for each class name, and that
 * updater's override for its kind of row does the drawing. Fruit and weapon rows share
 * DrawItemRow, while upgrade rows have a layout of their own; both set the button through Apply.
 * The updaters hold no state, so one instance can serve many rows.
 */
#include "gameplay/shop/ButtonUpdater.h"

#include <map>

#include "core/numbers/Amount.h"
#include "core/numbers/StringHelper.h"
#include "gameplay/economy/CreateByName.h"
#include "gameplay/shop/ItemButton.h"
#include "gameplay/shop/UpgradeButton.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {
namespace {

/// A state of a row's action button.
struct Look {
    std::string_view background;
    bool enabled;
    bool gray;
};

constexpr Look CAN_ACT{.background = "HomePaneUpgradeButtonRed", .enabled = true, .gray = false};
constexpr Look CANNOT_ACT{.background = "HomePaneUpgradeButtonGray", .enabled = false, .gray = true};
// Disabled yet not gray, which sets an item in use apart from one that cannot be bought yet.
constexpr Look IN_USE{.background = "HomePaneUpgradeButtonGreen", .enabled = false, .gray = false};
constexpr Look VIDEO{.background = "HomePaneUpgradeButtonYellow", .enabled = true, .gray = false};

void Apply(const Look& look, ShopButton& button, AbstractPanel& panel) {
    button.m_ActionButton->SetInteractable(look.enabled);
    button.m_ButtonBg->SetSprite(panel.FindSprite(look.background));
    button.SetColor(look.gray);
}

std::string MoneyText(const std::string& digits) {
    return StringHelper::FormatBigMoney(ReadAmount(digits));
}

struct PriceTag {
    std::string_view icon;
    std::string label;
};

// Gold is shortened by MoneyText, diamonds keep their plain digits, and videos leave the switch
// for the last return, where counts of 1 and 3 read "1/3".
PriceTag PriceTagOf(const ItemInfo& info) {
    switch (info.payment()) {
        case Payment::Gold: return {"HomePanelUpgradeButtonGoldICON", MoneyText(info.GetGoldAndDiamondCost())};
        case Payment::Diamonds: return {"HomePanelUpgradeButtonDiamondICON", info.GetGoldAndDiamondCost()};
        case Payment::Videos: break;
    }
    return {"HomePanelUpgradeButtonADICON", Format("{0}/{1}", info.GetWatchAdCost(), info.GetUnlockAdCost())};
}

void DrawItemRow(ItemButton& button, const ItemHandler& handler, AbstractPanel& panel) {
    const bool isUsed = handler.isUnlock() && handler.isUsed();
    button.m_UsingImage->SetActive(isUsed);
    button.ShowIcon(!handler.isUnlock());
    // An owned item has no price to show, so it is finished here, with the icon already hidden.
    if (handler.isUnlock()) {
        button.m_ActionButtonText->SetText(TDLanguageTable::Get(isUsed ? "Used" : "Use"));
        Apply(isUsed ? IN_USE : CAN_ACT, button, panel);
        return;
    }

    const PriceTag price = PriceTagOf(*handler.info());
    button.m_ButtonIcon->SetSprite(panel.FindSprite(price.icon));
    button.m_ButtonIcon->SetNativeSize();
    button.m_ActionButtonText->SetText(price.label);
    // A video row stays enabled without asking isActionAble, so it can be pressed at "0/3" as well
    // as at "2/3".
    if (handler.info()->payment() == Payment::Videos) {
        Apply(VIDEO, button, panel);
    } else {
        Apply(handler.isActionAble() ? CAN_ACT : CANNOT_ACT, button, panel);
    }
}

}  // namespace

ButtonUpdater* ButtonUpdater::GetUpdater(std::string_view name) {
    static std::map<std::string, std::unique_ptr<ButtonUpdater>, std::less<>> s_UpdaterMap;
    auto found = s_UpdaterMap.find(name);
    // A null result is stored too, so later calls for that name return null without trying again.
    // The map owns the updaters, and callers must not delete them.
    if (found == s_UpdaterMap.end()) found = s_UpdaterMap.emplace(name, CreateButtonUpdater(name)).first;
    return found->second.get();
}

std::unique_ptr<ButtonUpdater> ButtonUpdater::CreateButtonUpdater(std::string_view className) {
    return className.empty() ? nullptr : CreateByName<ButtonUpdater>(className, "Not Find ButtonUpdater Class:");
}

void ButtonUpdater_Proper::UpdateButtonUI(UpgradeButton& button, const UpgradeHandler& handler, AbstractPanel& panel) {
    const UpgradeInfo& info = *handler.info();
    if (handler.isMaxLevel()) {
        button.m_LevelTitleText->SetText(TOP_LEVEL_LABEL);
    } else {
        button.m_LevelTitleText->SetText(Format("LV {0}", info.GetLevel()));
        button.m_CostText->SetText(MoneyText(info.GetCost()));
    }
    // The top level is tested first, so a finished upgrade is disabled whatever isActionAble would
    // say.
    Apply(!handler.isMaxLevel() && handler.isActionAble() ? CAN_ACT : CANNOT_ACT, button, panel);

    const UpgradeType kind = info.GetUpgradeType();
    // Only the cut price is shortened as money; other kinds go into their text just as GetValue
    // gives them.
    const std::string value = kind == UpgradeType::CutPrice ? MoneyText(info.GetValue()) : info.GetValue();
    button.m_ValueText->SetText(TDLanguageTable::Get(Format("{0}Title", kind)) + " : " +
                                TDLanguageTable::GetFormat(Format("{0}Des", kind), value));
}

void ButtonUpdater_Weapon::UpdateWeaponButtonUI(WeaponButton& button, const WeaponHandler& handler,
                                                AbstractPanel& panel) {
    DrawItemRow(button, handler, panel);
}

void ButtonUpdater_Fruit::UpdateFruitButtonUI(FruitButton& button, const FruitHandler& handler, AbstractPanel& panel) {
    DrawItemRow(button, handler, panel);
}

}  // namespace Zeb
