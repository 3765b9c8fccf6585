#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"

namespace Zeb {

/// A weapon, a fruit or a reward box.
struct TDWeaponFurit : TableRow<TDWeaponFurit> {
    static constexpr TableTraits TRAITS{"weapon_furit", "TDWeaponFurit"};
    static ColumnList Columns();

    int iD = 0;
    /// Its place in its shop list, from 0.
    int index = 0;
    /// Bought for `goldCost`; otherwise unlocked by `aDCost` videos.
    bool needGold = false;
    std::string goldCost;
    /// `goldCost` counts diamonds.
    bool needDiamond = false;
    int aDCost = 0;
    int group = 0;
    std::string prefabName;
    /// The three effects of a cut; empty or "0" for none.
    std::string juiceEffect;
    std::string spargingEffect;
    std::string clasticEffect;
    /// The sprite of its icon.
    std::string uiName;
    /// Shown as it stands, unless the language table has a row of that name.
    std::string titleName;
    /// A language key, whose text names the sprite of the reward notice.
    std::string getUiName;

    static constexpr int WEAPON_GROUP = 1;
    static constexpr int FRUIT_GROUP = 2;
    static constexpr int PROP_GROUP = 3;

    /// `titleName` in the player's language.
    std::string Title() const;
    /// Whether the game can take the text as a price: gold, or diamonds, of which a player holds no more than an int.
    static bool IsUsablePrice(bool inDiamonds, std::string_view price);

    /// A new player starts with the first weapon and the first fruit.
    static bool IsComplete(const std::vector<std::shared_ptr<const TDWeaponFurit>>& rows);
    std::string_view UnusableColumn() const;
};

class TDWeaponFuritTable : public Table<TDWeaponFurit, &TDWeaponFurit::iD> {
public:
    static RowList GetWeaponDataList();
    static RowList GetFruitDataList();
    static RowList GetPropDataList();
};

}  // namespace Zeb
