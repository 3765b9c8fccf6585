/*
 * Rebuilds the fruit or weapon list from the table, reusing saved records by ID, and connects each
 * record to its handler. The constructor and `ResetAllInfo` both finish by making sure that an
 * item is owned, by a forced unlock of the first where needed.
 */
#include "gameplay/economy/ItemInfoHelper.h"

#include <algorithm>
#include <utility>

#include "core/text/Format.h"
#include "gameplay/player/PlayerInfoMgr.h"

namespace Zeb {
namespace {

/// The first record whose field has that value. A saved list may have holes.
template <class Info, class Value>
std::shared_ptr<Info> FindBy(const std::vector<std::shared_ptr<Info>>& list, Value ItemInfo::*field, Value value) {
    const auto found = std::ranges::find_if(list, [&](const auto& info) { return info && (*info).*field == value; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

template <class Info, class Handler>
ItemInfoHelper<Info, Handler>::ItemInfoHelper(List& infoList, bool init, const DamageNote& damage)
    : m_InfoList(infoList) {
    // Empties the caller's list while keeping the saved records at hand. The new list follows the
    // table's order, and a saved record without a row is dropped.
    const List saved = std::exchange(infoList, {});
    for (const auto& row : Info::TableRows()) {
        const auto kept = init ? nullptr : FindBy(saved, &ItemInfo::m_Id, row->iD);
        Info& info = *infoList.emplace_back(kept ? kept : std::make_shared<Info>());
        const auto problem = info.Init(row, !kept);
        if (problem && damage) damage(Format("item {0} has {1}", row->iD, *problem));
        // `Init` has to run first because it sets the index used as the key. The pointer stays
        // good while the list grows, as the list holds shared pointers and not the records
        // themselves.
        m_HandlerMap[info.GetIndex()].SetInfo(&info);
    }
    // Forced, so that even a video item is owned at once. `at` throws if the table gave no rows.
    if (!FindFirstOwned()) infoList.at(0)->Unlock(true);
}

// The list still owns the record, so the pointer is valid only as long as the list keeps it.
template <class Info, class Handler>
Info* ItemInfoHelper<Info, Handler>::FindById(int id) const {
    return FindBy(m_InfoList, &ItemInfo::m_Id, id).get();
}

template <class Info, class Handler>
Info* ItemInfoHelper<Info, Handler>::FindFirstOwned() const {
    return FindBy(m_InfoList, &ItemInfo::m_IsUnlock, true).get();
}

template <class Info, class Handler>
Info* ItemInfoHelper<Info, Handler>::FindFirstLocked() const {
    return FindBy(m_InfoList, &ItemInfo::m_IsUnlock, false).get();
}

template <class Info, class Handler>
Handler* ItemInfoHelper<Info, Handler>::FindHandler(int index) {
    const auto found = m_HandlerMap.find(index);
    return found == m_HandlerMap.end() ? nullptr : &found->second;
}

template <class Info, class Handler>
void ItemInfoHelper<Info, Handler>::UnlockById(int id, bool force) {
    if (Info* info = FindById(id)) info->Unlock(force);
}

template <class Info, class Handler>
void ItemInfoHelper<Info, Handler>::ResetAllInfo() {
    for (const auto& info : m_InfoList) {
        if (!info->GetIsNeedDiamond()) {
            info->Reset();
        } else if (info->GetIsUnlock()) {
            info->KeepThroughRebirth();
        }
    }
    // Must follow the loop, which may just have locked this item. For weapons it also puts the
    // first one in use, through `OnOwned`, even if a diamond weapon was kept.
    m_InfoList.front()->Unlock(true);
}

// The member bodies are in this source file and the header declares these instantiations `extern`,
// so another pair of types needs its own line here.
template class ItemInfoHelper<FruitInfo, FruitHandler>;
template class ItemInfoHelper<WeaponInfo, WeaponHandler>;

// Changes only the stored ID; the caller checks ownership and sends `EventID::UseWeapon`.
void WeaponInfoHelper::UseWeapon(int Id) {
    PlayerInfoMgr::data()->SetUseWeaponId(Id);
}

}  // namespace Zeb
