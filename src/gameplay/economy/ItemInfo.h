#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"
#include "save/IDataClass.h"
#include "tables/game/TDWeaponFuritTable.h"

namespace Zeb {

/// What an item is paid with.
enum class Payment { Gold, Diamonds, Videos };

/// The saved state of a fruit or a weapon: whether the player owns it, and on what terms it is sold.
class ItemInfo : public IDataClass {
public:
    /// Binds the table row. With `init` the item starts locked, on the row's terms. A saved one keeps its state and its
    /// terms, and takes only its place and its names from the row; of saved terms or videos that the game never saves,
    /// and that are repaired, says what was wrong.
    std::optional<std::string_view> Init(TDWeaponFuritTable::RowPtr data, bool init);
    /// Locks it again, on the row's terms.
    void Reset();
    /// Hands the item over, except that without `force` a video item only counts one more video. Takes no payment.
    void Unlock(bool force);
    /// Plays the fanfare and opens the reward notice, whose one argument is `GetData()`.
    void ShowRewardNotice() const;
    /// Enters an owned item in the player's new life.
    virtual void KeepThroughRebirth() = 0;

    int GetId() const { return m_Id; }
    int GetIndex() const { return m_Index; }
    bool GetIsUnlock() const { return m_IsUnlock; }
    bool GetIsNeedGold() const { return m_IsNeedGold; }
    bool GetIsNeedDiamond() const { return m_IsNeedDiamond; }
    Payment payment() const;
    /// Empty for a video item.
    std::string GetGoldAndDiamondCost() const { return m_UnlockGoldAndDiamondCost.value_or(""); }
    int GetUnlockAdCost() const { return m_UnlockAdCost; }
    /// The videos watched so far.
    int GetWatchAdCost() const { return m_WatchAdCount; }
    const TDWeaponFuritTable::RowPtr& GetData() const { return m_Data; }

    int m_Id = 0;
    /// Its place in the shop's list.
    int m_Index = 0;
    bool m_IsUnlock = false;
    /// Bought, with either currency, rather than unlocked by videos.
    bool m_IsNeedGold = false;
    bool m_IsNeedDiamond = false;
    std::optional<std::string> m_UnlockGoldAndDiamondCost;
    int m_UnlockAdCost = 0;
    int m_WatchAdCount = 0;
    /// The language key of the reward notice's picture.
    std::string m_GetRewardName;

protected:
    ItemInfo();

private:
    virtual void ReadNames(const TDWeaponFurit&) {}
    virtual void OnOwned() = 0;
    void BecomeOwned();
    void ReadTerms();
    bool HasUsableTerms() const;

    TDWeaponFuritTable::RowPtr m_Data;
};

/// A kind of fruit. Every owned one rides the road.
class FruitInfo final : public ItemInfo, public std::enable_shared_from_this<FruitInfo> {
public:
    static void Describe(Fields<FruitInfo>& fields);
    static TDWeaponFuritTable::RowList TableRows() { return TDWeaponFuritTable::GetFruitDataList(); }

    void KeepThroughRebirth() override;

    /// The name of its template and of its pool.
    std::string m_FruitName;
    std::string m_ParticleJuice;
    std::string m_ParticleSparging;
    std::string m_ParticleClastic;

private:
    void ReadNames(const TDWeaponFurit& row) override;
    void OnOwned() override;
};

/// A weapon. One that has just been won is taken into use.
class WeaponInfo final : public ItemInfo {
public:
    static void Describe(Fields<WeaponInfo>& fields);
    static TDWeaponFuritTable::RowList TableRows() { return TDWeaponFuritTable::GetWeaponDataList(); }

    void KeepThroughRebirth() override;

private:
    void OnOwned() override;
};

}  // namespace Zeb
