#pragma once

#include <map>
#include <memory>
#include <vector>

#include "gameplay/economy/ItemHandler.h"

namespace Zeb {

/// Looks after the fruit records or the weapon records, and their controllers. One of the items is always owned.
template <class Info, class Handler>
class ItemInfoHelper {
public:
    using List = std::vector<std::shared_ptr<Info>>;

    /// Leaves `infoList`, which must outlive it, with one record for each table row. With `init` they are a new
    /// player's; otherwise saved ones are matched to the rows by id, the other rows start locked, and `damage` hears of
    /// each saved record that had to be repaired.
    ItemInfoHelper(List& infoList, bool init, const DamageNote& damage = {});

    /// Null when there is none.
    Info* FindById(int id) const;
    Info* FindFirstOwned() const;

    /// The rebirth: everything but what is sold for diamonds is lost, and the first item is handed over again.
    void ResetAllInfo();

protected:
    Info* FindFirstLocked() const;
    Handler* FindHandler(int index);
    void UnlockById(int id, bool force);

private:
    List& m_InfoList;
    /// By the item's place in the shop.
    std::map<int, Handler> m_HandlerMap;
};

extern template class ItemInfoHelper<FruitInfo, FruitHandler>;
extern template class ItemInfoHelper<WeaponInfo, WeaponHandler>;

class FruitInfoHelper final : public ItemInfoHelper<FruitInfo, FruitHandler> {
public:
    using ItemInfoHelper::ItemInfoHelper;

    void UnlockNewFruit(int Id, bool force) { UnlockById(Id, force); }
    FruitHandler* GetFruitHandlerByIndex(int index) { return FindHandler(index); }
    /// The first fruit that is not owned; null when all are.
    FruitInfo* GetNeedUnlockFruit() const { return FindFirstLocked(); }
};

class WeaponInfoHelper final : public ItemInfoHelper<WeaponInfo, WeaponHandler> {
public:
    using ItemInfoHelper::ItemInfoHelper;

    void UnlockNewWeapon(int Id, bool force) { UnlockById(Id, force); }
    WeaponHandler* GetWeaponHandlerByIndex(int index) { return FindHandler(index); }
    /// The first weapon that is not owned; null when all are.
    WeaponInfo* GetNeedUnlockWeapon() const { return FindFirstLocked(); }
    static void UseWeapon(int Id);
};

}  // namespace Zeb
